// The rules behind the save and load windows: the slot list with its free slot, the load that
// leaves the running game alone until the file is known good, the window placements a load
// restores, and the rows of the two ranking windows.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <unistd.h>

#include "persistence/ranking_views.h"
#include "persistence/save_commands.h"
#include "persistence/window_places.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "start/new_game.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

namespace fs = std::filesystem;

// Each test here works in a directory of its own that SetUp empties and TearDown deletes, so a
// slot counts as used only when the test itself wrote its file. dir_ is filled in SetUp and has no
// useful value before that.
class SlotFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates test programs running at the same time, and the test name separates
    // the tests inside one program. The directory is still cleared first, because a run that was
    // killed never reached TearDown and process ids come round again.
    dir_ = fs::temp_directory_path() / ("hk_slots_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Dir() const { return dir_.string(); }
  // The three lines the lists read; the rest of a file does not matter to them.
  void WriteHead(int slot, const std::string& company, int64_t money) {
    // Binary mode keeps the \r\n line ends exactly as written here. The temporary stream closes at
    // the semicolon, so the file is complete on disk before a scan opens it. The closing 2,5,3 are
    // the year, month and week that a row shows as 2年5月3週.
    std::ofstream(SlotFilePath(Dir(), slot), std::ios::binary)
        << "sig\r\n\"1.43\",\"T\"\r\n" << money << ",\"" << company << "\",2,5,3\r\n";
  }
  fs::path dir_;
};

