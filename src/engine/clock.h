// The main clock: frames run only while it is set. Every modal window stops it while open.
#pragma once

namespace hk {
struct GameState;
void StopClock(GameState& gs);
void StartClock(GameState& gs);
}  // namespace hk
