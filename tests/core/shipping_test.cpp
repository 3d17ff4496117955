// Shipping and reshipping: the medium by size, what a run costs, the checks of the confirm button,
// the title record and its ranking row, the market multiplier, one run a week, the production limit.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "development/milestones.h"
#include "development/shipping.h"
#include "market_fixture.h"
#include "conversation/conversation.h"
#include "sim/scripted_port.h"
#include "sim_process.h"

namespace hk {
namespace {

using test::NewGame;

// A title that has just been completed in `room`.
void CompleteRoom(GameState& gs, int room, int64_t console = 0, double size = 20) {
  DevRoom& r = gs.DevRoom[room];
  // The room is reset first, since a test may complete several titles in the same room and a kind
  // or source left from the last one would turn a plain game into a sequel.
  r = DevRoom{};
  r.state = 1;
  r.phase = 3;
  r.kind = 0;
  r.console = console;
  r.capacity = size;
  r.content = 3;
  r.genre = 2;
  r.userTier = 2;
  r.fun = 60;
  r.originality = 40;
  r.music = 30;
  r.graphics = 20;
  r.bugs = 7;
  r.popularity = 15;
  // Progress equal to the required points goes with phase 3 to make the project count as finished.
  r.requiredPoints = 300;
  r.progressPoints = 300;
}

// Searches everything said since the port was created or its events were cleared, and needs the
// whole text to match. A line from an earlier step therefore still counts.
bool Said(const ScriptedPort& ui, const std::string& text) {
  for (const auto& e : ui.events)
    if (e.kind == "conversation" && e.text == text) return true;
  return false;
}

int Ship(GameState& gs, UiPort& ui, int room, const std::string& name) {
  // Opening has to come before confirming, because it sets the medium, price and quantity that the
  // confirmation charges for and writes into the title record.
  OpenShipping(gs, ui, room);
  int n = -1;
  EXPECT_EQ(ConfirmShipping(gs, ui, room, name, &n), ShipResult::Shipped);
  return n;
}

TEST(Shipping, MediumAtTheBoundariesOfEveryConsolesOptions) {
  auto gs = NewGame();
  ASSERT_GT(gs->HardwareCount, 0);
  for (int64_t c = 0; c < gs->HardwareCount; ++c) {
    const auto& media = gs->Hardware[c].media;
    for (int m = 0; m < 3; ++m) {
      // Each of the first three options is tried at its capacity, just above it and one whole unit
      // above it. Only the last moves on to option m + 1, and the fourth option has no upper
      // limit.
      const double cap = static_cast<double>(media[m].capacity.get());
      EXPECT_EQ(MediumForSize(*gs, c, cap), m) << "console " << c;
      EXPECT_EQ(MediumForSize(*gs, c, cap + 0.9), m) << "only the whole part of the size counts";
      EXPECT_EQ(MediumForSize(*gs, c, cap + 1), m + 1) << "console " << c;
    }
    EXPECT_EQ(MediumForSize(*gs, c, 1), 0);
    EXPECT_EQ(MediumForSize(*gs, c, 100000), 3) << "past the third option the fourth is used whatever the size";
  }
  // Console 0: 16/32/48 KB. 40 KB needs the 48 KB cartridge, and 32 >= 0.75 x 40 makes the staff grumble.
  EXPECT_TRUE(NearlyFitsSmallerMedium(*gs, 0, MediumForSize(*gs, 0, 40), 40));
  // The smaller cartridge holds 32 KB, but 0.75 x 44 = 33, so it is too far from enough for the
  // remark.
  EXPECT_FALSE(NearlyFitsSmallerMedium(*gs, 0, MediumForSize(*gs, 0, 44), 44));
  // The smallest medium has nothing below it to compare with, so the answer is no whatever the
  // size.
  EXPECT_FALSE(NearlyFitsSmallerMedium(*gs, 0, 0, 10));
}

TEST(Shipping, OpeningSetsTheStartingFiguresAndARunCostsCopiesTimesUnitCost) {
  auto gs = NewGame();
  ScriptedPort ui;
  CompleteRoom(*gs, 0, 0, 20);  // 32 KB cartridge at 700 yen
  const std::string suggested = OpenShipping(*gs, ui, 0);
  EXPECT_FALSE(suggested.empty());
  EXPECT_EQ(gs->ShipMedium, 1);
  EXPECT_EQ(gs->ShipPrice, 5800);
  EXPECT_EQ(gs->ShipQuantity, 5000);
  EXPECT_EQ(gs->UnitCost, 900);
  // The last argument is the cost of the cartridge alone, 700; the unit cost comes out at 900,
  // which is 200 more. The run then costs 5000 x 900 = 4,500,000. The total if sold, 5000 x 2800,
  // does not subtract that cost.
  const ShipFigures f = ComputeShipFigures(*gs, gs->ShipPrice, gs->ShipQuantity, 700);
  EXPECT_EQ(f.profitPerCopy, 5800 - 1500 - 1500);
  EXPECT_EQ(f.totalIfSold, 5000 * 2800);
  EXPECT_EQ(f.unitCost, 900);
  EXPECT_EQ(f.totalCost, 4'500'000);

  // Exactly the money is enough; the money paid is copies x unit cost.
  gs->Money = 4'500'000 - 1;
  // The index of the new title is optional: nullptr is accepted when the caller does not need it.
  EXPECT_EQ(ConfirmShipping(*gs, ui, 0, "テスト", nullptr), ShipResult::NotEnoughMoney);
  EXPECT_TRUE(Said(ui, "お金が足りませんよ。"));
  EXPECT_EQ(gs->OwnTitleCount, 0);
  EXPECT_EQ(gs->Money, 4'500'000 - 1);
  gs->Money = 4'500'000;
  int n = -1;
  ASSERT_EQ(ConfirmShipping(*gs, ui, 0, "テスト", &n), ShipResult::Shipped);
  EXPECT_EQ(gs->Money, 0);
  EXPECT_EQ(n, 0);
}

TEST(Shipping, TheRecordItsRankingRowAndTheFreedRoom) {
  auto gs = NewGame();
  ScriptedPort ui;
  gs->Year = 3;
  gs->Month = 7;
  // Taken before shipping, because the new ranking row is appended at this index and the title has
  // to point back to it through rankIndex.
  const int64_t rows = gs->RankingCount;
  CompleteRoom(*gs, 1, 2, 70);  // ファミリオン: 64 KB is too small, 128 KB option 3
  OpenShipping(*gs, ui, 1);
  // The price is changed after opening, since opening would set it back to 5800. The record has to
  // show what stood in the window at confirmation.
  gs->ShipPrice = 6400;
  const int n = [&] { int k = -1; ConfirmShipping(*gs, ui, 1, "星の\"勇者\"", &k); return k; }();
  ASSERT_EQ(n, 0);
  const OwnTitle& t = gs->OwnTitle[n];
  EXPECT_EQ(t.name, "星の勇者") << "a typed quote would end the saved text early";
  EXPECT_EQ(t.seriesName, "星の勇者");
  EXPECT_EQ(t.medium, 3);
  EXPECT_EQ(t.fun, 60);
  EXPECT_EQ(t.bugs, 7);
  EXPECT_EQ(t.content, 3);
  EXPECT_EQ(t.price, 6400);
  EXPECT_EQ(t.stock, 5000);
  EXPECT_EQ(t.sold, 0);
  EXPECT_EQ(t.state, 2);
  EXPECT_EQ(t.demand, 100);
  EXPECT_EQ(t.salesModel, 1);
  EXPECT_EQ(t.releaseDateText, "3年7月");
  EXPECT_GE(t.hitFactor, 0.1);
  EXPECT_EQ(t.rankIndex, rows);
  EXPECT_EQ(gs->RankingCount, rows + 1);
  EXPECT_EQ(gs->RankingEntry[rows].name, "星の勇者");
  EXPECT_EQ(gs->RankingEntry[rows].maker, -1);
  EXPECT_EQ(gs->RankingDirty, 1);
  EXPECT_EQ(gs->OwnTitleCount, 1);
  EXPECT_EQ(gs->ShippedTitleCount, 1);
  EXPECT_EQ(gs->ShippedThisWeek, 1);
  EXPECT_EQ(gs->DevRoom[1].state, 0);
}

TEST(Shipping, NameChecksInOrderAndNothingChargedOnRefusal) {
  auto gs = NewGame();
  ScriptedPort ui;
  CompleteRoom(*gs, 0);
  Ship(*gs, ui, 0, "ゲーム1");
  CompleteRoom(*gs, 0);
  OpenShipping(*gs, ui, 0);
  gs->ShippedThisWeek = 0;
  const int64_t money = gs->Money;
  // The refusals share one opening of the window. They leave the room and the figures as they
  // were, so the accepted name further down can ship without opening it again.
  EXPECT_EQ(ConfirmShipping(*gs, ui, 0, "ゲーム1"), ShipResult::DuplicateName);
  EXPECT_EQ(ConfirmShipping(*gs, ui, 0, ""), ShipResult::EmptyName);
  EXPECT_EQ(ConfirmShipping(*gs, ui, 0, "\"\""), ShipResult::EmptyName) << "nothing left after the filter";
  EXPECT_EQ(gs->Money, money);
  EXPECT_EQ(gs->OwnTitleCount, 1);
  // The comparison is exact: a full-width digit makes another name.
  EXPECT_EQ(ConfirmShipping(*gs, ui, 0, "ゲーム１"), ShipResult::Shipped);
  // The box holds 16 characters.
  EXPECT_EQ(CleanTitleName("あいうえおかきくけこさしすせそたちつ"), "あいうえおかきくけこさしすせそた");
}

TEST(Shipping, SequelsInheritTheSeriesAndTheSuggestionKeepsItsNumber) {
  auto gs = NewGame();
  ScriptedPort ui;
  CompleteRoom(*gs, 0);
  // The name already fills the box, so a number can only be added by cutting the series text: 15
  // characters and one digit make 16.
  const int first = Ship(*gs, ui, 0, "ながいながいシリーズの名前ですよ");  // 16 characters
  for (int k = 0; k < 2; ++k) {
    CompleteRoom(*gs, 0);
    gs->DevRoom[0].kind = 1;
    // Each sequel takes the title shipped last as its source, so the second round makes a sequel
    // of a sequel.
    gs->DevRoom[0].source = gs->OwnTitleCount - 1;
    const TitleSuggestion s = SuggestTitleName(*gs, 0);
    const std::string number = k == 0 ? "2" : "3";
    EXPECT_EQ(CharCount(s.name), 16);
    EXPECT_EQ(s.name, "ながいながいシリーズの名前です" + number) << "the series is shortened, not the number";
    EXPECT_NE(s.name, gs->OwnTitle[gs->OwnTitleCount - 1].name.str());
    Ship(*gs, ui, 0, s.name);
  }
  const OwnTitle& third = gs->OwnTitle[2];
  // The first title has sequel number 0, so the third has 2. The suggested number is the source's
  // plus 2: a source with number 1 is offered 3.
  EXPECT_EQ(third.sequelNumber, 2);
  // The series name is handed on unchanged from the first title. If it were taken from the
  // source's own name, the numbers would pile up at the end.
  EXPECT_EQ(third.seriesName, gs->OwnTitle[first].name);
  // Shipping a sequel marks its source, so the first two titles are marked and the newest is not.
  EXPECT_EQ(gs->OwnTitle[0].hasSequel, 1);
  EXPECT_EQ(gs->OwnTitle[1].hasSequel, 1);
  EXPECT_EQ(third.hasSequel, 0);
  // A sequel of the third title is offered number 4 (its number 2 + 2).
  CompleteRoom(*gs, 0);
  gs->DevRoom[0].kind = 1;
  gs->DevRoom[0].source = 2;
  EXPECT_EQ(SuggestTitleName(*gs, 0).name, "ながいながいシリーズの名前です4");
}

TEST(Shipping, TheSuggestionIsAlwaysANameTheConfirmButtonAccepts) {
  // Whatever was shipped before, the suggested name is free: the other suggestion of the content,
  // else the name numbered from 2 (a sequel: the next free number).
  auto gs = NewGame();
  ScriptedPort ui;
  CompleteRoom(*gs, 0);
  // The names are cleaned the same way as a typed name, since the shipped record holds the cleaned
  // text and the comparison for duplicates is exact.
  const std::string a = CleanTitleName(gs->Content[3].titleA.str()), b = CleanTitleName(gs->Content[3].titleB.str());
  Ship(*gs, ui, 0, a);
  for (int k = 0; k < 6; ++k) {  // the draw picks either; the taken one is never offered
    CompleteRoom(*gs, 0);
    EXPECT_EQ(SuggestTitleName(*gs, 0).name, b);
  }
  Ship(*gs, ui, 0, b);
  CompleteRoom(*gs, 0);
  // Both names of the content are now taken, so the draw may start from either one and only then
  // add the number 2.
  const TitleSuggestion numbered = SuggestTitleName(*gs, 0);
  EXPECT_TRUE(numbered.name == a + "2" || numbered.name == b + "2") << numbered.name;
  EXPECT_EQ(numbered.line, "ゲームタイトルには「" + numbered.name + "」が候補にあがってます。");
  Ship(*gs, ui, 0, numbered.name);

  CompleteRoom(*gs, 0);
  gs->DevRoom[0].kind = 2;
  // A manga game takes its name from the manga at this index, while for a sequel the same field is
  // the index of one of the company's titles.
  gs->DevRoom[0].source = 0;
  const std::string manga = CleanTitleName(gs->Manga[0].title.str());
  Ship(*gs, ui, 0, manga);
  CompleteRoom(*gs, 0);
  gs->DevRoom[0].kind = 2;
  gs->DevRoom[0].source = 0;
  EXPECT_EQ(SuggestTitleName(*gs, 0).name, manga + "2");

  // A sequel of the first title whose number 2 is taken by hand is offered number 3.
  Ship(*gs, ui, 0, a + "2" == numbered.name ? b + "2" : a + "2");
  CompleteRoom(*gs, 0);
  gs->DevRoom[0].kind = 1;
  gs->DevRoom[0].source = 0;
  // Whichever name the earlier draw numbered, a + "2" and b + "2" have both been shipped by now.
  // The sequel of the first title therefore skips 2 and is offered 3.
  const TitleSuggestion sequel = SuggestTitleName(*gs, 0);
  EXPECT_EQ(sequel.name, a + "3");
  gs->ShippedThisWeek = 0;
  OpenShipping(*gs, ui, 0);
  EXPECT_EQ(ConfirmShipping(*gs, ui, 0, sequel.name), ShipResult::Shipped);
}

TEST(Shipping, HitFactorStaysAtLeastATenthAndYoungCompaniesGetNoQualityBonus) {
  // The set compares doubles exactly, so 0.1 is found only if the floor is assigned as that value
  // and not merely approached by arithmetic.
  std::set<double> seen;
  // The dice are rolled once for each seed, and it takes two unlucky rolls together to reach the
  // floor, hence the many seeds.
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    auto gs = NewGame(seed);
    ScriptedPort ui;
    // Two titles first, so the third gets the quality rolls; originality above 200 can lose 0.5.
    gs->OwnTitleCount = 2;
    OwnTitle& t = gs->OwnTitle[2];
    t = OwnTitle{};
    t.originality = 210;
    const double h = RollHitFactor(*gs, ui, 2);
    EXPECT_GT(h, 0.0);
    EXPECT_LE(h, 1 + 1.5 + 2.5);
    seen.insert(h);
  }
  // 1 - 0.5 (balance) - 0.5 (originality) is exactly 0: it must come out as 0.1.
  EXPECT_TRUE(seen.count(0.1)) << "the unlucky pair of rolls did not come up in 200 seeds";
  EXPECT_FALSE(seen.count(0.0));

