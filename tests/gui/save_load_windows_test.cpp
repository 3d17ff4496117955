// Saving and loading through the windows: the slot list and its "新しく保存" row, the overwrite
// question, a folder the game cannot write in, the beginner refusal, a load that brings the
// windows back as they were saved, and damaged files that leave the player where they were.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <sys/stat.h>

#include "cut_off_check.h"
#include "gui/window_shot.h"
#include "modal_script.h"
#include "development/planning.h"
#include "development/windows/desk_window.h"
#include "persistence/save_file.h"
#include "persistence/window_places.h"
#include "persistence/windows/game_load_window.h"
#include "persistence/windows/game_save_window.h"
#include "persistence/windows/rank100_window.h"
#include "widgets/window_place_keeper.h"
#include "state/game_state.h"
#include "start/new_game.h"
#include "shell/windows/main_window.h"
#include "shell/windows/new_game_command.h"
#include "sim/scripted_port.h"
#include "office/windows/office_view.h"
#include "shell/windows/qt_port.h"

namespace hk {
namespace {

using test::ModalScript;

// Reads in binary mode, so no line ends are translated and two results can be compared byte for
// byte. A file that cannot be opened gives an empty string.
std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A message box answered with one of its buttons; its text is kept.
void AnswerBox(ModalScript& s, QMessageBox::StandardButton b, QString* text = nullptr) {
  // Recognised by type, as the match looks for a QMessageBox and not for a window name. The
  // handler runs after this function has returned, so it holds copies of its arguments; text, if
  // given, must outlive the script. The button must be one the box really has, since Qt returns
  // null for others.
  s.On(
      "message box", [](QWidget* w) { return dynamic_cast<QMessageBox*>(w) != nullptr; },
      [b, text](QWidget* w) {
        auto* box = static_cast<QMessageBox*>(w);
        if (text) *text = box->text();
        ModalScript::Click(static_cast<QPushButton*>(box->button(b)));
      });
}

// The order of the members matters on the way out: the window goes first, then the state it works
// on, and last the temporary folder, which deletes its files.
class SaveLoadWindows : public testing::Test {
 protected:
  void SetUp() override {
    // Every slot path is built from this folder, so without it there is no point in going on.
    ASSERT_TRUE(folder.isValid());
    dir = S(folder.path());
    gs->run.rng.Seed(11);
    main = std::make_unique<MainWindow>(*gs);
    main->resize(900, 700);
    // The window is shown without a game, on the title screen; tests that need a running game call
    // StartGame themselves.
    main->show();
  }
  void StartGame(const std::string& name) { StartNewGame(*main, name); }
  std::string Slot(int n) const { return SlotFilePath(dir, n); }
  // A game of another company saved into a slot.
  void SaveOther(int n, const std::string& name) {
    // A state of its own, so the game in the window is not touched by preparing files.
    GameState other;
    other.run.rng.Seed(3);
    BeginNewGame(other, name);
    ASSERT_TRUE(WriteSaveFile(other, Slot(n)));
  }
  // The save window chooses `row` with the mouse and presses 保存.
  void SaveRow(ModalScript& s, int row, std::vector<QString>* rows = nullptr) {
    // The handler runs later, when the save window opens, so row and rows are captured by value;
    // what rows points to must still exist then. The list is read before the click, because saving
    // closes the window.
    s.OnWindow("fGMGameSave", [row, rows](QWidget* w) {
      auto* save = static_cast<GameSaveWindow*>(w);
      SlotListView* list = save->List();
      if (rows)
        for (int i = 0; i < list->ShownRows(); ++i) rows->push_back(list->RowText(i, SlotListView::kCompany));
      QTest::mouseClick(list->CompanyLabel(row), Qt::LeftButton);
      ModalScript::Click(save->SaveButton());
    });
  }

