// Picture buttons of the development desks and the alpha/beta meetings, 96 x 26 each, with a
// normal and a pressed picture: buttons/<name>_normal.png and buttons/<name>_pressed.png for
// ship (ゲーム出荷), advertise (宣伝), stop (開発中止) and continue (開発続行>>). A bevelled plate
// in the tool bar's style with a 16 x 16 icon at the left and the label beside it.
#include <functional>

#include "draw.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;

constexpr int kW = 96, kH = 26, kIcon = 16;
using IconFn = std::function<void(QImage&)>;

void Crate(QImage& i) {  // ship: a packed game box with an arrow out of it
  Fill(i, QRect(1, 5, 10, 10), WoodLight);
  HLine(i, 1, 10, 9, WoodDark);
  VLine(i, 6, 5, 14, WoodDark);
  Fill(i, QRect(2, 6, 3, 2), WoodPale);
  Fill(i, QRect(11, 8, 3, 3), Green);
  Polygon(i, {QPoint(13, 5), QPoint(15, 9), QPoint(13, 13)}, Green);
}

void Megaphone(QImage& i) {  // advertise
  Polygon(i, {QPoint(3, 6), QPoint(11, 1), QPoint(11, 14), QPoint(3, 10)}, Red);
  Fill(i, QRect(1, 6, 2, 5), Silver);
  Fill(i, QRect(10, 1, 2, 14), Maroon);
  Fill(i, QRect(4, 10, 2, 4), Slate);
  Px(i, 14, 3, Yellow);
  Px(i, 14, 8, Yellow);
  Px(i, 13, 8, Yellow);
  Px(i, 14, 13, Yellow);
}

void StopSign(QImage& i) {  // stop development: a red sign with a white bar
  Polygon(i, {QPoint(5, 0), QPoint(10, 0), QPoint(15, 5), QPoint(15, 10), QPoint(10, 15), QPoint(5, 15), QPoint(0, 10),
               QPoint(0, 5)},
          Red);
  Fill(i, QRect(3, 6, 10, 4), White);
}

void Forward(QImage& i) {  // continue: two green arrows ahead
  Polygon(i, {QPoint(1, 2), QPoint(8, 8), QPoint(1, 13)}, Green);
  Polygon(i, {QPoint(7, 2), QPoint(14, 8), QPoint(7, 13)}, LeafGreen);
}

struct ButtonArt {
  const char* name;
  const char* label;
  IconFn icon;
};

const ButtonArt kButtons[] = {
    {"ship", "ゲーム出荷", Crate},
    {"advertise", "宣伝", Megaphone},
    {"stop", "開発中止", StopSign},
    {"continue", "開発続行>>", Forward},
};

QImage Button(const ButtonArt& b, bool down) {
  QImage img = NewImage(kW, kH, down ? Wall : WallLight);
  const QRgb hi = down ? Slate : White, lo = down ? White : Slate;
  HLine(img, 0, kW - 1, 0, Charcoal);
  HLine(img, 0, kW - 1, kH - 1, Ink);
  VLine(img, 0, 0, kH - 1, Charcoal);
  VLine(img, kW - 1, 0, kH - 1, Ink);
  HLine(img, 1, kW - 2, 1, hi);
  VLine(img, 1, 1, kH - 2, hi);
  HLine(img, 1, kW - 2, kH - 2, lo);
  VLine(img, kW - 2, 1, kH - 2, lo);
  if (!down) {
    HLine(img, 2, kW - 3, kH - 3, WallShadow);
    VLine(img, kW - 3, 2, kH - 3, WallShadow);
  }
  const int shift = down ? 1 : 0;
  QImage icon = NewImage(kIcon, kIcon, kClear);
  b.icon(icon);
  Outline(icon, kClear, Ink);
  Blit(img, QPoint(5 + shift, (kH - kIcon) / 2 + shift), icon);
  DrawTextCentred(img, QRect(22 + shift, 2 + shift, kW - 26, kH - 4), QString::fromUtf8(b.label), PixelFont(12), Ink);
  return img;
}

void Generate(const Output& out) {
  const QString dir = out.resourceDir + "/buttons/";
  for (const ButtonArt& b : kButtons) {
    SavePng(Button(b, false), dir + b.name + "_normal.png");
    SavePng(Button(b, true), dir + b.name + "_pressed.png");
  }
}

}  // namespace
ASSET_FAMILY(desk_buttons, Generate);
}  // namespace art
