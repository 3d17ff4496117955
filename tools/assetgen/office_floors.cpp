// Tenant floors: nine rented floors (162 x 111), each a diamond of floor with low back
// walls, a name board and the furniture of its tenant.
#include <algorithm>
#include <cmath>

#include "office.h"

namespace art::office {
namespace {

using namespace pal;

constexpr int kW = 162, kH = 111;
constexpr double kSide = 80;  // floor diamond: u and v run 0..80 inside the cell
// The part of a cell that every floor shows whole: floor 1 stands 16 pixels left of the office
// picture and floor 3 reaches 16 pixels past its right edge.
constexpr int kShownLeft = 16, kShownRight = kW - 16;
// The name board hangs above the mystery lab's gauge panel (rows 29..44), the same on every floor.
constexpr int kPlateTop = 14, kPlateH = 13;

struct F {
  QImage img = Canvas(kW, kH);
  double ox = 81, oy = kH - 2 - kSide;
  QPoint P(double u, double v, double z = 0) const {
    return QPoint(int(std::floor(u - v + ox)), int(std::floor((u + v) / 2 - z + oy)));
  }
  void Box(double u0, double u1, double v0, double v1, double z0, double h, const BoxColours& c) {
    double du = (oy - z0) + ox / 2, dv = (oy - z0) - ox / 2;
    UVBox(img, u0 + du, u1 + du, v0 + dv, v1 + dv, h, c);
  }
  // Floor pattern: checker of two colours in cells of `cell` floor units.
  void Floor(QRgb a, QRgb b, double cell) {
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        double u = (y + 0.5 - oy) + (x + 0.5 - ox) / 2, v = (y + 0.5 - oy) - (x + 0.5 - ox) / 2;
        if (u < 0 || u >= kSide || v < 0 || v >= kSide) continue;
        bool odd = (int(u / cell) + int(v / cell)) % 2;
        img.setPixel(x, y, odd ? b : a);
      }
  }
  QImage plate;  // the name board, hung once the furniture stands
  // Low walls on the two back edges, and the name board for them.
  void Walls(QRgb face, QRgb shade, QRgb top, const QString& name, QRgb board, QRgb ink) {
    Box(-3, 0, -3, kSide, 0, 14, {top, face, shade, Ink});       // left back wall (along v)
    Box(-3, kSide, -3, 0, 0, 14, {top, face, shade, Ink});       // right back wall (along u)
    plate = NameBoard(name, board, ink);
  }
  static QImage NameBoard(const QString& name, QRgb board, QRgb ink) {
    QImage m = TextMask(name, PixelFont(10));
    int x0 = m.width(), x1 = -1;
    for (int y = 0; y < m.height(); ++y)
      for (int x = 0; x < m.width(); ++x)
        if (qAlpha(m.pixel(x, y)) >= 128) x0 = std::min(x0, x), x1 = std::max(x1, x);
    int tw = x1 - x0 + 1, pw = tw + 6, shift = 3 - x0;
    QImage plate = Canvas(pw, kPlateH);
    R(plate, 0, 0, pw, kPlateH, Ink);
    R(plate, 1, 1, pw - 2, kPlateH - 2, board);
    for (int y = 0; y < m.height(); ++y)
      for (int x = 0; x < m.width(); ++x)
        if (qAlpha(m.pixel(x, y)) >= 128 && x + shift > 0 && x + shift < pw - 1 && y > 0 && y < kPlateH - 1)
          plate.setPixel(x + shift, y, ink);
    return plate;
  }
  // In front of everything on the floor, over the middle of the right wall, inside the part of
  // the cell every floor shows.
  void HangPlate() {
    const int centre = P(kSide / 2, -1, 12).x();
    const int x = std::clamp(centre - plate.width() / 2, kShownLeft, kShownRight - plate.width());
    Blit(img, QPoint(x, kPlateTop), plate);
  }
  void Edge() {  // a dark rim round the front edges of the floor
    for (double t = 0; t < kSide; t += 0.5) {
      QPoint p = P(kSide, t), q = P(t, kSide);
      Px(img, p.x(), p.y(), Ink), Px(img, q.x(), q.y(), Ink);
    }
  }
};

const BoxColours kWoodBox{WoodLight, Wood, WoodDark, Ink};
const BoxColours kGreyBox{Mist, Silver, Grey, Ink};

void School(F& f) {
  f.Floor(WoodPale, WoodLight, 10);
  f.Walls(Wall, WallShadow, WallLight, "ゲーム専門学校", Green, White);
  f.Box(4, 10, 14, 66, 0, 20, {CarpetDark, Green, CarpetDark, Ink});  // blackboard on the left wall
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 2; ++col) {
      double u = 24 + row * 18, v = 14 + col * 34;
      f.Box(u, u + 8, v, v + 24, 0, 8, kWoodBox);
      for (int k = 0; k < 2; ++k) f.Box(u + 1, u + 4, v + 3 + 12 * k, v + 9 + 12 * k, 8, 6, {Silver, Navy, Grey, Ink});
    }
}

