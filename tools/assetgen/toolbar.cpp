// Tool-bar buttons of the main window, 27 x 27 each: toolbar/b<NN>_normal.png,
// _pressed.png and _hover.png for the 16 buttons (NN = 00..15 in tool-bar order), and
// toolbar/g<K>_grey.png for the three company-expansion buttons when they are used up.
// Every button is a bevelled plate with a 19 x 19 icon that says what it does.
#include <cmath>
#include <functional>

#include "draw.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;

// Draws the toolbar pictures in code and writes them out as PNG files. Generate() walks the button
// numbers and asks Button() for a plate in one look; Button() takes its picture from Icon(), which
// runs the painter found in kIcons on a clear canvas and then inks the outline. For the grey look
// the finished icon passes through Greyed() before it lands on the plate. Painters lay shapes back
// to front, so the order of calls inside them is part of the drawing. The order of kIcons ties
// painters to file numbers.
constexpr int kButton = 27, kIcon = 19;
using IconFn = std::function<void(QImage&)>;

// ---- icons (drawn inside 1..17 so the outline fits) ----------------------------------

void Floppy(QImage& i) {  // save
  Fill(i, QRect(2, 2, 15, 15), Blue);
  Fill(i, QRect(5, 2, 9, 5), Silver);
  Fill(i, QRect(11, 3, 2, 3), Slate);
  Fill(i, QRect(4, 10, 11, 7), White);
  HLine(i, 5, 13, 12, SkyBlue);
  HLine(i, 5, 13, 14, SkyBlue);
  // Cutting the corner back to clear has to happen in the painter, because Icon() inks the outline
  // afterwards against whatever is still clear.
  Px(i, 2, 2, kClear);
  Px(i, 16, 2, Navy);
}

void FolderOpen(QImage& i) {  // load
  Fill(i, QRect(1, 5, 7, 2), Gold);
  Fill(i, QRect(1, 7, 15, 10), Gold);
  Fill(i, QRect(5, 3, 8, 6), White);  // a sheet sticking out
  HLine(i, 6, 11, 5, Silver);
  HLine(i, 6, 11, 7, Silver);
  // The front flap comes after the back and the sheet, so it covers the lower part of the folder
  // and leaves the sheet showing behind it.
  Polygon(i, {QPoint(3, 10), QPoint(18, 10), QPoint(16, 17), QPoint(1, 17)}, Yellow);
  // Arrow out of the folder: loading brings the game back.
  Fill(i, QRect(14, 1, 2, 5), Green);
  Polygon(i, {QPoint(12, 3), QPoint(15, 0), QPoint(18, 3)}, Green);
}

void Help(QImage& i) {
  Ellipse(i, QRect(1, 1, 17, 17), Blue);
  Ellipse(i, QRect(2, 2, 13, 13), SkyBlue);
  // This disc has the size of the light one but sits one pixel further down and right, so only a
  // thin crescent of SkyBlue stays visible at the upper left as a highlight.
  Ellipse(i, QRect(3, 3, 13, 13), Blue);
  DrawTextCentred(i, QRect(1, 1, 17, 17), QStringLiteral("?"), PixelFont(14, true), White);
}

// The drawing covers columns x + 1 to x + 9 and rows y to y + 16, so y above 2 pushes the bust
// past the bottom row, 18, of the icon.
void Person(QImage& i, int x, int y, QRgb hair, QRgb body) {  // small bust, 9 wide
  Ellipse(i, QRect(x + 1, y + 8, 9, 9), body);
  Fill(i, QRect(x + 1, y + 13, 9, 4), body);
  Ellipse(i, QRect(x + 2, y, 7, 8), Skin);
  // Hair overpaints the top three rows of the head; the two single pixels below carry it down the
  // sides of the face.
  Fill(i, QRect(x + 2, y, 7, 3), hair);
  Px(i, x + 2, y + 3, hair);
  Px(i, x + 8, y + 3, hair);
  Px(i, x + 4, y + 4, Ink);
  Px(i, x + 6, y + 4, Ink);
}

void Recruit(QImage& i) {
  Person(i, 1, 1, HairBrown, Navy);
  Fill(i, QRect(13, 7, 3, 9), Green);  // plus: a new member joins
  Fill(i, QRect(10, 10, 9, 3), Green);
}

