// Window icon frames icon/face<NN>.png (NN = 00..14), 32 x 32 with transparency: a small
// round face that dozes (frame 3), opens its eyes (4, 2, 1, 0), blinks, laughs (8, 7)
// and looks round at the mouse (5 left, 6 right, 9 down, 10 up, 11 up-right,
// 12 up-left, 13 down-left, 14 down-right).
#include <algorithm>
#include <cmath>
#include <utility>

#include "draw.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;

constexpr int kSize = 32;

struct Frame {
  int open;    // eyelids: 6 = wide open ... 0 = closed
  int dx, dy;  // where the pupils look
  bool laugh;  // happy arcs for eyes
  bool mouthOpen;
};

// Openness of 0, 1, 2, 4 and 3 follows the animation: 3 → 4 → 2 → 1 → 0 opens the eyes.
const Frame kFrames[15] = {
    {6, 0, 0, false, false},   // 0 eyes open, straight ahead
    {4, 0, 0, false, false},   // 1
    {3, 0, 1, false, false},   // 2
    {0, 0, 0, false, false},   // 3 resting: dozing
    {1, 0, 1, false, false},   // 4
    {6, -1, 0, false, false},  // 5 looking left
    {6, 1, 0, false, false},   // 6 looking right
    {0, 0, 0, true, true},     // 7 laughing out loud
    {0, 0, 0, true, false},    // 8 grinning
    {5, 0, 1, false, false},   // 9 looking down
    {6, 0, -1, false, false},  // 10 looking up
    {6, 1, -1, false, false},  // 11 up-right
    {6, -1, -1, false, false}, // 12 up-left
    {5, -1, 1, false, false},  // 13 down-left
    {5, 1, 1, false, false},   // 14 down-right
};

void Eye(QImage& img, int x0, const Frame& f) {
  const int y0 = 13;  // eye box: 4 x 6 at (x0, y0)
  if (f.laugh) {      // ^ shape
    Px(img, x0, y0 + 4, Ink);
    Px(img, x0 + 1, y0 + 3, Ink);
    Px(img, x0 + 2, y0 + 3, Ink);
    Px(img, x0 + 3, y0 + 4, Ink);
    return;
  }
  if (f.open == 0) {  // closed: a sleepy downward curve
    Px(img, x0, y0 + 3, Ink);
    Px(img, x0 + 1, y0 + 4, Ink);
    Px(img, x0 + 2, y0 + 4, Ink);
    Px(img, x0 + 3, y0 + 3, Ink);
    return;
  }
  // Open eye: white, pupil shifted by the gaze, then the lid covering the top rows.
  Fill(img, QRect(x0, y0, 4, 6), White);
  Fill(img, QRect(x0 + 1 + f.dx, y0 + 1 + f.dy, 2, 4), Ink);
  Px(img, x0 + 1 + f.dx, y0 + 1 + f.dy, White);  // catch light
  int lid = 6 - f.open;
  if (lid > 0) Fill(img, QRect(x0, y0, 4, lid), Skin);
  HLine(img, x0, x0 + 3, y0 + std::max(0, lid - 1), Ink);  // lashes on the lid's edge
}

