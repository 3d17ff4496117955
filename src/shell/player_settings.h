// The settings menu's and tool bar's switches as commands: pause, sound, how money is written and
// the enlarged office. None of them changes the game's course; the recorder still sees them.
#pragma once

#include "ground/command.h"

namespace hk {

struct GameState;

// The pause button, the menu item and the space key: on becomes off and off on.
CommandResult TogglePause(GameState& gs);

CommandResult SetSoundOn(GameState& gs, bool on);

// How money is written: 1万2345 or 12,345 (NumberStyle).
enum class NumberStyle { TenThousands = 0, Commas = 1 };
CommandResult SetNumberStyle(GameState& gs, NumberStyle style);

CommandResult SetGraphicEnlarged(GameState& gs, bool on);

}  // namespace hk
