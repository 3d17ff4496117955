// The company's history beside a save: collected week by week, written with the save (which
// stays byte for byte the same), read back with the load; a missing, damaged, hostile or
// foreign companion leaves the load working with the charts starting at it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

#include "market/company_history.h"
#include "frame/main_loop.h"
#include "frame/session_commands.h"
#include "persistence/history_file.h"
#include "sim/sim_autoplay.h"
#include "sim/sim_shipping.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"

namespace hk {

namespace {

namespace fs = std::filesystem;

std::string Contents(const std::string& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// A seeded company played by the simulator's player for `weeks` weeks.
std::unique_ptr<GameState> PlayedGame(int weeks) {
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(20261214);
  EXPECT_TRUE(StartNewGame(*gs, "記録の会社"));
  ScriptedPort port;
  Autoplay player;
  player.Start(*gs, port);
  ShippingPolicy shipping;
  while (gs->run.FramesRun < weeks * 200 && gs->run.LoopActive) {
    player.BetweenFrames(*gs, port);
    shipping.BetweenFrames(*gs, port);
    DriveTick(*gs, port, port.openWindows > 0);
  }
  return gs;
}

class HistoryFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { game_ = PlayedGame(100).release(); }
  static void TearDownTestSuite() { delete game_; }
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("hk_history_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Save() const { return (dir_ / "GameSave4.PK2").string(); }
  // Loads the save into a fresh program run and returns the history the load took.
  CompanyHistory LoadedHistory() const {
    auto other = std::make_unique<GameState>();
    other->run.History.weeks.resize(3);  // the running game's history must not survive a load
    EXPECT_TRUE(LoadSavedGame(*other, Save()));
    return other->run.History;
  }
  static GameState* game_;
  fs::path dir_;
};
GameState* HistoryFile::game_ = nullptr;

}  // namespace

TEST_F(HistoryFile, EveryWeekIsRecordedAndTitlesFromTheirFirstSale) {
  const CompanyHistory& h = game_->run.History;
  ASSERT_EQ(h.weeks.size(), 100u);
  EXPECT_EQ(h.weeks.front().year, 1);
  EXPECT_EQ(h.weeks.front().month, 4);
  EXPECT_EQ(h.weeks.front().week, 1);
  EXPECT_EQ(h.weeks[4].month, 5) << "four weeks a month";
  bool sold = false;
  for (size_t j = 0; j < h.titles.size(); ++j) {
    const TitleSalesHistory& t = h.titles[j];
    if (t.firstWeek < 0) continue;
    sold = true;
    EXPECT_GT(t.sales.front(), 0) << "a title's history begins with its first sales";
    EXPECT_EQ(static_cast<int64_t>(t.sales.size()), 100 - t.firstWeek) << "then one entry every week";
    // The last twelve weeks are the detail window's bar graph, one week later.
    for (size_t k = 0; k < 11 && k + 1 < t.sales.size(); ++k)
      EXPECT_EQ(t.sales[t.sales.size() - 1 - k], game_->OwnTitle[j].weeklySales[k + 1]);
  }
  EXPECT_TRUE(sold) << "the player should have shipped a title in two years";
  const auto months = MonthlyProfits(h);
  ASSERT_EQ(months.size(), 25u);  // April of year 1 through April of year 3
  EXPECT_EQ(months[1].month, 5);
  EXPECT_EQ(months[1].profit, h.weeks[7].profitMonth);
  const auto years = YearlyProfits(h);
  ASSERT_EQ(years.size(), 3u);
  EXPECT_EQ(years[0].profit, h.weeks[35].profitYear) << "year 1 ends with the last week of December";
}

TEST_F(HistoryFile, WrittenWithTheSaveWhichStaysTheSameAndReadBackWithTheLoad) {
  ASSERT_TRUE(WriteSaveWithHistory(*game_, Save()));
  EXPECT_EQ(Contents(Save()), SaveFileBytes(*game_)) << "the save file is the save file, byte for byte";
  EXPECT_TRUE(fs::exists(dir_ / "GameSave4.hist"));
  EXPECT_FALSE(fs::exists(dir_ / "GameSave4.hist.tmp"));
  EXPECT_EQ(LoadedHistory(), game_->run.History);
  EXPECT_EQ(HistoryPathFor("/a.b/AutoSave.PK2"), "/a.b/AutoSave.hist");
  EXPECT_EQ(HistoryPathFor("/a.b/file"), "/a.b/file.hist");
}

TEST_F(HistoryFile, AMissingDamagedOrForeignCompanionIsIgnored) {
  ASSERT_TRUE(WriteSaveWithHistory(*game_, Save()));
  const std::string hist = (dir_ / "GameSave4.hist").string();
  const std::string good = Contents(hist);
  const uint64_t print = SaveFingerprint(Contents(Save()));
  ASSERT_TRUE(ParseHistory(good, print));
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    const size_t at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? s : s.replace(at, from.size(), to);
  };
  const std::string damaged[] = {
      "",
      good.substr(0, good.size() / 2),
      good.substr(0, good.size() - 4),  // "end" cut off
      good + "w 1 4 1 0 0 0 0\n",
      replaced("HarukazeHistory 1", "HarukazeHistory 2"),
      replaced("weeks 100", "weeks 101"),
      replaced("weeks 100", "weeks 99999999999999999999"),
      replaced("weeks 100", "weeks -1"),
      replaced("\nw 1 4 1 ", "\nw 1 13 1 "),
      replaced("\nw 1 4 1 ", "\nw 1 4 1 x"),
      replaced("\nt 0 ", "\nt 999999 "),
      replaced("\nt 0 ", "\nt 1 "),  // a title twice
      replaced("\ntitles ", "\ntitles 9"),
      std::string(1 << 16, '\n'),
      std::string("HarukazeHistory 1\nsave 0\n"),
  };
  for (size_t i = 0; i < std::size(damaged); ++i) EXPECT_FALSE(ParseHistory(damaged[i], print)) << "case " << i;
  EXPECT_FALSE(ParseHistory(good, print + 1)) << "the companion of another save";
  // Every cut of the file is refused without harm.
  for (size_t n = 0; n + 1 < good.size(); n += 7) EXPECT_FALSE(ParseHistory(good.substr(0, n), print)) << n;

