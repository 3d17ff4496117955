// The save file: its line structure, the round trip, and what damaged files and failed writes do.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "persistence/save_file.h"
#include "persistence/save_items.h"
#include "ground/sjis.h"
#include "state/game_state.h"
#include "start/new_game.h"

namespace hk {
namespace {

namespace fs = std::filesystem;

// A game that has not started, with the generator every test starts from. A load builds a new
// game with it first, so rows the file does not hold (staff past the count, with generated
// names) come out the same as in the game that was saved.
std::unique_ptr<GameState> Blank() {
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(7);
  return gs;
}

std::unique_ptr<GameState> NewGame(const std::string& name = "春風ソフト") {
  auto gs = Blank();
  BeginNewGame(*gs, name);
  return gs;
}

// A new game changed here and there: counts moved, reals, texts with commas and the full-width
// minus, set zeros beside unset cells, money beyond 32 bits.
std::unique_ptr<GameState> SmallGame() {
  auto gs = NewGame();
  gs->Money = int64_t{12345678901};
  gs->CompanyName = "A,B";
  gs->Year = 3, gs->Month = 11, gs->Week = 2;
  gs->ProductionPower = 50, gs->CompanyPopularity = 12, gs->GenreFrontier = 23;
  gs->ProfitThisWeek = -2500000;
  gs->StatusText = "";
  gs->ExpansionDoneThisWeek = 0;
  gs->SpareValue16 = -1;
  gs->NazoLabState = 0.5;
  gs->LevelExperience[1] = 100;
  gs->Loans[0].amount = 2, gs->Loans[0].year = 2;
  gs->MangaCount = 2;
  gs->Manga[0] = {"まんが", "作者", "A", 50, "出版社", 3000000};
  gs->Manga[1].title = "二冊目";
  gs->Manga[2] = Manga{};  // the trailing record of the run, unset
  gs->CompanyDevCost.unset();
  gs->SecretaryCount = 1, gs->CurrentSecretary = 0;
  gs->Secretary[0] = {"吉田　幸谷", 0, 2000000, 1, "東大を主席で卒業後、", 200000000};
  gs->DevMachine[0].name = "ＰＣ－凡人";
  gs->StaffCount = 2, gs->TechListCount = 1;
  gs->Staff[0].Name = "山田　太郎";
  gs->Staff[0].Experience = 12.25;
  gs->Staff[0].Stress = 0.125;
  gs->Staff[1].Stress = 0.0;
  gs->TechLevel[3][1] = 2;
  gs->NamePoolCount = 1;
  gs->Surnames[0] = "山田", gs->GivenNames[0] = "花子";
  gs->AdMediumCount = 0;
  gs->HardwareCount = 1;
  gs->Hardware[0].name = "ファミコン";
  gs->Hardware[0].installedBase = 1234.5;
  gs->Hardware[0].media[2].name = "ROM";
  gs->SpareTable[32][16] = 7;
  gs->EraWeek[16] = 3;
  gs->GenreCount = 1, gs->ContentCount = 1, gs->UserTierCount = 1, gs->TechnologyCount = 1;
  gs->Content[0].goodGenres[14] = 5;
  gs->Technology[0].effect[3] = 9;
  gs->Technology[1].kind = 4;
  gs->OwnedTechListCount = 1;
  gs->DevRoom[2].progressPoints = -0.25;
  gs->OwnTitleCount = 1, gs->RankingCount = 2;
  gs->OwnTitle[0].name = "タイトル,その２";
  gs->OwnTitle[0].hitFactor = 1.1;
  gs->OwnTitle[0].weeklySales[12] = 40;
  gs->RankingEntry[1].name = "ライバル";
  gs->RankingOrder[1] = 0;
  gs->SpriteMax = 3, gs->SpriteCreatedCount = 2, gs->CharacterCount = 1;
  gs->Sprite[2].X = -1000;
  gs->Character[0].SentToRest = 1;
  gs->WindowPlace[0].Top = 1234.5;
  gs->WindowPlace[15].Height = 0;
  gs->run.VersionText = "1.43";
  return gs;
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  SaveLineSource src(bytes);
  std::string line, error;
  while (src.Next(line, error) == SaveLineSource::Status::Line) lines.push_back(line);
  return lines;
}

// Items on each line, from the file layout: runs of fixed length and count + 1 records. Lines of
// the last record of a counted run are marked, with the run's name.
struct Counts {
  int manga, staff, names, ads, hardware, genres, genreList, contents, tiers, techs, ownedTech, titles, ranking,
      spriteMax, created, persons;
};
struct LineShape {
  size_t items;
  const char* trailingOf;  // the run whose last record this line belongs to, or nullptr
};
std::vector<LineShape> ItemsPerLine(const Counts& c) {
  std::vector<LineShape> v;
  const char* mark = nullptr;
  auto L = [&](size_t items, int times = 1) { v.insert(v.end(), static_cast<size_t>(times), LineShape{items, mark}); };
  // A counted run: `record` adds the lines of one record.
  auto Run = [&](const char* name, int count, auto record) {
    for (int i = 0; i <= count; ++i) {
      mark = i == count ? name : nullptr;
      record();
    }
    mark = nullptr;
  };
  L(1), L(2), L(5), L(5), L(5), L(3), L(2), L(1, 11), L(1), L(7), L(5), L(1), L(3), L(2), L(1, 11), L(4, 3);  // 1-16
  L(1), Run("Manga", c.manga, [&] { L(6); }), L(2), L(2, 3), L(3, 11), L(5), L(3), L(2), L(1, 11);          // 17-25
  L(1), L(1, 31), L(5), L(5), L(1), L(1, 65), L(24), L(5), L(3);                                           // 26-34
  L(6), L(6, 65), L(3), L(6, 9), L(4), L(2);                                                               // 35-40
  Run("Staff", c.staff, [&] { L(13), L(4), L(4), L(3), L(1, 11); });                                       // 41
  L(1), Run("names", c.names, [&] { L(2); }), L(1), Run("AdMedium", c.ads, [&] { L(2); });                 // 42-45
  L(1), L(1, 65), L(6), L(3);                                                                              // 46-49
  Run("Hardware", c.hardware, [&] { L(10), L(5), L(1), L(3), L(1), L(3, 9); });                            // 50
  for (int i = 0; i < 17; ++i) L(1, 33), L(1);                                                             // 51
  L(1), Run("Genre", c.genres, [&] { L(4), L(3); });
  L(1), Run("GenreList", c.genreList, [&] { L(1); });
  L(1), Run("Content", c.contents, [&] { L(7), L(3), L(1, 15); });
  L(1), Run("UserTier", c.tiers, [&] { L(5), L(2); });
  L(1), Run("Technology", c.techs, [&] { L(4), L(4, 4); });
  L(1), Run("OwnedTechList", c.ownedTech, [&] { L(3); }), L(1);                                            // 62-64
  for (int i = 0; i < 3; ++i) L(3), L(3), L(2), L(3), L(4), L(4), L(4), L(3), L(4), L(2), L(6), L(3), L(6);  // 65
  L(1), L(2), L(2);
  Run("OwnTitle", c.titles, [&] { L(5), L(5), L(4), L(3), L(2), L(6), L(3), L(4), L(7), L(1, 13); });     // 69
  L(1), Run("RankingEntry", c.ranking, [&] { L(6), L(2); });
  for (int i = 0; i < 65; ++i) L(3), L(2), L(4);                                                           // 72
  L(2, 9), L(1, 17), L(1), L(1, 3), L(3), L(5);                                                            // 73-78
  Run("Sprite", c.spriteMax, [&] { L(6), L(7); });
  L(1), Run("SpriteCreated", c.created, [&] { L(1); });
  L(2), Run("Character", c.persons, [&] { L(11), L(12), L(8), L(6), L(4), L(2), L(3); });                 // 82-83
  L(5, 16);
  return v;
}

Counts CountsOf(const GameState& gs) {
  auto n = [](const IntField& f) { return static_cast<int>(f.get()); };
  return {n(gs.MangaCount),    n(gs.StaffCount),      n(gs.NamePoolCount),      n(gs.AdMediumCount),
          n(gs.HardwareCount), n(gs.GenreCount),      n(gs.GenreListCount),     n(gs.ContentCount),
          n(gs.UserTierCount), n(gs.TechnologyCount), n(gs.OwnedTechListCount), n(gs.OwnTitleCount),
          n(gs.RankingCount),  n(gs.SpriteMax),       n(gs.SpriteCreatedCount), n(gs.CharacterCount)};
}

// Checks the item count of every line; returns the runs whose last record is not all empty.
std::set<std::string> ExpectLayout(const std::string& bytes, const Counts& counts) {
  std::set<std::string> notEmpty;
  const auto lines = Lines(bytes);
  const auto expected = ItemsPerLine(counts);
  EXPECT_EQ(lines.size(), expected.size());
  std::vector<SaveItem> items;
  std::string error;
  for (size_t i = 0; i < std::min(lines.size(), expected.size()); ++i) {
    EXPECT_TRUE(SplitSaveLine(lines[i], items, error)) << "line " << i + 1 << ": " << error;
    EXPECT_EQ(items.size(), expected[i].items) << "line " << i + 1 << ": " << lines[i];
    if (expected[i].trailingOf && lines[i] != std::string(expected[i].items - 1, ','))
      notEmpty.insert(expected[i].trailingOf);
  }
  return notEmpty;
}

// Right after a new game every counted run ends in a record of empty items. The one exception is
// the run over OwnedTechList, whose lines also carry Technology.kind of the catalogue.
TEST(SaveFile, ANewGameHasTheLayoutWithEmptyTrailingRecords) {
  auto gs = NewGame();
  const std::string bytes = SaveFileBytes(*gs);
  EXPECT_EQ(ExpectLayout(bytes, CountsOf(*gs)), std::set<std::string>{"OwnedTechList"});
  const auto lines = Lines(bytes);
  EXPECT_EQ(lines[2], "450000000,\"春風ソフト\",1,4,1");
  EXPECT_EQ(lines[38], std::to_string(gs->MangaCount.get()));
  EXPECT_EQ(lines[39 + gs->MangaCount], ",,,,,");  // the trailing Manga record

  // Every catalogue text survives code page 932 ("〜" or "¥" in the data would come back changed).
  auto loaded = Blank();
  ASSERT_TRUE(ReadSaveBytes(*loaded, bytes));
  EXPECT_TRUE(*loaded == *gs);
}

TEST(SaveFile, EveryLineHasTheItemsOfTheLayout) {
  auto gs = SmallGame();
  const std::string bytes = SaveFileBytes(*gs);
  ExpectLayout(bytes, CountsOf(*gs));
  const auto lines = Lines(bytes);
  EXPECT_EQ(lines[0], "\"ハルカゼ創業記2\"");
  EXPECT_EQ(lines[1], "\"1.43\",\"ハルカゼ創業記EX\"");
  EXPECT_EQ(lines[2], "12345678901,\"A,B\",3,11,2");
  EXPECT_EQ(lines[3], "50,12,23,,0");  // CompanyDevCost unset, ExpansionDoneThisWeek set to 0
  EXPECT_EQ(lines[6], ",\"\"");          // StatusTicks unset, StatusText set to ""
  EXPECT_EQ(lines[38], "2");             // MangaCount, then records 0..2
  EXPECT_EQ(lines[39], "\"まんが\",\"作者\",\"A\",50,\"出版社\",3000000");
  EXPECT_EQ(lines[41], ",,,,,");  // the trailing unset record
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(bytes.find("\n\n"), std::string::npos);
  EXPECT_NE(bytes.find(",.5,\r\n"), std::string::npos);  // NazoLabSprite, NazoLabState, NazoLabResult
}

TEST(SaveFile, SaveLoadSaveIsByteIdenticalAndTheStateEqual) {
  auto gs = SmallGame();
  const std::string first = SaveFileBytes(*gs);
  auto loaded = Blank();
  ASSERT_TRUE(ReadSaveBytes(*loaded, first)) << ReadSaveBytes(*loaded, first).detail;
  EXPECT_EQ(SaveFileBytes(*loaded), first);
  EXPECT_TRUE(*loaded == *gs);
  EXPECT_EQ(loaded->CompanyName.str(), "A,B");
  EXPECT_EQ(loaded->DevMachine[0].name.str(), "ＰＣ－凡人");
  EXPECT_EQ(loaded->OwnTitle[0].name.str(), "タイトル,その２");
  EXPECT_EQ(loaded->Money, int64_t{12345678901});
  EXPECT_TRUE(loaded->ExpansionDoneThisWeek.isSet());
  EXPECT_FALSE(loaded->CompanyDevCost.isSet());
}

// Reals keep 15 significant digits: a value with more comes back rounded, and from then on the
// file stays the same.
TEST(SaveFile, RealsComeBackWithFifteenDigits) {
  auto gs = SmallGame();
  gs->Staff[0].Stress = 1.0 / 3.0;
  gs->OwnTitle[0].hitFactor = 0.1 + 0.2;
  const std::string first = SaveFileBytes(*gs);
  auto loaded = Blank();
  ASSERT_TRUE(ReadSaveBytes(*loaded, first));
  EXPECT_EQ(loaded->Staff[0].Stress.get(), 0.333333333333333);
  EXPECT_EQ(loaded->OwnTitle[0].hitFactor.get(), 0.3);
  EXPECT_EQ(SaveFileBytes(*loaded), first);
}

TEST(SaveFile, TextsTheFileCannotHoldAreMadeSafe) {
  auto gs = SmallGame();
  gs->CompanyName = "A\"B\r\nC";
  gs->OwnTitle[0].name = "caf\xC3\xA9";
  auto loaded = Blank();
  ASSERT_TRUE(ReadSaveBytes(*loaded, SaveFileBytes(*gs)));
  EXPECT_EQ(loaded->CompanyName.str(), "A＂B  C");
  EXPECT_EQ(loaded->OwnTitle[0].name.str(), "caf？");
}

TEST(SaveFile, FullAndGrowingTablesNeverIndexPastTheirEnd) {
  auto gs = SmallGame();
  gs->MangaCount = static_cast<int64_t>(kMangaSize);  // full: the trailing record lies past the table
  gs->Manga[kMangaSize - 1].title = "最後";
  gs->OwnTitleCount = 300;  // beyond the 257 rows a new game starts with
  gs->OwnTitle[299].name = "三百本目";
  gs->RankingCount = 260;
  const std::string bytes = SaveFileBytes(*gs);
  auto loaded = Blank();
  ASSERT_TRUE(ReadSaveBytes(*loaded, bytes)) << ReadSaveBytes(*loaded, bytes).detail;
  EXPECT_TRUE(*loaded == *gs);
  EXPECT_EQ(SaveFileBytes(*loaded), bytes);
}

// Replaces line n (1-based) of a file.
std::string WithLine(const std::string& bytes, size_t n, const std::string& line) {
  auto lines = Lines(bytes);
  lines.at(n - 1) = line;
  std::string out;
  for (const auto& l : lines) {
    std::string encoded;
    EXPECT_TRUE(Utf8ToCp932(l, encoded));
    out += encoded + "\r\n";
  }
  return out;
}

TEST(SaveFile, DamagedFilesAreRefusedAndTheGameIsUntouched) {
  auto original = SmallGame();
  const std::string good = SaveFileBytes(*original);
  const size_t lineCount = Lines(good).size();
  const std::string damaged[] = {
      good.substr(0, good.size() / 2),
      good.substr(0, good.size() - 3),
      good.substr(0, 10),
      std::string(),
      WithLine(good, 39, "1000"),                // MangaCount far above the table
      WithLine(good, 39, "-5"),                  // negative count
      WithLine(good, 39, "\"2\""),               // text where a count belongs
      WithLine(good, 3, "1,\"A\",1,4"),          // an item missing
      WithLine(good, 3, "1,\"A\",1,4,1,9"),      // an item too many
      WithLine(good, 3, "1,2,1,4,1"),            // a number where the name belongs
      WithLine(good, 3, "1.5,\"A\",1,4,1"),      // a real in a whole-number field
      WithLine(good, lineCount, "1,2,3,4,\"x"),  // open quote
      WithLine(good, 35, "1," + std::string(3'000'000, '9')),
      good + "1\r\n",                            // more than the layout
      good.substr(0, 200) + "\x81\r\n" + good.substr(200),
      std::string(good).replace(good.find("A,B") - 1, 5, "\"\xFF\xFF\xFF\""),
  };
  auto gs = SmallGame();
  gs->Year = 9;  // the running game, different from the file
  const auto before = std::make_unique<GameState>(*gs);
  for (size_t i = 0; i < std::size(damaged); ++i) {
    const SaveResult r = ReadSaveBytes(*gs, damaged[i]);
    EXPECT_FALSE(r.ok) << "case " << i;
    EXPECT_FALSE(r.detail.empty()) << "case " << i;
    EXPECT_TRUE(*gs == *before) << "case " << i;
  }
}

TEST(SaveFile, IndexesOutsideTheirTablesAreRefused) {
  auto gs = SmallGame();
  auto bad = SmallGame();
  bad->CurrentSecretary = 65;
  EXPECT_FALSE(ReadSaveBytes(*gs, SaveFileBytes(*bad)).ok);
  bad = SmallGame();
  bad->Sprite[1].X = 40000;  // a sprite cell holds 16 bits
  EXPECT_FALSE(ReadSaveBytes(*gs, SaveFileBytes(*bad)).ok);
  bad = SmallGame();
  bad->DevRoom[0].console = 17;
  EXPECT_FALSE(ReadSaveBytes(*gs, SaveFileBytes(*bad)).ok);
  EXPECT_TRUE(*gs == *SmallGame());
}

// Files in the right grammar whose values the rules would follow out of their tables or carry
// past 64 bits: each is refused as a damaged file, and the running game stays as it was.
TEST(SaveFile, ValuesTheRulesCannotUseAreRefused) {
  struct Fixture {
    const char* what;
    void (*change)(GameState&);
  };
  const Fixture fixtures[] = {
      {"an own title's ranking row of -1", [](GameState& g) { g.OwnTitle[0].rankIndex = -1; }},
      {"an own title's ranking row past the rows", [](GameState& g) { g.OwnTitle[0].rankIndex = 2; }},
      {"a rank naming no row", [](GameState& g) { g.RankingOrder[0] = -1; }},
      {"no development PC", [](GameState& g) { g.CurrentDevMachine = -1; }},
      {"a development PC past the machines", [](GameState& g) { g.CurrentDevMachine = g.DevMachineCount.get(); }},
      {"a working room without console", [](GameState& g) { g.DevRoom[0].state = 1, g.DevRoom[0].console = -1; }},
      {"a working room without user tier", [](GameState& g) { g.DevRoom[1].state = 1, g.DevRoom[1].userTier = -1; }},
      {"a sequel without prequel", [](GameState& g) { g.DevRoom[0].state = 1, g.DevRoom[0].kind = 1, g.DevRoom[0].source = -1; }},
      {"a room in an unknown phase", [](GameState& g) { g.DevRoom[0].state = 1, g.DevRoom[0].phase = 7; }},
      {"a room past its alpha meeting without content",
       [](GameState& g) { g.DevRoom[0].state = 1, g.DevRoom[0].phase = 1, g.DevRoom[0].content = -1; }},
      {"a room past its beta meeting without genre",
       [](GameState& g) { g.DevRoom[1].state = 1, g.DevRoom[1].phase = 2, g.DevRoom[1].content = 0, g.DevRoom[1].genre = -1; }},
      {"a finished room without genre",
       [](GameState& g) { g.DevRoom[0].state = 1, g.DevRoom[0].phase = 3, g.DevRoom[0].content = 0, g.DevRoom[0].genre = -1; }},
      {"a finished room with a genre past the table",
       [](GameState& g) { g.DevRoom[0].state = 1, g.DevRoom[0].phase = 3, g.DevRoom[0].content = 0, g.DevRoom[0].genre = 65; }},
      {"a sequel whose prequel has no genre", [](GameState& g) {
         g.OwnTitle[0].genre = -1;
         g.DevRoom[0].state = 1, g.DevRoom[0].kind = 1, g.DevRoom[0].source = 0, g.DevRoom[0].phase = 1;
         g.DevRoom[0].content = 0;
       }},
      {"money at the 64-bit limit", [](GameState& g) { g.Money = INT64_MAX; }},
      {"a price whose takings overflow", [](GameState& g) { g.OwnTitle[0].price = int64_t{4'000'000'000'000'000'000}; }},
      {"a stock at the 64-bit limit", [](GameState& g) { g.OwnTitle[0].stock = INT64_MAX; }},
      {"a negative stock", [](GameState& g) { g.OwnTitle[0].stock = -5; }},
      {"a rival's momentum whose square overflows", [](GameState& g) { g.RankingEntry[1].momentum = int64_t{4'000'000'000}; }},
      {"a real far beyond play", [](GameState& g) { g.Hardware[0].installedBase = 1e300; }},
      {"a 16-bit extreme as a walking direction", [](GameState& g) { g.Character[0].Direction = 32767; }},
      {"a 16-bit extreme as a pose", [](GameState& g) { g.Character[0].Pose = -32768; }},
      {"a balloon past its cells", [](GameState& g) { g.Character[0].BalloonShown = 32767; }},
      {"a milestone past the last", [](GameState& g) { g.OwnTitle[0].milestone = 9; }},
  };
  auto gs = SmallGame();
  gs->Year = 9;  // the running game, different from the files
  const auto before = std::make_unique<GameState>(*gs);
  for (const Fixture& f : fixtures) {
    auto bad = SmallGame();
    f.change(*bad);
    const SaveResult r = ReadSaveBytes(*gs, SaveFileBytes(*bad));
    EXPECT_FALSE(r.ok) << f.what;
    EXPECT_FALSE(r.detail.empty()) << f.what;
    EXPECT_TRUE(*gs == *before) << f.what;
  }
  ASSERT_TRUE(ReadSaveBytes(*gs, SaveFileBytes(*SmallGame()))) << "the unchanged game loads";
  // Before its meeting a choice is still open.
  auto open = SmallGame();
  open->DevRoom[0].state = 1, open->DevRoom[0].phase = 1, open->DevRoom[0].content = 0, open->DevRoom[0].genre = -1;
  open->DevRoom[1].state = 1, open->DevRoom[1].phase = 0, open->DevRoom[1].content = -1, open->DevRoom[1].genre = -1;
  EXPECT_TRUE(ReadSaveBytes(*gs, SaveFileBytes(*open))) << "a room between its alpha and beta meetings";
}

// A negative index taken as unsigned is refused: the rows stay and nothing is read from outside.
TEST(SaveFile, GrowableTablesRefuseANegativeIndex) {
  GrowableTable<IntField> t;
  t[3] = 5;
  t[static_cast<size_t>(-1)] = 7;
  EXPECT_EQ(t.size(), 4u);
  EXPECT_EQ(t[3], 5);
  const auto& read = t;
  EXPECT_FALSE(read[static_cast<size_t>(-1)].isSet());
  EXPECT_FALSE(t[static_cast<size_t>(-1)].isSet()) << "what was written there was dropped";
}

class SaveFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("hk_save_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  static std::string Contents(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir_;
};

TEST_F(SaveFolder, SlotNamesAndExistence) {
  const std::string d = dir_.string();
  EXPECT_EQ(SlotFilePath("/x", 0), "/x/GameSave0.PK2");
  EXPECT_EQ(SlotFilePath("/x", 99), "/x/GameSave99.PK2");
  EXPECT_FALSE(SlotFileExists(d, 3));
  auto gs = SmallGame();
  ASSERT_TRUE(WriteSaveFile(*gs, SlotFilePath(d, 3)));
  EXPECT_TRUE(SlotFileExists(d, 3));
  EXPECT_FALSE(SlotFileExists(d, 4));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);  // no temporary left

  auto loaded = Blank();
  ASSERT_TRUE(ReadSaveFile(*loaded, SlotFilePath(d, 3)));
  EXPECT_TRUE(*loaded == *gs);

  const SaveHead head = ReadSaveHead(SlotFilePath(d, 3));
  ASSERT_TRUE(head.result.ok) << head.result.detail;
  EXPECT_EQ(head.Version, "1.43");
  EXPECT_EQ(head.TitleText, "ハルカゼ創業記EX");
  EXPECT_EQ(head.CompanyName, "A,B");
  EXPECT_EQ(head.Money, 12345678901);
  EXPECT_EQ(head.Year, 3);
  EXPECT_EQ(head.Month, 11);
  EXPECT_EQ(head.Week, 2);
  EXPECT_FALSE(ReadSaveFile(*loaded, SlotFilePath(d, 4)).ok);
  EXPECT_FALSE(ReadSaveHead(SlotFilePath(d, 4)).result.ok);
}

TEST_F(SaveFolder, HeadOfADamagedFileKeepsWhatWasRead) {
  const fs::path p = dir_ / "GameSave0.PK2";
  std::ofstream(p, std::ios::binary) << "\"sig\"\r\n\"1.43\",\"T\"\r\n100,\"Co\",1,x\r\n";
  const SaveHead head = ReadSaveHead(p.string());
  EXPECT_FALSE(head.result.ok);
  EXPECT_EQ(head.Version, "1.43");
  EXPECT_EQ(head.CompanyName, "");
  std::ofstream(p, std::ios::binary) << std::string(5'000'000, 'x');
  EXPECT_FALSE(ReadSaveHead(p.string()).result.ok);
}

TEST_F(SaveFolder, AFailedWriteLeavesTheOldFile) {
  const fs::path p = dir_ / "GameSave0.PK2";
  auto gs = SmallGame();
  ASSERT_TRUE(WriteSaveFile(*gs, p.string()));
  const std::string old = Contents(p);
  gs->CompanyName = "新しい";

  // The temporary file cannot be created (something else stands in its place).
  fs::create_directory(p.string() + ".tmp");
  EXPECT_FALSE(WriteSaveFile(*gs, p.string()).ok);
  EXPECT_EQ(Contents(p), old);
  fs::remove(p.string() + ".tmp");

  // A read-only folder (the permission does not hold for root).
  fs::permissions(dir_, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  if (::geteuid() != 0) {
    EXPECT_FALSE(WriteSaveFile(*gs, p.string()).ok);
    EXPECT_EQ(Contents(p), old);
  }
  fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);

  // A folder that does not exist.
  EXPECT_FALSE(WriteSaveFile(*gs, (dir_ / "missing" / "GameSave0.PK2").string()).ok);

  ASSERT_TRUE(WriteSaveFile(*gs, p.string()));
  EXPECT_NE(Contents(p), old);
  EXPECT_EQ(ReadSaveHead(p.string()).CompanyName, "新しい");
}

}  // namespace
}  // namespace hk
