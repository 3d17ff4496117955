// The bank window's rules: the table of loans and borrowing.
#include "company/bank.h"

#include "ground/money.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"

namespace hk {

// A loan is stored as an amount code plus the date it was taken, and the yen figures are looked up
// from that code whenever they are needed. Borrow fills the first free slot and pays the money in;
// LoanRowOf turns a slot back into the text of the table.
int64_t LoanAmount(int64_t code) {
  switch (code) {
    case 1: return 10'000'000;
    case 2: return 50'000'000;
    case 3: return 100'000'000;
    case 4: return 200'000'000;
    default: return 0;
  }
}

int64_t LoanRepayment(int64_t code) { return LoanAmount(code) / 10 * 13; }  // exact for every amount

LoanRow LoanRowOf(const GameState& gs, int slot) {
  if (slot < 0 || slot >= static_cast<int>(gs.Loans.size())) return {};
  const Loan& l = gs.Loans[slot];
  if (l.amount < 1) return {false, "--/--/--", "----円", "----円"};
  // The due date is the stored date one year on: a loan taken in year 2, month 5, week 3 shows
  // 3年/5月/3週.
  return {true,
          std::to_string(l.year + 1) + "年/" + std::to_string(l.month.get()) + "月/" + std::to_string(l.week.get()) + "週",
          MoneyText(gs, LoanAmount(l.amount)) + "円", MoneyText(gs, LoanRepayment(l.amount)) + "円"};
}

CommandResult Borrow(GameState& gs, UiPort& ui, int code) {
  if (code < kFirstLoanOption || code > kLastLoanOption) return CommandResult::Refused("その金額は借りられません。");
  for (Loan& l : gs.Loans) {
    // A slot is free while its code is below 1, the same test as in LoanRowOf.
    if (l.amount >= 1) continue;
    l.amount = code;
    l.year = gs.Year.get();
    l.month = gs.Month.get();
    l.week = gs.Week.get();
    const int64_t amount = LoanAmount(code);
    AddMoney(gs, amount);
    SecretarySays(gs, ui, "銀行から" + MoneyText(gs, amount) + "円借りました。返済は１年後ですので、気をつけてください。");
    return CommandResult::Done();
  }
  const std::string line = "すべて借りてしまっています。";
  return SecretaryRefuses(gs, ui, line);
}

}  // namespace hk
