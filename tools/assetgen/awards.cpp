// Award pictures award/tf<N>.png, 32 x 32 with transparency: 0 grand prix (gold cup),
// 1 semi grand prix (silver cup), 2 music award (also the hall of fame), 3 graphics
// award, 4 worst-game award, 5 no award.
#include <cmath>

#include "draw.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;

constexpr int kSize = 32;

// A cup on a plinth in the given metal; the emblem is drawn on the cup afterwards.
void Cup(QImage& i, QRgb light, QRgb base, QRgb dark) {
  Fill(i, QRect(9, 26, 14, 4), WoodDark);  // plinth
  Fill(i, QRect(9, 26, 14, 1), Wood);
  Fill(i, QRect(12, 23, 8, 3), base);
  Fill(i, QRect(15, 18, 2, 5), base);
  // Bowl: a half ellipse, handles on both sides.
  for (int y = 3; y < 19; ++y) {
    double t = (y - 3) / 16.0;
    int half = int(std::lround(9 * std::sqrt(std::max(0.0, 1 - t * t))));
    HLine(i, 16 - half, 15 + half, y, base);
  }
  Ring(i, QRect(2, 5, 8, 9), base);
  Ring(i, QRect(22, 5, 8, 9), base);
  // Light on the left, shade on the right.
  for (int y = 4; y < 16; ++y) Px(i, 9 + (y > 12 ? 1 : 0), y, light);
  for (int y = 4; y < 16; ++y) Px(i, 22 - (y > 12 ? 1 : 0), y, dark);
  HLine(i, 7, 24, 3, light);
  Fill(i, QRect(18, 18, 1, 5), dark);
}

void Star(QImage& i, QPointF c, double r, QRgb col) {
  std::vector<QPoint> pts;
  for (int k = 0; k < 10; ++k) {
    double a = -M_PI / 2 + k * M_PI / 5, rr = (k % 2) ? r * 0.45 : r;
    pts.push_back(QPoint(int(std::lround(c.x() + rr * std::cos(a))), int(std::lround(c.y() + rr * std::sin(a)))));
  }
  Polygon(i, pts, col);
}

void Note(QImage& i, int x, int y, QRgb col) {  // a quaver
  Ellipse(i, QRect(x, y + 5, 4, 3), col);
  VLine(i, x + 3, y, y + 6, col);
  Px(i, x + 4, y + 1, col);
  Px(i, x + 5, y + 2, col);
}

QImage Award(int n) {
  QImage i = NewImage(kSize, kSize, kClear);
  switch (n) {
    case 0:
      Cup(i, Dawn, Yellow, Gold);
      Star(i, QPointF(16, 10), 5, Red);
      break;
    case 1:
      Cup(i, White, Silver, Grey);
      Star(i, QPointF(16, 10), 5, Blue);
      break;
    case 2:  // a gold medal with a note on a blue ribbon
      Polygon(i, {QPoint(9, 1), QPoint(14, 1), QPoint(17, 12), QPoint(13, 14)}, Blue);
      Polygon(i, {QPoint(18, 1), QPoint(23, 1), QPoint(19, 14), QPoint(15, 12)}, Navy);
      Ellipse(i, QRect(6, 11, 20, 20), Gold);
      Ellipse(i, QRect(7, 12, 17, 17), Yellow);
      Note(i, 12, 15, Maroon);
      Note(i, 17, 14, Maroon);
      break;
    case 3:  // a medal with a painter's palette
      Polygon(i, {QPoint(9, 1), QPoint(14, 1), QPoint(17, 12), QPoint(13, 14)}, Red);
      Polygon(i, {QPoint(18, 1), QPoint(23, 1), QPoint(19, 14), QPoint(15, 12)}, Maroon);
      Ellipse(i, QRect(6, 11, 20, 20), Gold);
      Ellipse(i, QRect(7, 12, 17, 17), Yellow);
      Ellipse(i, QRect(10, 16, 13, 10), WoodPale);
      Px(i, 13, 19, Red);
      Px(i, 16, 18, Blue);
      Px(i, 19, 19, Green);
      Px(i, 14, 22, Purple);
      Fill(i, QRect(18, 22, 2, 2), Yellow);
      break;
    case 4:  // a cracked, tarnished cup with a fly buzzing round it
      Cup(i, WoodPale, WoodLight, Wood);
      Line(i, QPoint(13, 4), QPoint(16, 9), WoodDark);
      Line(i, QPoint(16, 9), QPoint(14, 13), WoodDark);
      Line(i, QPoint(14, 13), QPoint(17, 17), WoodDark);
      Px(i, 26, 1, Ink);
      Px(i, 25, 0, Silver);
      Px(i, 27, 0, Silver);
      Px(i, 4, 18, Ink);
      Px(i, 3, 17, Silver);
      Px(i, 5, 17, Silver);
      break;
    default: {  // nothing won: an empty plinth and a dashed place for a cup
      Fill(i, QRect(9, 26, 14, 4), Silver);
      for (int k = 0; k < 40; k += 3) {
        double a = k * 2 * M_PI / 40;
        Px(i, int(std::lround(16 + 9 * std::cos(a))), int(std::lround(14 + 9 * std::sin(a))), Grey);
      }
      break;
    }
  }
  Outline(i, kClear, Ink);
  return i;
}

void Generate(const Output& out) {
  for (int n = 0; n < 6; ++n) SavePng(Award(n), out.resourceDir + QStringLiteral("/award/tf%1.png").arg(n));
}

}  // namespace
ASSET_FAMILY(awards, Generate);
}  // namespace art
