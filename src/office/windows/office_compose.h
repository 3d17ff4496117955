// Composing the office picture: the background and the sprites in depth order, for the whole
// view or only where this frame's sprites differ from the last frame's, and presenting it at 1x
// or doubled with nearest-neighbour scaling.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <vector>

#include "state/game_state.h"

class QPainter;

namespace hk {

// The office pictures, loaded once: the opaque background and the sheet with its transparency.
struct OfficeArt {
  QImage background;  // 466 x 290, RGB32
  QImage sheet;       // 1600 x 530, premultiplied ARGB
  static const OfficeArt& Get();
};

inline constexpr int kOfficeViewW = 466, kOfficeViewH = 280;

// A sprite as a frame draws it: its place in view pixels (office pixels from the scroll
// position) and the top-left corner of its cell in the sheet.
struct DrawnSprite {
  int64_t sprite = -1;
  QRect to;
  QPoint from;
  bool operator==(const DrawnSprite&) const = default;
};
using OfficeDrawList = std::vector<DrawnSprite>;

// The sprites of this frame that fall into the w x h view, in depth order (plus the sitting
// offset of a seated person).
OfficeDrawList ListOfficeSprites(GameState& gs, int scrollX, int scrollY, int w, int h);
// Where the pictures of two lists can differ: the old and the new place of every sprite that
// moved, changed its cell, came or went, and of the sprites whose order among the others changed.
QRegion ChangedArea(const OfficeDrawList& before, const OfficeDrawList& now);
// Composes the part `area` of the back buffer (view pixels): the background, then the sprites.
void ComposeOfficeArea(const OfficeArt& art, const OfficeDrawList& list, QImage& back, int scrollX, int scrollY,
                       const QRegion& area);
// Composes the whole w x h view into the back buffer (RGB32, grown when smaller).
void ComposeOffice(GameState& gs, const OfficeArt& art, QImage& back, int scrollX, int scrollY, int w, int h);
// Shows the part `area` (painter pixels) of the composed office at the scale (1 or 2); the
// caller clips to `area`.
void PresentOfficeArea(QPainter& p, const QImage& back, const QRect& area, int scale);
// Shows the composed w x h office at 1x, or doubled.
void PresentOffice(QPainter& p, const QImage& back, int w, int h, bool doubled);

}  // namespace hk
