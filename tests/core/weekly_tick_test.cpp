// The weekly tick: the calendar, the order of the date-bound steps, the payroll, loans,
// the beginner-mode end, repairs and the game school's graduates.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "frame/calendar_events.h"
#include "frame/main_loop.h"
#include "frame/weekly_tick.h"
#include "market_fixture.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

using test::NewGame;

// Only the three date fields are written and no calendar step runs. Tests set the week before the
// one they want, and the tick moves into it.
void SetDate(GameState& gs, int64_t y, int64_t m, int64_t w) {
  gs.Year = y;
  gs.Month = m;
  gs.Week = w;
}

// Names come in the order the windows opened, so comparing the list also checks the order of the
// steps.
std::vector<std::string> WindowNames(const ScriptedPort& ui) {
  std::vector<std::string> out;
  for (const auto& e : ui.EventsOfKind("window")) out.push_back(e.text);
  return out;
}

TEST(WeeklyTick, ThirtySixTicksLeadFromAprilOfYearOneToJanuaryOfYearTwo) {
  auto gs = NewGame();
  ScriptedPort ui;
  // A new game starts in week 1 of April. April to December is nine months of four weeks, which
  // makes 36 ticks.
  for (int i = 0; i < 36; ++i) WeeklyTick(*gs, ui);
  EXPECT_EQ(gs->Year, 2);
  EXPECT_EQ(gs->Month, 1);
  EXPECT_EQ(gs->Week, 1);
}

TEST(WeeklyTick, TheDateBoundWindowsOpenOnTheirWeeks) {
  struct Case {
    int64_t month, week;  // before the tick
    std::vector<std::string> windows;
  } cases[] = {
      {3, 4, {"renewal", "tradeshow"}},  // end of March, then week 1 of April
      {4, 1, {"offer"}},                 // week 2 of April: the school's graduates
      {9, 4, {"tradeshow"}},             // week 1 of October
      {12, 3, {"contest"}},              // week 4 of December
      {12, 4, {}},
      {5, 2, {}},
  };
  for (const auto& c : cases) {
    auto gs = NewGame(3);
    gs->FloorTenant[1] = 0;  // a game school, so April has graduates
    ScriptedPort ui;
    SetDate(*gs, 3, c.month, c.week);
    WeeklyTick(*gs, ui);
    // Only neighbouring repeats are merged below, so a window that opened again after a different
    // one would still show up as an extra name.
    std::vector<std::string> got = WindowNames(ui);
    // Graduates come one window each; one name is enough here.
    got.erase(std::unique(got.begin(), got.end()), got.end());
    EXPECT_EQ(got, c.windows) << "month " << c.month << " week " << c.week;
  }
}

TEST(WeeklyTick, RenewalRunsAtTheEndOfMarchBeforeTheAprilPayroll) {
  auto gs = NewGame();
  gs->Staff[11].Employed = 1;
  gs->Staff[11].Salary = 300000;
  // Someone not employed has a salary too, and it must not appear in the payroll sum.
  gs->Staff[12].Employed = 0;
  gs->Staff[12].Salary = 999999;
  SetDate(*gs, 1, 3, 4);
  const int64_t money = gs->Money;
  const int64_t pay = 300000 + gs->Secretary[gs->CurrentSecretary].Salary;  // she is paid with the staff
  ScriptedPort ui;
  int64_t monthInRenewal = 0, moneyInRenewal = 0;
  // The month and the money are read while the renewal window is open, because after the tick the
  // payroll has already changed both. The check on the latest event keeps other windows from
  // overwriting the two values.
  ui.whileOpen = [&](GameState& g) {
    if (ui.events.back().text == "renewal") {
      monthInRenewal = g.Month;
      moneyInRenewal = g.Money;
    }
  };
  WeeklyTick(*gs, ui);
  EXPECT_EQ(monthInRenewal, 3);
  EXPECT_EQ(moneyInRenewal, money);
  EXPECT_EQ(gs->Month, 4);
  EXPECT_EQ(gs->Week, 1);
  EXPECT_EQ(gs->Money, money - pay);
  // The payroll is booked after the change of month, so it counts as April's loss and not as
  // March's.
  EXPECT_EQ(gs->ProfitThisMonth, -pay);
  EXPECT_EQ(gs->ProfitThisWeek, -pay);
  auto talk = ui.EventsOfKind("conversation");
  ASSERT_FALSE(talk.empty());
  EXPECT_EQ(talk[0].text, "三月末になりました。来期一年分の契約更新をします。契約金を払えない社員は辞めてしまいます・・・");
}

