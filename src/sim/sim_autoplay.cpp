#include "sim/sim_autoplay.h"

#include "state/game_state.h"
#include "ui/scripted_port.h"

namespace hk {

void Autoplay::Start(GameState& gs, ScriptedPort& ui) {}

void Autoplay::BetweenFrames(GameState& gs, ScriptedPort& ui) {}

}  // namespace hk
