// The tenant floors: renting against the funds, each facility's service, closing a facility, and
// the floors drawn in the office after a load.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "company/tenants.h"
#include "company_fixture.h"
#include "development/office_scenes.h"
#include "office/office_signs.h"
#include "persistence/save_file.h"
#include "office/office_plan.h"

namespace hk {
namespace {

using company_test::FreshGame;
using company_test::LastSaid;
using company_test::Said;

// Empties the company, so that the head count in a test is exactly the people it hires itself.
void DismissAll(GameState& gs) {
  for (int64_t i = 0; i < gs.StaffCount; ++i)
    if (gs.Staff[i].Employed == 1) DismissStaff(gs, i);
}

TEST(Tenants, RentingChecksFundsAndTypeAndPaysOutsideTheProfits) {
  struct Case {
    const char* name;
    // Added to the price to give the funds. With a price of 500,000,000, a 0 leaves nothing after
    // renting and a -1 gives 499,999,999, the largest sum that is refused.
    int64_t moneyOverPrice;
    int otherFloorType;  // -1: the other floors are empty
    bool done;
    const char* line;
  } cases[] = {
      {"exactly the funds", 0, -1, true, ""},
      {"one yen short", -1, -1, false, "お金が足りません！"},
      {"already on another floor", 1000, kTenantCasino, false, "すでにカジノは設置されています。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto gs = FreshGame();
    ScriptedPort ui;
    // The other facility goes on floor 2 while the renting is for floor 1, so a refusal comes from
    // the type being in the house and not from an occupied floor.
    gs->FloorTenant[2] = c.otherFloorType;
    const int64_t price = TenantPrice(*gs, kTenantCasino);
    ASSERT_EQ(price, 500'000'000);
    gs->Money = price + c.moneyOverPrice;
    const int64_t profit = gs->ProfitThisWeek, outside = gs->run.MovedOutsideProfits;
    const CommandResult r = RentTenant(*gs, ui, 1, kTenantCasino);
    // The rent lowers this counter by the full price and leaves the week's profit alone. A refused
    // rent moves neither.
    EXPECT_EQ(gs->run.MovedOutsideProfits - outside, c.done ? -price : 0) << "every money movement is counted";
    EXPECT_EQ(r.done, c.done);
    EXPECT_EQ(FloorTenantType(*gs, 1), c.done ? kTenantCasino : -1);
    EXPECT_EQ(gs->Money, c.done ? 0 : price + c.moneyOverPrice);
    EXPECT_EQ(gs->ProfitThisWeek, profit);
    EXPECT_EQ(LastSaid(ui), c.line);
  }
  auto gs = FreshGame();
  ScriptedPort ui;
  // Ample funds, so that the refusals below cannot come from a lack of money.
  gs->Money = 5'000'000'000;
  ASSERT_TRUE(RentTenant(*gs, ui, 0, kTenantHotSpring));
  EXPECT_FALSE(RentTenant(*gs, ui, 0, kTenantLawyer)) << "a floor holds one facility";
  // The floors are 0 to 2, so 3 names no floor. The next check asks for a type that cannot be
  // rented.
  EXPECT_FALSE(RentTenant(*gs, ui, 3, kTenantLawyer));
  EXPECT_FALSE(RentTenant(*gs, ui, 1, kTenantTypes));
}

TEST(Tenants, HotSpringLetsEveryoneCommentUpToFourAndHalfOfThemFromFive) {
  // Four and five people lie on the two sides of the limit.
  for (const int staff : {4, 5}) {
    std::set<int> commentCounts;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
      auto gs = FreshGame(seed);
      ScriptedPort ui;
      DismissAll(*gs);
      gs->FloorTenant[0] = kTenantHotSpring;
      for (int64_t i = 0; i < staff; ++i) {
        ASSERT_TRUE(HireStaff(*gs, i));
        gs->Staff[i].Stress = 70;
      }
      gs->Money = 100'000'000;
      const int64_t money = gs->Money;
      ASSERT_TRUE(HotSpringStay(*gs, ui));
      // The stay costs one fee of 8,000,000, whether four or five people go.
      EXPECT_EQ(gs->Money, money - 8'000'000);
      for (int64_t i = 0; i < staff; ++i) EXPECT_EQ(gs->Staff[i].Stress, 0.0);
      int comments = 0;
      // Adds 1 for each conversation whose caption marks a staff member, leaving other speakers
      // out.
      for (const auto& e : ui.EventsOfKind("conversation")) comments += e.caption == "社員";
      commentCounts.insert(comments);
    }
    // With four people each seed must give four comments. With five the number depends on the
    // draws, so the test asks just for two different counts among the 12 seeds.
    if (staff == 4) EXPECT_EQ(commentCounts, std::set<int>{4});
    else EXPECT_GT(commentCounts.size(), 1u) << "each of five comments with probability 1/2";
  }
  auto gs = FreshGame();
  ScriptedPort ui;
  gs->FloorTenant[2] = kTenantHotSpring;
  DismissAll(*gs);
  EXPECT_FALSE(HotSpringStay(*gs, ui));
  EXPECT_EQ(LastSaid(ui), "社員が一人もいません！");
  ASSERT_TRUE(HireStaff(*gs, 3));
  // One yen below the fee of 8,000,000. The refusal must leave the money untouched.
  gs->Money = 7'999'999;
  EXPECT_FALSE(HotSpringStay(*gs, ui));
  EXPECT_EQ(LastSaid(ui), "お金が足りません！");
  EXPECT_EQ(gs->Money, 7'999'999);
}

TEST(Tenants, ClosingKeepsEveryEffectAlreadyObtained) {
  auto gs = FreshGame();
  ScriptedPort ui;
  gs->Money = 3'000'000'000;
  ASSERT_TRUE(RentTenant(*gs, ui, 0, kTenantCasino));
  ASSERT_TRUE(RentTenant(*gs, ui, 1, kTenantProductionPlant));
  ASSERT_TRUE(RentTenant(*gs, ui, 2, kTenantTechSchool));
  const int64_t employee = 3;
  ASSERT_TRUE(HireStaff(*gs, employee));
  // Both values are read before the services are used, so that later checks measure the gain and
  // then show that it outlasts the closing.
  const int64_t limit = gs->Staff[employee].TechLimit, power = gs->ProductionPower;
  ASSERT_TRUE(BuyCasinoCoins(*gs, ui));
  ASSERT_TRUE(BoostProductionPower(*gs, ui));
  ASSERT_TRUE(TrainTechnology(*gs, ui, employee));
  const int64_t boosted = gs->ProductionPower;
  // The boost is drawn at random, so the test accepts a range, 15 to 19, and keeps the result for
  // comparison after the closing.
  EXPECT_GE(boosted - power, 15);
  EXPECT_LE(boosted - power, 19);
  EXPECT_EQ(LastSaid(ui), gs->Staff[employee].Name.str() + "さんのテクノロジー習得可能数が増え" + std::to_string(limit + 1) + "個になりました。");

  // The one scripted "no" is used up by the first question. The three closings below find no
  // answer waiting and go through as "yes".
  ui.yesNoAnswers = {false};
  EXPECT_FALSE(CloseTenant(*gs, ui, 0));
  EXPECT_EQ(FloorTenantType(*gs, 0), kTenantCasino);
  const int64_t money = gs->Money;
  for (int f = 0; f < 3; ++f) ASSERT_TRUE(CloseTenant(*gs, ui, f));
  EXPECT_EQ(Said(ui).back(), "本当に" + gs->Tenant[kTenantTechSchool].name.str() + "を閉鎖いたしますか？");
  EXPECT_EQ(gs->Money, money) << "nothing is refunded";
  EXPECT_EQ(gs->CasinoCoins, 50);
  EXPECT_EQ(gs->ProductionPower, boosted);
  EXPECT_EQ(gs->Staff[employee].TechLimit, limit + 1);
  EXPECT_FALSE(BuyCasinoCoins(*gs, ui)) << "the service went with the facility";
  ASSERT_TRUE(RentTenant(*gs, ui, 2, kTenantCasino));
  EXPECT_EQ(gs->Money, money - 500'000'000) << "bought again at the full price";
}

TEST(Tenants, MysteryLabIsRefusedWhileBrewingAndTakesItsFeeWithoutATest) {
  auto gs = FreshGame();
  ScriptedPort ui;
  gs->FloorTenant[1] = kTenantMysteryLab;
  gs->Money = 1'000'000;
  ASSERT_TRUE(StartMysteryLab(*gs, ui));
  // The fee is taken although the funds are too small, leaving -24,000,000.
  EXPECT_EQ(gs->Money, 1'000'000 - 25'000'000);
  EXPECT_DOUBLE_EQ(gs->NazoLabState, 1.0);
  EXPECT_GE(gs->NazoLabResult, 0);
  EXPECT_LT(gs->NazoLabResult, 8);
  const size_t asked = ui.EventsOfKind("yesno").size();
  // Any research under way must block a second start. The refusal comes before the question, so
  // the count of yes/no events stays the same.
  gs->NazoLabState = 40.2;
  EXPECT_FALSE(StartMysteryLab(*gs, ui));
  EXPECT_EQ(LastSaid(ui), "すでにナゾプンテ研究中です。");
  EXPECT_EQ(ui.EventsOfKind("yesno").size(), asked) << "no question while brewing";
  EXPECT_EQ(gs->Money, 1'000'000 - 25'000'000);
}

TEST(Tenants, RecycleShopBuysTheStockOfTitlesOnSaleOnly) {
  for (const bool stock : {false, true}) {
    SCOPED_TRACE(stock ? "stock" : "none");
    auto gs = FreshGame();
    ScriptedPort ui;
    gs->FloorTenant[0] = kTenantRecycleShop;
    gs->OwnTitleCount = 2;
    gs->OwnTitle[0].state = 2;
    gs->OwnTitle[0].stock = stock ? 1200 : 0;
    gs->OwnTitle[1].state = 3;  // off the market: not collected
    gs->OwnTitle[1].stock = 700;
    const int64_t money = gs->Money;
    ASSERT_TRUE(RecycleStock(*gs, ui));
    // A find result of 0 means that the text begins with this phrase. With no stock the visit
    // still succeeds and reports 0 copies.
    EXPECT_EQ(Said(ui).front().find(stock ? "当社には1200本" : "当社には0本"), 0u) << Said(ui).front();
    // 1200 copies at 500 yen make 600,000. Had the 700 copies of the title off the market counted
    // too, 350,000 more would come in.
    EXPECT_EQ(gs->Money, money + (stock ? 600'000 : 0));
    EXPECT_EQ(gs->OwnTitle[0].stock, 0);
    EXPECT_EQ(gs->OwnTitle[1].stock, 700);
  }
}

TEST(Tenants, LawyerPaysThenPlaysTheNegotiationSceneAndCasinoNeedsCoins) {
  auto gs = FreshGame();
  ScriptedPort ui;
  gs->FloorTenant[0] = kTenantLawyer;
  gs->FloorTenant[1] = kTenantCasino;
  gs->RetailerShare = 1500;
  // Exactly one fee: the first negotiation brings the money to 0, and the second, with the
  // carrier, has to fail.
  gs->Money = 15'000'000;
  ASSERT_TRUE(LawyerNegotiation(*gs, ui, true));
  EXPECT_EQ(gs->Money, 0);
  EXPECT_EQ(gs->RetailerShare, 1300) << "the first step down is certain";
  ASSERT_FALSE(ui.EventsOfKind("window").empty());
  EXPECT_EQ(ui.EventsOfKind("window").back().detail, kSceneLawyerRetailer);
  const int64_t carrier = gs->CarrierShare;
  const size_t windows = ui.EventsOfKind("window").size();
  EXPECT_FALSE(LawyerNegotiation(*gs, ui, false));
  EXPECT_EQ(LastSaid(ui), "お金が足りません！");
  EXPECT_EQ(gs->CarrierShare, carrier);
  EXPECT_EQ(ui.EventsOfKind("window").size(), windows) << "no scene without the fee";

  gs->CasinoCoins = 0;
  EXPECT_FALSE(CasinoCardGameMayOpen(*gs, ui));
  EXPECT_EQ(LastSaid(ui), kNoCoinsText);
  // Buying coins with no money leads to -10,000,000, and the coins then open the card game that
  // was refused just before.
  ASSERT_TRUE(BuyCasinoCoins(*gs, ui));  // no funds test
  EXPECT_EQ(gs->Money, -10'000'000);
  EXPECT_TRUE(CasinoCardGameMayOpen(*gs, ui));
}

TEST(Tenants, FloorsAreDrawnInTheOfficeAfterALoad) {
  auto gs = FreshGame();
  ScriptedPort ui;
  gs->Money = 2'000'000'000;
  ASSERT_TRUE(RentTenant(*gs, ui, 0, kTenantHotSpring));
  ASSERT_TRUE(RentTenant(*gs, ui, 2, kTenantHardwareLab));
  const std::string bytes = SaveFileBytes(*gs);
  // The save is read into a blank state, so the floor pictures checked below come from the loaded
  // data and the call to CalendarPlates. Floor 1 was left empty to show that such a floor is moved
  // out of view.
  auto loaded = std::make_unique<GameState>();
  ASSERT_TRUE(ReadSaveBytes(*loaded, bytes));
  CalendarPlates(*loaded);
  const auto& floor0 = loaded->Sprite[loaded->FloorSprite[0]];
  EXPECT_EQ(floor0.X, kFloorAt[0].x);
  EXPECT_EQ(floor0.SrcX, kFloorCellX[kTenantHotSpring]);
  EXPECT_EQ(loaded->Sprite[loaded->FloorSprite[2]].SrcX, kFloorCellX[kTenantHardwareLab]);
  EXPECT_EQ(loaded->Sprite[loaded->FloorSprite[1]].X, kHideFarX);
}

}  // namespace
}  // namespace hk