QImage Face(const Frame& f) {
  QImage head = NewImage(kSize, kSize, kClear);
  Ellipse(head, QRect(3, 4, 26, 26), Skin);
  // Light from the upper left: a shade on the lower right of the face.
  QImage src = head.copy();
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (src.pixel(x, y) == Skin && (x + 3 >= kSize || src.pixel(x + 3, y + (y + 2 < kSize ? 2 : 0)) == kClear))
        head.setPixel(x, y, SkinShadow);
  Eye(head, 9, f);
  Eye(head, 19, f);
  HLine(head, 6, 8, 20, Pink);  // cheeks
  HLine(head, 23, 25, 20, Pink);
  if (f.mouthOpen) {
    Fill(head, QRect(13, 22, 6, 4), Maroon);
    Fill(head, QRect(14, 24, 4, 2), Red);
    HLine(head, 14, 17, 26, Maroon);
  } else {
    HLine(head, 14, 17, 24, Maroon);
    Px(head, 13, 23, Maroon);
    Px(head, 18, 23, Maroon);
  }
  // Hair: a cap with a short fringe and a tuft on top.
  QImage hair = NewImage(kSize, kSize, kClear);
  Ellipse(hair, QRect(2, 2, 28, 20), HairBrown);
  Polygon(hair, {QPoint(14, 4), QPoint(17, -1), QPoint(19, 4)}, HairBrown);
  for (int y = 0; y < kSize; ++y)
    for (int x = 5; x < 27; ++x) {
      int fringe = 11 + ((x / 3) % 2) + (std::abs(x * 2 - 31) > 16 ? 3 : 0);
      if (y >= fringe) hair.setPixel(x, y, kClear);
    }
  for (int x = 6; x < 13; ++x) Px(hair, x, 6 - (x - 6) / 3, HairChestnut);  // shine
  Outline(head, kClear, Ink);
  Blit(head, {0, 0}, hair);
  Outline(head, kClear, Ink);
  return head;
}

// The same face, eyes open, drawn for the small desktop sizes: every measure of the 32-pixel
// face scaled to n pixels, so the eyes stay two pixels wide even at 16.
QImage SmallFace(int n) {
  auto at = [n](int v32) { return (v32 * n + 16) / 32; };
  QImage head = NewImage(n, n, kClear);
  Ellipse(head, QRect(at(3), at(4), at(26), at(26)), Skin);
  const int d = std::max(1, at(3));
  QImage src = head.copy();
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      if (src.pixel(x, y) == Skin && (x + d >= n || src.pixel(x + d, std::min(n - 1, y + d - 1)) == kClear))
        head.setPixel(x, y, SkinShadow);
  const int ew = std::max(2, at(4)), eh = std::max(3, at(6)), ey = at(13);
  for (int ex : {at(9), at(19)}) {
    Fill(head, QRect(ex, ey, ew, eh), White);
    Fill(head, QRect(ex + ew / 4, ey + eh / 4, std::max(1, ew / 2), std::max(2, eh - eh / 4 - 1)), Ink);
  }
  HLine(head, at(6), at(8), at(20), Pink);
  HLine(head, at(23), at(25), at(20), Pink);
  HLine(head, at(14), at(17), at(24), Maroon);
  QImage hair = NewImage(n, n, kClear);
  Ellipse(hair, QRect(at(2), at(2), at(28), at(20)), HairBrown);
  for (int y = 0; y < n; ++y)
    for (int x = at(5); x < at(27); ++x) {
      const int x32 = x * 32 / n;
      const int fringe = at(11 + ((x32 / 3) % 2) + (std::abs(x32 * 2 - 31) > 16 ? 3 : 0));
      if (y >= fringe) hair.setPixel(x, y, kClear);
    }
  Outline(head, kClear, Ink);
  Blit(head, {0, 0}, hair);
  Outline(head, kClear, Ink);
  return head;
}

// The program's icon for the desktop's menus, in the freedesktop sizes (installed under
// share/icons/hicolor, not compiled into the program).
void DesktopIcons(const Output& out) {
  const QImage face = Face(kFrames[0]);
  const std::pair<int, QImage> sizes[] = {
      {16, SmallFace(16)},   {22, SmallFace(22)},     {24, SmallFace(24)},     {32, face},
      {48, Scaled(SmallFace(24), 2)}, {64, Scaled(face, 2)}, {128, Scaled(face, 4)}, {256, Scaled(face, 8)},
  };
  for (const auto& [size, picture] : sizes)
    SavePng(picture, out.resourceDir + QStringLiteral("/desktop/hicolor/%1x%1/apps/harukaze.png").arg(size));
}

void Generate(const Output& out) {
  for (int n = 0; n < 15; ++n)
    SavePng(Face(kFrames[n]), out.resourceDir + QStringLiteral("/icon/face%1.png").arg(n, 2, 10, QChar('0')));
  DesktopIcons(out);
}

}  // namespace
ASSET_FAMILY(icon, Generate);
}  // namespace art
