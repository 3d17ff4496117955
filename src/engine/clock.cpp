/*
 * Clears and sets a single flag, so calls do not nest: one start undoes any number of stops.
 */
#include "engine/clock.h"

#include "state/game_state.h"

namespace hk {
void StopClock(GameState& gs) { gs.run.MainClock = false; }
void StartClock(GameState& gs) { gs.run.MainClock = true; }
}  // namespace hk