  for (uint64_t seed = 1; seed <= 100; ++seed) {
    auto gs = NewGame(seed);
    ScriptedPort ui;
    OwnTitle& t = gs->OwnTitle[1];
    // These figures are high enough to earn bonuses if the quality rolls were made. The second
    // title must not get them, so the result stays at or below 1 + 1.5 - 0.1 = 2.4; the 1e-9
    // allows for rounding.
    t.originality = 300;
    t.fun = 300;
    t.music = 300;
    const double h = RollHitFactor(*gs, ui, 1);  // the second title
    EXPECT_LE(h, 1 + 1.5 - 0.1 + 1e-9) << "only the balance roll and the -0.1 apply";
    EXPECT_GE(h, 0.1);
  }
}

TEST(Shipping, MusicAboveTwoHundredAlwaysHelps) {
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    auto gs = NewGame(seed);
    ScriptedPort ui;
    // 201 is the first whole number above the limit, and index 5 lies beyond the first two titles,
    // which get no quality rolls. The remark has to appear for each seed, so it does not depend on
    // luck.
    gs->OwnTitle[5].music = 201;
    RollHitFactor(*gs, ui, 5);
    EXPECT_TRUE(Said(ui, "このゲームの音楽を聴いた人がうっとりしています！良い音楽によりヒットしそうです！"));
  }
}

