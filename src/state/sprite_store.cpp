// The sprite store. Besides the slots it keeps SpriteMax (slots up to the highest used one),
// LastSprite (the slot filled last), SpriteCreated (slots in the order they were filled) and
// SpriteLastFree (the slot freed last); all are saved with the game.
#include "state/sprite_store.h"

namespace hk {

namespace {
bool Valid(const GameState& gs, int64_t i) { return i >= 0 && i < static_cast<int64_t>(gs.Sprite.size()); }
}  // namespace

int64_t CreateSprite(GameState& gs, int64_t x, int64_t y, int64_t srcX, int64_t srcY, int64_t width, int64_t height,
                     int64_t depthOffset) {
  // The last slot stays free so the save file's run over 0..SpriteMax always fits.
  const int64_t limit = static_cast<int64_t>(gs.Sprite.size()) - 1;
  int64_t slot = 0;
  while (slot < limit && gs.Sprite[slot].InUse == 1) ++slot;
  if (slot >= limit) return -1;
  hk::Sprite& s = gs.Sprite[slot];
  s.X = x;
  s.Y = y;
  s.SrcX = srcX;
  s.SrcY = srcY;
  s.Width = width;
  s.Height = height;
  s.Depth = y + depthOffset;
  s.InUse = 1;
  if (slot + 1 > gs.SpriteMax) gs.SpriteMax = slot + 1;
  gs.LastSprite = slot;
  if (gs.SpriteCreatedCount >= 0 && gs.SpriteCreatedCount < limit) {
    gs.SpriteCreated[gs.SpriteCreatedCount] = slot;
    ++gs.SpriteCreatedCount;
  }
  return slot;
}

void RemoveSprite(GameState& gs, int64_t index) {
  if (!Valid(gs, index)) return;
  gs.Sprite[index].InUse = 0;
  gs.SpriteLastFree = index;
  RebuildDrawList(gs);
}

void RebuildDrawList(GameState& gs) {
  int64_t n = 0;
  for (size_t i = 0; i < gs.Sprite.size(); ++i) {
    if (gs.Sprite[i].InUse == 1) gs.DrawList[n++] = static_cast<int64_t>(i);
  }
  for (size_t i = n; i < gs.DrawList.size(); ++i) gs.DrawList[i].unset();
  gs.DrawListCount = n;
}

void SetSpriteCell(GameState& gs, int64_t index, int64_t srcX, int64_t srcY) {
  if (!Valid(gs, index)) return;
  gs.Sprite[index].SrcX = srcX;
  gs.Sprite[index].SrcY = srcY;
}

}  // namespace hk
