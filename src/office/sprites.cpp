// Depth order of the office sprites and the show/hide helpers.
#include "office/sprites.h"

namespace hk {

bool ValidSprite(const GameState& gs, int64_t sprite) {
  return sprite >= 0 && sprite < static_cast<int64_t>(gs.Sprite.size());
}

int SortDrawOrder(GameState& gs) {
  int n = 0;
  for (int64_t k = 0; k < gs.DrawListCount && k < static_cast<int64_t>(gs.DrawList.size()); ++k) {
    const int64_t i = gs.DrawList[k];
    if (!ValidSprite(gs, i)) continue;
    const hk::Sprite& s = gs.Sprite[i];
    if (s.InUse != 1 || s.X + s.Width <= 0 || s.Y <= 0) continue;
    // Insertion sort, stable: a new entry goes after every entry of equal key. The list is
    // nearly sorted from frame to frame, so this stays cheap.
    int at = n;
    while (at > 0 && gs.Sprite[at - 1].OrderKey > s.Depth) {
      gs.Sprite[at].OrderIndex = gs.Sprite[at - 1].OrderIndex.get();
      gs.Sprite[at].OrderKey = gs.Sprite[at - 1].OrderKey.get();
      --at;
    }
    gs.Sprite[at].OrderIndex = i;
    gs.Sprite[at].OrderKey = s.Depth.get();
    ++n;
  }
  return n;
}

SpriteOffset DrawOffset(const GameState& gs, int64_t sprite) {
  if (sprite < 0 || sprite >= gs.CharacterCount) return {};
  const hk::Character& c = gs.Character[sprite];
  if (c.Sitting != 1) return {};
  return {c.SitOffsetX.get(), c.SitOffsetY.get()};
}

void MoveSprite(GameState& gs, int64_t sprite, int64_t x, int64_t y) {
  if (!ValidSprite(gs, sprite)) return;
  gs.Sprite[sprite].X = x;
  gs.Sprite[sprite].Y = y;
}

void HideSprite(GameState& gs, int64_t sprite, int64_t hideX) {
  if (!ValidSprite(gs, sprite)) return;
  if (gs.Sprite[sprite].X != hideX) gs.Sprite[sprite].X = hideX;
}

void ShowCell(GameState& gs, int64_t sprite, int64_t x, int64_t y, int64_t srcX, int64_t srcY, int64_t width,
              int64_t height) {
  if (!ValidSprite(gs, sprite)) return;
  hk::Sprite& s = gs.Sprite[sprite];
  s.X = x;
  s.Y = y;
  s.SrcX = srcX;
  s.SrcY = srcY;
  if (width > 0) s.Width = width;
  if (height > 0) s.Height = height;
}

}  // namespace hk