TEST(Shipping, SpinnersAndTheProductionLimitAlsoAtConfirmation) {
  auto gs = NewGame();
  ScriptedPort ui;
  // The limit is 100 copies for each point of production power, so 50 allows 5000.
  gs->ProductionPower = 50;
  gs->ShipQuantity = 4900;
  // The second argument picks the figure, 1 for the quantity and 0 for the price, then come the
  // direction and how many ticks the button has been held. The step grows with the ticks: 1 gives
  // 100 copies and 15 gives 1000, which takes 5000 down to 4000 below.
  SpinTick(*gs, 1, +1, 1);
  EXPECT_EQ(gs->ShipQuantity, 5000);
  SpinTick(*gs, 1, +1, 61);
  EXPECT_EQ(gs->ShipQuantity, 5000) << "never above 100 x production power";
  SpinTick(*gs, 1, -1, 15);
  EXPECT_EQ(gs->ShipQuantity, 4000);
  SpinTick(*gs, 1, -1, 61);
  EXPECT_EQ(gs->ShipQuantity, 100) << "never below 100";
  gs->ShipPrice = 50;
  // Together the two ticks take off 110, from 50 to -60. The quantity has a floor at 100, the
  // price has none.
  SpinTick(*gs, 0, -1, 21);
  SpinTick(*gs, 0, -1, 1);
  EXPECT_EQ(gs->ShipPrice, -60) << "the price has no floor";
  EXPECT_EQ(QuantityStep(10), 100);
  EXPECT_EQ(QuantityStep(11), 1000);
  EXPECT_EQ(QuantityStep(40), 30000);
  EXPECT_EQ(QuantityStep(41), 100000);

  // The power drops while the window is open: the copies paid for follow the limit.
  CompleteRoom(*gs, 0, 0, 10);  // 16 KB at 300 yen
  OpenShipping(*gs, ui, 0);
  EXPECT_EQ(gs->ShipQuantity, 5000);
  // The power falls between opening and confirming. The order is cut to 8 x 100 = 800 copies, and
  // the stock and the payment both use the reduced number: 800 x 500 = 400,000.
  gs->ProductionPower = 8;
  const int64_t money = gs->Money;
  int n = -1;
  ASSERT_EQ(ConfirmShipping(*gs, ui, 0, "量産", &n), ShipResult::Shipped);
  EXPECT_EQ(gs->OwnTitle[n].stock, 800);
  EXPECT_EQ(money - gs->Money, 800 * 500);
  // With no power left a run is still 100 copies, not a contradiction.
  gs->ProductionPower = 0;
  ClampShipQuantity(*gs);
  EXPECT_EQ(gs->ShipQuantity, 100);
}