  // Removed with all its files when the fixture goes.
  QTemporaryDir folder;
  std::string dir;
  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  std::unique_ptr<MainWindow> main;
};

// The four blocks build on each other's files, so their order matters. Each has a script of its
// own, finished before the next one begins.
TEST_F(SaveLoadWindows, NewSaveGoesToTheFirstFreeSlotAndAnExistingRowIsOverwrittenOnlyAfterYes) {
  StartGame("春風ソフト");
  {  // No files: one row, "新しく保存", saving to slot 0.
    ModalScript s;
    std::vector<QString> rows, said;
    SaveRow(s, 0, &rows);
    s.OnConversation(&said);
    RunSaveCommand(*main, dir);
    ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
    EXPECT_EQ(rows, (std::vector<QString>{"新しく保存"}));
    EXPECT_EQ(said.size(), 1u);  // the secretary's "保存が無事終了しました。"
    EXPECT_EQ(ReadSaveHead(Slot(0)).CompanyName, "春風ソフト");
  }
  // Slots 1 and 3 are filled and slot 2 is left free, so the new save has a gap to find.
  SaveOther(1, "一番");
  SaveOther(3, "三番");
  {  // Files 0, 1 and 3: the new row saves to slot 2.
    ModalScript s;
    std::vector<QString> rows;
    // A row number is not a slot number: the three files take rows 0 to 2, with file 3 in row 2,
    // and the new row is row 3, although it saves to slot 2.
    SaveRow(s, 3, &rows);
    s.OnConversation();
    RunSaveCommand(*main, dir);
    ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
    EXPECT_EQ(rows, (std::vector<QString>{"春風ソフト", "一番", "三番", "新しく保存"}));
    EXPECT_EQ(ReadSaveHead(Slot(2)).CompanyName, "春風ソフト");
  }
  {  // Row 1 is file 1: "No" to the overwrite question leaves it as it was, and nothing is said.
    // The bytes are kept because the company name alone would not show a partly rewritten file.
    const std::string before = FileBytes(Slot(1));
    ModalScript s;
    QString question;
    SaveRow(s, 1);
    AnswerBox(s, QMessageBox::No, &question);
    RunSaveCommand(*main, dir);
    ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
    EXPECT_EQ(question, QString(kOverwriteQuestion));
    EXPECT_EQ(FileBytes(Slot(1)), before);
    // After "No" the save window has closed as well and does not wait for another choice.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
  {  // "Yes" replaces it.
    ModalScript s;
    SaveRow(s, 1);
    // The answer comes before the conversation, in the order in which the windows appear: the
    // choice, the question, then the report of the finished save.
    AnswerBox(s, QMessageBox::Yes);
    s.OnConversation();
    RunSaveCommand(*main, dir);
    ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
    EXPECT_EQ(ReadSaveHead(Slot(1)).CompanyName, "春風ソフト");
  }
}

// The old file must survive the failed write byte for byte, so the new contents may not go into it
// directly.
TEST_F(SaveLoadWindows, AFailedWriteShowsTheMessageAndKeepsTheOldFileWhole) {
  StartGame("春風ソフト");
  SaveOther(0, "前のセーブ");
  const std::string before = FileBytes(Slot(0));
  // A folder the game cannot write in: read-only, and (for a user that permissions do not stop)
  // the temporary file's name taken by a folder.
  std::filesystem::create_directories(Slot(0) + ".tmp/keep");
  // Taken away after the blocking folder has been made, which needs the right to write. That
  // folder has another inside it, so it is not empty and cannot simply be removed as a single
  // entry.
  ASSERT_EQ(::chmod(dir.c_str(), 0555), 0);
  ModalScript s;
  QString error;
  std::vector<QString> said;
  SaveRow(s, 0);
  AnswerBox(s, QMessageBox::Yes);
  // A second box follows the overwrite question and reports the error; no conversation is queued,
  // so a report of success would leave the script stuck.
  s.OnMessageBox(&error);
  // The permissions are put back straight after this call and before the first assertion that
  // could leave the test, so that the temporary folder can be deleted.
  RunSaveCommand(*main, dir);
  ::chmod(dir.c_str(), 0755);
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_EQ(error, QString(kWriteErrorMessage));
  EXPECT_EQ(FileBytes(Slot(0)), before);
  EXPECT_EQ(ReadSaveHead(Slot(0)).CompanyName, "前のセーブ");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);  // the save window closed too
}

TEST_F(SaveLoadWindows, TheBeginnerModeIsRefusedWithoutTheWindow) {
  StartGame("春風ソフト");
  // Set after the start of the game; a tutorial step of 3 stands for a game still in beginner
  // mode.
  gs->TutorialStep = 3;
  ModalScript s;
  std::vector<QString> said;
  // No save window is queued, so if one opened the script would not finish.
  s.OnConversation(&said);
  RunSaveCommand(*main, dir);
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_EQ(said.size(), 1u);
  EXPECT_FALSE(SlotFileExists(dir, 0));
}

// One state of the two windows, to be saved and then expected back after the load.
struct PlacesCase {
  const char* name;
  bool officeMinimised;
  bool rankingOpen;
};

// For each case the windows are arranged and saved, a different game is played with different
// windows, and the load must then restore the arrangement, the money and a running frame driver.
TEST_F(SaveLoadWindows, ALoadBringsBackTheWindowsAsTheyWereSaved) {
  const PlacesCase cases[] = {{"office minimised, ranking closed", true, false},
                              {"office moved, ranking open at its place", false, true}};
  // Of officeAt just the corner is used, as the office view is moved and not resized. The ranking
  // gets a full rectangle, 378 wide because that window keeps its width.
  const QRect officeAt(30, 20, 0, 0), rankingAt(100, 40, 378, 200);
  // Doubles as row and slot number. In the first case the only row is the new one, row 0, saving
  // to slot 0; in the second, file 0 takes row 0 and the new row 1 saves to slot 1.
  int slot = 0;
  for (const PlacesCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame("保存する会社");
    gs->Money = 987654321;
    OpenOfficeView(*main);
    QMdiSubWindow* office = FindPlacedWindow(*main, kPlaceOfficeView);
    ASSERT_NE(office, nullptr);
    // Opened in both cases, so that the closed state is reached by really closing the window.
    QMdiSubWindow* ranking = OpenRank100(*main);
    if (c.officeMinimised) office->showMinimized();
    else office->move(officeAt.topLeft());
    if (c.rankingOpen) ranking->setGeometry(rankingAt);
    else ranking->close();
    // The entries must already follow the windows here, before any save.
    EXPECT_EQ(gs->WindowPlace[kPlaceOfficeView].State, c.officeMinimised ? kPlaceMinimised : kPlaceNormal);
    EXPECT_EQ(gs->WindowPlace[kPlaceSalesRanking].State, c.rankingOpen ? kPlaceNormal : kPlaceClosed);
    {
      ModalScript s;
      SaveRow(s, slot);
      s.OnConversation();
      RunSaveCommand(*main, dir);
      ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
    }
    // Play on differently: other windows, other money.
    StartGame("別の会社");
    // A minimised ranking matches neither case, where it was closed or at its place, so the load
    // has to change it either way.
    OpenRank100(*main)->showMinimized();
    // Lets the event loop delete the windows of the earlier game before the load begins.
    QTest::qWait(20);
    {
      ModalScript s;
      s.OnWindow("fGMGameLoad", [slot](QWidget* w) {
        auto* load = static_cast<GameLoadWindow*>(w);
        QTest::mouseClick(load->List()->CompanyLabel(slot), Qt::LeftButton);
        ModalScript::Click(load->LoadButton());
      });
      RunLoadCommand(*main, dir);
      ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
    }
    EXPECT_EQ(gs->RankingDirty, 1);  // the next frame sorts the ranking again
    // Checked against both the head of the file and the amount set above, so neither side can be
    // wrong unnoticed.
    EXPECT_EQ(gs->Money, ReadSaveHead(Slot(slot)).Money);
    EXPECT_EQ(gs->Money, 987654321);
    QTest::qWait(20);  // the old windows are deleted now: they must not touch the loaded game
    EXPECT_EQ(gs->CompanyName, "保存する会社");
    EXPECT_EQ(gs->TutorialStep, -1);
    office = FindPlacedWindow(*main, kPlaceOfficeView);
    ranking = FindPlacedWindow(*main, kPlaceSalesRanking);
    ASSERT_NE(office, nullptr);
    EXPECT_EQ(office->isMinimized(), c.officeMinimised);
    EXPECT_EQ(ranking != nullptr, c.rankingOpen);
    // A minimised sub-window sits where its title bar was put, so the position is compared just
    // for the open one.
    if (!c.officeMinimised) {
      EXPECT_EQ(office->pos(), officeAt.topLeft());
    }
    if (ranking) {
      EXPECT_EQ(ranking->geometry(), rankingAt);
    }
    EXPECT_EQ(gs->WindowPlace[kPlaceOfficeView].State, c.officeMinimised ? kPlaceMinimised : kPlaceNormal);
    EXPECT_EQ(gs->WindowPlace[kPlaceSalesRanking].State, c.rankingOpen ? kPlaceNormal : kPlaceClosed);
    // The office view, the own-title list, the tool window and the roster a new game opens, and
    // the ranking when it was open.
    EXPECT_NE(FindPlacedWindow(*main, kPlaceOwnTitles), nullptr);
    EXPECT_EQ(main->Mdi()->subWindowList().size(), c.rankingOpen ? 5 : 4);
    // The one frame driver goes on with the loaded game.
    const int64_t frames = gs->run.FramesRun;
    // Three more frames within three seconds show that the driver is still running after the state
    // beneath it was replaced.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gs->run.FramesRun >= frames + 3; }, 3000));
    ++slot;
  }
}

// room is 0 or 1 and selects the desk as well as its entry among the window places.
struct DeskCase {
  const char* name;
  int room;
  bool minimised;
};

// A desk belongs to a game in progress. It has to go when another game starts, come back when its
// own is loaded, and go again on the way to the title screen.
TEST_F(SaveLoadWindows, ADeskComesBackAtItsPlaceAndClosesWithItsGame) {
  const DeskCase cases[] = {{"desk 1 moved", 0, false}, {"desk 2 minimised", 1, true}};
  const QPoint movedTo(200, 150);
  int slot = 0;
  for (const DeskCase& c : cases) {
    SCOPED_TRACE(c.name);
    StartGame("机の会社");
    ScriptedPort ui;  // the meeting's remarks
    // The choices come first, then the cost, the meeting and the acceptance, each working on the
    // state the step before has left. The desk is shown last, for a plan that has been accepted.
    gs->PlannedRoom = c.room;
    gs->ChosenConsole = 0;
    gs->ChosenTier = 0;
    KaihatuCostKeisan(*gs);
    RunPlanningMeeting(*gs, ui);
    AcceptPlan(*gs, ui);
    ShowDevelopmentDesk(*gs, main->Port(), c.room);
    const int index = c.room == 0 ? kPlaceDevDesk1 : kPlaceDevDesk2;
    QMdiSubWindow* desk = FindPlacedWindow(*main, index);
    ASSERT_NE(desk, nullptr);
    // Taken before the desk is moved or minimised, as the size to expect after the load.
    const QSize deskSize = desk->size();
    if (c.minimised) desk->showMinimized();
    else desk->move(movedTo);
    EXPECT_EQ(gs->WindowPlace[index].State, c.minimised ? kPlaceMinimised : kPlaceNormal);
    EXPECT_EQ(gs->WindowOpen[1], 1);
    // WriteSaveFile is called directly here and not through the save command, so the places are
    // recorded into the state first.
    RecordWindowPlaces(*main);
    ASSERT_TRUE(WriteSaveFile(*gs, Slot(slot)));

    StartGame("別の会社");  // a new game closes the desk of the old one
    QTest::qWait(20);
    // Both ways of finding a desk must come up empty: the sub-window by its place and the desk by
    // its room. A leftover in either would point to the old game's desk.
    EXPECT_EQ(FindPlacedWindow(*main, index), nullptr);
    EXPECT_EQ(OpenDesk(c.room), nullptr);
    EXPECT_EQ(gs->WindowPlace[index].State, kPlaceClosed);

    ASSERT_TRUE(LoadGameFile(*main, Slot(slot)));
    QTest::qWait(20);
    desk = FindPlacedWindow(*main, index);
    // Fatal, because the desk is used right after this; the pointer from before belonged to a
    // window that has been deleted.
    ASSERT_NE(desk, nullptr);
    ASSERT_NE(OpenDesk(c.room), nullptr);
    EXPECT_EQ(desk->isMinimized(), c.minimised);
    if (!c.minimised) {
      EXPECT_EQ(desk->pos(), movedTo);
      EXPECT_EQ(desk->size(), deskSize);
    }
    EXPECT_EQ(gs->WindowPlace[index].State, c.minimised ? kPlaceMinimised : kPlaceNormal);
    EXPECT_EQ(gs->WindowOpen[1], 1);

    main->Port().ReturnToTitleScreen(*gs);  // as after a bankruptcy: no desk over the title picture
    QTest::qWait(20);
    EXPECT_EQ(FindPlacedWindow(*main, index), nullptr);
    EXPECT_EQ(OpenDesk(c.room), nullptr);
    // The title screen keeps no sub-windows, neither the desk nor those a new game opens.
    EXPECT_TRUE(main->Mdi()->subWindowList().isEmpty());
    ++slot;
  }
}

// spoil rewrites the entry in place, after the test has wiped all the others.
struct UnusablePlaceCase {
  const char* name;
  std::function<void(hk::WindowPlace&)> spoil;  // the office view's entry
  QSize size;                                    // a usable stored size, else empty
};

TEST_F(SaveLoadWindows, ALoadWithUnusablePlacesShowsTheOfficeViewWhereANewGameHasIt) {
  StartGame("春風ソフト");
  // Where a new game puts the office view; the loads below are measured against it.
  const QRect fresh = FindPlacedWindow(*main, kPlaceOfficeView)->geometry();
  // An entry lists state, top, left, width and height, with fifteen units to a pixel: 466 * 15 =
  // 6990 stands for a width of 466. Here 4000 pixels to the right puts the view out of reach, and
  // -200 from the top hides its title bar.
  const UnusablePlaceCase cases[] = {
      {"nothing saved", [](hk::WindowPlace& w) { w = hk::WindowPlace{}; }, QSize()},
      {"zero-sized", [](hk::WindowPlace& w) { w = {kPlaceNormal, 0.0, 0.0, 0.0, 0.0}; }, QSize()},
      {"off the main window", [](hk::WindowPlace& w) { w = {kPlaceNormal, 0.0, 4000.0 * 15, 466.0 * 15, 300.0 * 15}; },
       QSize(466, 300)},
      {"title bar above the area", [](hk::WindowPlace& w) { w = {kPlaceNormal, -200.0 * 15, 0.0, 0.0, 0.0}; }, QSize()},
  };
  int slot = 0;
  for (const UnusablePlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameState other;
    other.run.rng.Seed(3);
    BeginNewGame(other, "置き場所のない会社");
    for (auto& w : other.WindowPlace) w = hk::WindowPlace{};  // the main window's too
    // Comes after the wipe, which would otherwise undo it.
    c.spoil(other.WindowPlace[kPlaceOfficeView]);
    ASSERT_TRUE(WriteSaveFile(other, Slot(slot)));
    ASSERT_TRUE(LoadGameFile(*main, Slot(slot)));
    QTest::qWait(20);
    QMdiSubWindow* office = FindPlacedWindow(*main, kPlaceOfficeView);
    ASSERT_NE(office, nullptr);
    EXPECT_FALSE(office->isMinimized());
    EXPECT_EQ(office->pos(), fresh.topLeft());
    // Position and size are judged apart: the view placed too far to the right goes back to the
    // usual corner but keeps its stored 466 by 300, while the others take the usual size too.
    EXPECT_EQ(office->size(), c.size.isEmpty() ? fresh.size() : c.size);
    ASSERT_NE(main->screen(), nullptr);
    // The main window has no stored place either and must still come up where at least part of it
    // can be seen.
    EXPECT_TRUE(main->screen()->availableGeometry().intersects(main->frameGeometry()));
    ++slot;
  }
  // Closed by the player, the window menu brings it back.
  FindPlacedWindow(*main, kPlaceOfficeView)->close();
  QTest::qWait(20);
  ASSERT_EQ(FindPlacedWindow(*main, kPlaceOfficeView), nullptr);
  // The same action serves two situations: it opens a new office view when there is none, and
  // further down it restores a minimised one.
  main->RunAction("win_visual");
  QMdiSubWindow* office = FindPlacedWindow(*main, kPlaceOfficeView);
  ASSERT_NE(office, nullptr);
  EXPECT_EQ(office->geometry(), fresh);
  office->showMinimized();
  main->RunAction("win_visual");
  EXPECT_FALSE(office->isMinimized());
  EXPECT_EQ(gs->WindowPlace[kPlaceOfficeView].State, kPlaceNormal);
}

TEST_F(SaveLoadWindows, TheMainWindowComesBackMaximisedOrAtItsPlace) {
  StartGame("春風ソフト");
  main->showMaximized();
  // The window system may carry out the change of state with a delay, so it is waited for and not
  // just assumed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return main->isMaximized(); }, 1000));
  EXPECT_EQ(gs->WindowPlace[kPlaceMain].State, kMainMaximised);
  // As the file is written directly, the place has to be recorded first.
  RecordWindowPlaces(*main);
  ASSERT_TRUE(WriteSaveFile(*gs, Slot(0)));
  main->showNormal();
  main->setGeometry(40, 30, 700, 500);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !main->isMaximized(); }, 1000));
  EXPECT_EQ(gs->WindowPlace[kPlaceMain].State, kMainNormal);
  RecordWindowPlaces(*main);
  // Taken with the frame, since the title bar and borders belong to where the window stands on the
  // screen.
  const QRect normal = main->frameGeometry();
  ASSERT_TRUE(WriteSaveFile(*gs, Slot(1)));

  // Each load starts from the opposite state: the window is normal before the maximised file and
  // maximised before the normal one, so a load that did nothing would fail.
  ASSERT_TRUE(LoadGameFile(*main, Slot(0)));
  EXPECT_TRUE(QTest::qWaitFor([&] { return main->isMaximized(); }, 1000));
  ASSERT_TRUE(LoadGameFile(*main, Slot(1)));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !main->isMaximized(); }, 1000));
  EXPECT_EQ(main->frameGeometry(), normal);
}

