// Console pictures consoles/hard<NN>.png, 96 x 64, NN = table index 00..14: the eleven
// consoles of the catalogue, then the company's own designs (home/handheld x
// cartridge/CD-ROM). Home consoles are isometric boxes with a pad; handhelds stand upright.
#include <algorithm>
#include <cmath>

#include "draw.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;

// DrawHandheld sizes its transparent layer with the same pair, so a blit at (0, 0) lines up with
// the backdrop.
constexpr int kW = 96, kH = 64;

enum class Media { Cartridge, Card, CD };

// Console fills this by position, so a new or moved field shifts the values in its table. Sizes
// are the unscaled catalogue ones; DrawHome enlarges them. A stripe of 0 means no band.
struct Home {
  IsoColours body;
  int a, b, h;
  Media media;
  QRgb cart;       // cartridge / card colour, or the disc lid
  QRgb stripe;     // band along the front
  QRgb pad;        // controller body
  QRgb buttons;    // controller buttons
  bool keyboard;   // a home computer with keys on top
  bool tower;      // stands on its side
};

// Also filled by position. `wide` picks one of two fixed layouts in DrawHandheld, so there are no
// sizes here.
struct Handheld {
  bool wide;
  QRgb body, bodyDark, screen, screenLight, buttons, cart;
  Media media;
};

QImage Backdrop() {
  QImage img = NewImage(kW, kH, White);
  DitherGradient(img, QRect(0, 0, kW, kH), {White, Mist, Silver});
  return img;
}

// Tests pixel centres against the ellipse inscribed in r and writes opaque pixels. Level 10 turns
// 10 of each 16 dither cells Grey and the rest Silver. Call it before drawing the object that
// stands on it.
void Shadow(QImage& img, const QRect& r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      double u = (x + 0.5 - r.center().x()) / (r.width() / 2.0), v = (y + 0.5 - r.center().y()) / (r.height() / 2.0);
      if (u * u + v * v <= 1) Px(img, x, y, DitherOn(x, y, 10) ? Grey : Silver);
    }
}

// `top` is the back corner of the pad's top face. The block reaches 10 px left, 22 px right and 19
// px down from there, so the (68, 44) used by DrawHome covers x 58 to 90 and ends at y 63, the
// last row.
void Pad(QImage& img, QPoint top, QRgb body, QRgb buttons, QPoint plug) {
  const IsoBlock p{top, 11, 5, 3};
  // Cable first, so the pad and console sit on it.
  QPoint end = IsoPoint(p, IsoFace::Top, 1, 2);
  // The cable sags through a midpoint 3 px below its lower end. For the first console the plug is
  // (60, 53) and the pad end (66, 47), so both segments meet at (63, 56).
  Line(img, plug, QPoint((plug.x() + end.x()) / 2, std::max(plug.y(), end.y()) + 3), Charcoal);
  Line(img, QPoint((plug.x() + end.x()) / 2, std::max(plug.y(), end.y()) + 3), end, Charcoal);
  // An Ink pad needs its own side colours, because the Silver and Grey used for other bodies would
  // be lighter than its top.
  IsoBox(img, p, {body, body == Ink ? Charcoal : Silver, body == Ink ? Black : Grey, Ink});
  // Two thin quads cross at (3.5, 2.5) on the top face to form the plus shape.
  IsoQuad(img, p, IsoFace::Top, 2, 5, 2.2, 2.8, Ink);  // d-pad
  IsoQuad(img, p, IsoFace::Top, 3.2, 3.8, 1, 4, Ink);
  IsoDisc(img, p, 8, 1.6, 0.8, buttons);
  IsoDisc(img, p, 9.3, 3.0, 0.8, buttons);
}