TEST(WeeklyTick, TheJanuaryPayrollCountsInTheNewYear) {
  auto gs = NewGame();
  gs->Staff[11].Employed = 1;
  gs->Staff[11].Salary = 250000;
  // A large profit left from the old year shows the order: it must be cleared before the payroll
  // is booked, so that only the salaries remain in the new year's figure.
  gs->ProfitThisYear = 123456789;
  SetDate(*gs, 2, 12, 4);
  ScriptedPort ui;
  WeeklyTick(*gs, ui);
  EXPECT_EQ(gs->Year, 3);
  EXPECT_EQ(gs->Month, 1);
  EXPECT_EQ(gs->ProfitThisYear, -250000 - gs->Secretary[gs->CurrentSecretary].Salary);
}

TEST(WeeklyTick, ALoanIsRepaidAYearLaterWithInterestEvenIntoNegativeMoney) {
  auto gs = NewGame();
  gs->Loans[1].amount = 2;  // 50,000,000 yen
  gs->Loans[1].year = 3;
  gs->Loans[1].month = 4;
  gs->Loans[1].week = 2;
  gs->Money = 10'000'000;
  ScriptedPort ui;
  // The tick moves to week 2 of April in year 3, the very date of the loan. Month and week match,
  // but the year has not passed yet.
  SetDate(*gs, 3, 4, 1);
  WeeklyTick(*gs, ui);  // the week it was taken: nothing
  EXPECT_EQ(gs->Loans[1].amount, 2);
  SetDate(*gs, 4, 4, 1);
  WeeklyTick(*gs, ui);
  EXPECT_EQ(gs->Loans[1].amount, 0);
  // 50,000,000 with 30% interest is 65,000,000, so the balance falls to -55,000,000. Lack of money
  // does not put off the repayment.
  EXPECT_EQ(gs->Money, 10'000'000 - 65'000'000);
  bool told = false;
  for (const auto& e : ui.EventsOfKind("conversation"))
    told |= e.text == "一年前に借りた 5000万0000円の返済日が来ました。利子がついた 6500万0000円返済しました。";
  EXPECT_TRUE(told);
}

TEST(WeeklyTick, TheBeginnerGameEndsAtTheCloseOfYearTwoBeforeTheRollOver) {
  auto gs = NewGame();
  gs->TutorialStep = 3;
  // One paid employee makes a payroll visible: if the tick went on into January, the money would
  // change.
  gs->Staff[11].Employed = 1;
  gs->Staff[11].Salary = 250000;
  // The loop has to be active first, or the check that the ending stops it would prove nothing.
  EnterGameLoop(*gs);
  SetDate(*gs, 2, 12, 4);
  const int64_t money = gs->Money;
  ScriptedPort ui;
  WeeklyTick(*gs, ui);
  // The month is still 12, so the tick stopped before the calendar moved on.
  EXPECT_EQ(gs->Month, 12);
  EXPECT_EQ(gs->Money, money);
  EXPECT_FALSE(gs->run.LoopActive);
  EXPECT_EQ(ui.EventsOfKind("title").size(), 1u);
  EXPECT_EQ(ui.EventsOfKind("conversation").back().text,
            "初心者モードはここで終了です。通常モードでプレイしてください。");

  auto normal = NewGame();
  SetDate(*normal, 2, 12, 4);
  WeeklyTick(*normal, ui);
  EXPECT_EQ(normal->Year, 3);  // without the tutorial the game goes on
}

