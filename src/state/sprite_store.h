// The office's sprite store: creating and freeing sprites and keeping the draw list in index order.
#pragma once

#include <cstdint>

#include "state/game_state.h"

namespace hk {

// Takes the first free slot (0 .. highest used + 1), fills it with Depth = y + depthOffset and
// marks it used. Returns its index, or -1 when the store is full.
int64_t CreateSprite(GameState& gs, int64_t x, int64_t y, int64_t srcX, int64_t srcY, int64_t width, int64_t height,
                     int64_t depthOffset);
// Frees a slot and rebuilds the draw list.
void RemoveSprite(GameState& gs, int64_t index);
// DrawList: every used slot in index order; DrawListCount the number of them.
void RebuildDrawList(GameState& gs);

// Moves a sprite to a cell of the sheets.
void SetSpriteCell(GameState& gs, int64_t index, int64_t srcX, int64_t srcY);

}  // namespace hk