TEST(Shipping, OneProductionRunAWeekAndReshippingKeepsTheLastQuantity) {
  auto gs = NewGame();
  ScriptedPort ui;
  CompleteRoom(*gs, 0, 0, 10);
  const int n = Ship(*gs, ui, 0, "再出荷テスト");
  // Shipping a new title already uses up the week's production run, so the title just released
  // cannot be produced again until the flag is cleared.
  EXPECT_FALSE(CanOpenReshipping(*gs, ui, n));
  EXPECT_TRUE(Said(ui, "今週はもう生産してしまいました。一週間待たなくては再出荷できません。"));

  gs->ShippedThisWeek = 0;  // a new week
  ASSERT_TRUE(CanOpenReshipping(*gs, ui, n));
  OpenReshipping(*gs, n);
  EXPECT_EQ(gs->ShipQuantity, 5000) << "the quantity of the shipping window stays";
  // The unit cost is worked out again for this title's own medium: 300 for the cartridge gives
  // 500, just as 700 gave 900.
  EXPECT_EQ(gs->UnitCost, 500);
  const int64_t money = gs->Money;
  ASSERT_TRUE(ConfirmReshipping(*gs, ui, n));
  // The new copies are added to the unsold stock: 5000 + 5000.
  EXPECT_EQ(gs->OwnTitle[n].stock, 10000);
  EXPECT_EQ(money - gs->Money, 5000 * 500);
  EXPECT_EQ(gs->ShippedThisWeek, 1);
  EXPECT_FALSE(CanOpenReshipping(*gs, ui, n));

  // A recalled title is refused first, whatever the week.
  gs->ShippedThisWeek = 0;
  gs->OwnTitle[n].recall = 2;
  // Said looks through all recorded events, so they are cleared to make sure that the refusal
  // found below was spoken by this call.
  ui.events.clear();
  EXPECT_FALSE(CanOpenReshipping(*gs, ui, n));
  EXPECT_TRUE(Said(ui, "消費者団体のバグ回収対象になってしまったので再出荷はできません・・・"));

  // Short of money: nothing changes.
  gs->OwnTitle[n].recall = 0;
  OpenReshipping(*gs, n);
  // One yen less than the run costs. The check has to come before the stock is changed, or the
  // copies would be added without payment.
  gs->Money = 5000 * 500 - 1;
  EXPECT_FALSE(ConfirmReshipping(*gs, ui, n));
  EXPECT_EQ(gs->OwnTitle[n].stock, 10000);
  EXPECT_EQ(gs->Money, 5000 * 500 - 1);

  // A new game has no last quantity: it starts from the production limit.
  auto fresh = NewGame();
  // The title record is otherwise blank. Only the missing last quantity matters here, and it is
  // replaced by the full production limit.
  fresh->OwnTitleCount = 1;
  OpenReshipping(*fresh, 0);
  EXPECT_EQ(fresh->ShipQuantity, 100 * fresh->ProductionPower);
}

