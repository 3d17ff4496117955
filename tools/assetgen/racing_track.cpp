// Race track backgrounds: Graphic/Beibazyo.bmp (the start: the gate and eight lanes),
// Graphic/Beibazyo2.bmp (the back straight in three bands, far hills, the infield and the track,
// each wrapping without a seam) and Graphic/Beibazyo3.bmp (the home straight under the stands,
// long enough for the camera's run, with the finish line).
#include <cmath>

#include "draw.h"
#include "minigames/race_sheet.h"
#include "racing.h"
#include "registry.h"

namespace art {

void DrawDigit(QImage& img, QPoint p, int digit, QRgb c) {
  static const char* const kGlyphs[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                          "101101111001001", "111100111001111", "111100111101111", "111001010010010",
                                          "111101111101111", "111101111001111"};
  const char* g = kGlyphs[((digit % 10) + 10) % 10];
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 3; ++x)
      if (g[y * 3 + x] == '1') Px(img, p.x() + x, p.y() + y, c);
}

namespace {

using namespace pal;
namespace ra = hk::race_art;
constexpr double kPi = 3.14159265358979323846;

// Mown turf: broad stripes of two greens, `period` pixels, offset by `phase`.
void Turf(QImage& img, const QRect& r, int period) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const bool light = ((x + (y - r.top()) / 2) % period) < period / 2;
      QRgb c = light ? CarpetLight : Carpet;
      if (!light && DitherOn(x, y, 3)) c = CarpetLight;
      img.setPixel(x, y, c);
    }
}

// A white rail with posts every `step` pixels; the shadow line underneath.
void Rail(QImage& img, int y, int x0, int x1, int step) {
  HLine(img, x0, x1, y, White);
  HLine(img, x0, x1, y + 1, Mist);
  HLine(img, x0, x1, y + 2, CarpetDark);
  for (int x = x0 + (step - x0 % step) % step; x <= x1; x += step) {
    VLine(img, x, y, y + 5, White);
    Px(img, x + 1, y + 3, Silver);
    Px(img, x + 1, y + 4, Silver);
    Px(img, x, y + 6, CarpetDark);
  }
}

void Sky(QImage& img, const QRect& r) { DitherGradient(img, r, {SkyBlue, SkyBlue, Mist, Dawn}); }

// Rolling hills from a sum of sines whose periods divide the picture's width, so they wrap.
void Hills(QImage& img, int base, int height, int w, QRgb c, QRgb shade, int seed) {
  for (int x = 0; x < img.width(); ++x) {
    const double t = 2 * kPi * x / w;
    const double h = height * (0.55 + 0.3 * std::sin(t * 2 + seed) + 0.15 * std::sin(t * 5 + 2 * seed));
    const int top = base - int(h);
    VLine(img, x, top, base, c);
    if (std::sin(t * 5 + 2 * seed) > 0.4) Px(img, x, top + 2, shade);
  }
}

// Round trees along a row; positions repeat every `w` pixels.
void Trees(QImage& img, int baseY, int w, int count, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < count; ++i) {
    const int x = i * w / count + rng.Below(w / count / 2), r = 5 + rng.Below(3);
    for (int shift : {-w, 0, w}) {
      Fill(img, QRect(x + shift, baseY - 4, 2, 5), WoodDark);
      Ellipse(img, QRect(x + shift - r + 1, baseY - 2 * r - 2, 2 * r, 2 * r), Green);
      Ellipse(img, QRect(x + shift - r + 2, baseY - 2 * r - 1, r, r), LeafGreen);
      Ring(img, QRect(x + shift - r + 1, baseY - 2 * r - 2, 2 * r, 2 * r), CarpetDark);
    }
  }
}

// A crowd: people as two-pixel dots in many colours, row after row.
void Crowd(QImage& img, const QRect& r, uint32_t seed) {
  static const QRgb kShirts[] = {Red, Blue, White, Yellow, Navy, Orange, Mist, Green, Pink, Charcoal};
  Rng rng(seed);
  Fill(img, r, Slate);
  for (int y = r.top(); y + 3 <= r.bottom(); y += 4)
    for (int x = r.left() + (y / 4) % 2; x + 1 <= r.right(); x += 3) {
      if (rng.Below(9) == 0) continue;
      Px(img, x, y, rng.Below(3) == 0 ? HairBrown : HairBlack);
      Px(img, x, y + 1, Skin);
      Fill(img, QRect(x, y + 2, 2, 2), kShirts[rng.Below(10)]);
    }
}