void HotSpring(F& f) {
  f.Floor(Silver, Mist, 8);
  f.Walls(WoodLight, Wood, WoodPale, "社員温泉", Navy, White);
  // rock rim and water
  f.Box(12, 70, 12, 70, 0, 4, {Grey, Slate, Charcoal, Ink});
  f.Box(16, 66, 16, 66, 0, 4.5, {SkyBlue, Cyan, Blue, 0});
  for (int i = 0; i < 6; ++i) {
    QPoint p = f.P(24 + i * 7, 30 + (i * 13) % 30, 10 + (i % 3) * 4);
    Px(f.img, p.x(), p.y(), White), Px(f.img, p.x() + 1, p.y() - 1, White), Px(f.img, p.x(), p.y() - 2, Mist);
  }
  QPoint w = f.P(40, 40, 4);
  for (int i = 0; i < 10; ++i) Px(f.img, w.x() - 10 + 2 * i, w.y() + (i % 2), White);
  // wooden buckets
  f.Box(72, 77, 6, 11, 0, 4, kWoodBox);
  f.Box(72, 77, 14, 19, 0, 4, kWoodBox);
}

void Recycle(F& f) {
  f.Floor(Wall, WallLight, 10);
  f.Walls(LeafGreen, Green, WallLight, "ﾘｻｲｸﾙｼｮｯﾌﾟ", Yellow, Ink);
  f.Box(4, 12, 8, 60, 0, 22, kWoodBox);  // shelf along the left wall
  const QRgb goods[] = {Red, Blue, Yellow, Silver, Purple, Orange};
  for (int i = 0; i < 6; ++i) f.Box(6, 11, 10 + i * 8, 16 + i * 8, 22, 4 + i % 3, {goods[i], goods[(i + 2) % 6], Charcoal, Ink});
  f.Box(40, 70, 52, 62, 0, 10, kWoodBox);  // counter
  f.Box(46, 52, 54, 60, 10, 5, kGreyBox);   // register
  for (int i = 0; i < 4; ++i) f.Box(26 + i * 10, 33 + i * 10, 18, 26, 0, 6 + (i % 2) * 3, {WoodPale, WallShadow, Wood, Ink});
}

void Dojo(F& f) {
  f.Floor(Peach, WallLight, 20);
  f.Walls(WallLight, Wall, White, "ﾃｸﾉﾛｼﾞｰ修業所", Maroon, White);
  // hanging scroll on the left wall and three training terminals
  f.Box(2, 4, 30, 46, 4, 16, {White, White, Silver, Ink});
  QPoint s = f.P(3, 38, 15);
  R(f.img, s.x() - 2, s.y(), 3, 6, Ink);
  for (int i = 0; i < 3; ++i) {
    double u = 26 + i * 18;
    f.Box(u, u + 10, 30, 40, 0, 16, {Slate, Charcoal, Ink, Ink});
    f.Box(u + 2, u + 8, 40, 41, 8, 6, {Cyan, Cyan, Teal, 0});
  }
  f.Box(50, 70, 56, 70, 0, 2, {Red, Maroon, Maroon, Ink});  // practice mat
}

void Casino(F& f) {
  f.Floor(Maroon, Red, 10);
  f.Walls(Purple, Violet, Lavender, "カジノ", Gold, Ink);
  for (int i = 0; i < 4; ++i) {  // slot machines on the left wall
    double v = 8 + i * 16;
    f.Box(4, 14, v, v + 12, 0, 20, {Gold, Yellow, Orange, Ink});
    f.Box(13.5, 14, v + 2, v + 10, 10, 6, {White, White, White, 0});
  }
  f.Box(34, 64, 30, 50, 0, 8, {Green, CarpetDark, WoodDark, Ink});  // card table
  for (int i = 0; i < 3; ++i) {
    QPoint c = f.P(44 + i * 6, 38, 8);
    R(f.img, c.x(), c.y(), 3, 2, White);
  }
  f.Box(40, 46, 54, 60, 0, 4, {Red, Maroon, Ink, Ink});
  f.Box(56, 62, 54, 60, 0, 4, {Red, Maroon, Ink, Ink});
}

