// The office background (466 x 290): floors, the two back walls with windows, the
// entrance and the calendar board, the workstation counter, the reception counter,
// the rest-room sofas and the vacant tenant floors. Everything that persons must be
// able to walk behind is a sprite instead (see office_layout.cpp).
#include <cmath>

#include "office.h"

namespace art::office {
namespace {

using namespace pal;

constexpr double kLeftWall = 118, kBackWall = -84, kWallH = 76;

// Floor zones in u, v.
struct Zone {
  double u0, u1, v0, v1;
  bool In(double u, double v) const { return u >= u0 && u < u1 && v >= v0 && v < v1; }
};
constexpr Zone kRoom1{200, 302, 22, 106}, kRoom2{302, 398, 22, 106};
constexpr Zone kRest{292, 398, -76, 8};
constexpr Zone kWork{124, 286, -34, 14};
constexpr Zone kDevFloor{118, 250, -84, -34};
constexpr Zone kVacant[3] = {{190, 272, 124, 208}, {272, 354, 124, 208}, {398, 482, -2, 80}};

QRgb FloorAt(double u, double v, int x, int y) {
  for (const Zone& z : kVacant)
    if (z.In(u, v)) {
      bool rim = u < z.u0 + 1.5 || u >= z.u1 - 1.5 || v < z.v0 + 1.5 || v >= z.v1 - 1.5;
      if (rim) return Slate;
      bool line = std::fmod(u - z.u0, 21) < 1 || std::fmod(v - z.v0, 21) < 1;
      return line ? Grey : (DitherOn(x, y, 3) ? Grey : Silver);
    }
  if (kRoom1.In(u, v) || kRoom2.In(u, v)) {
    bool edge = u < kRoom1.u0 + 1.5 || v < kRoom1.v0 + 1.5 || v >= kRoom1.v1 - 1.5 || (u >= 300.5 && u < 303.5);
    if (edge) return CarpetDark;
    return DitherOn(x, y, 2) ? CarpetLight : (DitherOn(x + 2, y + 1, 1) ? CarpetDark : Carpet);
  }
  if (kRest.In(u, v)) {
    bool edge = u < kRest.u0 + 1.5 || v >= kRest.v1 - 1.5;
    if (edge) return RestDark;
    return (int(std::floor(u / 8)) + int(std::floor(v / 8))) % 2 ? RestLight : Rest;
  }
  if (kWork.In(u, v) || kDevFloor.In(u, v)) {  // parquet
    int plank = int(std::floor(v / 5));
    double along = u + (plank % 3) * 9;
    if (std::fmod(v, 5) < 0.8) return WoodLight;
    if (std::fmod(along, 27) < 1) return WoodLight;
    return WoodPale;
  }
  // corridor tiles
  if (std::fmod(u, 16) < 1 || std::fmod(v, 16) < 1) return Silver;
  return ((int(std::floor(u / 16)) + int(std::floor(v / 16))) % 2) ? Mist : White;
}

// Back walls: v = kBackWall (facing the viewer's left, lit) and u = kLeftWall (shaded).
bool WallAt(int x, int y, QRgb& out) {
  double px = x + 0.5, py = y + 0.5;
  double ub = px + kBackWall, zb = (ub + kBackWall) / 2 - py;  // back wall point
  double vl = kLeftWall - px, zl = (kLeftWall + vl) / 2 - py;   // left wall point
  bool back = ub >= kLeftWall && zb >= 0 && zb < kWallH;
  bool left = vl >= kBackWall && zl >= 0 && zl < kWallH;
  if (!back && !left) return false;
  bool useBack = back && (!left || ub + kBackWall >= kLeftWall + vl);
  double z = useBack ? zb : zl, along = useBack ? ub : vl;
  QRgb face = useBack ? WallLight : Wall, shade = useBack ? Wall : WallShadow;
  if (z < 3) out = WoodDark;
  else if (z >= kWallH - 2) out = useBack ? White : WallLight;
  else if (z >= kWallH - 4) out = shade;
  else out = (int(along) % 24 == 0) ? shade : face;
  // windows on the back wall
  if (useBack && z >= 30 && z < 64) {
    for (double w0 : {140.0, 184.0, 362.0, 406.0})
      if (along >= w0 && along < w0 + 36) {
        bool frame = along < w0 + 2 || along >= w0 + 34 || z < 32 || z >= 62 || std::fabs(along - (w0 + 18)) < 1;
        out = frame ? Silver : (z > 52 ? SkyBlue : (z > 42 ? Cyan : (DitherOn(x, y, 8) ? SkyBlue : White)));
        if (!frame && z < 34) out = Mist;
      }
  }
  // entrance door in the left wall
  if (!useBack && along >= 8 && along < 30 && z < 36) {
    bool frame = along < 10 || along >= 28 || z >= 34;
    out = frame ? WoodDark : (z < 32 && along >= 11 && along < 27 ? (z > 20 && along < 19 ? Slate : Charcoal) : Ink);
    if (!frame && along >= 19 && along < 20) out = Ink;
  }
  return true;
}

void Floors(QImage& img) {
  for (int y = 0; y < kOfficeH; ++y)
    for (int x = 0; x < kOfficeW; ++x) {
      double u = U(x + 0.5, y + 0.5), v = V(x + 0.5, y + 0.5);
      QRgb c = Charcoal;  // the dark beyond the walls
      if (u >= kLeftWall && v >= kBackWall) c = FloorAt(u, v, x, y);
      if (WallAt(x, y, c)) {
      }
      img.setPixel(x, y, c);
    }
}

// A box standing on something z0 high.
void Raised(QImage& img, double u0, double u1, double v0, double v1, double z0, double h, const BoxColours& c) {
  UVBox(img, u0 - z0, u1 - z0, v0 - z0, v1 - z0, h, c);
}

// Text straight onto the picture.
void Text(QImage& img, QPoint p, const QString& s, QRgb c, int size = 10) {
  QImage m = TextMask(s, PixelFont(size));
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x)
      if (qAlpha(m.pixel(x, y)) >= 128) Px(img, p.x() + x, p.y() + y, c);
}

void CalendarBoard(QImage& img) {
  // hangs on the back wall behind the month plate (345, 23) and week plate (390, 23)
  R(img, 340, 18, 96, 31, Ink);
  R(img, 341, 19, 94, 29, CarpetDark);
  R(img, 341, 19, 94, 1, Green);
  Text(img, {374, 27}, "月", White, 12);
  Text(img, {419, 27}, "週", White, 12);
  R(img, 380, 49, 16, 1, Charcoal);  // shadow under the board
}

void Counters(QImage& img) {
  const BoxColours wood{WoodLight, Wood, WoodDark, Ink};
  // workstation counter (places 1..4) and the end desk of place 5
  UVBox(img, 138.5, 265.5, -16.5, -0.5, 11, wood);
  UVBox(img, 255.5, 271.5, -45.5, -18.5, 11, wood);
  // switched-off monitors; a lit computer sprite covers each while it works
  for (int p = 1; p <= 5; ++p) {
    const Place& pl = kPlaces[p];
    double u0 = U(pl.seated.x(), pl.seated.y()) + 18.5, v0 = V(pl.seated.x(), pl.seated.y()) + 7.5;
    if (pl.facing == 1) {
      double xc = pl.seated.x() + 8, a = v0 + xc, b = u0 - xc;
      Raised(img, a + 1.5, a + 5.5, b + 6.5, b + 20.5, 14, 12, {Silver, Grey, Charcoal, Ink});
      continue;
    }
    Raised(img, u0 + 11.5, u0 + 15.5, v0 + 3.5, v0 + 5.5, 11, 3, {Grey, Slate, Charcoal, Ink});
    Raised(img, u0 + 6.5, u0 + 20.5, v0 + 1.5, v0 + 5.5, 14, 12, {Silver, Charcoal, Grey, Ink});
  }
  // reception counter with the development PC on it; the secretary stands behind
  UVBox(img, 165, 193, 53, 79, 8, {WoodPale, WoodLight, Wood, Ink});
  Text(img, {112, 121}, "受付", WoodDark, 10);
}

void Sofas(QImage& img) {
  for (int a = 0; a < 3; ++a) {
    double u = 300 + 32 * a;
    UVBox(img, u - 4, u, -70, -4, 13, {Red, Maroon, Maroon, Ink});         // back
    UVBox(img, u, u + 12, -70, -4, 5, {Pink, Red, Maroon, Ink});           // seat
    UVBox(img, u - 4, u + 12, -74, -70, 8, {Red, Maroon, Maroon, Ink});    // arms
    UVBox(img, u - 4, u + 12, -4, 0, 8, {Red, Maroon, Maroon, Ink});
  }
}

void VacantSigns(QImage& img) {
  for (const Zone& z : kVacant) {
    QPointF c = XY((z.u0 + z.u1) / 2, (z.v0 + z.v1) / 2);
    Text(img, QPoint(int(c.x()) - 22, int(c.y()) - 6), "テナント募集", Slate, 10);
  }
}

void Entrance(QImage& img) {
  for (double u = 119; u < 135; u += 0.5)
    for (double v = 9; v < 29; v += 0.5) {
      QPointF p = XY(u, v);
      Px(img, int(p.x()), int(p.y()), (int(u) % 4 == 0) ? Maroon : Red);
    }
}

void DevFloorKit(QImage& img) {
  // a whiteboard on the back wall above the development floor and a long shelf of
  // finished games under it
  for (double u = 208; u < 248; u += 0.5)
    for (double z = 12; z < 30; z += 0.5) {
      QPointF p = XY(u, kBackWall + 0.5, z);
      bool frame = u < 209 || u >= 247 || z < 13 || z >= 29;
      Px(img, int(p.x()), int(p.y()), frame ? Grey : White);
    }
  for (int i = 0; i < 4; ++i) {
    QPointF a = XY(212 + i * 8, kBackWall + 0.5, 26 - i * 3), b = XY(216 + i * 8, kBackWall + 0.5, 24 - i * 2);
    Line(img, a.toPoint(), b.toPoint(), i % 2 ? Red : Blue);
  }
  UVBox(img, 150, 200, -82, -74, 10, {WoodLight, Wood, WoodDark, Ink});
  const QRgb boxes[] = {Red, Blue, Yellow, Green, Purple, Orange};
  for (int i = 0; i < 8; ++i) Raised(img, 152 + i * 6, 156 + i * 6, -80, -76, 10, 4 + (i % 3), {boxes[i % 6], boxes[(i + 1) % 6], Ink, 0});
}

}  // namespace

QImage DrawBackground() {
  QImage img = NewImage(kOfficeW, kOfficeH, Charcoal);
  Floors(img);
  Entrance(img);
  VacantSigns(img);
  DevFloorKit(img);
  CalendarBoard(img);
  Counters(img);
  Sofas(img);
  return img;
}

}  // namespace art::office