TEST(Shipping, FullTablesGrowInsteadOfWritingPastThem) {
  auto gs = NewGame();
  ScriptedPort ui;
  // The counts are also the next free indexes, so the new title goes to 257 and its ranking row to
  // 300. Both tables have to make room at that index before they are written.
  gs->OwnTitleCount = 257;
  gs->RankingCount = 300;
  CompleteRoom(*gs, 0);
  const int n = Ship(*gs, ui, 0, "二百五十八本目");
  EXPECT_EQ(n, 257);
  EXPECT_EQ(gs->OwnTitle[257].name, "二百五十八本目");
  EXPECT_EQ(gs->OwnTitle[257].rankIndex, 300);
  EXPECT_EQ(gs->RankingEntry[300].name, "二百五十八本目");
  EXPECT_EQ(gs->OwnTitleCount, 258);
}

TEST(Shipping, AfterShippingTheReviewRunsAndAHallOfFameTitleIsMarked) {
  auto gs = NewGame();
  ScriptedPort ui;
  CompleteRoom(*gs, 0);
  DevRoom& r = gs->DevRoom[0];
  // These have to be set before shipping, which copies them from the room into the title and then
  // frees the room.
  r.fun = r.originality = r.graphics = r.music = 400;  // base far above 800 with any multiplier
  const int n = Ship(*gs, ui, 0, "名作");
  // Confirming rolled a random hit factor. It is replaced by a fixed one so that the review's
  // result does not depend on the seed.
  gs->OwnTitle[n].hitFactor = 1.5;
  const int64_t before = gs->HallOfFameCount;
  AfterShipping(*gs, ui, n);
  EXPECT_EQ(gs->OwnTitle[n].hallOfFame, 1);
  EXPECT_EQ(gs->HallOfFameCount, before + 1);
  EXPECT_EQ(gs->ReviewHallOfFame, 0);
  EXPECT_EQ(gs->SelectedTitle, n);
  EXPECT_EQ(ui.EventsOfKind("window").back().text, "halloffame");
  EXPECT_TRUE(Said(ui, "発売にあわせてファミリオン通信でこのゲームのレビューが行われました。"));
}

