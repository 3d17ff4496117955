// The choices a window makes before its rules run, kept in the state for the windows that follow:
// the room a desk, media or advertising window is for, and where the media window was opened.
// Windows make them through these commands, so a recorded game makes them alike.
#pragma once

#include "ground/command.h"

namespace hk {

struct GameState;

// The room the next window of a development or console is for (CurrentRoom).
CommandResult ChooseRoom(GameState& gs, int room);

// Where the media window was opened: the desk's size figure or the shipping window.
enum class MediaOpenedFrom { Desk = 0, Shipping = 1 };
// The media window opens for a room: the room becomes the current one (MediaFromShipping).
CommandResult OpenMediaFor(GameState& gs, int room, MediaOpenedFrom from);

}  // namespace hk
