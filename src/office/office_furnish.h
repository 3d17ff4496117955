// Puts the office's furniture sprites where the office picture has room for them, with the
// cells and depths of the office sheet. Safe to run again on a running or loaded game: it
// keeps what the rules show or hide (occupied chairs, lit computers, markers).
#pragma once

#include "state/game_state.h"

namespace hk {

void FurnishOffice(GameState& gs);

}  // namespace hk
