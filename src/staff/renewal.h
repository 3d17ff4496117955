// The rules of the yearly contract renewal: who is listed, what the ticked rows cost,
// and what "決定" does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hk {

struct GameState;
class UiPort;

inline constexpr const char* kRenewalShortText = "資金が足りないので、誰か解雇しなくてはなりません。";

// One row of the renewal list: an employee and whether the contract is to continue.
struct RenewalRow {
  int64_t staff = 0;
  bool keep = true;
};

// Every employee in index order, all ticked.
std::vector<RenewalRow> RenewalRows(const GameState& gs);
// The contract fees of the ticked rows.
int64_t RenewalSum(const GameState& gs, const std::vector<RenewalRow>& rows);
// The window has opened: the tutorial moves on from its recruiting step.
void RenewalOpened(GameState& gs);
// The captions of the window.
std::string RenewalCaption(const GameState& gs);

// "決定": when the funds cover the sum (exactly enough is enough, and keeping nobody always goes
// through, even with debts), the unticked employees leave in list order, each with a farewell,
// and the sum is paid; true. Otherwise the secretary asks for dismissals and nothing changes.
bool ConfirmRenewal(GameState& gs, UiPort& ui, const std::vector<RenewalRow>& rows);

// The scripted player's choice: keep everyone the funds cover, letting the last in the list go
// first; with debts nobody is kept.
std::vector<RenewalRow> AffordableSelection(const GameState& gs);
// The scripted player's renewal: that choice, confirmed.
void PlayRenewal(GameState& gs, UiPort& ui);

// The four farewells of an employee whose contract ends.
std::string RenewalFarewell(int64_t index);

}  // namespace hk
