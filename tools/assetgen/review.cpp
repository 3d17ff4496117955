// Pictures of the cross review and the celebrations: review/judge<K>.png (48 x 48, the four
// reviewers), review/face<NN>.png (32 x 32, an expression per score 01..10), review/mark<N>.png
// (16 x 16, 0 the plain mark, 1..5 the score bands), review/hall<N>.png (160 x 100, the two
// hall-of-fame frames) and review/sales<N>.png (160 x 100, the sales milestones 0..3).
#include <cmath>

#include "draw.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;

// Colours and features that tell one reviewer from another; JudgePicture draws everything else
// alike. The beard takes the hair colour too.
struct Judge {
  QRgb hair, shirt, tie;
  bool glasses, beard, longHair;
};
// The position here becomes the number in the file name, so reordering the rows swaps the faces of
// judge0 to judge3.
constexpr Judge kJudges[4] = {
    {HairBlack, Navy, Red, true, false, false},
    {HairChestnut, Teal, Yellow, false, true, false},
    {HairAuburn, Maroon, Pink, false, false, true},
    {Silver, Charcoal, SkyBlue, true, false, false},
};

// Paints from back to front, each shape covering part of the one before, so the order of the calls
// matters.
QImage JudgePicture(const Judge& j) {
  QImage i = NewImage(48, 48, Mist);
  DitherGradient(i, QRect(0, 0, 48, 48), {Mist, Silver});
  // Has to come before the face: the block spans x 11 to 36 and the face x 13 to 34, which leaves
  // hair showing at both sides.
  if (j.longHair) Fill(i, QRect(11, 12, 26, 26), j.hair);
  Ellipse(i, QRect(4, 36, 40, 20), j.shirt);  // shoulders
  Polygon(i, {QPoint(20, 37), QPoint(28, 37), QPoint(24, 44)}, White);
  Fill(i, QRect(23, 38, 2, 8), j.tie);
  // Ends at y 37, just above the tie's first row at 38, and the face drawn next hides its upper
  // part.
  Fill(i, QRect(20, 30, 8, 8), SkinShadow);  // neck
  Ellipse(i, QRect(13, 8, 22, 26), Skin);
  Ellipse(i, QRect(12, 5, 24, 12), j.hair);
  Fill(i, QRect(13, 11, 3, 8), j.hair);
  Fill(i, QRect(32, 11, 3, 8), j.hair);
  Fill(i, QRect(18, 19, 3, 2), Ink);
  Fill(i, QRect(27, 19, 3, 2), Ink);
  if (j.glasses) {
    Ring(i, QRect(16, 17, 7, 6), Ink);
    Ring(i, QRect(25, 17, 7, 6), Ink);
    HLine(i, 23, 24, 19, Ink);
  }
  HLine(i, 21, 26, 28, SkinDark);
  if (j.beard) {
    Fill(i, QRect(17, 27, 14, 5), j.hair);
    // The beard has just covered y 27 to 31, mouth included, so the mouth is drawn a second time.
    HLine(i, 21, 26, 28, SkinDark);
  }
  Outline(i, Mist, Ink, true);
  return i;
}

