// The scripted player's tenant floors.
#include "sim/sim_tenants.h"

#include <array>

#include "company/tenants.h"
#include "sim/sim_autoplay.h"
#include "sim/sim_shipping.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"

namespace hk {

namespace {

constexpr std::array<int, kFloorCount> kRentOrder = {kTenantHotSpring, kTenantLawyer, kTenantGameSchool};
constexpr int64_t kRentShareOfFunds = 10;
constexpr double kWornOutStress = 60;

// What a service may spend: its fee while the funds keep twice the planning reserve and a fine.
bool FeeAffordable(const GameState& gs, int64_t fee) {
  return gs.Money >= fee + 2 * Autoplay::kPlanReserve + ContestFineReserve(gs);
}

void RentNext(GameState& gs, ScriptedPort& ui) {
  for (int floor = 0; floor < kFloorCount; ++floor) {
    const int type = kRentOrder[static_cast<size_t>(floor)];
    if (FloorOfTenant(gs, type) >= 0) continue;
    if (FloorTenantType(gs, floor) < 0 && FeeAffordable(gs, kRentShareOfFunds * TenantPrice(gs, type)))
      RentTenant(gs, ui, floor, type);
    return;  // one floor at a time, in order
  }
}

bool SomeoneWornOut(const GameState& gs) {
  for (int64_t s = 0; s < gs.StaffCount && s < static_cast<int64_t>(kStaffSize); ++s)
    if (gs.Staff[s].Employed == 1 && gs.Staff[s].Stress >= kWornOutStress) return true;
  return false;
}

}  // namespace

void TenantsPolicy(GameState& gs, ScriptedPort& ui) {
  RentNext(gs, ui);
  if (gs.Week != 1) return;
  if (FloorOfTenant(gs, kTenantHotSpring) >= 0 && SomeoneWornOut(gs) && FeeAffordable(gs, TenantFee(gs, kTenantHotSpring)))
    HotSpringStay(gs, ui);
  const bool lawyerMonth = gs.Month == 1 || gs.Month == 7;
  if (lawyerMonth && FloorOfTenant(gs, kTenantLawyer) >= 0 && FeeAffordable(gs, TenantFee(gs, kTenantLawyer)))
    LawyerNegotiation(gs, ui, gs.Month == 1);
}

}  // namespace hk
