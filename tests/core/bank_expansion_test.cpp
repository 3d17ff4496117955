// The bank's loans and the weekly company expansion.
#include <gtest/gtest.h>

#include "company/bank.h"
#include "company/expansion.h"
#include "company_fixture.h"
#include "development/shipping.h"
#include "frame/weekly_tick.h"
#include "state/game_state.h"

namespace hk {
namespace {

using company_test::FreshGame;
using company_test::LastSaid;

TEST(Bank, ThreeLoansFillTheSlotsInOrderAndTheFourthIsRefused) {
  auto gs = FreshGame();
  ScriptedPort ui;
  gs->Money = -5;  // the bank lends whatever the funds
  gs->ProfitThisWeek = 0;
  ASSERT_TRUE(Borrow(*gs, ui, 1));
  EXPECT_EQ(LastSaid(ui), "銀行から1000万0000円借りました。返済は１年後ですので、気をつけてください。");
  // Options 1, 2 and 3 lend 10, 50 and 100 million. Borrowing them as 1, 3, 2 shows that slots
  // fill in the order of borrowing, not of size, and that a slot's amount holds the option number
  // rather than the sum.
  ASSERT_TRUE(Borrow(*gs, ui, 3));
  ASSERT_TRUE(Borrow(*gs, ui, 2));
  EXPECT_EQ(gs->Money, -5 + 10'000'000 + 100'000'000 + 50'000'000);
  // Borrowed money counts towards the week's profit: 10 + 100 + 50 million.
  EXPECT_EQ(gs->ProfitThisWeek, 160'000'000);
  EXPECT_EQ(gs->Loans[0].amount, 1);
  EXPECT_EQ(gs->Loans[1].amount, 3);
  EXPECT_EQ(gs->Loans[2].amount, 2);
  const int64_t money = gs->Money;
  const CommandResult fourth = Borrow(*gs, ui, 1);
  EXPECT_EQ(fourth.reason, "すべて借りてしまっています。");
  EXPECT_EQ(LastSaid(ui), "すべて借りてしまっています。");
  EXPECT_EQ(gs->Money, money);
  EXPECT_FALSE(Borrow(*gs, ui, 4));  // the hidden 2億 option cannot be chosen
}

TEST(Bank, ALoanShowsItsDueDateAndIsRepaidWithInterestAYearLater) {
  auto gs = FreshGame();
  ScriptedPort ui;
  gs->Year = 2;
  gs->Month = 6;
  gs->Week = 3;
  ASSERT_TRUE(Borrow(*gs, ui, 1));
  ASSERT_TRUE(Borrow(*gs, ui, 2));  // the same week: the same due date
  const LoanRow row = LoanRowOf(*gs, 0);
  EXPECT_TRUE(row.taken);
  EXPECT_EQ(row.due, "3年/6月/3週");
  EXPECT_EQ(row.amount, "1000万0000円");
  // The repayment is 1.3 times the loan: 10 million becomes 13 million, and 50 million in the next
  // slot becomes 65 million.
  EXPECT_EQ(row.repayment, "1300万0000円");
  EXPECT_EQ(LoanRowOf(*gs, 1).repayment, "6500万0000円");
  const LoanRow free = LoanRowOf(*gs, 2);
  EXPECT_FALSE(free.taken);
  // A free slot shows placeholders for date, amount and repayment, compared here joined in that
  // order.
  EXPECT_EQ(free.due + free.amount + free.repayment, "--/--/------円----円");
  gs->NumberStyle = 1;
  EXPECT_EQ(LoanRowOf(*gs, 0).amount, "10,000,000円");

  // A year on, the weekly tick that reaches week 3 of June repays both.
  gs->Year = 3;
  gs->Month = 6;
  // One week early, because the tick itself moves the calendar on to week 3, where both loans fall
  // due.
  gs->Week = 2;
  const int64_t money = gs->Money;
  WeeklyTick(*gs, ui);
  EXPECT_EQ(gs->Money, money - 13'000'000 - 65'000'000);
  EXPECT_EQ(gs->Loans[0].amount, 0);
  EXPECT_EQ(gs->Loans[1].amount, 0);
}

TEST(Expansion, FameStopsAtOneHundredAndTheFeeLeavesTheFundsButNotTheProfits) {
  struct Case {
    int64_t fame;
    int64_t after;  // -1: old + 1..3
  };
  // From 99 a gain of 1 to 3 would reach 100 to 102 and is cut to 100. At 100 nothing can be
  // gained, yet the fee is taken and the week's action is used up.
  for (const Case& c : {Case{50, -1}, Case{99, 100}, Case{100, 100}}) {
    SCOPED_TRACE(c.fame);
    auto gs = FreshGame();
    ScriptedPort ui;
    gs->CompanyPopularity = c.fame;
    gs->Money = gs->CompanyDevCost;  // exactly the fee
    // Zeroed so that a fee booked against the week, month or year would show.
    gs->ProfitThisWeek = gs->ProfitThisMonth = gs->ProfitThisYear = 0;
    ASSERT_TRUE(OpenExpansion(*gs, ui));
    ASSERT_TRUE(Expand(*gs, ui, kExpandFame));
    const int64_t after = gs->CompanyPopularity;
    if (c.after >= 0) { EXPECT_EQ(after, c.after); }
    else EXPECT_TRUE(after >= c.fame + 1 && after <= c.fame + 3) << after;
    EXPECT_EQ(LastSaid(ui), "広報活動を行いました。会社の知名度が " + std::to_string(c.fame) + "から " +
                                std::to_string(after) + "になりました。");
    EXPECT_EQ(gs->Money, 0);
    EXPECT_EQ(gs->ProfitThisWeek, 0);
    EXPECT_EQ(gs->ProfitThisMonth, 0);
    EXPECT_EQ(gs->ProfitThisYear, 0);
    EXPECT_EQ(gs->ExpansionDoneThisWeek, 1);
  }
}

TEST(Expansion, OneActionAWeekFreeAgainAfterTheWeeklyTickAndShortFundsKeepItFree) {
  auto gs = FreshGame();
  ScriptedPort ui;
  // One short of the fee: the window still opens, and the refused action leaves production at 50
  // and the week's action unused.
  gs->Money = gs->CompanyDevCost - 1;
  ASSERT_TRUE(OpenExpansion(*gs, ui));
  EXPECT_EQ(Expand(*gs, ui, kExpandProduction).reason, "お金が足りません！");
  EXPECT_EQ(gs->ExpansionDoneThisWeek, 0);
  EXPECT_EQ(gs->ProductionPower, 50);

  gs->Money = 100'000'000;
  ASSERT_TRUE(OpenExpansion(*gs, ui));
  ASSERT_TRUE(Expand(*gs, ui, kExpandGenre));
  // Both calls below are refused, but the count may rise by one only, so just one of the two
  // refusals is spoken.
  const size_t said = ui.EventsOfKind("conversation").size();
  EXPECT_EQ(OpenExpansion(*gs, ui).reason, " 来週まで開拓はできません。");
  EXPECT_EQ(Expand(*gs, ui, kExpandFame).reason, " 来週まで開拓はできません。");
  EXPECT_EQ(ui.EventsOfKind("conversation").size(), said + 1);
  EXPECT_EQ(LastSaid(ui), " 来週まで開拓はできません。");

  WeeklyTick(*gs, ui);
  EXPECT_EQ(gs->ExpansionDoneThisWeek, 0);
  EXPECT_TRUE(OpenExpansion(*gs, ui));
}

TEST(Expansion, AGenreStudyLandingExactlyOnAGenresLevelReportsTheNewGenre) {
  for (bool exact : {true, false}) {
    SCOPED_TRACE(exact);
    auto gs = FreshGame();
    ScriptedPort ui;
    // Drawing from a copy shows what Expand will draw without advancing the game's own generator.
    // If Draw gives 1, g is 3: a frontier of 37 lands on 40, one of 36 stops at 39. This holds
    // only while the genre study makes that same draw first.
    Rng probe = gs->run.rng;
    const int64_t g = 2 + probe.Draw(3);
    gs->GenreFrontier = exact ? 40 - g : 39 - g;  // シューティング stands at level 40; nothing at 33..39
    ASSERT_TRUE(Expand(*gs, ui, kExpandGenre));
    const std::string line = LastSaid(ui);
    EXPECT_EQ(gs->GenreFrontier, exact ? 40 : 39);
    EXPECT_EQ(line.find("新しく開発できるジャンルが増えました！。") != std::string::npos, exact) << line;
  }
}

TEST(Expansion, ProductionRisesByItsDrawAndTheShippingLimitFollows) {
  bool sawSuper = false, sawNormal = false;
  // The kind of rise depends on the draw, so many seeds are tried and the end of the test insists
  // that both kinds were seen.
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    auto gs = FreshGame(seed);
    ScriptedPort ui;
    ASSERT_TRUE(Expand(*gs, ui, kExpandProduction));
    const int64_t gain = gs->ProductionPower - 50;
    const std::string line = LastSaid(ui);
    // rfind from position 0 matches only the start of the line. The wording tells the two kinds of
    // rise apart, and each must keep to its own range.
    const bool super = line.rfind("スーパー生産力アップになりました！生産力が 50から ", 0) == 0;
    if (super) { EXPECT_TRUE(gain >= 17 && gain <= 24) << gain; }
    else EXPECT_TRUE(line.rfind("生産力を増強しました。生産力が 50から ", 0) == 0 && gain >= 4 && gain <= 7) << line;
    // The limit is 100 per point: a rise of 5 gives 55 points and a limit of 5500.
    EXPECT_EQ(MaxShipQuantity(*gs), 100 * gs->ProductionPower);
    (super ? sawSuper : sawNormal) = true;
  }
  EXPECT_TRUE(sawSuper && sawNormal);
}

}  // namespace
}  // namespace hk
