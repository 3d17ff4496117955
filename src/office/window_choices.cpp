// The window choices as commands: a room out of range is refused, never stored.
#include "office/window_choices.h"

#include "state/game_state.h"

namespace hk {

namespace {
bool IsRoom(int room) { return room == 0 || room == 1; }
}  // namespace

CommandResult ChooseRoom(GameState& gs, int room) {
  if (!IsRoom(room)) return CommandResult::Refused("no such development room");
  gs.CurrentRoom = room;
  return CommandResult::Done();
}

CommandResult OpenMediaFor(GameState& gs, int room, MediaOpenedFrom from) {
  if (CommandResult r = ChooseRoom(gs, room); !r) return r;
  gs.MediaFromShipping = static_cast<int>(from);
  return CommandResult::Done();
}

}  // namespace hk