// The face shows the score: tears and a frown at the bottom, stars in the eyes at the top.
QImage Expression(int score) {
  QImage i = NewImage(32, 32, kClear);
  // For scores 3 to 8 the cheeks have the colour of the face and so don't show.
  const QRgb cheek = score >= 9 ? Pink : score <= 2 ? SkyBlue : Skin;
  Ellipse(i, QRect(2, 2, 28, 28), Skin);
  Ellipse(i, QRect(5, 17, 5, 3), cheek);
  Ellipse(i, QRect(22, 17, 5, 3), cheek);
  if (score == 10) {
    for (int x : {10, 21}) {
      // Each star is a 3 x 3 block centred on (x, 12), with four single pixels three away from
      // that centre.
      Fill(i, QRect(x - 1, 11, 3, 3), Gold);
      Px(i, x, 9, Gold), Px(i, x, 15, Gold), Px(i, x - 3, 12, Gold), Px(i, x + 3, 12, Gold);
    }
  } else if (score <= 2) {
    Line(i, QPoint(8, 10), QPoint(12, 12), Ink);
    Line(i, QPoint(23, 10), QPoint(19, 12), Ink);
    Fill(i, QRect(9, 13, 3, 2), Ink);
    Fill(i, QRect(20, 13, 3, 2), Ink);
    VLine(i, 10, 16, 19, Cyan);
  } else {
    Fill(i, QRect(9, 11, 3, score >= 7 ? 2 : 3), Ink);
    Fill(i, QRect(20, 11, 3, score >= 7 ? 2 : 3), Ink);
  }
  // Mouth: curvature from -3 (frown) to +4 (wide smile).
  const int curve = int(std::lround((score - 5.5) * 0.8));
  // A parabola that keeps the mouth corners at y 22 and moves only the middle. Score 10 gives
  // curve 4 and a middle at y 26, score 1 gives -4 and y 18, while 5 and 6 both round to 0, a
  // straight line.
  for (int x = -5; x <= 5; ++x) Px(i, 16 + x, 22 + int(std::lround(curve * (1 - x * x / 25.0))), Maroon);
  // Fills the open mouth above the curve; at score 9 the middle of the lip is at y 25, just below
  // this block.
  if (score >= 9) Fill(i, QRect(13, 23, 7, 2), Red);
  Outline(i, kClear, Ink);
  return i;
}

QImage Mark(int band) {
  QImage i = NewImage(16, 16, kClear);
  switch (band) {
    case 0: Ellipse(i, QRect(4, 4, 8, 8), Grey); break;
    case 1:  // a cross
      // Each stroke is drawn twice, one pixel apart, to make it thicker.
      Line(i, QPoint(3, 3), QPoint(12, 12), Slate), Line(i, QPoint(4, 3), QPoint(13, 12), Slate);
      Line(i, QPoint(12, 3), QPoint(3, 12), Slate), Line(i, QPoint(13, 3), QPoint(4, 12), Slate);
      break;
    case 2: Polygon(i, {QPoint(2, 4), QPoint(14, 4), QPoint(8, 13)}, Blue); break;
    case 3: Fill(i, QRect(2, 6, 12, 4), Green); break;
    case 4: Polygon(i, {QPoint(2, 12), QPoint(14, 12), QPoint(8, 3)}, Orange); break;
    // Takes band 5, and would take any other value outside 0 to 4.
    default: {
      std::vector<QPoint> star;
      for (int k = 0; k < 10; ++k) {
        // Ten corners 36 degrees apart, alternating between radius 7 and 3. Since y grows
        // downwards, -pi/2 points up: k = 0 gives (8, 1) and k = 1 gives (10, 6).
        const double a = -M_PI / 2 + k * M_PI / 5, r = (k % 2) ? 3.0 : 7.0;
        star.push_back(QPoint(8 + int(std::lround(r * std::cos(a))), 8 + int(std::lround(r * std::sin(a)))));
      }
      Polygon(i, star, Gold);
    }
  }
  Outline(i, kClear, Ink, true);
  return i;
}

void Sparkles(QImage& i, uint32_t seed, int count) {
  Rng rng(seed);
  const QRgb colours[] = {Red, Yellow, SkyBlue, Pink, LeafGreen, Lavender};
  for (int k = 0; k < count; ++k) {
    // The margin of 4 keeps a piece, at most 3 x 2, inside the picture; the image must be larger
    // than that on both sides.
    const int x = rng.Below(i.width() - 4), y = rng.Below(i.height() - 4);
    Fill(i, QRect(x, y, 2 + rng.Below(2), 2), colours[rng.Below(6)]);
  }
}

