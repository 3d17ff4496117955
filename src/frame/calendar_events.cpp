// Date-bound steps of the weekly tick, each run on its own date (the tick decides the order).
#include "frame/calendar_events.h"

#include <algorithm>
#include <string>

#include "company/bank.h"
#include "ground/money.h"
#include "staff/hiring.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"
#include "port/port.h"

namespace hk {

// StaffCount and CurrentSecretary are both held within their tables before they index them. A
// CurrentSecretary out of range, such as a negative one, adds nothing to the sum.
int64_t Payroll(const GameState& gs) {
  int64_t sum = 0;
  for (int64_t i = 0; i < gs.StaffCount && i < static_cast<int64_t>(kStaffSize); ++i)
    if (gs.Staff[i].Employed == 1) sum += gs.Staff[i].Salary;
  // The secretary's monthly salary is paid with the staff's.
  const int64_t sec = gs.CurrentSecretary;
  if (sec >= 0 && sec < gs.SecretaryCount && sec < static_cast<int64_t>(kSecretarySize)) sum += gs.Secretary[sec].Salary;
  return sum;
}

void MonthRollOver(GameState& gs) {
  gs.Week = 1;
  // Month is 13 only between this line and the wrap below: December becomes 13, then 1 with Year
  // raised by one.
  gs.Month += 1;
  gs.ProfitThisMonth = 0;
  const int64_t payroll = Payroll(gs);
  if (gs.Month == 13) {
    gs.ProfitThisYear = 0;
    gs.Week = 1;
    gs.Month = 1;
    gs.Year += 1;
  }
  // Taken after the reset, so it counts in the new month's and year's profit.
  AddMoney(gs, -payroll);
}

// The weekly tick runs this before MonthRollOver, so the window still sees month 3, week 5, and
// the March payroll has not been taken yet.
void ContractRenewalEvent(GameState& gs, UiPort& ui) {
  SecretarySays(gs, ui, "三月末になりました。来期一年分の契約更新をします。契約金を払えない社員は辞めてしまいます・・・");
  ui.ContractRenewalWindow(gs);
}

void ContestEvent(GameState& gs, UiPort& ui) {
  SecretarySays(gs, ui, "年の瀬も迫って来ましたが、全日本ゲームコンテストが開催されます。");
  ui.ContestWindow(gs);
}

void TradeShowEvents(GameState& gs, UiPort& ui) {
  if (gs.Week != 1) return;
  const bool autumn = gs.Month == 10;
  if (!autumn && gs.Month != 4) return;
  SecretarySays(gs, ui,
                std::string("ゲームデックス") + (autumn ? "秋" : "春") +
                    "の開催が近づいてきました。我が社もゲームを出展し、アピールしましょう。");
  ui.TradeShowWindow(gs, autumn);
}

void LoanRepayments(GameState& gs, UiPort& ui) {
  for (auto& loan : gs.Loans) {
    if (loan.amount < 1) continue;
    // The match is on the exact week, so this must run once for every calendar week, after the
    // roll-over has settled the date. A loan of year 1, month 3, week 2 falls due in year 2, month
    // 3, week 2.
    if (gs.Year != loan.year + 1 || gs.Month != loan.month || gs.Week != loan.week) continue;
    // loan.amount is a key that LoanAmount turns into yen, not the yen itself. Below 1 it marks an
    // entry without a loan, which is why clearing it at the end closes the loan.
    const int64_t a = LoanAmount(loan.amount);
    const int64_t repay = a / 10 * 13;  // a × 1.3, exact for every amount
    SecretarySays(gs, ui,
                  "一年前に借りた " + FormatMoney(a, static_cast<int>(gs.NumberStyle)) +
                      "円の返済日が来ました。利子がついた " + FormatMoney(repay, static_cast<int>(gs.NumberStyle)) +
                      "円返済しました。");
    AddMoney(gs, -repay);
    loan.amount = 0;
  }
}

namespace {
bool HasGameSchool(const GameState& gs) {
  // Type 0 is the school, so an entry that was never set must be told apart from a stored 0.
  for (const auto& t : gs.FloorTenant)
    if (t.isSet() && t == 0) return true;  // an empty floor holds -1
  return false;
}
}  // namespace

std::vector<int> DrawGraduates(GameState& gs) {
  std::vector<int> students;
  // SchoolLastIndex is inclusive, hence the cap at the table size less one.
  const int64_t last = std::min<int64_t>(gs.SchoolLastIndex, static_cast<int64_t>(kStaffSize) - 1);
  for (int64_t i = gs.RecruitPoolSize; i <= last; ++i)
    if (gs.Staff[i].Employed != 1) students.push_back(static_cast<int>(i));
  const size_t n = students.size();
  std::vector<int> graduates;
  // Each student passes with a chance of one in five, and the whole round is drawn again until at
  // least two pass. The redraw needs more than two students; with one or two there is a single
  // round, which may leave the list empty. Every round takes one draw per student from the game's
  // generator, so the number of rounds shifts later random results.
  do {
    graduates.clear();
    for (int s : students)
      if (gs.run.rng.Draw(5) == 0) graduates.push_back(s);
  } while (n > 2 && graduates.size() < 2);
  return graduates;
}

void SchoolGraduates(GameState& gs, UiPort& ui) {
  if (!HasGameSchool(gs)) return;
  const std::vector<int> graduates = DrawGraduates(gs);
  if (graduates.empty()) return;
  SecretarySays(gs, ui,
                "四月になりましたのでゲーム専門学校の生徒が卒業しました。優秀な人材が" +
                    std::to_string(graduates.size()) + "人いました。");
  for (int s : graduates) {
    // Asked again before each offer, so the check sees the staff as the previous offer left it.
    if (!RoomForAnotherEmployee(gs, ui)) break;  // the office is full: no more offers this year
    ui.GraduateOfferWindow(gs, s);
  }
}

}  // namespace hk