void Computer(QImage& i) {
  Fill(i, QRect(2, 1, 15, 12), Silver);
  Fill(i, QRect(4, 3, 11, 8), Navy);
  Fill(i, QRect(5, 4, 4, 1), Cyan);
  Fill(i, QRect(5, 6, 7, 1), Cyan);
  Fill(i, QRect(5, 8, 5, 1), LeafGreen);
  Fill(i, QRect(7, 13, 5, 1), Grey);
  Polygon(i, {QPoint(3, 14), QPoint(16, 14), QPoint(18, 18), QPoint(1, 18)}, Mist);
  for (int x = 4; x < 16; x += 2) Px(i, x, 16, Grey);
}

void Licence(QImage& i) {
  Fill(i, QRect(2, 1, 13, 16), WallLight);
  for (int y = 4; y < 12; y += 2) HLine(i, 4, 12, y, Grey);
  // Painted after the text lines, so the seal hides the right end of the lowest one, at row 10.
  Ellipse(i, QRect(9, 9, 8, 8), Red);  // the seal
  Fill(i, QRect(10, 15, 2, 4), Red);
  Fill(i, QRect(14, 15, 2, 4), Red);
  Ellipse(i, QRect(11, 11, 4, 4), Yellow);
}

void StaffInfo(QImage& i) {
  Person(i, 8, 0, HairBlack, Green);
  // The second bust is drawn last and two rows lower, so it stands in front where the bodies meet
  // in column 9.
  Person(i, 0, 2, HairChestnut, Red);
}

void Ranking(QImage& i) {
  // All three bars end at row 17, whatever their height, so that they stand on the line at row 18.
  // A new top needs a matching height: 5 + 13 and 13 + 5 both give 18.
  Fill(i, QRect(1, 10, 5, 8), Silver);
  Fill(i, QRect(7, 5, 5, 13), Yellow);
  Fill(i, QRect(13, 13, 5, 5), Orange);
  HLine(i, 0, 18, 18, WoodDark);
  // A little crown over the top bar.
  Fill(i, QRect(7, 2, 5, 2), Gold);
  Px(i, 7, 1, Gold);
  Px(i, 9, 0, Gold);
  Px(i, 9, 1, Gold);
  Px(i, 11, 1, Gold);
  Fill(i, QRect(9, 7, 1, 4), Gold);  // "1" on the winner
}

void Cartridge(QImage& i) {  // own titles: a game cartridge
  Fill(i, QRect(2, 1, 15, 17), Red);
  Fill(i, QRect(2, 1, 15, 3), Maroon);
  for (int x = 4; x < 16; x += 3) Px(i, x, 2, Red);
  Fill(i, QRect(4, 6, 11, 8), White);
  Fill(i, QRect(5, 7, 9, 6), SkyBlue);
  Polygon(i, {QPoint(9, 7), QPoint(13, 12), QPoint(5, 12)}, Green);  // a mountain on the label
  Px(i, 12, 8, Yellow);
  Fill(i, QRect(4, 15, 11, 2), Maroon);
}

void Gear(QImage& i) {  // technology
  for (int k = 0; k < 8; ++k) {
    double a = k * M_PI / 4;
    // Tooth centres lie on a circle of radius 7 around (9, 9), 45 degrees apart. Rounding keeps
    // opposite teeth even: for k = 1 the sum is about 13.95 and gives 14, where a plain cast would
    // give 13.
    int x = int(std::lround(9 + 7 * std::cos(a))), y = int(std::lround(9 + 7 * std::sin(a)));
    Fill(i, QRect(x - 1, y - 1, 3, 3), Grey);
  }
  // The discs follow the teeth and cover their inner parts, leaving just the tips outside the
  // wheel.
  Ellipse(i, QRect(3, 3, 13, 13), Silver);
  Ellipse(i, QRect(4, 4, 10, 10), Mist);
  Ellipse(i, QRect(6, 6, 7, 7), Slate);
  // A spark of a new idea.
  Polygon(i, {QPoint(10, 5), QPoint(7, 10), QPoint(9, 10), QPoint(8, 14), QPoint(12, 8), QPoint(10, 8)}, Yellow);
}

