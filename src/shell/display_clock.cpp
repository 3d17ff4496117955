// The status strip's message counter on the 100 ms display clock.
#include "shell/display_clock.h"

#include "state/game_state.h"

namespace hk {

// Keeps one message and its age in the state: a new message sets the count to 0, ticks raise it,
// and -1 marks the strip idle.
void ShowStatus(GameState& gs, const std::string& text) {
  gs.StatusTicks = 0;
  gs.StatusText = text;
}

StatusStrip StatusTick(GameState& gs, bool& changed) {
  changed = false;
  if (gs.StatusTicks < 0) return {};
  gs.StatusTicks += 1;
  if (gs.StatusTicks == 1) {
    changed = true;
    return {true, gs.StatusText.str()};
  }
  if (gs.StatusTicks >= 25) {
    changed = true;
    gs.StatusText = "";
    // Makes the first test return early until ShowStatus sets 0 again.
    gs.StatusTicks = -1;
    return {false, ""};
  }
  return {true, gs.StatusText.str()};
}

bool TakeReturnFromOuting(GameState& gs) {
  if (gs.ReturnedFromOuting != 1) return false;
  gs.ReturnedFromOuting = 0;
  return true;
}

}  // namespace hk
