// The one palette every picture of the game is drawn with (at most 64 colours).
// Pictures are snapped to it when saved, so a stray colour can never reach the game.
#pragma once

#include <QRgb>
#include <vector>

// X(name, 0xRRGGBB). Add colours at the end of a group; keep the total at 64 or fewer.
#define ART_PALETTE(X)                                                                       \
  /* neutrals */                                                                             \
  X(Black, 0x000000) X(Ink, 0x1c1824) X(Charcoal, 0x3a3846) X(Slate, 0x5c5a6a)               \
  X(Grey, 0x8a8896) X(Silver, 0xb8b6c2) X(Mist, 0xdcdae2) X(White, 0xffffff)                 \
  /* wood */                                                                                 \
  X(WoodDark, 0x5c3620) X(Wood, 0x8c5a32) X(WoodLight, 0xb8854c) X(WoodPale, 0xdcb47c)       \
  /* beige walls */                                                                          \
  X(WallShadow, 0xb09878) X(Wall, 0xd6c29e) X(WallLight, 0xefe2c6)                           \
  /* green carpet of the development rooms */                                                \
  X(CarpetDark, 0x2c5634) X(Carpet, 0x4a7a46) X(CarpetLight, 0x72a05e)                       \
  /* blue-grey rest room */                                                                  \
  X(RestDark, 0x46566c) X(Rest, 0x6c7e96) X(RestLight, 0x9eaec2)                             \
  /* skin */                                                                                 \
  X(SkinDark, 0x9c5e42) X(SkinShadow, 0xcc8a66) X(Skin, 0xecb890) X(SkinLight, 0xfad8b6)     \
  /* hair (grey hair uses Grey/Silver) */                                                    \
  X(HairBlack, 0x26222c) X(HairBrown, 0x5a3a26) X(HairChestnut, 0x8e5630)                    \
  X(HairBlond, 0xe2bc54) X(HairAuburn, 0xa8442c)                                             \
  /* clothes and saturated accents */                                                        \
  X(Navy, 0x26386c) X(Blue, 0x3a62b2) X(SkyBlue, 0x7aaae2) X(Red, 0xc83a3a)                  \
  X(Maroon, 0x7c2630) X(Pink, 0xf2a2b6) X(Orange, 0xee8a2e) X(Yellow, 0xf8d84e)              \
  X(Gold, 0xc8962a) X(Green, 0x3c9c4e) X(LeafGreen, 0x9cd47a) X(Purple, 0x6e48a0)            \
  X(Lavender, 0xb6a2dc) X(Teal, 0x2a8a8c) X(Cyan, 0x48cce0)                                  \
  /* dawn sky */                                                                             \
  X(Night, 0x1c2250) X(Indigo, 0x363c7c) X(Violet, 0x6a4e8e) X(Rose, 0xd27a92)               \
  X(Peach, 0xf2aa86) X(Glow, 0xfcd88e) X(Dawn, 0xfff2cc)

namespace art::pal {
#define ART_PAL_CONST(name, rgb) inline constexpr QRgb name = 0xff000000u | (rgb);
ART_PALETTE(ART_PAL_CONST)
#undef ART_PAL_CONST
}  // namespace art::pal

namespace art {
// Every palette colour, opaque, in table order.
const std::vector<QRgb>& Palette();
// The palette colour closest to c (alpha ignored).
QRgb NearestInPalette(QRgb c);
}  // namespace art