// Paints back to front: shadow, box, front details, keys, media, then the pad. Later steps
// overwrite earlier pixels, so the order decides what is hidden.
QImage DrawHome(const Home& in) {
  // Catalogue sizes are small; draw a third larger so the console fills the picture.
  Home c = in;
  // From here on use c, not `in`. A 20 x 9 x 6 entry becomes 26 x 12 x 7.
  c.a = int(std::lround(in.a * 1.3));
  c.b = int(std::lround(in.b * 1.3));
  c.h = int(std::lround(in.h * 1.2));
  QImage img = Backdrop();
  IsoBlock k{QPoint(0, 0), c.a, c.b, c.h};
  // Screen extent of the box: edges run 2 px across per 1 px down, so 26 x 12 x 7 gives 76 wide
  // and 45 high.
  int w = 2 * (c.a + c.b), hgt = c.a + c.b + c.h;
  // k.top is the back corner, 2 * b right of the leftmost one. The box is centred on x = 42, left
  // of the middle, to leave space for the pad. With the sizes above, k.top is (28, 12) and the box
  // spans x 4 to 80.
  k.top = QPoint(42 - w / 2 + 2 * c.b, std::max(12, 32 - hgt / 2));  // room above for a cartridge
  Shadow(img, QRect(k.top.x() - 2 * c.b - 2, k.top.y() + c.h + 4, w + 10, c.a + c.b + 4));
  IsoBox(img, k, c.body);
  // Band along the front faces and a power light.
  if (c.stripe) {
    // Both faces use the same t range, so the band meets without a step at the front corner. With
    // h = 7 it lies 4 to 5.5 px below the top edge, under the power light.
    IsoQuad(img, k, IsoFace::Left, 0, c.a, c.h - 3, c.h - 1.5, c.stripe);
    IsoQuad(img, k, IsoFace::Right, 0, c.b, c.h - 3, c.h - 1.5, c.stripe);
  }
  IsoQuad(img, k, IsoFace::Left, 3, 4.5, 2, 3.2, Red);
  if (c.keyboard) {
    // Rows are counted back from the front-left edge (t = b). With b = 12 they start at t = 9, 6.5
    // and 4, and the cartridge slot behind them ends at t = 4.
    for (int row = 0; row < 3; ++row)
      for (double s = 2; s < c.a - 2; s += 2.5)
        IsoQuad(img, k, IsoFace::Top, s, s + 1.6, c.b - 3 - row * 2.5, c.b - 1.7 - row * 2.5, row == 1 ? White : Mist);
  }
  switch (c.media) {
    case Media::CD: {
      // Taking the shorter side keeps the disc on the top face: a = b = 18 gives r = 6.48 and a
      // rim of 7.48 around a centre at (9.9, 9). The three discs must go from large to small, as
      // each covers the middle of the one before.
      double r = std::min(c.a, c.b) * 0.36;
      IsoDisc(img, k, c.a * 0.55, c.b * 0.5, r + 1, c.body.outline);
      IsoDisc(img, k, c.a * 0.55, c.b * 0.5, r, c.cart);
      IsoDisc(img, k, c.a * 0.55, c.b * 0.5, r * 0.35, c.body.outline);
      break;
    }
    case Media::Cartridge: {
      // The cartridge takes the middle 40 % of the long edge. With a keyboard it moves back to t =
      // 2 to clear the keys.
      double s0 = c.a * 0.3, s1 = c.a * 0.7, t = c.keyboard ? 2 : c.b * 0.35;
      // The dark slot is one unit larger than the cartridge at both ends and behind it, so a rim
      // stays visible once the cartridge is drawn.
      IsoQuad(img, k, IsoFace::Top, s0 - 1, s1 + 1, t - 1, t + 2, Ink);
      // Raising the block by its own height of 9 puts its bottom on the console's top face. int()
      // drops the fraction of the length: a = 26 gives 10.4, so 10.
      IsoBox(img, IsoBlock{IsoPoint(k, IsoFace::Top, s0, t) + QPoint(0, -9), int(s1 - s0), 2, 9},
             {c.cart, c.cart, c.body.outline == Ink ? Charcoal : c.body.right, Ink});
      // t + 2 is the cartridge's front face, since it is 2 thick; 8 px up is 1 px below its upper
      // edge.
      QPoint label = IsoPoint(k, IsoFace::Top, s0 + 1.5, t + 2) + QPoint(0, -8);
      // The slanted sides keep the 2:1 slope: for a length of 10 the label runs 14 px across and 7
      // down, and is 4 px high.
      Polygon(img, {label, label + QPoint(2 * int(s1 - s0) - 6, int(s1 - s0) - 3),
                    label + QPoint(2 * int(s1 - s0) - 6, int(s1 - s0) + 1), label + QPoint(0, 4)},
              White);
      break;
    }
    case Media::Card: {
      IsoQuad(img, k, IsoFace::Left, c.a * 0.35, c.a * 0.8, 1, 2.2, Ink);
      // The card is narrower than the slot and drawn over it. Its negative t lets it start
      // slightly above the edge of the face, which IsoPoint accepts.
      IsoQuad(img, k, IsoFace::Left, c.a * 0.4, c.a * 0.75, -0.5, 1.2, c.cart);
      break;
    }
  }
  // Drawn last so that the cable and pad lie in front of the console. The plug sits near the
  // bottom of the right face, 2 units from the front corner.
  Pad(img, QPoint(68, 44), c.pad, c.buttons, IsoPoint(k, IsoFace::Right, 2, c.h - 2));
  return img;
}

