// The bank: three loan slots, fixed amounts for one year at 30 % interest. Borrowing is the
// bank window's command; repayment falls due in the weekly calendar processing.
#pragma once

#include <cstdint>
#include <string>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

// The amount options of the bank window: codes 1..3 (code 4 exists but is never offered).
inline constexpr int kFirstLoanOption = 1, kLastLoanOption = 3;
// Yen borrowed for a loan amount code 1..4 (0 otherwise).
int64_t LoanAmount(int64_t code);

// What one slot of the bank window's table shows: due date, amount and repayment, or the
// dashes of a free slot.
struct LoanRow {
  bool taken = false;
  std::string due, amount, repayment;
};
LoanRow LoanRowOf(const GameState& gs, int slot);
// The repayment of a loan amount code: 1.3 times the amount.
int64_t LoanRepayment(int64_t code);

// 借りる with an amount option (1..3): refused with "すべて借りてしまっています。" when the three
// slots are taken; otherwise the first free slot holds the loan from today and the money arrives.
CommandResult Borrow(GameState& gs, UiPort& ui, int code);

}  // namespace hk
