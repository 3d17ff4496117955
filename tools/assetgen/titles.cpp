// Pictures of the own-title windows: titles/reship_normal.png and titles/reship_pressed.png
// (the detail window's 再出荷 picture button, 88 x 26) and the list's mouse pointers, 32 x 32 with
// transparency: titles/cursor_name.png (a pointing hand over a title's name),
// titles/cursor_grab.png (the hand closed while the button is down) and titles/cursor_stock.png
// (a box with a plus over a stock cell: press more copies).
#include "draw.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;

constexpr int kButtonW = 88, kButtonH = 26, kCursor = 32;

// A cardboard box of game packages, 14 x 12, at (x, y).
void Carton(QImage& i, int x, int y) {
  Fill(i, QRect(x, y + 3, 14, 9), WoodLight);
  Polygon(i, {QPoint(x, y + 3), QPoint(x + 3, y), QPoint(x + 16, y), QPoint(x + 13, y + 3)}, WoodPale);
  Fill(i, QRect(x + 14, y + 1, 2, 11), Wood);
  Fill(i, QRect(x + 5, y + 3, 4, 3), Wall);  // tape
  Fill(i, QRect(x + 2, y + 7, 6, 3), White);  // label
  HLine(i, x + 3, x + 6, y + 8, Blue);
}

QImage ReshipButton(bool pressed) {
  QImage i = NewImage(kButtonW, kButtonH, pressed ? WallShadow : WallLight);
  const QRgb light = pressed ? Charcoal : White, dark = pressed ? White : Charcoal;
  HLine(i, 0, kButtonW - 1, 0, light);
  VLine(i, 0, 0, kButtonH - 1, light);
  HLine(i, 0, kButtonW - 1, kButtonH - 1, dark);
  VLine(i, kButtonW - 1, 0, kButtonH - 1, dark);
  const int d = pressed ? 1 : 0;  // the face sinks one pixel
  Carton(i, 6 + d, 6 + d);
  // A green circular arrow over the box: the same title pressed again.
  Ring(i, QRect(16 + d, 3 + d, 9, 9), Green);
  Polygon(i, {QPoint(22 + d, 2 + d), QPoint(26 + d, 5 + d), QPoint(22 + d, 7 + d)}, Green);
  DrawTextCentred(i, QRect(28 + d, 1 + d, 58, 24), QStringLiteral("再出荷"), PixelFont(14, true), Ink);
  return i;
}

// A gloved hand pointing up-left, the tip of the finger at (1, 1).
void PointingHand(QImage& i) {
  Fill(i, QRect(2, 1, 4, 12), White);    // finger
  Fill(i, QRect(2, 10, 13, 9), White);   // back of the hand
  Fill(i, QRect(6, 8, 3, 3), White);     // knuckles
  Fill(i, QRect(9, 9, 3, 2), White);
  Fill(i, QRect(12, 10, 3, 1), White);
  Fill(i, QRect(4, 19, 9, 3), SkyBlue);  // cuff
  Outline(i, kClear, Ink);
}

void ClosedHand(QImage& i) {
  Fill(i, QRect(2, 6, 13, 11), White);
  for (int k = 0; k < 4; ++k) Fill(i, QRect(3 + 3 * k, 4, 2, 3), White);  // folded fingers
  Fill(i, QRect(4, 17, 9, 3), SkyBlue);
  Outline(i, kClear, Ink);
  for (int k = 1; k < 4; ++k) VLine(i, 2 + 3 * k, 4, 8, Grey);
}

void StockPointer(QImage& i) {
  // An arrow pointer, then a small carton with a plus beside it.
  Polygon(i, {QPoint(1, 1), QPoint(1, 15), QPoint(5, 11), QPoint(8, 17), QPoint(10, 16), QPoint(7, 10),
              QPoint(12, 10)},
          White);
  Outline(i, kClear, Ink);
  Carton(i, 12, 14);
  Fill(i, QRect(24, 10, 7, 3), Green);
  Fill(i, QRect(26, 8, 3, 7), Green);
}

void Generate(const Output& out) {
  const QString dir = out.resourceDir + QStringLiteral("/titles/");
  SavePng(ReshipButton(false), dir + QStringLiteral("reship_normal.png"));
  SavePng(ReshipButton(true), dir + QStringLiteral("reship_pressed.png"));
  QImage name = NewImage(kCursor, kCursor, kClear), grab = name, stock = name;
  PointingHand(name);
  ClosedHand(grab);
  StockPointer(stock);
  SavePng(name, dir + QStringLiteral("cursor_name.png"));
  SavePng(grab, dir + QStringLiteral("cursor_grab.png"));
  SavePng(stock, dir + QStringLiteral("cursor_stock.png"));
}

}  // namespace

ASSET_FAMILY(titles, Generate);

}  // namespace art
