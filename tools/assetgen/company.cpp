// Pictures of the company's purchase windows: company/pc<N>.png, 120 x 90, the four development
// PCs (a bigger, darker, more serious machine with each step of bits), and company/expand<K>.png,
// 200 x 100, the expansion illustrations (0 a publicity campaign, 1 a genre study, 2 the
// production line).
#include <array>

#include "draw.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;

constexpr int kPcW = 120, kPcH = 90;
constexpr int kExW = 200, kExH = 100;

struct Pc {
  IsoColours tower;
  int towerH;        // height of the case
  int towerDepth;    // length of the case's side
  QRgb screen;       // what the monitor shows
  QRgb accent;       // badge and lights
  int drives;        // drive slots on the front
  const char* badge; // bits on the case
};

const std::array<Pc, 4> kPcs = {{
    {{Mist, Silver, Grey, Ink}, 22, 14, Blue, Green, 1, "8"},
    {{WallLight, Wall, WallShadow, Ink}, 28, 16, Teal, Orange, 2, "16"},
    {{Silver, Grey, Slate, Ink}, 34, 18, Indigo, Cyan, 2, "32"},
    {{Blue, Navy, Night, Ink}, 40, 20, Night, SkyBlue, 3, "64"},
}};

void FloorShadow(QImage& img, const QRect& r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x) {
      const double u = (x + 0.5 - r.center().x()) / (r.width() / 2.0), v = (y + 0.5 - r.center().y()) / (r.height() / 2.0);
      if (u * u + v * v <= 1) Px(img, x, y, DitherOn(x, y, 10) ? Grey : Silver);
    }
}

// A monitor on the desk, its screen showing rows of code in the PC's colours.
void Monitor(QImage& img, QPoint topLeft, int w, int h, const Pc& pc) {
  Fill(img, QRect(topLeft.x() + w / 2 - 5, topLeft.y() + h, 10, 5), pc.tower.right);
  Fill(img, QRect(topLeft.x() + w / 2 - 10, topLeft.y() + h + 4, 20, 3), pc.tower.left);
  RoundRect(img, QRect(topLeft, QSize(w, h)), 2, pc.tower.left);
  const QRect screen(topLeft.x() + 4, topLeft.y() + 4, w - 8, h - 9);
  DitherGradient(img, screen, {pc.screen, pc.screen, Ink});
  Rng rng(static_cast<uint32_t>(w * 131 + h));
  for (int y = screen.top() + 3; y < screen.bottom() - 2; y += 4) {
    const int indent = 2 + rng.Below(3) * 4, len = 8 + rng.Below(std::max(1, screen.width() - indent - 12));
    HLine(img, screen.left() + indent, screen.left() + indent + len, y, rng.Below(3) ? LeafGreen : White);
  }
  Px(img, topLeft.x() + w - 6, topLeft.y() + h - 3, pc.accent);
  Outline(img, White, Ink, true);
}

QImage DrawPc(const Pc& pc, int index) {
  QImage img = NewImage(kPcW, kPcH, White);
  DitherGradient(img, QRect(0, 0, kPcW, 62), {WallLight, Wall});
  DitherGradient(img, QRect(0, 62, kPcW, kPcH - 62), {WoodLight, Wood});
  HLine(img, 0, kPcW - 1, 62, WoodDark);
  // The case stands on the right, the monitor and keyboard on the left.
  QImage layer = NewImage(kPcW, kPcH, White);
  FloorShadow(layer, QRect(64, 72, 48, 12));
  const IsoBlock tower{QPoint(96 - pc.towerDepth, 78 - pc.towerH - pc.towerDepth / 2 - 10), pc.towerDepth, 8, pc.towerH};
  IsoBox(layer, tower, pc.tower);
  for (int d = 0; d < pc.drives; ++d)
    IsoQuad(layer, tower, IsoFace::Right, 1.5, 6.5, 3 + d * 4, 5 + d * 4, pc.tower.outline);
  IsoQuad(layer, tower, IsoFace::Right, 2, 3.2, pc.towerH - 4, pc.towerH - 2.8, pc.accent);  // power light
  const int mw = 40 + index * 4, mh = 30 + index * 2;
  Monitor(layer, QPoint(10, 60 - mh - 4), mw, mh, pc);
  // Keyboard in front of the monitor.
  Fill(layer, QRect(12, 70, mw - 4, 7), pc.tower.top);
  for (int k = 0; k < (mw - 8) / 3; ++k) {
    Px(layer, 14 + k * 3, 72, pc.tower.right);
    Px(layer, 15 + k * 3, 74, pc.tower.right);
  }
  HLine(layer, 12, 12 + mw - 5, 77, Ink);
  for (int y = 0; y < kPcH; ++y)
    for (int x = 0; x < kPcW; ++x)
      if (layer.pixel(x, y) != White) img.setPixel(x, y, layer.pixel(x, y));
  // The bits on a plate over the case.
  TextPlate(img, QRect(70, 4, 44, 14), QString("%1bit").arg(pc.badge), PixelFont(10, true), pc.tower.top, Ink, Ink);
  return img;
}

