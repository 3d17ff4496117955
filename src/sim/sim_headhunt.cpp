// The scripted player's defence against a rival's headhunting.
#include "sim/sim_headhunt.h"

#include <vector>

#include "sim/sim_autoplay.h"
#include "sim/sim_shipping.h"
#include "staff/headhunt.h"
#include "staff/roster.h"
#include "state/game_state.h"

namespace hk {

namespace {

constexpr double kRivalsLastOffer = 80;  // the rival's script answers nothing later

// The buttons that close `gap`: the largest amount within what is left, and the smallest for a
// rest below every amount. Their sum goes to `total`.
std::vector<int> ButtonsFor(const int64_t (&amounts)[kBidOptions], int64_t gap, int64_t& total) {
  std::vector<int> out;
  total = 0;
  while (total < gap) {
    int option = 0;
    for (int k = 0; k < kBidOptions; ++k)
      if (amounts[k] <= gap - total) option = k;
    out.push_back(option);
    total += amounts[option];
  }
  return out;
}

bool WorthKeeping(const GameState& gs, int64_t staff, int64_t cost) {
  return cost <= kKeepWorthFees * gs.Staff[staff].ContractFee || cost * kKeepShareOfFunds <= gs.Money ||
         EmployeeList(gs).size() <= 1;
}

}  // namespace

void DefendWhenWorthIt(GameState& gs, UiPort& ui, Negotiation& n) {
  if (n.mode != HeadhuntMode::Defend || n.time <= kRivalsLastOffer || !n.RivalWins()) return;
  if (n.staff < 0 || n.staff >= gs.StaffCount || n.staff >= static_cast<int64_t>(kStaffSize)) return;
  const int64_t gap = n.RivalTotal() - n.OwnTotal();
  int64_t donated = 0, raised = 0;
  const std::vector<int> donations = ButtonsFor(kDonations, gap, donated);
  const std::vector<int> raises = ButtonsFor(kFeeRaises, gap, raised);
  if (gs.Money - donated >= Autoplay::kPlanReserve + ContestFineReserve(gs) && WorthKeeping(gs, n.staff, donated)) {
    for (int option : donations) Donate(gs, ui, n, option);
    return;
  }
  // A raise is paid from the next renewal on: today's funds must cover that fee once.
  if (n.ownFee + raised <= gs.Money && WorthKeeping(gs, n.staff, raised))
    for (int option : raises) RaiseOwnFee(n, option);
}

void DefendAlways(GameState& gs, UiPort& ui, Negotiation& n) {
  if (n.mode == HeadhuntMode::Defend) OutbidAfterRivalsLastOffer(gs, ui, n);
}

}  // namespace hk