TEST_F(SlotFolder, TheListOffersTheFirstFreeSlotUntilNinetyNineFilesExist) {
  // The save window has one row for each file and one more for a new file while there are fewer
  // than 99: files 0, 1 and 3 give 4 rows, but 99 files give 99. The free slot is reported
  // separately from the rows, so with 99 files it is still 99 although no row offers it.
  struct Case {
    const char* name;
    std::vector<int> files;
    int rows, firstFree, newRowSlot;  // newRowSlot: what the row after the files saves to (-1: no such row)
  };
  std::vector<int> first99, all100;
  for (int n = 0; n < 99; ++n) first99.push_back(n);
  all100 = first99;
  all100.push_back(99);
  const std::vector<Case> cases = {
      {"no files", {}, 1, 0, 0},
      {"0, 1 and 3", {0, 1, 3}, 4, 2, 2},
      {"99 files, slot 99 free", first99, 99, 99, -1},
      {"100 files", all100, 100, -1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one fixture directory, so files left by the case before would be counted in
    // this one.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (int n : c.files) WriteHead(n, "C" + std::to_string(n), n * 1000);
    const SlotList list = ScanSlots(Dir());
    // This has to stop the test on a mismatch, because the loop below uses the list's row numbers
    // as indexes into c.files.
    ASSERT_EQ(list.Count(), static_cast<int>(c.files.size()));
    EXPECT_EQ(list.SaveRows(), c.rows);
    EXPECT_EQ(list.FirstFreeSlot, c.firstFree);
    // Rows count from 0, so row Count() is the one after the last file. With files 0, 1 and 3 that
    // is row 3, and it saves to slot 2, the gap.
    EXPECT_EQ(SaveSlotForRow(list, list.Count()), c.newRowSlot);
    for (int row = 0; row < list.Count(); ++row) {
      // Rows follow ascending slot numbers and are not slot numbers themselves: in the second case
      // row 2 is slot 3. Code that takes a row for a slot would overwrite the wrong file.
      EXPECT_EQ(list.entries[row].Number, c.files[row]);
      EXPECT_EQ(SaveSlotForRow(list, row), c.files[row]);  // an existing row overwrites its own file
      EXPECT_EQ(list.entries[row].head.CompanyName, "C" + std::to_string(c.files[row]));
    }
  }
}

TEST_F(SlotFolder, ARowShowsCompanyDateAndMoneyAndADamagedFileKeepsWhatWasRead) {
  WriteHead(0, "春風", 450000000);
  std::ofstream(SlotFilePath(Dir(), 4), std::ios::binary) << "sig\r\n\"1.43\",\"T\"\r\n12,\"X\"\r\n";  // line 3 cut short
  // A file that cannot be read to the end of its head still takes a row, so the count is 2 and its
  // slot is not offered as free.
  const SlotList list = ScanSlots(Dir());
  ASSERT_EQ(list.Count(), 2);
  EXPECT_FALSE(list.entries[0].Damaged());
  EXPECT_EQ(SlotRowDate(list.entries[0]), "2年5月3週");
  EXPECT_EQ(SlotRowMoney(list.entries[0], 1), "450,000,000円");
  const SlotListEntry& bad = list.entries[1];
  EXPECT_TRUE(bad.Damaged());
  EXPECT_EQ(bad.Number, 4);
  EXPECT_EQ(bad.head.Version, "1.43");  // line 2 was read before the error
  EXPECT_EQ(bad.head.CompanyName, "");
  EXPECT_EQ(SlotRowDate(bad), "0年0月0週");
}

TEST(SaveRefusal, TheBeginnerModeCannotSave) {
  GameState gs;
  ScriptedPort ui;
  gs.TutorialStep = 3;
  EXPECT_TRUE(RefuseSaveInBeginnerMode(gs, ui));
  ASSERT_EQ(ui.EventsOfKind("conversation").size(), 1u);
  EXPECT_EQ(ui.EventsOfKind("conversation")[0].text, kBeginnerCannotSave);
  // A step of -1 marks a normal game. The function then neither refuses nor speaks, so the
  // conversation count stays at the one from the refusal above.
  gs.TutorialStep = -1;
  EXPECT_FALSE(RefuseSaveInBeginnerMode(gs, ui));
  EXPECT_EQ(ui.EventsOfKind("conversation").size(), 1u);
}

TEST_F(SlotFolder, ALoadReplacesTheGameOnlyWhenTheWholeFileIsGood) {
  auto saved = std::make_unique<GameState>();
  BeginNewGame(*saved, "保存した会社");
  saved->Money = 123456789;
  // The saved game has step 5 and the running one step 4, so the -1 checked at the end can come
  // from neither of them; the load itself has to set it.
  saved->TutorialStep = 5;
  saved->WindowPlace[1].State = kPlaceMinimised;
  const std::string good = SlotFilePath(Dir(), 0), cut = SlotFilePath(Dir(), 1);
  ASSERT_TRUE(WriteSaveFile(*saved, good));
  {
    std::ifstream in(good, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Half of a valid file begins correctly and breaks off later, so the reader has already
    // accepted some fields when it fails. This is the case in which reading straight into the
    // running game would leave a mixture of two games.
    std::ofstream(cut, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  }

  auto running = std::make_unique<GameState>();
  BeginNewGame(*running, "遊んでいる会社");
  running->TutorialStep = 4;
  running->run.GameTitleText = "before";
  // A full copy, taken after the last change to the running game, so that both reads below can be
  // compared with it field by field through the state's own equality.
  const auto before = std::make_unique<GameState>(*running);

  LoadedGame bad = ReadGameForLoad(*running, cut);
  EXPECT_FALSE(bad.result);
  // A failed read hands back no state at all, so a caller has to test result before it
  // dereferences state.
  EXPECT_EQ(bad.state, nullptr);
  EXPECT_TRUE(*running == *before);

  LoadedGame ok = ReadGameForLoad(*running, good);
  ASSERT_TRUE(ok.result) << ok.result.detail;
  EXPECT_TRUE(*running == *before);  // read aside: the running game is still whole
  running->run.SoundOff = 1;         // the program run goes on while the file is read
  // The state is moved out of ok, so ok.state must not be read after this. What belongs to the
  // program run stays with the running game: SoundOff, set after the read, is still 1 below.
  TakeLoadedGame(*running, std::move(*ok.state));
  EXPECT_EQ(running->CompanyName, "保存した会社");
  EXPECT_EQ(running->Money, 123456789);
  EXPECT_EQ(running->WindowPlace[1].State, kPlaceMinimised);
  EXPECT_EQ(running->RankingDirty, 1);
  EXPECT_EQ(running->TutorialStep, -1);  // always a normal game afterwards
  EXPECT_EQ(running->run.SoundOff, 1);
  EXPECT_EQ(running->run.GameTitleText, "ハルカゼ創業記EX");  // from the file's line 2
}

TEST(WindowPlaces, EachWindowRecordsTheFieldsItKeeps) {
  GameState gs;
  // Places are given in pixels as left, top, width, height and stored at 15 units to the pixel:
  // left 10 becomes 150 and width 300 becomes 4500.
  RecordPlace(gs, kPlaceOfficeView, {10, 20, 300, 200});
  RecordPlace(gs, kPlaceToolWindow, {30, 40, 500, 500});
  EXPECT_EQ(gs.WindowPlace[1].Left, 150.0);
  EXPECT_EQ(gs.WindowPlace[1].Top, 300.0);
  EXPECT_EQ(gs.WindowPlace[1].Width, 4500.0);
  EXPECT_EQ(gs.WindowPlace[1].Height, 3000.0);
  EXPECT_EQ(gs.WindowPlace[3].Left, 450.0);
  EXPECT_FALSE(gs.WindowPlace[3].Width.isSet());  // the tool window keeps its own size

  gs.WindowPlace[9].State = kPlaceMinimised;
  // Recording a place does not set State, so windows 1 and 3 are not in the list although they
  // have places. The main window is listed without any State having been set.
  EXPECT_EQ(PlacesToRecord(gs), (std::vector<int>{kPlaceMain, kPlaceSalesRanking}));
}

TEST(WindowPlaces, ALoadOpensNormalAndMinimisedWindowsAndLeavesTheRestClosed) {
  GameState gs;
  gs.WindowPlace[1].State = kPlaceNormal;
  RecordPlace(gs, 1, {15, 25, 466, 280});
  gs.WindowPlace[2].State = kPlaceClosed;
  RecordPlace(gs, 2, {1, 1, 100, 100});  // a closed window's place stays stored only
  gs.WindowPlace[3].State = kPlaceNormal;
  RecordPlace(gs, 3, {5, 6, 0, 0});
  gs.WindowPlace[8].State = kPlaceNormal;  // open, but no usable place in the file
  gs.WindowPlace[8].Top = 1e12;
  gs.WindowPlace[9].State = kPlaceMinimised;
  gs.WindowPlace[12].State = kPlaceNormal;  // beyond the windows that exist

  const std::vector<WindowRestore> r = WindowsToRestore(gs);
  // Windows 1, 3, 8 and 9 remain, in index order. Window 2 is closed and 12 does not exist, while
  // 8 stays in the list because a bad place costs a window only its position, not its opening.
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[0].index, 1);
  EXPECT_TRUE(r[0].hasPosition);
  EXPECT_TRUE(r[0].hasSize);
  EXPECT_EQ(r[0].place.left, 15);
  EXPECT_EQ(r[0].place.top, 25);
  EXPECT_EQ(r[0].place.width, 466);
  EXPECT_EQ(r[1].index, 3);
  EXPECT_TRUE(r[1].hasPosition);
  EXPECT_FALSE(r[1].hasSize);  // the tool window keeps its own size
  EXPECT_EQ(r[2].index, 8);
  EXPECT_FALSE(r[2].hasPosition);
  EXPECT_EQ(r[3].index, 9);
  EXPECT_TRUE(r[3].minimised);

  // The main window is entry 0 and is answered by its own function with its own state constants,
  // apart from the list of the other windows.
  gs.WindowPlace[0].State = kMainMaximised;
  EXPECT_TRUE(MainWindowRestore(gs).maximised);
  gs.WindowPlace[0].State = kMainNormal;
  RecordPlace(gs, 0, {40, 30, 720, 552});
  const MainRestore m = MainWindowRestore(gs);
  EXPECT_FALSE(m.maximised);
  EXPECT_TRUE(m.hasPlace);
  EXPECT_EQ(m.place.width, 720);
}

TEST(WindowPlaces, UnusablePlacesAreLeftToTheWindowAndAnUnsaidOfficeViewStillOpens) {
  struct Case {
    const char* name;
    // Two kinds of absence are modelled here: nullopt leaves State unset and NAN leaves a place
    // field unset, as if the file had not given them. An unset State opens the office view,
    // whereas a stored closed state keeps it shut. Position and size are judged separately, so a
    // place far off any screen still keeps its size of 6990 by 4200.
    std::optional<int64_t> state;
    double top, left, width, height;
    bool opens, hasPosition, hasSize;
  };
  const Case cases[] = {
      {"nothing saved (older simulator save)", std::nullopt, NAN, NAN, NAN, NAN, true, false, false},
      {"closed by the player", kPlaceClosed, 0, 0, 6990, 4200, false, false, false},
      {"zero-sized", kPlaceNormal, 150, 300, 0, 0, true, true, false},
      {"negative size", kPlaceNormal, 150, 300, -4500, 3000, true, true, false},
      {"far off any screen", kPlaceNormal, 1e9, -1e9, 6990, 4200, true, false, true},
      {"whole", kPlaceNormal, 150, 300, 6990, 4200, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameState gs;
    hk::WindowPlace& w = gs.WindowPlace[kPlaceOfficeView];
    if (c.state) w.State = *c.state;
    // Case lists top before left, the reverse of the pixel places passed to RecordPlace, so the
    // pairs name each field instead of relying on position.
    const std::pair<RealField*, double> fields[] = {{&w.Top, c.top}, {&w.Left, c.left}, {&w.Width, c.width}, {&w.Height, c.height}};
    for (auto [field, v] : fields)
      if (!std::isnan(v)) *field = v;
    const std::vector<WindowRestore> r = WindowsToRestore(gs);
    ASSERT_EQ(r.size(), c.opens ? 1u : 0u);
    // A closed window yields an empty list, and r[0] below would be out of range.
    if (!c.opens) continue;
    EXPECT_EQ(r[0].index, kPlaceOfficeView);
    EXPECT_EQ(r[0].hasPosition, c.hasPosition);
    EXPECT_EQ(r[0].hasSize, c.hasSize);
  }
}

TEST(WindowPlaces, APlaceIsReachableWhenItsTitleBarShowsInTheArea) {
  const PixelRect area{0, 0, 720, 480};
  EXPECT_TRUE(PlaceReachable({0, 0, 466, 300}, area));
  // The same place is refused three lines down against the narrower area, so the answer depends on
  // the area as much as on the place. An area may also begin left of zero.
  EXPECT_TRUE(PlaceReachable({700, 100, 200, 100}, {-20, 0, 760, 480}));
  EXPECT_FALSE(PlaceReachable({0, -5, 466, 300}, area));     // the title bar above the area
  EXPECT_FALSE(PlaceReachable({0, 470, 466, 300}, area));    // below it
  EXPECT_FALSE(PlaceReachable({700, 100, 200, 100}, area));  // 20 pixels show: too few to grab
  // The right edge lies at -500 + 480 = -20, so no part of the window shows.
  EXPECT_FALSE(PlaceReachable({-500, 10, 480, 100}, area));
}

TEST(WindowPlaces, TheToggleOpensMinimisesRestoresOrFocuses) {
  struct Case {
    bool open, active, minimised;
    ToggleAction want;
  };
  const Case cases[] = {
      {false, false, false, ToggleAction::Open},    {true, true, false, ToggleAction::Minimise},
      {true, true, true, ToggleAction::Restore},    {true, false, true, ToggleAction::Restore},
      {true, false, false, ToggleAction::Focus},
  };
  // Being minimised outweighs being active: both minimised cases give Restore. Only for an open
  // window that is not minimised does active decide, between Minimise and Focus.
  for (const Case& c : cases) EXPECT_EQ(WindowToggle(c.open, c.active, c.minimised), c.want);
}

TEST(RankingViews, UnreachedRecordsShowDashesAndSetOnesTheirTexts) {
  ArrivalRecord none;
  ArrivalRecord set;
  set.flag = 1, set.company = "春風", set.dateText = "2年5月3週", set.realDate = "2026/12/14";
  const ArrivalRow a = ArrivalRankingRow(none, 0);
  EXPECT_EQ(a.label, "25万本達成!!");
  EXPECT_EQ(a.company, "未到達");
  EXPECT_EQ(a.gameDate, "--年--月--日");
  EXPECT_EQ(a.realDate, "----/--/--");
  // The index chooses only the label, and the record fills the other columns. The flag decides
  // between the stored texts and the dashes.
  const ArrivalRow b = ArrivalRankingRow(set, 5);
  EXPECT_EQ(b.label, "売上ﾗﾝｷﾝｸﾞ1位");
  EXPECT_EQ(b.company, "春風");
  EXPECT_EQ(b.gameDate, "2年5月3週");
  EXPECT_EQ(b.realDate, "2026/12/14");
}

TEST(RankingViews, TheSalesRankingListsAtMostAHundredRowsInRankingOrder) {
  GameState gs;
  gs.CompanyName = "春風";
  gs.NumberStyle = 1;
  gs.RankingCount = 120;
  for (int i = 0; i < 120; ++i) {
    gs.RankingEntry[i].name = "T" + std::to_string(i);
    gs.RankingEntry[i].sales = 1000 * i;
    // A maker of -1 marks the player's own title, which is every seventh entry here; such a row
    // takes its company from CompanyName and the others from MakerName.
    gs.RankingEntry[i].maker = i % 7 == 0 ? -1 : i % 10;
    // RankingOrder maps a row to an entry, here in reverse so that the best seller comes first:
    // row 0 shows entry 119 and row 99 shows entry 119 - 99 = 20.
    gs.RankingOrder[i] = 119 - i;
  }
  const std::vector<SalesRankingRow> rows = SalesRankingRows(gs);
  ASSERT_EQ(rows.size(), 100u);
  EXPECT_EQ(rows[0].name, "T119");
  EXPECT_EQ(rows[0].sales, "119,000本");
  EXPECT_EQ(rows[99].name, "T20");
  EXPECT_TRUE(rows[7].own);  // T112 = 7 * 16
  EXPECT_EQ(rows[7].company, "春風");
  EXPECT_TRUE(rows[0].own);  // T119 = 7 * 17
  EXPECT_FALSE(rows[1].own);
  EXPECT_EQ(rows[1].company, MakerName(118 % 10));

  // The entries beyond the third are still filled in, so this shows that RankingCount bounds the
  // list and not the contents of the table.
  gs.RankingCount = 3;
  EXPECT_EQ(SalesRankingRows(gs).size(), 3u);
}

}  // namespace
}  // namespace hk