TEST(WeeklyTick, TheEquipmentOfRoomsOneAndTwoIsRepairedWhenItsCountdownEnds) {
  auto gs = NewGame();
  gs->DevRoom[0].broken = 1;  // room 1
  gs->DevRoom[0].repairCountdown = 1;
  gs->DevRoom[1].broken = 1;  // room 2
  gs->DevRoom[1].repairCountdown = 2;
  gs->DevRoom[2].broken = 1;  // the unused third entry is no room
  gs->DevRoom[2].repairCountdown = 1;
  ScriptedPort ui;
  WeeklyTick(*gs, ui);
  // The countdown is lowered first and tested afterwards: 1 becomes 0 and the room works, while 2
  // becomes 1 and room 2 waits for the next tick.
  EXPECT_EQ(gs->DevRoom[0].broken, 0) << "a countdown of 1 works again in the same tick";
  EXPECT_EQ(gs->DevRoom[0].repairCountdown, 0);
  EXPECT_EQ(gs->DevRoom[1].broken, 1);
  EXPECT_EQ(gs->DevRoom[1].repairCountdown, 1);
  EXPECT_EQ(gs->DevRoom[2].repairCountdown, 1);
  WeeklyTick(*gs, ui);
  EXPECT_EQ(gs->DevRoom[1].broken, 0);
  EXPECT_EQ(gs->DevRoom[0].broken, 0) << "a repaired room stays repaired";
}

TEST(WeeklyTick, TheSalesHistoryRollsOneWeek) {
  auto gs = NewGame();
  test::ShipTitle(*gs, test::TitleFigures{});
  // A reference, so the checks after the tick read the shifted values directly.
  auto& w = gs->OwnTitle[0].weeklySales;
  for (int k = 0; k < 13; ++k) w[k] = 100 + k;
  ScriptedPort ui;
  WeeklyTick(*gs, ui);
  EXPECT_EQ(w[0], 0);
  EXPECT_EQ(w[1], 100);
  // The old w[11], 111, has moved up and replaced the 112 that stood here. The new week at index 0
  // starts from 0.
  EXPECT_EQ(w[12], 111);
}

TEST(Graduates, AtLeastTwoWhenMoreThanTwoAreLeftAndOneDrawOtherwise) {
  auto gs = NewGame();
  std::set<size_t> sizesWithOne, sizesWithFive;
  // Many rounds on one generator let the different outcomes turn up, and the sets collect each
  // size that occurred.
  for (int round = 0; round < 400; ++round) {
    // Students occupy the staff indices from RecruitPoolSize to SchoolLastIndex, both included: 35
    // to 35 is one, 35 to 39 is five.
    gs->RecruitPoolSize = 35;
    gs->SchoolLastIndex = 35;  // one student
    // Clearing the employed marks gives each round the same candidates.
    for (int i = 35; i < 49; ++i) gs->Staff[i].Employed = 0;
    sizesWithOne.insert(DrawGraduates(*gs).size());
    gs->SchoolLastIndex = 39;  // five students
    const auto five = DrawGraduates(*gs);
    sizesWithFive.insert(five.size());
    // Strictly rising indices also mean that nobody is drawn twice.
    for (size_t k = 1; k < five.size(); ++k) ASSERT_LT(five[k - 1], five[k]);  // index order
  }
  EXPECT_EQ(sizesWithOne, (std::set<size_t>{0, 1}));
  // A set is sorted, so its first element is the smallest size seen.
  EXPECT_GE(*sizesWithFive.begin(), 2u);
}

TEST(Graduates, NothingWithoutAGameSchoolAndAnOfferPerGraduateWithOne) {
  auto gs = NewGame(5);
  ScriptedPort ui;
  SchoolGraduates(*gs, ui);
  // Without a school there is not even an announcement.
  EXPECT_TRUE(ui.events.empty());
  gs->FloorTenant[2] = 0;
  SchoolGraduates(*gs, ui);
  auto offers = ui.EventsOfKind("window");
  ASSERT_GE(offers.size(), 2u);
  for (const auto& o : offers) {
    EXPECT_EQ(o.text, "offer");
    EXPECT_EQ(o.detail, 1);
    // The code of an offer is the graduate's staff index, which must lie in the school's range.
    EXPECT_GE(o.code, gs->RecruitPoolSize);
    EXPECT_LE(o.code, gs->SchoolLastIndex);
  }
  // The announcement comes before the other conversations, and the number in it must equal the
  // offers actually opened.
  EXPECT_EQ(ui.EventsOfKind("conversation")[0].text,
            "四月になりましたのでゲーム専門学校の生徒が卒業しました。優秀な人材が" +
                std::to_string(offers.size()) + "人いました。");
}

}  // namespace
}  // namespace hk