// The magazine's medal on a laurel, confetti falling; the two frames differ in confetti and shine.
QImage Hall(int frame) {
  QImage i = NewImage(160, 100, Night);
  DitherGradient(i, QRect(0, 0, 160, 100), {Night, Indigo, Violet});
  // Scattered before the laurel and medal, so the confetti stays behind them.
  Sparkles(i, frame == 1 ? 11u : 29u, 70);
  for (int side : {-1, 1})
    for (int k = 0; k < 7; ++k) {
      const double a = M_PI * (0.15 + k * 0.11);
      // With side 1 the leaves run from (110, 60) through the bottom of the arc to (52, 63); side
      // -1 mirrors this about x 80, so the two branches cross below the medal.
      const int x = 80 + side * int(std::lround(34 * std::cos(a))), y = 46 + int(std::lround(30 * std::sin(a)));
      Ellipse(i, QRect(x - 4, y - 3, 8, 6), k % 2 ? Green : LeafGreen);
    }
  Ellipse(i, QRect(56, 20, 48, 48), Gold);
  Ellipse(i, QRect(60, 24, 40, 40), Yellow);
  DrawTextCentred(i, QRect(60, 30, 40, 28), "殿堂", PixelFont(12, true), Maroon);
  if (frame == 2) {
    Line(i, QPoint(66, 28), QPoint(72, 22), White);
    Line(i, QPoint(67, 30), QPoint(74, 23), Dawn);
  }
  // The ribbons come after the medal and overlap its lowest two rows.
  Fill(i, QRect(70, 66, 8, 14), Red);
  Fill(i, QRect(82, 66, 8, 14), Blue);
  DrawTextCentred(i, QRect(0, 82, 160, 16), "ファミリオン通信", PixelFont(12, true), White, Ink);
  return i;
}

// Stacks of game boxes, higher for every level, and the number of copies on a banner.
QImage Sales(int level) {
  // Indexed by level, which must therefore stay within 0 to 3.
  static const char* kText[4] = {"10万本", "25万本", "50万本", "100万本"};
  QImage i = NewImage(160, 100, SkyBlue);
  DitherGradient(i, QRect(0, 0, 160, 70), {SkyBlue, Dawn});
  Fill(i, QRect(0, 70, 160, 30), WoodLight);
  Sparkles(i, 100u + level, 12 + 12 * level);
  const int stacks = 2 + level, height = 2 + level;
  const QRgb box[] = {Red, Blue, Green, Orange, Purple};
  for (int s = 0; s < stacks; ++s)
    for (int h = 0; h < height; ++h) {
      // Centres the stacks on x 80 at a pitch of 22, a 20-pixel box and a gap of 2. Level 3 has
      // five stacks starting at x 25, its top boxes at y 22; the bottom row ends at y 70, clear of
      // the banner at 76.
      const int x = 80 - stacks * 11 + s * 22, y = 72 - (h + 1) * 10;
      // Adding s and h shifts the colour by one per step, so boxes side by side or directly on top
      // of each other differ.
      Fill(i, QRect(x, y, 20, 9), box[(s + h) % 5]);
      Fill(i, QRect(x + 2, y + 2, 10, 3), White);
      HLine(i, x, x + 19, y + 8, Ink);
    }
  RoundRect(i, QRect(30, 76, 100, 20), 4, Red);
  DrawTextCentred(i, QRect(30, 76, 100, 20), QString::fromUtf8(kText[level]) + "達成！", PixelFont(12, true), White);
  return i;
}

// The loop bounds match what the drawing functions accept: four entries in kJudges and in kText,
// scores 1 to 10, bands 0 to 5. Extend a table and its loop together.
void Generate(const Output& out) {
  const QString dir = out.resourceDir + "/review/";
  for (int k = 0; k < 4; ++k) SavePng(JudgePicture(kJudges[k]), dir + QString("judge%1.png").arg(k));
  // Pads the score to two digits, giving face01 up to face10.
  for (int s = 1; s <= 10; ++s) SavePng(Expression(s), dir + QString("face%1.png").arg(s, 2, 10, QChar('0')));
  for (int b = 0; b <= 5; ++b) SavePng(Mark(b), dir + QString("mark%1.png").arg(b));
  for (int f = 1; f <= 2; ++f) SavePng(Hall(f), dir + QString("hall%1.png").arg(f));
  for (int l = 0; l < 4; ++l) SavePng(Sales(l), dir + QString("sales%1.png").arg(l));
}

}  // namespace

// Defines a static object whose constructor adds Generate to Families() under the name "review";
// no other code here calls it.
ASSET_FAMILY(review, Generate);

}  // namespace art