void Secretary(QImage& i) {
  // With y = 4 the body would reach row 20, so its last two rows fall outside the icon and the
  // bust looks cut off at the desk edge.
  Person(i, 0, 4, HairBlack, Charcoal);
  Px(i, 5, 18, White);
  Polygon(i, {QPoint(8, 1), QPoint(18, 1), QPoint(18, 8), QPoint(12, 8), QPoint(10, 11), QPoint(10, 8), QPoint(8, 8)},
          White);
  for (int x = 10; x <= 16; x += 3) Px(i, x, 4, Blue);
}

void Pause(QImage& i) {
  Fill(i, QRect(4, 3, 4, 13), Blue);
  Fill(i, QRect(11, 3, 4, 13), Blue);
  VLine(i, 4, 3, 15, SkyBlue);
  VLine(i, 11, 3, 15, SkyBlue);
}

void Megaphone(QImage& i) {  // fame
  Polygon(i, {QPoint(3, 7), QPoint(14, 1), QPoint(14, 17), QPoint(3, 12)}, Red);
  Fill(i, QRect(1, 7, 3, 6), Silver);
  // The rim and the mouthpiece overlap the ends of the cone, and the handle its lower edge, so
  // they must come after it.
  Fill(i, QRect(13, 1, 2, 17), Maroon);
  Fill(i, QRect(5, 12, 3, 5), Slate);
  Px(i, 17, 4, Yellow);
  Px(i, 17, 9, Yellow);
  Px(i, 16, 9, Yellow);
  Px(i, 17, 14, Yellow);
}

void Flag(QImage& i) {  // genre: a flag planted on new ground
  // The ellipse spans rows 12 to 21, but the icon ends at 18, which leaves only the upper part as
  // a mound. The pole is painted later and ends inside it.
  Ellipse(i, QRect(0, 12, 19, 10), Carpet);
  VLine(i, 5, 1, 16, WoodDark);
  VLine(i, 6, 1, 16, Wood);
  Polygon(i, {QPoint(7, 1), QPoint(18, 4), QPoint(7, 9)}, Red);
  Px(i, 9, 4, White);
  Px(i, 10, 4, White);
}

void Factory(QImage& i) {  // production
  Polygon(i, {QPoint(1, 9), QPoint(6, 6), QPoint(6, 9), QPoint(11, 6), QPoint(11, 9), QPoint(18, 5), QPoint(18, 18),
              QPoint(1, 18)},
          WallShadow);
  // The chimney reaches down to row 7, over the sloping roof, so no gap shows at its foot.
  Fill(i, QRect(14, 1, 3, 7), Maroon);
  Fill(i, QRect(3, 12, 3, 3), Glow);
  Fill(i, QRect(8, 12, 3, 3), Glow);
  Fill(i, QRect(13, 12, 3, 3), Glow);
  Fill(i, QRect(8, 15, 3, 3), WoodDark);
  Px(i, 15, 0, Silver);  // smoke
  Px(i, 17, 0, Silver);
}

void Bank(QImage& i) {
  Polygon(i, {QPoint(9, 0), QPoint(18, 5), QPoint(0, 5)}, Silver);
  Px(i, 9, 3, Gold);
  Fill(i, QRect(1, 5, 17, 2), Mist);
  // Gives four columns, at x = 2, 6, 10 and 14, filling rows 7 to 14 between the beam and the
  // base.
  for (int x = 2; x < 17; x += 4) Fill(i, QRect(x, 7, 2, 8), White);
  Fill(i, QRect(0, 15, 19, 3), Silver);
  // A coin in front.
  Ellipse(i, QRect(11, 10, 8, 8), Yellow);
  Ellipse(i, QRect(12, 11, 6, 6), Gold);
  Px(i, 14, 13, Yellow);
  Px(i, 15, 13, Yellow);
}

// The index is the button number used in the file names, and Generate() also picks the grey
// buttons by it, so moving an entry changes which picture each file gets.
const IconFn kIcons[16] = {Floppy, FolderOpen, Help, Recruit, Computer, Licence, StaffInfo, Ranking,
                           Cartridge, Gear, Secretary, Pause, Megaphone, Flag, Factory, Bank};

// ---- buttons ---------------------------------------------------------------------------

enum class Look { Normal, Pressed, Hover, Grey };