TEST(Shipping, RemarksOnPriceAndMarketAtTheirBoundaries) {
  // No remark is made from 4000 to 6999. One appears just below that range and another from 7000
  // on, so callers have to expect a null pointer.
  EXPECT_NE(PriceRemark(3999), nullptr);
  EXPECT_EQ(PriceRemark(4000), nullptr);
  EXPECT_EQ(PriceRemark(6999), nullptr);
  EXPECT_STREQ(PriceRemark(7000), "ちょっと価格が高いですね、子供たちにはつらいかもしれません・・・");
  EXPECT_STREQ(PriceRemark(20000), "もはやゲームの価格ではありません。私も買いたくありませんよ。");
  EXPECT_EQ(MarketRemark(1.19), nullptr);
  EXPECT_STREQ(MarketRemark(2.0), "市場の感触はとても良いです。たくさん売れそうですよ！。");
  EXPECT_STREQ(MarketRemark(2.6), "このゲームが大評判です。大ヒットが期待できますね！");
}

TEST(Shipping, MilestoneWindowTextsByLevel) {
  auto gs = NewGame();
  gs->OwnTitle[0].name = "売れ筋";
  // The last argument is the level: 0 stands for 100,000 copies and 3 for a million. The text pads
  // the shorter number with a space where the caption does not, and an employee speaks at level 3
  // but not at level 0.
  const MilestoneView first = MilestoneFor(*gs, 0, 0);
  EXPECT_EQ(first.caption, "10万本達成！");
  EXPECT_EQ(first.text, "売れ筋の出荷本数が 10万本達成しました！！");
  EXPECT_FALSE(first.byEmployee);
  const MilestoneView million = MilestoneFor(*gs, 0, 3);
  EXPECT_EQ(million.caption, "100万本達成！");
  EXPECT_EQ(million.line, "売れ筋の出荷本数が100万本を達成しました！このままガンガン売りたいですね！");
  EXPECT_EQ(million.picture, 3);
  EXPECT_TRUE(million.byEmployee);
}


