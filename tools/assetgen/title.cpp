// Graphic/Title.bmp (560 x 400): the title over a small game company's office at dawn,
// with spring blossom in the wind. Graphic/Kabe.bmp (64 x 64): the calm wall texture
// tiled behind the child windows in a game.
#include <cmath>

#include "draw.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;

constexpr int kW = 560, kH = 400;
constexpr int kHorizon = 292;

void Sky(QImage& img) {
  DitherGradient(img, QRect(0, 0, kW, kHorizon), {Night, Night, Indigo, Violet, Rose, Peach, Glow});
  // The last stars, thinning towards the dawn.
  Rng rng(0x5354u);
  for (int i = 0; i < 70; ++i) {
    int x = rng.Below(kW), y = rng.Below(130);
    if (rng.Below(130) < y) continue;
    Px(img, x, y, i % 5 == 0 ? White : Mist);
    if (i % 11 == 0) {  // a twinkle
      Px(img, x - 1, y, Silver);
      Px(img, x + 1, y, Silver);
      Px(img, x, y - 1, Silver);
      Px(img, x, y + 1, Silver);
    }
  }
}

void Sun(QImage& img) {
  const int cx = 478, cy = kHorizon - 84;
  for (int y = cy - 90; y < kHorizon; ++y)
    for (int x = cx - 120; x <= cx + 120; ++x) {
      double d = std::hypot(x + 0.5 - cx, (y + 0.5 - cy) * 1.15);
      if (d < 30) Px(img, x, y, Dawn);
      else if (d < 34) Px(img, x, y, DitherOn(x, y, 8) ? Dawn : Glow);
      else if (d < 60 && DitherOn(x, y, int(16 * (60 - d) / 26))) Px(img, x, y, Glow);
    }
}

// Distant town: flat blocks with a few early lights, in two layers of haze.
void Skyline(QImage& img) {
  Rng rng(0x746f776eu);
  for (int layer = 0; layer < 2; ++layer) {
    QRgb body = layer == 0 ? Violet : Indigo;
    int x = -rng.Below(20);
    while (x < kW) {
      int w = 14 + rng.Below(26), h = (layer == 0 ? 40 : 18) + rng.Below(layer == 0 ? 50 : 34);
      Fill(img, QRect(x, kHorizon - h, w, h), body);
      if (rng.Below(3) == 0) Fill(img, QRect(x + w / 2 - 1, kHorizon - h - 6, 1, 6), body);  // antenna
      for (int wy = kHorizon - h + 4; wy < kHorizon - 4; wy += 6)
        for (int wx = x + 3; wx < x + w - 3; wx += 5)
          if (rng.Below(layer == 0 ? 9 : 6) == 0) Fill(img, QRect(wx, wy, 2, 2), layer == 0 ? Rose : Peach);
      x += w + rng.Below(4);
    }
  }
}

void Ground(QImage& img) {
  DitherGradient(img, QRect(0, kHorizon, kW, kH - kHorizon), {CarpetDark, Carpet, CarpetDark});
  // A road crossing the front, lit pink by the sky.
  Fill(img, QRect(0, kHorizon, kW, 6), Slate);
  HLine(img, 0, kW - 1, kHorizon, Grey);
  for (int x = 4; x < kW; x += 24) HLine(img, x, x + 11, kHorizon + 3, Rose);
}

// --- the company building -----------------------------------------------------------

using Block = IsoBlock;

QPoint LeftFace(const Block& k, double s, double z) { return IsoPoint(k, IsoFace::Left, s, z); }
QPoint RightFace(const Block& k, double s, double z) { return IsoPoint(k, IsoFace::Right, s, z); }

template <typename F>
void Quad(QImage& img, F face, const Block& k, double s0, double s1, double z0, double z1, QRgb c) {
  Polygon(img, {face(k, s0, z0), face(k, s1, z0), face(k, s1, z1), face(k, s0, z1)}, c);
}

