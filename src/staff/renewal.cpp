// The contract renewal at the end of March.
#include "staff/renewal.h"

#include <algorithm>
#include <array>

#include "ground/money.h"
#include "staff/hiring.h"
#include "state/game_state.h"
#include "state/tutorial_steps.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"
#include "conversation/tutorial.h"

namespace hk {

namespace {
const std::array<const char*, 4> kFarewells = {
    "いままでありがとうございました。さようなら。",
    "私がいなくなっても、おもしろいゲームを作ってください。",
    "もうわたしは用済みですか・・・さよなら。",
    "ちょうど辞めたいと思ってたんだよ、他の会社に行っと。",
};
}  // namespace

std::vector<RenewalRow> RenewalRows(const GameState& gs) {
  std::vector<RenewalRow> rows;
  for (int64_t i = 0; i < gs.StaffCount; ++i)
    if (gs.Staff[static_cast<size_t>(i)].Employed == 1) rows.push_back({i, true});
  return rows;
}

// Fees are read from the staff records at each call, so rows made earlier still give the current
// cost.
int64_t RenewalSum(const GameState& gs, const std::vector<RenewalRow>& rows) {
  int64_t sum = 0;
  for (const auto& r : rows)
    if (r.keep) sum += gs.Staff[static_cast<size_t>(r.staff)].ContractFee;
  return sum;
}

// Moves the same tutorial step as RecruitingOpened.
void RenewalOpened(GameState& gs) { AdvanceTutorial(gs, kTutorialOpenRecruiting, kTutorialHireStaff); }

std::string RenewalCaption(const GameState& gs) {
  return "契約更新 資金 " + FormatMoney(gs.Money.get(), static_cast<int>(gs.NumberStyle.get())) + "円";
}

// The remainder keeps every index inside the table: 5 gives text 1.
std::string RenewalFarewell(int64_t index) { return kFarewells[static_cast<size_t>(index) % kFarewells.size()]; }

bool ConfirmRenewal(GameState& gs, UiPort& ui, const std::vector<RenewalRow>& rows) {
  const int64_t sum = RenewalSum(gs, rows);
  // The funds are checked before anyone is dismissed, so a refusal leaves all records as they
  // were. The test for a sum above 0 lets a renewal without fees through when the funds are
  // negative.
  if (sum > 0 && gs.Money < sum) {
    SecretarySays(gs, ui, kRenewalShortText);
    return false;
  }
  for (const auto& r : rows) {
    if (r.keep) continue;
    // This is a reference, not a copy: the farewell reads Face and Name after DismissStaff, which
    // therefore has to leave them in the record.
    const auto& s = gs.Staff[static_cast<size_t>(r.staff)];
    DismissStaff(gs, r.staff);
    ShowConversation(gs, ui, RenewalFarewell(gs.run.rng.Draw(4)), "社員", static_cast<int>(s.Face.get()),
                     s.Name + "さん", true);
  }
  AddMoney(gs, -sum);
  return true;
}

std::vector<RenewalRow> AffordableSelection(const GameState& gs) {
  std::vector<RenewalRow> rows = RenewalRows(gs);
  // Unticks from the end until the rest fits and looks for no better combination. With fees 40,
  // 50, 30 and funds of 70 it drops 30, then 50, and keeps only the first, although 40 + 30 would
  // fit. Debts count as 0, so the loop then runs until the sum is 0.
  for (auto it = rows.rbegin(); it != rows.rend() && RenewalSum(gs, rows) > std::max<int64_t>(gs.Money, 0); ++it)
    it->keep = false;
  return rows;
}

// The result can be ignored: the selection costs either nothing or no more than the funds, so the
// confirmation passes.
void PlayRenewal(GameState& gs, UiPort& ui) { ConfirmRenewal(gs, ui, AffordableSelection(gs)); }

}  // namespace hk
