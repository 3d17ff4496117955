// The rival's attempt on an employee, through the negotiation window.
#include "staff/headhunt_defence.h"

#include "state/game_state.h"
#include "port/port.h"

namespace hk {

HeadhuntOutcome DefendAgainstRival(GameState& gs, UiPort& ui, int64_t staff) {
  if (staff < 0 || staff >= gs.StaffCount || staff >= static_cast<int64_t>(kStaffSize) || gs.Staff[staff].Employed != 1)
    return HeadhuntOutcome::Kept;
  ui.HeadhuntWindow(gs, static_cast<int>(staff), true);
  return gs.Staff[staff].Employed == 1 ? HeadhuntOutcome::Kept : HeadhuntOutcome::RivalWon;
}

}  // namespace hk