// 0: a publicity campaign: a billboard with stars, a megaphone and a crowd looking up.
QImage Fame() {
  QImage img = NewImage(kExW, kExH, White);
  DitherGradient(img, QRect(0, 0, kExW, 70), {SkyBlue, Mist});
  DitherGradient(img, QRect(0, 70, kExW, 30), {Silver, Grey});
  Fill(img, QRect(54, 50, 4, 24), Slate);
  Fill(img, QRect(142, 50, 4, 24), Slate);
  Fill(img, QRect(38, 8, 124, 46), Ink);
  DitherGradient(img, QRect(40, 10, 120, 42), {Yellow, Orange});
  DrawTextCentred(img, QRect(40, 12, 120, 24), QStringLiteral("話題の会社!"), PixelFont(16, true), Red, White);
  DrawTextCentred(img, QRect(40, 34, 120, 16), QStringLiteral("知名度 UP"), PixelFont(12, true), Navy);
  for (int k = 0; k < 4; ++k) {  // sparkles round the board
    const QPoint p(20 + k * 56, k % 2 ? 12 : 60);
    HLine(img, p.x() - 4, p.x() + 4, p.y(), Yellow);
    VLine(img, p.x(), p.y() - 4, p.y() + 4, Yellow);
  }
  const QRgb tops[] = {Red, Navy, Green, Purple, Orange, Teal, Maroon};
  for (int k = 0; k < 7; ++k) {  // the crowd, seen from behind
    const int x = 12 + k * 27, y = 78 + (k % 2) * 4;
    Ellipse(img, QRect(x, y, 14, 12), k % 3 ? HairBlack : HairBrown);
    Fill(img, QRect(x - 2, y + 11, 18, 14), tops[k]);
  }
  Polygon(img, {QPoint(168, 66), QPoint(188, 56), QPoint(188, 84), QPoint(168, 74)}, Red);  // megaphone
  Fill(img, QRect(162, 66, 6, 8), Charcoal);
  return img;
}

// 1: a genre study: an open book of genres on a desk, with a map pinned behind.
QImage Genres() {
  QImage img = NewImage(kExW, kExH, White);
  DitherGradient(img, QRect(0, 0, kExW, 64), {WallLight, Wall});
  DitherGradient(img, QRect(0, 64, kExW, 36), {WoodLight, Wood});
  Fill(img, QRect(118, 6, 70, 50), WoodDark);  // the map of the market
  Fill(img, QRect(120, 8, 66, 46), Dawn);
  Ellipse(img, QRect(126, 14, 24, 16), LeafGreen);
  Ellipse(img, QRect(150, 28, 28, 18), Peach);
  Ellipse(img, QRect(138, 36, 14, 12), Lavender);
  for (const QPoint p : {QPoint(136, 20), QPoint(164, 36), QPoint(144, 42)}) Ellipse(img, QRect(p.x() - 2, p.y() - 2, 5, 5), Red);
  Polygon(img, {QPoint(14, 86), QPoint(56, 74), QPoint(100, 86), QPoint(100, 36), QPoint(56, 26), QPoint(14, 38)}, White);
  Line(img, QPoint(56, 26), QPoint(56, 74), Silver);
  const char* names[] = {"RPG", "ACT", "SLG", "PZL"};
  const QRgb inks[] = {Blue, Red, Green, Purple};
  for (int k = 0; k < 4; ++k)
    DrawText(img, QPoint(k < 2 ? 22 : 64, 40 + (k % 2) * 16), QString::fromLatin1(names[k]), PixelFont(11, true), inks[k]);
  Outline(img, Wood, Ink, true);
  Polygon(img, {QPoint(104, 90), QPoint(150, 70), QPoint(154, 74), QPoint(108, 94)}, Yellow);  // pencil
  Polygon(img, {QPoint(150, 70), QPoint(160, 66), QPoint(154, 74)}, WoodPale);
  DrawTextCentred(img, QRect(118, 60, 70, 14), QStringLiteral("新ジャンル!"), PixelFont(11, true), Red, White);
  return img;
}

// 2: the production line: a conveyor of game boxes leaving the press, an arrow rising.
QImage Production() {
  QImage img = NewImage(kExW, kExH, White);
  DitherGradient(img, QRect(0, 0, kExW, 66), {RestLight, Rest});
  DitherGradient(img, QRect(0, 66, kExW, 34), {Silver, Slate});
  Fill(img, QRect(8, 22, 52, 52), Charcoal);  // the press
  Fill(img, QRect(12, 26, 44, 20), Slate);
  Fill(img, QRect(18, 50, 32, 6), Orange);
  Px(img, 16, 30, Red);
  Px(img, 20, 30, LeafGreen);
  Fill(img, QRect(56, 68, 140, 6), Ink);  // the belt
  for (int x = 60; x < 196; x += 10) Ellipse(img, QRect(x, 72, 6, 6), Grey);
  const QRgb boxes[] = {Red, Blue, Yellow, Green, Purple};
  for (int k = 0; k < 5; ++k) {
    const IsoBlock box{QPoint(78 + k * 24, 52), 8, 6, 10};
    IsoBox(img, box, {boxes[k], boxes[k], Ink, Ink});
    IsoQuad(img, box, IsoFace::Left, 2, 6, 3, 7, White);
  }
  Polygon(img, {QPoint(120, 40), QPoint(170, 12), QPoint(166, 8), QPoint(184, 6), QPoint(178, 22), QPoint(174, 16),
                QPoint(124, 44)},
          Red);  // the production power rises
  DrawTextCentred(img, QRect(80, 84, 110, 14), QStringLiteral("生産力 UP"), PixelFont(11, true), Yellow, Ink);
  return img;
}

void Generate(const Output& out) {
  for (int i = 0; i < static_cast<int>(kPcs.size()); ++i)
    SavePng(DrawPc(kPcs[i], i), out.resourceDir + QStringLiteral("/company/pc%1.png").arg(i));
  SavePng(Fame(), out.resourceDir + QStringLiteral("/company/expand0.png"));
  SavePng(Genres(), out.resourceDir + QStringLiteral("/company/expand1.png"));
  SavePng(Production(), out.resourceDir + QStringLiteral("/company/expand2.png"));
}

}  // namespace
ASSET_FAMILY(company, Generate);
}  // namespace art