QImage StartView() {
  QImage img = NewImage(ra::kViewW, ra::kViewH, Carpet);
  Sky(img, QRect(0, 0, ra::kViewW, 24));
  Hills(img, 23, 10, ra::kViewW, CarpetDark, Green, 1);
  Trees(img, 27, ra::kViewW, 14, 0x7354u);
  Turf(img, QRect(0, 28, ra::kViewW, 124), 32);
  Rail(img, 28, 0, ra::kViewW - 1, 16);
  Rail(img, 150, 0, ra::kViewW - 1, 16);
  Fill(img, QRect(0, 157, ra::kViewW, 3), LeafGreen);
  // The starting gate: a frame over eight stalls, numbered in the post colours.
  const int gx = 34, gw = 40;
  Fill(img, QRect(gx - 2, 31, gw + 6, 4), Silver);
  HLine(img, gx - 2, gx + gw + 3, 31, White);
  for (int p = 0; p <= 8; ++p) {
    const int y = 35 + 12 * p;
    HLine(img, gx, gx + gw, y, Grey);
    HLine(img, gx, gx + gw, y + 1, Slate);
  }
  VLine(img, gx, 31, 133, Silver);
  VLine(img, gx + gw, 31, 133, White);
  VLine(img, gx + gw + 1, 31, 133, Grey);
  for (int p = 0; p < 8; ++p) {
    const QRect plate(gx + gw + 3, 38 + 12 * p, 7, 9);
    Fill(img, plate, kPostColour[p]);
    Ring(img, plate, Ink);
    DrawDigit(img, plate.topLeft() + QPoint(2, 2), p + 1, p == 0 || p == 7 ? Ink : White);
  }
  // The distance board beside the gate.
  TextPlate(img, QRect(110, 4, 58, 18), "3200m", PixelFont(12), White, Ink, Ink);
  VLine(img, 139, 22, 30, Silver);
  return img;
}

// The back straight; every band is periodic over the picture's width.
QImage BackStraight() {
  const int w = ra::kViewW;
  QImage img = NewImage(w, ra::kViewH, Carpet);
  const int b1 = ra::kBandTop[1], b2 = ra::kBandTop[2];
  Sky(img, QRect(0, 0, w, b1));
  Hills(img, b1 - 1, 22, w, Lavender, Silver, 3);
  Hills(img, b1 - 1, 12, w, Rest, RestDark, 5);
  // Infield: grass and a row of trees.
  Fill(img, QRect(0, b1, w, b2 - b1), LeafGreen);
  Dither(img, QRect(0, b1, w, b2 - b1), LeafGreen, CarpetLight, 5);
  Trees(img, b1 + 20, w, 12, 0x62u);  // the tallest tree stays inside its band
  // The track: turf in stripes of a width dividing the picture, a furlong pole, the near rail.
  Turf(img, QRect(0, b2, w, ra::kViewH - b2), 40);
  Rail(img, b2, 0, w - 1, 24);
  for (int y = b2 - 18; y < b2 + 4; ++y) Px(img, 300, y, (y / 3) % 2 ? Red : White), Px(img, 301, y, (y / 3) % 2 ? Red : White);
  Rail(img, ra::kViewH - 8, 0, w - 1, 24);
  return img;
}

QImage HomeStraight() {
  const int w = ra::kHomeStraightW;
  QImage img = NewImage(w, ra::kViewH, Carpet);
  // The stands: roof, crowd, pillars, and the big screen near the finish.
  Fill(img, QRect(0, 0, w, 6), Charcoal);
  HLine(img, 0, w - 1, 6, Grey);
  Crowd(img, QRect(0, 7, w, 40), 0x5354u);
  for (int x = 40; x < w; x += 96) Fill(img, QRect(x, 7, 3, 40), Silver);
  Fill(img, QRect(0, 47, w, 9), Wall);
  HLine(img, 0, w - 1, 47, WallLight);
  for (int x = 0; x < w; x += 8) Px(img, x, 51, WallShadow);
  Turf(img, QRect(0, 56, w, 96), 48);
  Rail(img, 56, 0, w - 1, 16);
  Rail(img, 150, 0, w - 1, 16);
  Fill(img, QRect(0, 157, w, 3), LeafGreen);
  // Furlong poles every 200 pixels before the finish, and the finish line itself.
  for (int x = ra::kHomeFinishX + 200; x < w; x += 200)
    for (int y = 40; y < 58; ++y) Fill(img, QRect(x, y, 2, 1), (y / 3) % 2 ? Red : White);
  for (int y = 58; y < 150; ++y) Px(img, ra::kHomeFinishX + 7, y, DitherOn(0, y, 12) ? White : Mist);
  TextPlate(img, QRect(ra::kHomeFinishX - 24, 20, 56, 18), "ゴール", PixelFont(12), Yellow, Ink, Ink);
  return img;
}

void Generate(const Output& out) {
  const QImage views[3] = {StartView(), BackStraight(), HomeStraight()};
  const char* const names[3] = {"Beibazyo", "Beibazyo2", "Beibazyo3"};
  for (int i = 0; i < 3; ++i) {
    SaveBmp(views[i], out.diskDir + "/Graphic/" + names[i] + ".bmp");
    SavePng(Scaled(views[i], 2), out.diskDir + "/../art-preview/keiba_" + names[i] + ".png");  // to look at
  }
}

}  // namespace
ASSET_FAMILY(racing_track, Generate);
}  // namespace art
