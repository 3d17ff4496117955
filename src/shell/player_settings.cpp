// The player's switches: each writes one value of the state.
#include "shell/player_settings.h"

#include "state/game_state.h"

namespace hk {

CommandResult TogglePause(GameState& gs) {
  gs.Paused = gs.Paused != 0 ? 0 : 1;
  return CommandResult::Done();
}

CommandResult SetSoundOn(GameState& gs, bool on) {
  gs.run.SoundOff = on ? 0 : 1;
  return CommandResult::Done();
}

CommandResult SetNumberStyle(GameState& gs, NumberStyle style) {
  gs.NumberStyle = static_cast<int>(style);
  return CommandResult::Done();
}

CommandResult SetGraphicEnlarged(GameState& gs, bool on) {
  gs.GraphicEnlarged = on ? 1 : 0;
  return CommandResult::Done();
}

}  // namespace hk