// Ten game years of the scripted player: titles are shipped and sell, the money moves with them,
// and a console that was not on the market at the start comes out only after four titles.
TEST(Shipping, TenYearsOfAutoplayShipTitlesThatSellAndBringANewConsole) {
  std::string out;
  ASSERT_EQ(test::RunSim("--seed 15 --autoplay --report --years 10", out), 0) << out;
  const std::vector<std::string> lines = test::Lines(out);
  // The loop below reads the first ten lines as one year each and leaves the eleventh alone.
  ASSERT_EQ(lines.size(), 11u) << out;
  // The space before the key keeps it from matching the end of a longer key, and the 2 added to
  // its length skips that space and the equals sign. A missing key gives -1, which the check on
  // "shipped" catches.
  auto number = [](const std::string& l, const std::string& key) -> int64_t {
    const size_t at = l.find(" " + key + "=");
    if (at == std::string::npos) return -1;
    return std::stoll(l.substr(at + key.size() + 2));
  };
  auto consoles = [](const std::string& l) {
    std::set<std::string> names;
    // Takes the text between "base:", which is 5 characters long, and " top5:", then cuts each
    // item at its equals sign so that only the console names are compared.
    std::istringstream s(l.substr(l.find("base:") + 5, l.find(" top5:") - l.find("base:") - 5));
    for (std::string item; s >> item;) names.insert(item.substr(0, item.find('=')));
    return names;
  };
  // The first yearly line serves as the start, so only consoles that appear in a later line count
  // as new.
  const std::set<std::string> atStart = consoles(lines[0]);
  int64_t shipped = 0, sold = 0, shippedWhenNewConsole = -1;
  std::set<std::string> moneyTexts;
  for (int y = 0; y < 10; ++y) {
    const std::string& l = lines[y];
    ASSERT_GE(number(l, "shipped"), 0) << l;
    // Added up before the consoles are looked at, so the count stored for a new console includes
    // the titles shipped in the year it appeared. Only the first such year is kept.
    shipped += number(l, "shipped");
    sold += number(l, "sold");
    moneyTexts.insert(l.substr(l.find("money="), l.find(" profit") - l.find("money=")));
    if (shippedWhenNewConsole < 0)
      for (const std::string& c : consoles(l))
        if (!atStart.count(c)) shippedWhenNewConsole = shipped;
    if (shipped > 0) { EXPECT_EQ(l.find("best=-"), std::string::npos) << "a title on sale has a rank: " << l; }
  }
  EXPECT_GE(shipped, 4);
  EXPECT_GT(sold, 10000);
  EXPECT_EQ(moneyTexts.size(), 10u) << "the money changes every year";
  // The value is still -1 if no new console appeared. That is checked separately, so the failure
  // says what was missing and not just that -1 is below 4.
  ASSERT_GE(shippedWhenNewConsole, 0) << "no console came out in ten years\n" << out;
  EXPECT_GE(shippedWhenNewConsole, 4);
}

}  // namespace
}  // namespace hk
