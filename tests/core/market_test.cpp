// The console market and the ranking: announcements, countdowns, installed base, the rivals'
// schedule, the order of the ranking and the first-place record.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "market/consoles.h"
#include "market/market_ranking.h"
#include "market/rivals.h"
#include "frame/main_loop.h"
#include "frame/session_commands.h"
#include "frame/weekly_tick.h"
#include "market_fixture.h"
#include "sim/sim_autoplay.h"
#include "sim/sim_shipping.h"
#include "sim/scripted_port.h"
#include "sim_process.h"

namespace hk {
namespace {

using test::NewGame;

// Gives the row in Hardware whose id matches, since the tests know consoles by id while the rules
// work on rows. The result is used as an index without a check, so callers must pass an id that a
// new game's table holds; -1 is not a usable row.
int64_t IndexOfId(const GameState& gs, int64_t id) {
  for (int64_t i = 0; i < gs.HardwareCount; ++i)
    if (gs.Hardware[i].id == id) return i;
  return -1;
}

TEST(Consoles, NoAnnouncementBeforeFourShippedTitlesWhateverTheFunds) {
  for (int64_t shipped : {0, 3, 4}) {
    auto gs = NewGame();
    // The funds are ample in every round, so only the count of shipped titles can hold the
    // announcement back.
    gs->Money = 5'000'000'000;
    gs->ShippedTitleCount = shipped;
    ScriptedPort ui;
    ConsoleAnnouncements(*gs, ui);
    const auto& pc = gs->Hardware[IndexOfId(*gs, 3)];  // ＰＣ－凡人, era 0
    EXPECT_EQ(pc.weeksToRelease, shipped >= 4 ? 24 : 0) << shipped;
    if (shipped >= 4) {
      // The announcement uses up the count, so the next one has to wait for four more titles.
      EXPECT_EQ(gs->ShippedTitleCount, 0);
      EXPECT_EQ(ui.EventsOfKind("conversation").at(0).text,
                "ＮＥＵ社が新たなゲーム機を開発中という情報が入ってきました・・・");
    }
  }
}

TEST(Consoles, AnnouncementNeedsTheEraAndTheMoney) {
  auto gs = NewGame();
  gs->ShippedTitleCount = 4;
  // Era 0 and four titles allow id 3, as the test above shows, so the refusal here comes from the
  // money alone. The refused call must also leave the count at 4, or the second call below could
  // announce nothing.
  gs->Money = 149'999'999;
  ScriptedPort ui;
  ConsoleAnnouncements(*gs, ui);
  EXPECT_EQ(gs->Hardware[IndexOfId(*gs, 3)].weeksToRelease, 0);
  gs->Money = 10'000'000'000;
  gs->HardwareEra = 3;  // only プレイギア (id 10) belongs to era 3
  ConsoleAnnouncements(*gs, ui);
  // Money no longer stands in the way; id 3 stays unannounced because its era has passed.
  EXPECT_EQ(gs->Hardware[IndexOfId(*gs, 3)].weeksToRelease, 0);
  EXPECT_EQ(gs->Hardware[IndexOfId(*gs, 10)].weeksToRelease, 24);
}

TEST(Consoles, OnlyTheFirstOfTwoPossibleAnnouncementsInAWeekAndItsEndsOfSale) {
  auto gs = NewGame();
  gs->ShippedTitleCount = 4;
  gs->HardwareEra = 6;  // プレイステータス２ (id 6) and ドリームィー (id 7) both belong to era 6
  gs->Money = 2'000'000'000;
  ScriptedPort ui;
  ConsoleAnnouncements(*gs, ui);
  EXPECT_EQ(gs->Hardware[IndexOfId(*gs, 6)].weeksToRelease, 24);
  EXPECT_EQ(gs->Hardware[IndexOfId(*gs, 7)].weeksToRelease, 0);
  // Announcing id 6 also starts the end of sale of ids 4 and 2. Both countdowns are shorter than
  // the 24 weeks to the release, so the old consoles are gone before the new one arrives.
  EXPECT_EQ(gs->Hardware[IndexOfId(*gs, 4)].weeksToEnd, 14);
  EXPECT_EQ(gs->Hardware[IndexOfId(*gs, 2)].weeksToEnd, 17);
  // The ends of sale are not spoken of yet; their own countdown warns about them later.
  EXPECT_EQ(ui.EventsOfKind("conversation").size(), 1u);
}

TEST(Consoles, ReleaseCountdownWarnsAtFourAndReleasesAtZeroAfterTheWindow) {
  auto gs = NewGame();
  const int64_t pc = IndexOfId(*gs, 3);
  // The countdown lowers the figure first and then looks at it: 5 becomes 4 and warns, and 1 below
  // becomes 0 and releases.
  gs->Hardware[pc].weeksToRelease = 5;
  ScriptedPort ui;
  ConsoleReleaseCountdown(*gs, ui);
  EXPECT_EQ(ui.EventsOfKind("conversation").at(0).text, "ＮＥＵ社の新たなゲーム機が発売間近のようです。");
  gs->Hardware[pc].weeksToRelease = 1;
  // Stays -1 if no release window opens, so the check for 0 below also proves that the hook ran
  // inside one.
  int64_t onMarketInWindow = -1;
  // The hook runs for conversations too, so the last event's kind picks out the release window.
  ui.whileOpen = [&](GameState& g) {
    if (ui.events.back().kind == "window") onMarketInWindow = g.Hardware[pc].onMarket;
  };
  ConsoleReleaseCountdown(*gs, ui);
  EXPECT_EQ(gs->HardwareEra, 1);
  // The console goes on the market only once the window has closed: 0 while it is shown, 1
  // afterwards.
  EXPECT_EQ(onMarketInWindow, 0);
  EXPECT_EQ(gs->Hardware[pc].onMarket, 1);
  ASSERT_EQ(ui.EventsOfKind("window").size(), 1u);
  // The window is given the row in Hardware, not the console's id.
  EXPECT_EQ(ui.EventsOfKind("window")[0].code, pc);
}

TEST(Consoles, EndOfSaleCountdownWarnsAtTwelveAndWithdrawsTheLicenceAtZero) {
  auto gs = NewGame();
  auto& msg = gs->Hardware[0];  // エムエスＧ, licensed from the start
  // 13 falls to 12 in the call, which is the week of the warning.
  msg.weeksToEnd = 13;
  ScriptedPort ui;
  ConsoleEndOfSaleCountdown(*gs, ui);
  auto talk = ui.EventsOfKind("conversation");
  ASSERT_EQ(talk.size(), 2u);
  EXPECT_EQ(talk[0].text, "エフ通社のエムエスＧが三ヶ月をめどに販売終了するもようです。");
  EXPECT_EQ(talk[1].text, "販売が終了したゲーム機では新たなゲームソフト開発が出なくなってしまいます。");
  msg.weeksToEnd = 1;
  ConsoleEndOfSaleCountdown(*gs, ui);
  // 2 marks a console withdrawn from sale, as distinct from 0 before its release and 1 while on
  // sale.
  EXPECT_EQ(msg.onMarket, 2);
  EXPECT_EQ(msg.licensed, 0);
  EXPECT_EQ(ui.EventsOfKind("conversation")[2].text, "エフ通社のエムエスＧが販売終了になりました。");
}

TEST(Consoles, InstalledBaseGrowsBeforeReleaseFastestInTheBoom) {
  auto gs = NewGame();
  const int64_t ws = IndexOfId(*gs, 9);  // ウォンダースオン: base 20, appeal 15, boom 12, not on the market
  ASSERT_EQ(gs->Hardware[ws].onMarket, 0);
  InstalledBaseGrowth(*gs);
  // The growth uses the weeks left before they are lowered: 88 here, 87 after the call. The sum is
  // 232 * 15 / 1.5 / 900, about 2.58, so the base goes from 20 to about 22.58.
  EXPECT_DOUBLE_EQ(gs->Hardware[ws].installedBase, 20.0 + (88.0 + 144.0) * 15 / 1.5 / 900);
  EXPECT_EQ(gs->Hardware[ws].boomWeeks, 11);
  EXPECT_EQ(gs->Hardware[ws].growthWeeks, 87);
  // 87 further calls bring growthWeeks from 87 to 0; the call after them must add nothing.
  for (int w = 1; w < 88; ++w) InstalledBaseGrowth(*gs);
  const double grown = gs->Hardware[ws].installedBase;
  EXPECT_EQ(gs->Hardware[ws].growthWeeks, 0);
  InstalledBaseGrowth(*gs);
  EXPECT_DOUBLE_EQ(gs->Hardware[ws].installedBase, grown);
}

TEST(Rivals, EraZeroTitlesArriveOnTheirWeeksAndLaterErasWaitForARelease) {
  auto gs = NewGame();
  ScriptedPort ui;
  ASSERT_EQ(gs->RankingCount, 30);
  WeeklyTick(*gs, ui);
  ASSERT_EQ(gs->RankingCount, 31);
  EXPECT_EQ(gs->RankingEntry[30].name, "ﾌｧｲﾅﾙﾌｧｲﾔｰ");
  EXPECT_EQ(gs->RankingEntry[30].sales, 0);
  EXPECT_EQ(gs->RankingEntry[30].momentum, 120);
  WeeklyTick(*gs, ui);
  EXPECT_EQ(gs->RankingCount, 31);
  WeeklyTick(*gs, ui);
  EXPECT_EQ(gs->RankingEntry[31].name, "宇宙戦艦ムサシ");
  // Calls the rivals' rule alone for the remaining 97 weeks, without the rest of the weekly tick.
  // With the three ticks above that makes 100 weeks in era 0.
  for (int w = 3; w < 100; ++w) RivalReleases(*gs);
  EXPECT_EQ(gs->RankingCount, 40);  // the ten titles of era 0 and nothing more

  // Raises the era by hand, as a console's release does in the countdown test.
  gs->HardwareEra = 1;
  RivalReleases(*gs);
  EXPECT_EQ(gs->RankingEntry[40].name, "ｳﾞｧﾝﾋﾟｱﾊﾝﾀｰ");
  EXPECT_EQ(gs->RankingEntry[40].console, 1);
}

TEST(Ranking, SortKeepsEqualRowsInTableOrderAndMovesOnlyPastLowerSales) {
  auto gs = std::make_unique<GameState>();
  const int64_t sales[] = {50, 70, 50, 90, 70, 50};
  for (int64_t k = 0; k < 6; ++k) gs->RankingEntry[k].sales = sales[k];
  gs->RankingCount = 6;
  gs->RankingDirty = 1;
  SortRanking(*gs);
  // Row 3 leads with 90, then rows 1 and 4 with 70, then rows 0, 2 and 5 with 50, equal rows
  // keeping their table order.
  const int64_t expected[] = {3, 1, 4, 0, 2, 5};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(gs->RankingOrder[r], expected[r]) << r;
  EXPECT_EQ(gs->RankingDirty, 0);
  // Row 5 reaches 70: it goes behind the two rows that already had 70.
  gs->RankingEntry[5].sales = 70;
  // RankingDirty is still 0 here, so SortRanking sorts whatever the flag says. It works on from
  // the order it left: row 5 climbs from the end past rows 2 and 0 and stops behind row 4.
  SortRanking(*gs);
  const int64_t next[] = {3, 1, 4, 5, 0, 2};
  for (int r = 0; r < 6; ++r) EXPECT_EQ(gs->RankingOrder[r], next[r]) << r;
}

TEST(Ranking, ANewGameIsLedByDragonSiestaAndTheTableGrowsPastItsStartSize) {
  auto gs = NewGame();
  SortRanking(*gs);
  EXPECT_EQ(gs->RankingEntry[gs->RankingOrder[0]].name, "ドラゴンシエスタ");
  EXPECT_EQ(gs->RankingEntry[gs->RankingOrder[1]].name, "金太郎電鉄");
  for (int k = 0; k < 300; ++k) test::ShipTitle(*gs, test::TitleFigures{});
  // The title's own total and the sales in its ranking row are separate fields, so both are set
  // alike.
  gs->OwnTitle[299].sold = 9'999'999;
  gs->RankingEntry[gs->OwnTitle[299].rankIndex].sales = 9'999'999;
  SortRanking(*gs);
  EXPECT_EQ(gs->RankingCount, 330);
  // The 30 rows of a new game come first, so own title 299 sits in row 329.
  EXPECT_EQ(gs->RankingOrder[0], 329);
}

// The frame sorts only after sales changed or rows were added. Over a long game played by the
// scripted player, the order after every frame is what sorting in every frame gives: one more
// sort changes nothing (the insertion sort leaves an order alone exactly when it is sorted).
TEST(Ranking, SortingOnlyAfterAChangeKeepsTheOrderOfSortingEveryFrame) {
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(20261215);
  ASSERT_TRUE(StartNewGame(*gs, "順位の会社"));
  ScriptedPort port;
  Autoplay player;
  player.Start(*gs, port);
  ShippingPolicy shipping;
  std::vector<int64_t> order;
  const int64_t rowsAtStart = gs->RankingCount;
  while (gs->Year < 31 && gs->run.LoopActive) {
    player.BetweenFrames(*gs, port);
    shipping.BetweenFrames(*gs, port);
    DriveTick(*gs, port, port.openWindows > 0);
    // Keeps the port's record of events from growing through thirty years of frames.
    if (port.events.size() > 1000) port.events.clear();
    ASSERT_EQ(gs->RankingDirty, 0) << "a new row is sorted in the frame after it";
    order.clear();
    for (int64_t r = 0; r < gs->RankingCount; ++r) order.push_back(gs->RankingOrder[r]);
    // Sorts even with the flag clear, so an order that had gone stale would change here and differ
    // from the copy.
    SortRanking(*gs);
    for (int64_t r = 0; r < gs->RankingCount; ++r)
      ASSERT_EQ(gs->RankingOrder[r], order[static_cast<size_t>(r)])
          << "the order went stale in year " << gs->Year << " week " << gs->Week << " frame " << gs->WeekFrame;
  }
  // The loop also stops when the company fails, and a short game would prove little; these checks
  // make sure that enough years, titles and rows were covered.
  EXPECT_GE(gs->Year, 31) << "the scripted company should last thirty years";
  EXPECT_GT(gs->OwnTitleCount, 20);
  EXPECT_GT(gs->RankingCount, rowsAtStart + 20);
}

TEST(Ranking, FirstPlaceRecordLooksAtTheBestRowOnly) {
  auto dir = std::filesystem::temp_directory_path() / "harukaze_market_test";
  std::filesystem::create_directories(dir);
  auto gs = NewGame();
  // The record file lives in a temporary directory, and one left by an earlier run is removed so
  // that the test starts without records.
  gs->run.RankingFilePath = (dir / "GameRank.PKS").string();
  std::filesystem::remove(gs->run.RankingFilePath);
  ScriptedPort ui;
  const int64_t j = test::ShipTitle(*gs, test::TitleFigures{});
  gs->RankingEntry[gs->OwnTitle[j].rankIndex].sales = 350'000;  // second place
  SortRanking(*gs);
  CheckFirstPlaceRecord(*gs, ui);
  EXPECT_EQ(gs->run.Arrivals[5].flag, -1);
  // Between 350,000 and 400,000 the title passes the leader, so the same check now finds an own
  // title in the best row.
  gs->RankingEntry[gs->OwnTitle[j].rankIndex].sales = 400'000;
  SortRanking(*gs);
  CheckFirstPlaceRecord(*gs, ui);
  EXPECT_EQ(gs->run.Arrivals[5].flag, 1);
  EXPECT_EQ(gs->run.Arrivals[5].dateText, "1年4月1週");
  EXPECT_EQ(ui.EventsOfKind("conversation").at(0).text, "売上ランキング１位の到達時間ランキングが更新されました！");
  CheckFirstPlaceRecord(*gs, ui);  // the same date does not beat it again
  EXPECT_EQ(ui.EventsOfKind("conversation").size(), 1u);
  std::filesystem::remove_all(dir);
}

// Ten years of autoplay: a report line per year with the date, profit, installed bases and the
// top five, and the closing line. (What the titles bring is checked with the shipping tests.)
TEST(Simulator, TenYearsOfAutoplayReportEveryYear) {
  std::string out;
  ASSERT_EQ(test::RunSim("--seed 15 --autoplay --report --years 10", out), 0) << out;
  const std::vector<std::string> lines = test::Lines(out);
  // Ten yearly reports and the closing line.
  ASSERT_EQ(lines.size(), 11u) << out;
  for (int y = 0; y < 10; ++y) {
    const std::string& l = lines[y];
    // The game starts in April of year 1, so the first report comes in January of year 2 and gives
    // the profit of year 1. Searching backwards from position 0 makes this a test of how the line
    // begins.
    EXPECT_EQ(l.rfind(std::to_string(y + 2) + "年1月1週 money=", 0), 0u) << l;
    EXPECT_NE(l.find("profit(" + std::to_string(y + 1) + "年)="), std::string::npos) << l;
    EXPECT_NE(l.find("base: "), std::string::npos) << l;
    EXPECT_NE(l.find("top5: 1."), std::string::npos) << l;
  }
  // The first year has no title on sale yet: salaries only.
  EXPECT_NE(lines[0].find("profit(1年)=-"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[0].find("ＰＣ－凡人"), std::string::npos) << lines[0];
  // Ten full years from April of year 1 end in April of year 11, three months after the last
  // yearly report.
  EXPECT_EQ(lines[10].rfind("year=11 month=4 week=1 ", 0), 0u) << lines[10];
}

}  // namespace
}  // namespace hk