void Windows(QImage& img, const Block& k, bool leftFace, int floors, int perFloor, uint32_t seed) {
  Rng rng(seed);
  double span = leftFace ? k.a : k.b;
  double cell = span / perFloor, floorH = double(k.h - 12) / floors;
  for (int f = 0; f < floors; ++f)
    for (int i = 0; i < perFloor; ++i) {
      double s0 = i * cell + cell * 0.2, s1 = (i + 1) * cell - cell * 0.2;
      double z0 = 8 + f * floorH + floorH * 0.22, z1 = 8 + (f + 1) * floorH - floorH * 0.2;
      bool lit = rng.Below(10) < 6;
      QRgb frame = leftFace ? WallShadow : WoodDark;
      QRgb glass = lit ? (leftFace ? Glow : Orange) : (leftFace ? RestDark : Navy);
      auto draw = [&](auto face) {
        Quad(img, face, k, s0 - 0.5, s1 + 0.5, z0 - 1, z1 + 1, frame);
        Quad(img, face, k, s0, s1, z0, z1, glass);
        if (lit) Quad(img, face, k, s0, s0 + (s1 - s0) * 0.3, z0, z1, leftFace ? Dawn : Yellow);
        else Quad(img, face, k, s0, s0 + 1.5, z0, z0 + (z1 - z0) * 0.5, leftFace ? RestLight : Blue);
      };
      if (leftFace) draw(LeftFace); else draw(RightFace);
    }
}

// Text sheared onto the left face: every column drops half a pixel per pixel across.
void FaceSign(QImage& img, const Block& k, double s0, double z0, const QString& text, int size, QRgb ink) {
  QImage m = TextMask(text, PixelFont(size, true));
  QPoint o = LeftFace(k, s0, z0);
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x)
      if (m.pixel(x, y) != kClear) Px(img, o.x() + x, o.y() + y + x / 2, ink);
}

void Building(QImage& img) {
  const Block k{{300, 118}, 60, 62, 150};
  IsoBox(img, k.top, k.a, k.b, k.h, {WallLight, Wall, WallShadow, Ink});
  // Roof: a parapet rim and the machinery on top.
  IsoBox(img, k.top + QPoint(0, 3), k.a - 3, k.b - 3, 0, {Silver, Silver, Silver, 0});
  IsoBox(img, QPoint(k.top.x() + 20, k.top.y() + 16), 14, 10, 12, {Mist, Silver, Grey, Ink});  // air units
  IsoBox(img, QPoint(k.top.x() - 30, k.top.y() + 22), 10, 10, 20, {Silver, Grey, Slate, Ink});  // water tank
  // A band of colour between the floors and the company's sign over the door.
  Quad(img, LeftFace, k, 0, k.a, 0, 5, Teal);
  Quad(img, RightFace, k, 0, k.b, 0, 5, CarpetDark);
  Windows(img, k, true, 3, 5, 0x4c656674u);
  Windows(img, k, false, 3, 5, 0x72696768u);
  // Entrance: glass doors with the light on inside, an awning above.
  Quad(img, LeftFace, k, 21, 39, k.h - 30, k.h, Ink);
  Quad(img, LeftFace, k, 22, 38, k.h - 29, k.h, Glow);
  Quad(img, LeftFace, k, 29.5, 30.5, k.h - 29, k.h, WallShadow);
  Quad(img, LeftFace, k, 17, 43, k.h - 38, k.h - 33, Red);
  Quad(img, LeftFace, k, 17, 43, k.h - 33, k.h - 32, Maroon);
  // Roof sign: a board standing on the front edge with the company name.
  Block board{QPoint(k.top.x() - 2 * k.b + 2 * 6, k.top.y() + k.b - 6 - 26), 48, 1, 24};
  IsoBox(img, board.top, board.a, board.b, board.h, {Mist, White, Silver, Ink});
  Quad(img, LeftFace, board, 2, board.a - 2, 2, board.h - 2, Red);
  FaceSign(img, board, 6, 4, QStringLiteral("ハルカゼ"), 16, White);
  for (int x : {8, 40}) {  // legs of the board
    QPoint p = LeftFace(board, x, board.h);
    VLine(img, p.x(), p.y(), p.y() + 5, Charcoal);
  }
}

