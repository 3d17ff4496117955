// The main clock and the modal-window rule.
#include "ground/clock.h"

#include "state/game_state.h"

namespace hk {
void StopClock(GameState& gs) { gs.run.MainClock = false; }
void StartClock(GameState& gs) { gs.run.MainClock = true; }

ModalWindowScope::ModalWindowScope(GameState& gs) : gs_(gs), clockWasRunning_(gs.run.MainClock) {
  StopClock(gs_);
  ++gs_.run.ModalWindows;
}

ModalWindowScope::~ModalWindowScope() {
  --gs_.run.ModalWindows;
  if (clockWasRunning_) StartClock(gs_);  // only the clock this window stopped
}
}  // namespace hk
