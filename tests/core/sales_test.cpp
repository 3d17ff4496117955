// Sales: the own-title formula with every factor, stock and demand limits, never-negative sales,
// the consumer group, milestones, and the rivals' momentum.
#include <gtest/gtest.h>

#include <filesystem>

#include "ground/random.h"
#include "market/sales.h"
#include "market_fixture.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

using test::NewGame;
using test::ShipTitle;
using test::TitleFigures;

// Checks how many copies a sales step sells and what it books. ShipTitle puts a title on the
// market, OwnTitleSalesStep sells it, and the tests compare the copies sold, stock, demand, money
// and ranking row. RivalMomentumSales does the same for rival rows, whose momentum runs out.
// SalesAndRanking is the call made per frame: it sorts each time but sells only on every twentieth
// call. Where a step draws at random, a test copies the generator beforehand and makes the same
// draw to know the exact result.
TEST(Sales, PriceFactorsAtTheirBoundaries) {
  struct Case {
    int64_t price;
    double factor;
  } cases[] = {{-100, 2},    {0, 2},      {2999, 2},    {3000, 1.5},  {3999, 1.5}, {4000, 1.2},
               {5999, 1},    {6000, 0.7}, {6999, 0.7},  {7000, 0.5},  {8000, 0.2}, {9000, 0.1},
               {9999, 0.1},  {10000, 0.05}, {19999, 0.05}, {20000, 0}, {99999, 0}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(PriceFactor(c.price), c.factor) << c.price;
}

TEST(Sales, OwnTitleStepAppliesEveryFactorAndBooksTheIncome) {
  auto gs = NewGame();
  ScriptedPort ui;
  gs->Hardware[0].installedBase = 80.0;  // x2
  gs->UserTier[1].id = 2;                // x0.9
  gs->Content[2].appeal = 3;             // x1.0
  TitleFigures s;
  s.popularity = 40;  // x2
  s.hitFactor = 1.5;
  s.userTier = 1;
  s.content = 2;
  s.price = 5000;  // x1
  const int64_t j = ShipTitle(*gs, s);
  // quality 1.6*50 + 1.2*50 + 0.8*50 + 0.7*50 = 215; base Int(100^2/800 * 215 / 2) = 1343
  Rng copy = gs->run.rng;
  // Drawn from the copy, so the game's own generator stays where it was. This holds only while
  // Draw(20) is the first draw of the step.
  const int64_t r = copy.Draw(20);
  // The factors are installed base 2, popularity 2, multiplier 1.5, user tier 0.9, appeal 1 and
  // price 1, together 5.4. With a draw of 0 this gives 1343 * 5.4 = 7252.2, cut to 7252 copies.
  const int64_t expected = Int((1343 + r) * 2.0 * 2.0 * 1.5 * 0.9 * 1.0 * 1.0);
  const int64_t money = gs->Money;

  OwnTitleSalesStep(*gs, ui, j);

  const auto& t = gs->OwnTitle[j];
  EXPECT_EQ(t.sold, expected);
  EXPECT_EQ(t.weeklySales[0], expected);
  EXPECT_EQ(t.stock, 1'000'000 - expected);
  EXPECT_EQ(gs->RankingEntry[t.rankIndex].sales, expected);
  // Each copy brings 5000 - 1500 - 1500 = 2000.
  EXPECT_EQ(gs->Money - money, expected * (5000 - 1500 - 1500));
  EXPECT_EQ(gs->ProfitThisWeek, expected * 2000);
}

TEST(Sales, StockLimitsAStepAndAnEmptyStockSellsNothingButDemandStillDrifts) {
  auto gs = NewGame();
  ScriptedPort ui;
  TitleFigures s;
  // Far fewer copies than demand asks for, so the first step sells exactly these 10.
  s.stock = 10;
  const int64_t j = ShipTitle(*gs, s);
  const int64_t money = gs->Money;
  OwnTitleSalesStep(*gs, ui, j);
  EXPECT_EQ(gs->OwnTitle[j].sold, 10);
  EXPECT_EQ(gs->OwnTitle[j].stock, 0);
  EXPECT_EQ(gs->Money - money, 10 * 2000);

  const int64_t after = gs->Money;
  int64_t demandMoves = 0, demand = gs->OwnTitle[j].demand;
  for (int i = 0; i < 30; ++i) {
    OwnTitleSalesStep(*gs, ui, j);
    demandMoves += gs->OwnTitle[j].demand != demand;
    demand = gs->OwnTitle[j].demand;
  }
  EXPECT_EQ(gs->OwnTitle[j].sold, 10);
  EXPECT_EQ(gs->Money, after);
  // The drift is random and may leave demand unchanged in some steps, so 20 moves in 30 steps are
  // enough.
  EXPECT_GT(demandMoves, 20);
}

// 200 bugs against a weighted quality of 86 would push the formula below zero. Copies sold, stock,
// weekly sales and money must all stay exactly as they were over ten steps.
TEST(Sales, ATitleWhoseBugsOutweighItsQualitiesSellsNothingInsteadOfNegative) {
  auto gs = NewGame();
  ScriptedPort ui;
  TitleFigures s;
  s.fun = s.originality = s.music = s.graphics = 20;  // weighted 86
  s.bugs = 200;
  s.price = 5800;
  s.stock = 5000;
  const int64_t j = ShipTitle(*gs, s);
  const int64_t money = gs->Money;
  for (int i = 0; i < 10; ++i) SalesStep(*gs, ui);
  EXPECT_EQ(gs->OwnTitle[j].sold, 0);
  EXPECT_EQ(gs->OwnTitle[j].stock, 5000);
  EXPECT_EQ(gs->OwnTitle[j].weeklySales[0], 0);
  EXPECT_EQ(gs->Money, money);
}

TEST(Sales, DemandNeverBelowZeroAndTheConsumerGroupIsCalledOnce) {
  auto gs = NewGame();
  ScriptedPort ui;
  TitleFigures s;
  // Demand starts just above zero, so a downward drift would soon cross it without a lower limit.
  s.demand = 2;
  s.bugs = 60;  // from 44 bugs on the group always comes
  const int64_t j = ShipTitle(*gs, s);
  for (int i = 0; i < 200; ++i) {
    OwnTitleSalesStep(*gs, ui, j);
    ASSERT_GE(gs->OwnTitle[j].demand, 0);
  }
  EXPECT_EQ(gs->OwnTitle[j].recall, 1);
  auto windows = ui.EventsOfKind("window");
  // The recall mark keeps the group from coming again, although at 60 bugs each of the 200 steps
  // would call it.
  ASSERT_EQ(windows.size(), 1u);
  EXPECT_EQ(windows[0].text, "meeting");
  EXPECT_EQ(windows[0].detail, 11);
  EXPECT_EQ(windows[0].code, j);
}

// The odds do not simply rise with the bugs: one bug calls the group more often than ten do. From
// 44 bugs on, each draw calls it.
TEST(Sales, ConsumerGroupOddsByBugs) {
  auto gs = NewGame(11);
  struct Case {
    int64_t bugs;
    double low, high;  // share of draws that call the group
  } cases[] = {{0, 0.001, 0.006}, {1, 0.03, 0.05}, {10, 0.002, 0.006}, {20, 0.15, 0.25}, {44, 1, 1}, {80, 1, 1}};
  for (const auto& c : cases) {
    int hits = 0;
    // Enough draws for the rare cases: without bugs, 100 to 600 hits are expected.
    const int n = 100000;
    for (int i = 0; i < n; ++i) hits += DrawConsumerGroup(*gs, c.bugs);
    EXPECT_GE(hits, c.low * n) << c.bugs;
    EXPECT_LE(hits, c.high * n) << c.bugs;
  }
}

TEST(Sales, SeveralMilestonesInOneStepOpenOneWindowEachAndKeepTheRecord) {
  auto dir = std::filesystem::temp_directory_path() / "harukaze_sales_test";
  std::filesystem::create_directories(dir);
  auto gs = NewGame();
  gs->run.RankingFilePath = (dir / "GameRank.PKS").string();
  // A file left by an earlier run would make the existence check at the end pass without any
  // write.
  std::filesystem::remove(gs->run.RankingFilePath);
  ScriptedPort ui;
  const int64_t j = ShipTitle(*gs, TitleFigures{});
  gs->OwnTitle[j].sold = 99'990;
  // 99,990 copies plus about 255,000 pass two milestones in one step and stay short of 500,000.
  // The two asserts after the step make sure of that before the windows are counted.
  gs->OwnTitle[j].hitFactor = 100.0;  // about 255,000 copies in one step
  OwnTitleSalesStep(*gs, ui, j);
  ASSERT_GE(gs->OwnTitle[j].sold, 250'000);
  ASSERT_LT(gs->OwnTitle[j].sold, 500'000);
  auto windows = ui.EventsOfKind("window");
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0].detail, 0);
  EXPECT_EQ(windows[1].detail, 1);
  EXPECT_EQ(gs->OwnTitle[j].milestone, 2);
  EXPECT_EQ(gs->run.Arrivals[0].flag, 1);
  EXPECT_EQ(gs->run.Arrivals[0].company, "テスト工房");
  EXPECT_TRUE(std::filesystem::exists(gs->run.RankingFilePath));
  std::filesystem::remove_all(dir);
}

TEST(Sales, RivalMomentumSellsMostInTheFirstWeekAndStopsAfterSixtySteps) {
  auto gs = NewGame();
  // The count is set to 0 while row 0 is filled in and then to 1, so this row is the only one that
  // sells and its draw is the first one taken.
  gs->RankingCount = 0;
  gs->Hardware[0].installedBase = 40.0;  // x1.5
  auto& row = gs->RankingEntry[0];
  row.sales = 0;
  row.maker = 6;
  row.console = 0;
  row.strength = 1000;
  row.momentum = 120;
  gs->RankingCount = 1;
  Rng copy = gs->run.rng;
  // Int(120^2 / 700 * 1000 / 2) = 10285
  const int64_t first = Int((10285 + copy.Draw(20)) * 1.5);
  RivalMomentumSales(*gs);
  EXPECT_EQ(gs->RankingEntry[0].sales, first);
  EXPECT_EQ(gs->RankingEntry[0].momentum, 118);
  // Starts at 1 because the first step has already run above. Momentum falls by 2 a step, so 120
  // lasts 60 steps.
  int steps = 1;
  while (gs->RankingEntry[0].momentum > 0) {
    RivalMomentumSales(*gs);
    ++steps;
  }
  EXPECT_EQ(steps, 60);
  const int64_t total = gs->RankingEntry[0].sales;
  RivalMomentumSales(*gs);
  EXPECT_EQ(gs->RankingEntry[0].sales, total);
}

TEST(Sales, TheStepRunsEveryTwentyFramesAndTheRankingIsSortedEveryFrame) {
  auto gs = NewGame();
  ScriptedPort ui;
  const int64_t before = gs->RankingEntry[0].sales;  // momentum 80
  // Nineteen calls must sell nothing; the twentieth sells and sets the frame counter back to 0.
  for (int f = 0; f < 19; ++f) SalesAndRanking(*gs, ui);
  EXPECT_EQ(gs->RankingEntry[0].sales, before);
  SalesAndRanking(*gs, ui);
  EXPECT_GT(gs->RankingEntry[0].sales, before);
  EXPECT_EQ(gs->SalesFrame, 0);
  // RankingOrder holds row numbers, best seller first, so comparing each neighbouring pair proves
  // that the whole order falls.
  for (int64_t r = 1; r < gs->RankingCount; ++r)
    EXPECT_GE(gs->RankingEntry[gs->RankingOrder[r - 1]].sales, gs->RankingEntry[gs->RankingOrder[r]].sales);
}

}  // namespace
}  // namespace hk
