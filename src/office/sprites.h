// Drawing order of the office sprites and small helpers to show and hide them. The store
// itself (CreateSprite, RemoveSprite, the draw list) lives with the game state.
#pragma once

#include <cstdint>

#include "state/game_state.h"
#include "state/sprite_store.h"

namespace hk {

// Step one of drawing the office: every used sprite that is on the picture (X + Width > 0
// and Y > 0), by Depth ascending; equal depths keep index order. Fills Sprite.OrderIndex and
// Sprite.OrderKey (entry k = the sprite drawn k-th and its key) and returns how many.
int SortDrawOrder(GameState& gs);

// The drawing offset of a sprite: the sitting offset of a seated office person, else 0.
struct SpriteOffset {
  int64_t x = 0, y = 0;
};
SpriteOffset DrawOffset(const GameState& gs, int64_t sprite);

bool ValidSprite(const GameState& gs, int64_t sprite);
void MoveSprite(GameState& gs, int64_t sprite, int64_t x, int64_t y);
void HideSprite(GameState& gs, int64_t sprite, int64_t hideX = -100);
// Shows a cell of the sheets at a place of the picture (width and height stay when 0).
void ShowCell(GameState& gs, int64_t sprite, int64_t x, int64_t y, int64_t srcX, int64_t srcY, int64_t width = 0,
              int64_t height = 0);

}  // namespace hk