// The machine is built on a clear layer, so that shading and outline can find its silhouette by
// looking for kClear; on the dithered backdrop they could not.
QImage DrawHandheld(const Handheld& c) {
  QImage img = Backdrop();
  QRect body = c.wide ? QRect(14, 17, 68, 36) : QRect(30, 6, 36, 54);
  // The shadow ends 4 px below the body. For the upright body, whose bottom is 59, that is row 63,
  // the last one.
  Shadow(img, QRect(body.left() + 2, body.bottom() - 3, body.width(), 8));
  QImage layer = NewImage(kW, kH, kClear);
  // Media go in before the body, which then hides their lower part: of the 6 cartridge rows, 4
  // stay visible above the case.
  if (c.media == Media::Cartridge && !c.wide)
    Fill(layer, QRect(body.left() + 8, body.top() - 4, body.width() - 16, 6), c.cart);
  if (c.media == Media::Cartridge && c.wide) Fill(layer, QRect(body.left() + 20, body.top() - 4, 28, 6), c.cart);
  if (c.media == Media::CD && c.wide) Ellipse(layer, QRect(body.left() + 18, body.top() - 6, 32, 10), c.cart);
  // The shading loop below recognises the case by this exact colour and by clear pixels two steps
  // right or down. Bezel, screen and buttons must therefore come after it.
  RoundRect(layer, body, c.wide ? 10 : 5, c.body);
  // Shade the right and bottom edges, light the top-left.
  for (int y = body.top(); y <= body.bottom(); ++y)
    for (int x = body.left(); x <= body.right(); ++x)
      if (layer.pixel(x, y) == c.body && (layer.pixel(std::min(kW - 1, x + 2), y) == kClear ||
                                         layer.pixel(x, std::min(kH - 1, y + 2)) == kClear))
        layer.setPixel(x, y, c.bodyDark);
  QRect bezel = c.wide ? QRect(body.left() + 19, body.top() + 5, 30, 24) : QRect(body.left() + 4, body.top() + 5, 28, 24);
  RoundRect(layer, bezel, 2, c.wide ? Ink : Slate);
  // Leaves a frame of 4 px at the sides and 3 px above and below: a 30 x 24 bezel holds a 22 x 18
  // screen.
  QRect screen = bezel.adjusted(4, 3, -4, -3);
  Fill(layer, screen, c.screen);
  // A tiny game on the screen: ground, a hero, a coin.
  Fill(layer, QRect(screen.left(), screen.bottom() - 2, screen.width(), 3), c.screenLight);
  // The hero's last row is bottom - 3, directly on the ground, which starts at bottom - 2.
  Fill(layer, QRect(screen.left() + 4, screen.bottom() - 7, 3, 5), c.screenLight);
  Fill(layer, QRect(screen.left() + 14, screen.top() + 4, 2, 2), c.screenLight);
  Px(layer, bezel.left() + 2, bezel.top() + 2, Red);  // power light
  // D-pad and two buttons.
  QPoint pad = c.wide ? QPoint(body.left() + 9, body.center().y()) : QPoint(body.left() + 9, body.bottom() - 16);
  QPoint btn = c.wide ? QPoint(body.right() - 9, body.center().y()) : QPoint(body.right() - 9, body.bottom() - 17);
  Fill(layer, QRect(pad.x() - 4, pad.y() - 1, 9, 3), Ink);
  Fill(layer, QRect(pad.x() - 1, pad.y() - 4, 3, 9), Ink);
  // The right button sits 3 px higher than the left one, and their columns touch without
  // overlapping (btn.x - 6 to - 2, then btn.x - 1 to + 3).
  Ellipse(layer, QRect(btn.x() - 1, btn.y() - 4, 5, 5), c.buttons);
  Ellipse(layer, QRect(btn.x() - 6, btn.y() - 1, 5, 5), c.buttons);
  if (!c.wide) {  // speaker grille
    for (int i = 0; i < 4; ++i) Line(layer, QPoint(body.right() - 10 + i * 2, body.bottom() - 3),
                                     QPoint(body.right() - 7 + i * 2, body.bottom() - 6), c.bodyDark);
    if (c.media == Media::CD) Ring(layer, QRect(body.left() + 4, body.bottom() - 9, 8, 8), c.cart);
  }
  // Done after all details, so the protruding cartridge or disc is outlined together with the
  // case.
  Outline(layer, kClear, Ink);
  Blit(img, {0, 0}, layer);
  return img;
}