// Two kinds of damage are told apart: a file whose head can be read is listed with its company and
// fails when it is loaded, while one with a broken head fails as soon as the list is made.
TEST_F(SaveLoadWindows, DamagedFilesAreListedAndReadingOneLeavesTheRunningGame) {
  SaveOther(0, "良い会社");
  const std::string whole = FileBytes(Slot(0));
  std::ofstream(Slot(1), std::ios::binary) << whole.substr(0, whole.size() / 2);  // cut inside the tables
  std::ofstream(Slot(2), std::ios::binary) << "sig\r\n\"1.43\",\"T\"\r\nmoney?\r\n";
  StartGame("遊んでいる会社");
  OpenOfficeView(*main);
  gs->Money = 55555;
  // Kept to show that the failed load has not changed these parts of the running game.
  const int64_t year = gs->Year, week = gs->Week, staff = gs->StaffCount;

  ModalScript s;
  QString headError, readError;
  std::vector<QString> rows;
  // This box comes before the load window, because the heads are read to fill the list. The second
  // one follows the press of the load button.
  s.OnMessageBox(&headError);  // slot 2 cannot be read even for the list
  s.OnWindow("fGMGameLoad", [&rows](QWidget* w) {
    auto* load = static_cast<GameLoadWindow*>(w);
    for (int i = 0; i < load->List()->ShownRows(); ++i) rows.push_back(load->List()->RowText(i, SlotListView::kCompany));
    // Row 1 is the file cut in half, whose row looks just like that of the good one.
    QTest::mouseClick(load->List()->CompanyLabel(1), Qt::LeftButton);
    ModalScript::Click(load->LoadButton());
  });
  s.OnMessageBox(&readError);
  RunLoadCommand(*main, dir);
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_EQ(headError, QString(kReadErrorMessage));
  EXPECT_EQ(readError, QString(kReadErrorMessage));
  // The file with the broken head keeps its row, with an empty company name, so the rows after it
  // would not shift.
  EXPECT_EQ(rows, (std::vector<QString>{"良い会社", "良い会社", ""}));

  EXPECT_FALSE(main->OnTitleScreen());
  EXPECT_EQ(gs->CompanyName, "遊んでいる会社");
  EXPECT_EQ(gs->Money, 55555);
  EXPECT_EQ(gs->Year, year);
  EXPECT_EQ(gs->Week, week);
  EXPECT_EQ(gs->StaffCount, staff);
  EXPECT_NE(FindPlacedWindow(*main, kPlaceOfficeView), nullptr);
  // The game goes on running after the message and does not drop back to the title.
  EXPECT_TRUE(gs->run.LoopActive);
}