QImage Icon(int n) {
  QImage i = NewImage(kIcon, kIcon, kClear);
  kIcons[n](i);
  Outline(i, kClear, Ink);
  return i;
}

// Greys keep the icon readable but show that it cannot be used now.
QImage Greyed(const QImage& icon) {
  static const QRgb ramp[] = {Charcoal, Slate, Grey, Silver, Mist};
  QImage g = icon.copy();
  for (int y = 0; y < g.height(); ++y)
    for (int x = 0; x < g.width(); ++x) {
      QRgb c = g.pixel(x, y);
      if (c == kClear) continue;
      // Multiplying before dividing sorts the brightness into five bands, numbered 1 to 5, and the
      // min() below caps the last at 4, the end of the ramp. A grey value of 100 gives 500 / 256 +
      // 1 = 2, Grey; 255 gives 5, capped to Mist.
      int l = qGray(c) * 5 / 256 + 1;
      // Ink is tested apart from the ramp so that the outline gets one fixed tone.
      g.setPixel(x, y, c == Ink ? Slate : ramp[std::min(4, l)]);
    }
  return g;
}

QImage Button(int n, Look look) {
  QImage b = NewImage(kButton, kButton, WallLight);
  const bool down = look == Look::Pressed;
  QRgb face = look == Look::Hover ? Dawn : (look == Look::Normal ? WallLight : Wall);
  // Swapping the two bevel colours turns the raised plate into a sunken one. Grey keeps the raised
  // bevel and shares only its face colour with Pressed.
  QRgb hi = down ? Slate : White, lo = down ? White : Slate;
  Fill(b, QRect(0, 0, kButton, kButton), face);
  // Frame: dark rim, then the bevel (light from the upper left).
  HLine(b, 0, kButton - 1, 0, Charcoal);
  HLine(b, 0, kButton - 1, kButton - 1, Ink);
  VLine(b, 0, 0, kButton - 1, Charcoal);
  VLine(b, kButton - 1, 0, kButton - 1, Ink);
  HLine(b, 1, kButton - 2, 1, hi);
  VLine(b, 1, 1, kButton - 2, hi);
  HLine(b, 1, kButton - 2, kButton - 2, lo);
  VLine(b, kButton - 2, 1, kButton - 2, lo);
  if (!down) {
    HLine(b, 2, kButton - 3, kButton - 3, WallShadow);
    VLine(b, kButton - 3, 2, kButton - 3, WallShadow);
  }
  if (look == Look::Hover) {  // a warm rim shows the button under the mouse
    // Runs from 2 to 24 on all four sides, just inside the bevel, and replaces the inner shadow
    // drawn above.
    for (int k = 2; k < kButton - 2; ++k) {
      Px(b, k, 2, Orange);
      Px(b, 2, k, Orange);
      Px(b, k, kButton - 3, Orange);
      Px(b, kButton - 3, k, Orange);
    }
  }
  QImage icon = look == Look::Grey ? Greyed(Icon(n)) : Icon(n);
  // An offset of 4 centres the icon, as (27 - 19) / 2 = 4. Pressed moves it to 5, so it ends at
  // pixel 23, still inside the bevel at 25.
  Blit(b, QPoint(4 + (down ? 1 : 0), 4 + (down ? 1 : 0)), icon);
  return b;
}

void Generate(const Output& out) {
  const QString dir = out.resourceDir + "/toolbar/";
  for (int n = 0; n < 16; ++n) {
    // Pads to two digits with a zero, so 7 becomes "07".
    QString nn = QStringLiteral("%1").arg(n, 2, 10, QChar('0'));
    SavePng(Button(n, Look::Normal), dir + "b" + nn + "_normal.png");
    SavePng(Button(n, Look::Pressed), dir + "b" + nn + "_pressed.png");
    SavePng(Button(n, Look::Hover), dir + "b" + nn + "_hover.png");
  }
  // Files g0 to g2 show icons 12 to 14: Megaphone, Flag and Factory.
  for (int k = 0; k < 3; ++k) SavePng(Button(12 + k, Look::Grey), dir + QStringLiteral("g%1_grey.png").arg(k));
}

}  // namespace
// Generate sits in the unnamed namespace, so it does not clash with the function of the same name
// in titles.cpp.
ASSET_FAMILY(toolbar, Generate);
}  // namespace art