// --- blossom ----------------------------------------------------------------------------

void Tree(QImage& img, int x, int ground, int size, uint32_t seed) {
  // Trunk and two branches, then a crown of overlapping blossom clouds.
  Fill(img, QRect(x - 2, ground - size, 5, size), WoodDark);
  Fill(img, QRect(x - 1, ground - size, 2, size), Wood);
  Line(img, QPoint(x, ground - size), QPoint(x - size / 3, ground - size - size / 3), WoodDark);
  Line(img, QPoint(x, ground - size + 4), QPoint(x + size / 3, ground - size - size / 4), WoodDark);
  Rng rng(seed);
  QImage crown = NewImage(img.width(), img.height(), kClear);
  for (int i = 0; i < 14; ++i) {
    int cx = x + rng.Below(size * 3 / 2) - size * 3 / 4, cy = ground - size - rng.Below(size * 3 / 4) - size / 8;
    int r = size / 4 + rng.Below(size / 5 + 1);
    Ellipse(crown, QRect(cx - r, cy - r * 3 / 4, 2 * r, r * 3 / 2), Pink);
  }
  // Shade the lower right of every cloud, lighten the upper left, then scatter petals.
  QImage shaded = crown.copy();
  for (int y = 1; y < crown.height() - 3; ++y)
    for (int xx = 1; xx < crown.width() - 3; ++xx) {
      if (crown.pixel(xx, y) == kClear) continue;
      bool edgeUL = crown.pixel(xx - 1, y - 1) == kClear;
      bool edgeDR = crown.pixel(xx + 3, y + 3) == kClear;
      if (edgeUL) shaded.setPixel(xx, y, White);
      else if (edgeDR) shaded.setPixel(xx, y, DitherOn(xx, y, 10) ? Rose : Pink);
      else if (rng.Below(70) == 0) shaded.setPixel(xx, y, White);
    }
  Outline(shaded, kClear, Maroon, true);
  Blit(img, {0, 0}, shaded);
}

void Petals(QImage& img) {
  Rng rng(0x7065746cu);
  for (int i = 0; i < 90; ++i) {
    int x = rng.Below(kW), y = 90 + rng.Below(kH - 90);
    QRgb c = i % 3 ? Pink : White;
    Px(img, x, y, c);
    Px(img, x + 1, y + (i % 2), c);
    if (i % 4 == 0) Px(img, x + 2, y + 1, Rose);
  }
}

// --- title lettering ---------------------------------------------------------------------

