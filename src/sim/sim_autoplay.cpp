#include "sim/sim_autoplay.h"

#include <vector>

#include "staff/hiring.h"
#include "staff/recruiting.h"
#include "staff/renewal.h"
#include "state/game_state.h"
#include "ui/scripted_port.h"

namespace hk {

namespace {

int64_t Employees(const GameState& gs) {
  int64_t n = 0;
  for (int64_t i = 0; i < gs.StaffCount && i < static_cast<int64_t>(kStaffSize); ++i) n += gs.Staff[i].Employed == 1;
  return n;
}

// The cheapest candidate of one recruiting opening that the funds allow, or -1.
int64_t AffordableCandidate(GameState& gs) {
  int64_t best = -1;
  for (int64_t s : DrawRecruitCandidates(gs)) {
    const int64_t fee = gs.Staff[s].ContractFee;
    if (fee * Autoplay::kFeeShareOfFunds > gs.Money) continue;
    if (best < 0 || fee < gs.Staff[best].ContractFee) best = s;
  }
  return best;
}

}  // namespace

void Autoplay::Start(GameState& gs, ScriptedPort& ui) {
  HireFoundingEmployee(gs);
  ui.renewalPlayer = PlayRenewal;
}

void Autoplay::BetweenFrames(GameState& gs, ScriptedPort& ui) {
  // Once a year, in the first week of April, the company takes on someone new.
  if (gs.Month != 4 || gs.Week != 1 || lastHireYear_ == gs.Year) return;
  lastHireYear_ = gs.Year;
  if (Employees(gs) >= kMaxEmployees || FreeOfficePerson(gs) < 0) return;
  const int64_t s = AffordableCandidate(gs);
  if (s >= 0) ConfirmHire(gs, ui, s);
}

}  // namespace hk