// Maps a table index to its picture. Generate passes 0 to 14; 14 falls to the default branch, so a
// new design needs its own case and a higher loop limit there.
QImage Console(int n) {
  // Own designs wear the company colours: teal and sunny yellow.
  switch (n) {
    case 0:  // 8-bit home computer with a cartridge slot
      return DrawHome({{Grey, Slate, Charcoal, Ink}, 20, 9, 6, Media::Cartridge, Red, Red, Charcoal, Red, true, false});
    case 1:
      return DrawHandheld({true, Mist, Silver, RestDark, RestLight, Charcoal, Slate, Media::Cartridge});
    case 2:
      return DrawHome({{White, Mist, Silver, Ink}, 16, 11, 7, Media::Cartridge, Yellow, Maroon, Maroon, Red, false, false});
    case 3:
      return DrawHome({{Mist, Silver, Grey, Ink}, 17, 13, 7, Media::Cartridge, Grey, Lavender, Silver, Purple, false, false});
    case 4:
      return DrawHandheld({false, Silver, Grey, Carpet, LeafGreen, Maroon, Slate, Media::Cartridge});
    case 5:
      return DrawHome({{White, Mist, Silver, Ink}, 11, 11, 6, Media::Card, Orange, Blue, White, Red, false, false});
    case 6:
      // The 0 after Grey is the stripe, so this console has no band.
      return DrawHome({{Mist, Silver, Grey, Ink}, 16, 14, 7, Media::CD, Grey, 0, Silver, Blue, false, false});
    case 7:
      return DrawHome({{Charcoal, Ink, Black, Black}, 20, 10, 8, Media::CD, Slate, Blue, Ink, Blue, false, true});
    case 8:
      return DrawHome({{Charcoal, Ink, Black, Black}, 16, 12, 6, Media::Cartridge, Ink, Red, Ink, Gold, false, false});
    case 9:
      return DrawHome({{White, Mist, Silver, Ink}, 14, 14, 7, Media::CD, Mist, Orange, White, Orange, false, false});
    case 10:
      return DrawHandheld({true, Charcoal, Ink, Navy, SkyBlue, Blue, Slate, Media::Cartridge});
    case 11:
      return DrawHome({{Teal, CarpetDark, Ink, Ink}, 17, 12, 7, Media::Cartridge, Yellow, Yellow, Teal, Yellow, false, false});
    case 12:
      return DrawHome({{Teal, CarpetDark, Ink, Ink}, 16, 15, 7, Media::CD, Yellow, Yellow, Teal, Yellow, false, false});
    case 13:
      return DrawHandheld({false, Teal, CarpetDark, Navy, Cyan, Yellow, Yellow, Media::Cartridge});
    default:
      return DrawHandheld({true, Yellow, Gold, Ink, Cyan, Teal, Teal, Media::CD});
  }
}

void Generate(const Output& out) {
  // The index is padded to two digits, so 4 becomes hard04.png. SavePng makes the folder and ends
  // the program if a write fails.
  for (int n = 0; n < 15; ++n)
    SavePng(Console(n), out.resourceDir + QStringLiteral("/consoles/hard%1.png").arg(n, 2, 10, QChar('0')));
}

}  // namespace
ASSET_FAMILY(consoles, Generate);
}  // namespace art