void Lettering(QImage& img) {
  // Drawn at half size and doubled, for chunky pixel letters.
  const QString main = QStringLiteral("ハルカゼ創業記");
  const QString ex = QStringLiteral("EX");
  QImage m1 = TextMask(main, PixelFont(28, true));
  QImage m2 = TextMask(ex, PixelFont(28, true));
  const int gap = 3, w = m1.width() + gap + m2.width(), h = std::max(m1.height(), m2.height());
  QImage small = NewImage(w + 4, h + 4, kClear);
  auto stamp = [&](const QImage& m, int ox, int oy, auto colourAt) {
    for (int y = 0; y < m.height(); ++y)
      for (int x = 0; x < m.width(); ++x)
        if (m.pixel(x, y) != kClear) Px(small, ox + x, oy + y, colourAt(ox + x, oy + y));
  };
  // Shadow, outline, then the face: warm dawn colours from top to bottom; EX in red.
  auto solid = [](QRgb c) { return [c](int, int) { return c; }; };
  for (int oy = -1; oy <= 2; ++oy)
    for (int ox = -1; ox <= 2; ++ox) {
      stamp(m1, 2 + ox, 2 + oy, solid(oy == 2 || ox == 2 ? Maroon : Ink));
      stamp(m2, 2 + m1.width() + gap + ox, 2 + oy, solid(oy == 2 || ox == 2 ? Maroon : Ink));
    }
  auto warm = [h](int x, int y) {
    double t = double(y - 2) / h;
    if (t < 0.42) return DitherOn(x, y, int(t / 0.42 * 16)) ? Yellow : Dawn;
    return DitherOn(x, y, int(std::min(1.0, (t - 0.42) / 0.5) * 16)) ? Orange : Yellow;
  };
  auto red = [h](int x, int y) { return double(y - 2) / h < 0.5 ? Pink : Red; };
  stamp(m1, 2, 2, warm);
  stamp(m2, 2 + m1.width() + gap, 2, red);
  QImage big = Scaled(small, 2);
  Blit(img, QPoint((kW - big.width()) / 2, 26), big);
  // A thin rule and the tagline under the title.
  const int ruleY = 26 + big.height() + 6;
  QFont tag = PixelFont(12);
  QSize ts = DrawTextCentred(img, QRect(0, ruleY, kW, 16), QStringLiteral("〜 小さなゲーム会社の物語 〜"), tag, Dawn, Indigo);
  HLine(img, kW / 2 - ts.width() / 2 - 60, kW / 2 - ts.width() / 2 - 10, ruleY + 8, Glow);
  HLine(img, kW / 2 + ts.width() / 2 + 10, kW / 2 + ts.width() / 2 + 60, ruleY + 8, Glow);
}

QImage Title() {
  QImage img = NewImage(kW, kH, Night);
  Sky(img);
  Sun(img);
  Skyline(img);
  Ground(img);
  // The path from the front door down to the road.
  {
    QPoint a(300 + 2 * 20 - 2 * 62, 118 + 20 + 62 + 150), b(300 + 2 * 40 - 2 * 62, 118 + 40 + 62 + 150);
    QPoint far(-2 * 60, 60);
    Polygon(img, {a, b, b + far, a + far}, Grey);
    Polygon(img, {a + QPoint(2, 0), b + QPoint(-2, 0), b + far + QPoint(-2, 0), a + far + QPoint(2, 0)}, Silver);
  }
  // A paved plot round the building.
  IsoTile(img, QPoint(300, 244), 86, 88, Silver, Grey);
  IsoTile(img, QPoint(300, 250), 80, 82, Mist, 0);
  Tree(img, 108, 360, 52, 0x74726565u);
  Building(img);
  Tree(img, 470, 376, 44, 0x73616b75u);
  Tree(img, 60, 392, 36, 0x68616e61u);
  Petals(img);
  Lettering(img);
  return img;
}

// --- wall --------------------------------------------------------------------------------

QImage Kabe() {
  // Beige wallpaper with an embossed diamond lattice on the office grid (2:1); the
  // lattice period divides 64, so the tile repeats without a seam.
  QImage img = NewImage(64, 64, Wall);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      int d1 = ((x + 2 * y) % 64 + 64) % 64, d2 = ((x - 2 * y) % 64 + 64) % 64;
      if (d1 < 2 || d2 < 2) img.setPixel(x, y, WallShadow);
      else if (d1 < 3 || d2 < 3) img.setPixel(x, y, WallLight);
      else if (x % 64 == 32 && y % 32 == 16) img.setPixel(x, y, WallLight);  // a stud in each diamond
    }
  return img;
}

void Generate(const Output& out) {
  SaveBmp(Title(), out.diskDir + "/Graphic/Title.bmp");
  SaveBmp(Kabe(), out.diskDir + "/Graphic/Kabe.bmp");
}

}  // namespace
ASSET_FAMILY(title, Generate);
}  // namespace art