void Lawyer(F& f) {
  f.Floor(Navy, Blue, 80);
  f.Walls(WallLight, Wall, White, "弁護士事務所", WoodDark, Gold);
  f.Box(2, 10, 6, 70, 0, 24, {Wood, WoodDark, Ink, Ink});  // law books
  const QRgb books[] = {Maroon, Navy, CarpetDark, Maroon};
  for (int i = 0; i < 16; ++i) f.Box(9.5, 10, 8 + i * 4, 11 + i * 4, 3 + (i % 2) * 10, 7, {books[i % 4], books[i % 4], Ink, 0});
  f.Box(34, 50, 26, 56, 0, 11, {WoodLight, WoodDark, Ink, Ink});  // big desk
  QPoint b = f.P(40, 40, 11);
  // scales of justice
  R(f.img, b.x(), b.y() - 8, 1, 8, Gold);
  R(f.img, b.x() - 4, b.y() - 8, 9, 1, Gold);
  R(f.img, b.x() - 5, b.y() - 6, 3, 1, Gold);
  R(f.img, b.x() + 3, b.y() - 6, 3, 1, Gold);
  f.Box(56, 62, 36, 44, 0, 6, {Maroon, Maroon, Ink, Ink});
}

void MysteryLab(F& f) {
  f.Floor(Violet, Purple, 10);
  f.Walls(Charcoal, Ink, Slate, "ナゾプンテ研究所", Lavender, Purple);
  // the machine; its gauge panel (the bar cell) sits at sprite point (73, 31)
  f.Box(18, 40, 18, 40, 0, 20, {Slate, Charcoal, Ink, Ink});
  Ellipse(f.img, QRect(f.P(29, 29, 34).x() - 6, f.P(29, 29, 34).y() - 6, 12, 12), Lavender);
  Ellipse(f.img, QRect(f.P(29, 29, 34).x() - 4, f.P(29, 29, 34).y() - 5, 7, 7), White);
  R(f.img, 71, 29, 17, 15, Ink);  // gauge panel
  R(f.img, 72, 30, 15, 13, Charcoal);
  f.Box(52, 60, 56, 76, 0, 8, kGreyBox);
  for (int i = 0; i < 3; ++i) {  // flasks on the bench
    QPoint p = f.P(56, 60 + i * 6, 8);
    const QRgb c[3] = {LeafGreen, Pink, Cyan};
    R(f.img, p.x() - 1, p.y() - 4, 3, 4, c[i]);
    Px(f.img, p.x(), p.y() - 6, Mist), Px(f.img, p.x(), p.y() - 5, Mist);
  }
}

void Factory(F& f) {
  f.Floor(Grey, Silver, 8);
  f.Walls(Slate, Charcoal, Grey, "大型生産力開発所", Yellow, Ink);
  f.Box(10, 74, 30, 42, 0, 7, {Charcoal, Slate, Ink, Ink});  // conveyor
  for (int i = 0; i < 7; ++i) {
    QPoint p = f.P(13 + i * 9, 36, 7);
    Line(f.img, p, p + QPoint(1, -1), Grey);
  }
  for (int i = 0; i < 4; ++i) f.Box(14 + i * 16, 22 + i * 16, 32, 40, 7, 6, {WoodPale, WoodLight, Wood, Ink});
  f.Box(50, 58, 54, 62, 0, 18, {Yellow, Orange, Gold, Ink});  // robot arm post
  f.Box(42, 58, 46, 50, 18, 3, {Yellow, Orange, Gold, Ink});
  for (int i = 0; i < 8; ++i) {  // hazard stripes at the front
    QPoint p = f.P(8 + i * 8, 72);
    Line(f.img, p, p + QPoint(4, 2), i % 2 ? Yellow : Ink);
  }
}

void HardwareLab(F& f) {
  f.Floor(Mist, White, 10);
  f.Walls(SkyBlue, Blue, Mist, "新ハード研究所", Navy, Cyan);
  for (int i = 0; i < 2; ++i) {
    double v = 14 + i * 34;
    f.Box(20, 34, v, v + 22, 0, 9, kGreyBox);          // workbench
    f.Box(22, 27, v + 2, v + 8, 9, 7, {Slate, Charcoal, Ink, Ink});  // oscilloscope
    QPoint s = f.P(27, v + 5, 13);
    Line(f.img, s, s + QPoint(3, 1), LeafGreen);
    f.Box(26, 32, v + 12, v + 19, 9, 1, {Green, CarpetDark, CarpetDark, 0});  // circuit board
  }
  f.Box(50, 64, 30, 44, 0, 6, {Navy, Blue, Ink, Ink});  // prototype console on a plinth
  f.Box(53, 61, 33, 41, 6, 4, {White, Silver, Grey, Ink});
  QPoint l = f.P(57, 41, 8);
  Px(f.img, l.x(), l.y(), Red);
}

}  // namespace

void DrawFloors(Sheet& sheet) {
  void (*const kinds[9])(F&) = {School, HotSpring, Recycle, Dojo, Casino, Lawyer, MysteryLab, Factory, HardwareLab};
  const int cellX[9] = {1, 163, 325, 487, 649, 811, 973, 1297, 1135};
  for (int t = 0; t < 9; ++t) {
    F f;
    kinds[t](f);
    f.Edge();
    f.HangPlate();
    sheet.Put(QRect(cellX[t], 409, kW, kH), f.img);
  }
}

}  // namespace art::office