  // Through the load: the game loads, the history starts empty.
  for (const std::string& bad : {damaged[1], damaged[10]}) {
    std::ofstream(hist, std::ios::binary) << bad;
    EXPECT_TRUE(LoadedHistory().weeks.empty());
  }
  fs::remove(hist);
  EXPECT_TRUE(LoadedHistory().weeks.empty());
  // An older companion left beside a newer save (the second write failed) does not fit it.
  std::ofstream(hist, std::ios::binary) << good;
  auto later = std::make_unique<GameState>(*game_);
  later->Money += 1;
  ASSERT_TRUE(WriteSaveFile(*later, Save()));
  EXPECT_TRUE(LoadedHistory().weeks.empty());
}

// Companions made to cost memory or time: given up at the first line that no record can be, and
// bounded by the save's own titles. The load goes on with the charts starting at it.
TEST_F(HistoryFile, OversizedCompanionsAreGivenUpAndTheLoadGoesOn) {
  ASSERT_TRUE(WriteSaveWithHistory(*game_, Save()));
  const std::string hist = (dir_ / "GameSave4.hist").string();
  const std::string good = Contents(hist);
  const uint64_t print = SaveFingerprint(Contents(Save()));
  const int64_t titles = game_->OwnTitleCount;
  ASSERT_GT(titles, 0);
  const std::string head = "HarukazeHistory 1\nsave " + good.substr(good.find("save ") + 5, 16) + "\n";
  std::string manyFields = "t 0 0";
  for (size_t i = 0; i < kMaxHistoryFields; ++i) manyFields += " 0";
  std::string moreTitles = good;
  const std::string count = "titles " + std::to_string(titles) + "\n";
  ASSERT_NE(moreTitles.find(count), std::string::npos);
  moreTitles.replace(moreTitles.find(count), count.size(), "titles " + std::to_string(titles + 1) + "\n");
  moreTitles.insert(moreTitles.size() - 4, "t " + std::to_string(titles) + " -1 0\n");
  ASSERT_TRUE(ParseHistory(moreTitles, print, titles + 1)) << "one title more is fine for a save that has it";

  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"a 10 MB file of one line", std::string(10u << 20, '7')},
      {"a week line longer than any record", head + "weeks 1\nw 1 4 1 " + std::string(kMaxHistoryLineBytes, '1') + "\n"},
      {"a line of more fields than any record", head + "weeks 0\ntitles 1\n" + manyFields + "\nend\n"},
      {"more titles than the save has", moreTitles},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ParseHistory(c.text, print, titles)) << c.what;
    std::ofstream(hist, std::ios::binary | std::ios::trunc) << c.text;
    EXPECT_EQ(LoadedHistory(), CompanyHistory{}) << c.what;
  }
  std::ofstream(hist, std::ios::binary | std::ios::trunc) << good;
  EXPECT_EQ(LoadedHistory(), game_->run.History) << "the good companion still loads";
}

// A load reads the save and its companion before anything of the running game changes: a save
// that fails leaves the running game and its charts, and the replacing step reads no file.
TEST_F(HistoryFile, ALoadReadsEveryFileBeforeTheRunningGameIsReplaced) {
  ASSERT_TRUE(WriteSaveWithHistory(*game_, Save()));
  auto running = std::make_unique<GameState>();
  running->run.rng.Seed(5);
  ASSERT_TRUE(StartNewGame(*running, "遊んでいる会社"));
  running->run.History.weeks.resize(3);
  const auto before = std::make_unique<GameState>(*running);

  const std::string good = Contents(Save());
  std::ofstream(Save(), std::ios::binary | std::ios::trunc) << good.substr(0, good.size() / 2);
  EXPECT_FALSE(LoadSavedGame(*running, Save()));
  EXPECT_TRUE(*running == *before);
  EXPECT_EQ(running->run.History.weeks.size(), 3u) << "the running game keeps its charts";

  std::ofstream(Save(), std::ios::binary | std::ios::trunc) << good;
  bool untouched = false;
  ASSERT_TRUE(LoadSavedGame(*running, Save(), [&] {
    untouched = *running == *before && running->run.History.weeks.size() == 3;
    fs::remove_all(dir_);  // the files are gone before the game is replaced
  }));
  EXPECT_TRUE(untouched) << "the running game is whole until both files were read";
  EXPECT_EQ(running->CompanyName, game_->CompanyName);
  EXPECT_EQ(running->run.History, game_->run.History);
}

TEST(History, ANewGameBeginsAnEmptyHistory) {
  auto gs = std::make_unique<GameState>();
  gs->run.History.weeks.resize(5);
  ASSERT_TRUE(StartNewGame(*gs, "新しい会社"));
  EXPECT_TRUE(gs->run.History.weeks.empty());
  EXPECT_TRUE(gs->run.History.titles.empty());
}

}  // namespace hk