TEST_F(SaveLoadWindows, ADamagedFileOnTheTitleScreenKeepsTheTitleScreen) {
  SaveOther(0, "良い会社");
  const std::string whole = FileBytes(Slot(0));
  // Just the last 40 bytes are missing, so nearly everything could be read; the file must be
  // refused all the same.
  std::ofstream(Slot(0), std::ios::binary) << whole.substr(0, whole.size() - 40);
  ModalScript s;
  QString error;
  s.OnMessageBox(&error);
  EXPECT_FALSE(LoadGameFile(*main, Slot(0)));
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_EQ(error, QString(kReadErrorMessage));
  // With no game to go back to, the refusal leaves the title screen up, the loop stopped and
  // saving switched off.
  EXPECT_TRUE(main->OnTitleScreen());
  EXPECT_FALSE(gs->run.LoopActive);
  EXPECT_FALSE(main->Action("save")->isEnabled());
}

TEST_F(SaveLoadWindows, WithoutFilesTheLoadWindowCannotLoad) {
  ModalScript s;
  // Both values start as the opposite of what is expected, so a handler that did not run could not
  // pass for success.
  bool loadEnabled = true;
  int rows = -1;
  s.OnWindow("fGMGameLoad", [&](QWidget* w) {
    auto* load = static_cast<GameLoadWindow*>(w);
    loadEnabled = load->LoadButton()->isEnabled();
    rows = load->List()->ShownRows();
    ModalScript::Click(load->CancelButton());
  });
  RunLoadCommand(*main, dir);
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_FALSE(loadEnabled);
  EXPECT_EQ(rows, 0);
  EXPECT_TRUE(main->OnTitleScreen());
}

TEST_F(SaveLoadWindows, TheListsShowTheDatesAndFundsOfALongRichGameWhole) {
  // A two-hundred-year company with ten thousand trillion yen less one, and one of year 101.
  GameState rich;
  rich.run.rng.Seed(3);
  BeginNewGame(rich, "ハルカゼソフトウェア");
  rich.Year = 201;
  rich.Month = 12;
  rich.Week = 4;
  // Sixteen digits, the widest amount the column is tried with.
  rich.Money = 9'999'999'999'999'999;
  ASSERT_TRUE(WriteSaveFile(rich, Slot(0)));
  // The same state is changed and written again, so the two files differ just in date and money.
  rich.Year = 101;
  rich.Month = 4;
  rich.Week = 1;
  rich.Money = 426'801'034'853;
  ASSERT_TRUE(WriteSaveFile(rich, Slot(1)));
  StartGame("春風ソフト");
  // money0 and money1 are the funds expected for slots 0 and 1 in the given number style.
  struct Case {
    int style;
    const char* window;
    QString money0, money1;
  };
  // Style 0 groups by four digits, so 426801034853 becomes 4268億0103万4853円, and style 1 puts a
  // comma at every third digit. The sixteen-digit amount is expected without grouping in both.
  const Case cases[] = {{0, "fGMGameLoad", "9999999999999999円", "4268億0103万4853円"},
                        {0, "fGMGameSave", "9999999999999999円", "4268億0103万4853円"},
                        {1, "fGMGameLoad", "9999999999999999円", "426,801,034,853円"},
                        {1, "fGMGameSave", "9999999999999999円", "426,801,034,853円"}};
  for (const Case& c : cases) {
    gs->NumberStyle = c.style;
    ModalScript s;
    std::vector<std::string> findings;
    QStringList texts;
    s.OnWindow(c.window, [&](QWidget* w) {
      // Both windows hold the same kind of list, so it is looked up by type and one handler serves
      // the two.
      SlotListView* list = w->findChild<SlotListView*>();
      for (int row = 0; row < list->ShownRows(); ++row)  // the rich company's rows, after any autosave
        if (list->RowText(row, SlotListView::kCompany) == "ハルカゼソフトウェア")
          for (auto column : {SlotListView::kCompany, SlotListView::kDate, SlotListView::kMoney})
            texts << list->RowText(row, column);
      // Measured while the window is on show and reported after it has closed.
      findings = test::CutOffFindings(w);
      test::KeepShot(w, QString("slots_%1_%2").arg(c.window).arg(c.style));
      // Leaves through the cancel button of whichever window it is, so no case adds a file or
      // replaces the running game.
      if (auto* load = dynamic_cast<GameLoadWindow*>(w)) ModalScript::Click(load->CancelButton());
      else ModalScript::Click(static_cast<GameSaveWindow*>(w)->CancelButton());
    });
    if (QString(c.window) == "fGMGameLoad") RunLoadCommand(*main, dir);
    else RunSaveCommand(*main, dir);
    ASSERT_TRUE(s.Done()) << c.window << " stuck before " << s.Pending();
    EXPECT_EQ(texts, (QStringList{"ハルカゼソフトウェア", "201年12月4週", c.money0, "ハルカゼソフトウェア", "101年4月1週", c.money1}))
        << c.window << " " << texts.join('|').toStdString();
    // Reported one by one without stopping, so a single run names all the texts that are cut off.
    for (const std::string& f : findings) ADD_FAILURE() << c.window << " style " << c.style << ": " << f;
  }
}

}  // namespace
}  // namespace hk
