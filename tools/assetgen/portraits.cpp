// Portraits Graphic/Human/Human<N>.bmp (+ .1 and .2 talking frames), N = 1..10, 68 x 68, and
// the two presidents of the headhunting negotiation, negotiation/president_{rival,own}.png.
// Each person is a bust facing the viewer, built from layers (back hair, body, head,
// face, front hair, glasses) that are outlined one by one in a darker shade of their
// own colour. The three frames differ only in the mouth.
#include <algorithm>
#include <cmath>
#include <functional>

#include "draw.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;

constexpr int kSize = 68;

struct Ramp {  // shadow, base, highlight of one material
  QRgb dark, base, light;
};

enum class Hair { Short, Spiky, SidePart, Bald, Swept, Bob, Long, Wavy, Pony, Crop };
enum class Clothes { Suit, Cardigan, TShirt, Hoodie, Blouse, Dress, Jacket };
enum class Eyes { Round, Narrow, Lashes, Calm };
enum class Glasses { None, Round, Square, Red };

struct Person {
  QRgb background;
  Ramp skin;
  Ramp hair;
  Hair hairStyle;
  Eyes eyes;
  QRgb iris;
  Glasses glasses;
  Clothes clothes;
  Ramp cloth;
  QRgb shirt;   // shirt, collar or trim
  QRgb accent;  // tie, bow, necklace, strings
  bool aged;     // wrinkles at eyes and mouth
  bool moustache;
  bool stubble;
  bool headphones;
  bool blush;
  double jaw = 0.12;  // 0 = soft oval chin, 0.25 = square jaw
};

const Ramp kSkinFair{SkinShadow, Skin, SkinLight};
const Ramp kSkinWarm{SkinDark, SkinShadow, Skin};
const Ramp kHairBlack{Ink, HairBlack, Charcoal};
const Ramp kHairBrown{WoodDark, HairBrown, HairChestnut};
const Ramp kHairChestnut{HairBrown, HairChestnut, WoodLight};
const Ramp kHairBlond{Gold, HairBlond, Yellow};
const Ramp kHairAuburn{Maroon, HairAuburn, Orange};
const Ramp kHairGrey{Grey, Silver, Mist};
const Ramp kHairNavy{Ink, Navy, Blue};

// Who is who follows the cast list of the game: 1 young staff member/reporter, 2 the bald
// default secretary and contest host, 3 the beginner's guide, 4 the business partner,
// 5 the consumer group's elder, 6 the aloof secretary, 7 a designer, 8 Françoise,
// 9 a programmer, 10 a sound man.
const Person kPeople[10] = {
    {Mist, kSkinFair, kHairBrown, Hair::SidePart, Eyes::Round, HairBrown, Glasses::None, Clothes::Suit,
     {Ink, Navy, Blue}, White, Red, false, false, false, false, false},
    {WallLight, kSkinFair, kHairGrey, Hair::Bald, Eyes::Calm, HairBlack, Glasses::Round, Clothes::Suit,
     {Charcoal, Slate, Grey}, White, Red, true, true, false, false, true, 0.2},
    {Mist, kSkinFair, kHairChestnut, Hair::Pony, Eyes::Lashes, HairBrown, Glasses::None, Clothes::Cardigan,
     {Rose, Pink, Dawn}, White, Red, false, false, false, false, true, 0.0},
    {Mist, kSkinFair, kHairBlack, Hair::Bob, Eyes::Lashes, HairBlack, Glasses::Red, Clothes::Blouse,
     {Ink, Charcoal, Slate}, White, Teal, false, false, false, false, false, 0.03},
    {WallLight, kSkinWarm, kHairGrey, Hair::Crop, Eyes::Calm, HairBlack, Glasses::Square, Clothes::Cardigan,
     {WoodDark, Wood, WoodLight}, SkyBlue, Navy, true, false, false, false, false},
    {Mist, kSkinFair, kHairAuburn, Hair::Swept, Eyes::Narrow, Maroon, Glasses::None, Clothes::Suit,
     {Ink, Purple, Lavender}, White, Gold, false, false, false, false, false, 0.08},
    {Dawn, kSkinFair, kHairNavy, Hair::Short, Eyes::Round, Teal, Glasses::None, Clothes::TShirt,
     {Maroon, Orange, Yellow}, White, White, false, false, false, false, true, 0.1},
    {WallLight, kSkinFair, kHairBlond, Hair::Wavy, Eyes::Lashes, Blue, Glasses::None, Clothes::Dress,
     {CarpetDark, Green, LeafGreen}, White, White, false, false, false, false, true, 0.0},
    {Mist, kSkinWarm, kHairBlack, Hair::Short, Eyes::Round, HairBlack, Glasses::Square, Clothes::Jacket,
     {CarpetDark, Carpet, CarpetLight}, Mist, Red, false, false, true, false, false, 0.24},
    {Dawn, kSkinFair, kHairBlack, Hair::Spiky, Eyes::Round, HairBrown, Glasses::None, Clothes::Hoodie,
     {Gold, Yellow, Dawn}, White, Blue, false, false, false, true, false},

};

// The presidents facing each other in a headhunting negotiation: the rival's, older with a
// moustache and a grey suit; ours, younger in navy with a gold tie.
const Person kRivalPresident{WallLight, kSkinWarm, kHairGrey, Hair::Swept, Eyes::Narrow, HairBlack, Glasses::Square,
                             Clothes::Suit, {Ink, Charcoal, Slate}, White, Maroon, true, true, false, false, false, 0.22};
const Person kOwnPresident{SkyBlue, kSkinFair, kHairBlack, Hair::SidePart, Eyes::Calm, HairBrown, Glasses::None,
                           Clothes::Suit, {Ink, Navy, Blue}, White, Gold, false, false, false, false, false, 0.15};

// ---- layers ---------------------------------------------------------------------------

QImage Layer() { return NewImage(kSize, kSize, kClear); }

// Outline a layer in `line` and put it on the canvas.
void Put(QImage& canvas, QImage layer, QRgb line) {
  Outline(layer, kClear, line);
  Blit(canvas, {0, 0}, layer);
}

bool Inside(const QImage& layer, int x, int y) {
  return x >= 0 && y >= 0 && x < layer.width() && y < layer.height() && layer.pixel(x, y) != kClear;
}

// Shadow on the right of a shape: base pixels whose neighbour `shift` to the right is outside it.
void ShadeRight(QImage& layer, int shift, QRgb base, QRgb dark) {
  QImage src = layer.copy();
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (src.pixel(x, y) == base && !Inside(src, x + shift, y)) layer.setPixel(x, y, dark);
}

// Highlight on the upper left: pixels whose neighbour up-left by `shift` is outside.
void LightUpLeft(QImage& layer, int shift, QRgb base, QRgb light) {
  QImage src = layer.copy();
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (src.pixel(x, y) == base && !Inside(src, x - shift, y - shift)) layer.setPixel(x, y, light);
}

// Face ellipse and its pieces (the face spans x 21..46, y 13..44; centre line x = 34).
const QRect kFace(21, 13, 26, 33);

bool InFace(const Person& p, int x, int y) {
  double rx = kFace.width() / 2.0, ry = kFace.height() / 2.0;
  double u = (x + 0.5 - (kFace.left() + rx)) / rx, v = (y + 0.5 - (kFace.top() + ry)) / ry;
  // Slightly squarer jaw than an ellipse: widen the lower half.
  if (v > 0) u *= 1.0 - p.jaw * v;
  return u * u + v * v <= 1.0;
}

// ---- body -----------------------------------------------------------------------------

QImage Body(const Person& p) {
  QImage b = Layer();
  // Shoulders: sloping from the neck, then out to the picture's edges.
  for (int y = 47; y < kSize; ++y) {
    int half = std::max(8, int(std::lround(35 * std::sqrt((y - 46) / 16.0))));
    HLine(b, 34 - half, 33 + half, y, p.cloth.base);
  }
  auto inBody = [&](int x, int y) { return Inside(b, x, y); };
  auto paint = [&](const std::function<bool(int, int)>& where, QRgb c) {
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (inBody(x, y) && where(x, y)) b.setPixel(x, y, c);
  };
  auto vNeck = [](int depth, int half) {
    return [=](int x, int y) { return y >= 50 && std::abs(x * 2 - 67) <= (2 * half + 1) * (50 + depth - y) / depth; };
  };
  switch (p.clothes) {
    case Clothes::Suit:
    case Clothes::Jacket: {
      paint(vNeck(20, 7), p.shirt);  // shirt in the opening
      if (p.clothes == Clothes::Suit && p.accent != White && p.hairStyle != Hair::Bald) {
        // Tie: knot, then a blade widening downwards.
        paint([](int x, int y) { return y >= 51 && y <= 53 && x >= 32 && x <= 35; }, p.accent);
        paint([](int x, int y) { return y >= 54 && y <= 66 && std::abs(x * 2 - 67) <= 3 + (y - 54) / 4; },
              p.accent);
      } else if (p.hairStyle == Hair::Bald) {
        // The host's bow tie.
        paint([](int x, int y) {
          int dx = std::abs(x * 2 - 67) / 2, dy = y - 53;
          return y >= 51 && y <= 55 && dx <= 5 && std::abs(dy) <= 1 + dx / 2;
        }, p.accent);
        paint([](int x, int y) { return y >= 52 && y <= 54 && x >= 33 && x <= 34; }, Maroon);
      } else {
        // Open collar of a T-shirt under the jacket.
        paint(vNeck(8, 5), p.shirt);
      }
      // Shirt collar points either side of the knot.
      Polygon(b, {QPoint(27, 48), QPoint(32, 51), QPoint(29, 55)}, p.shirt == White ? Mist : p.shirt);
      Polygon(b, {QPoint(41, 48), QPoint(36, 51), QPoint(39, 55)}, p.shirt == White ? Mist : p.shirt);
      // Lapels: darker edge along the opening.
      for (int y = 50; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
          bool open = vNeck(20, 7)(x, y);
          bool openL = vNeck(20, 7)(x + 1, y), openR = vNeck(20, 7)(x - 1, y);
          if (inBody(x, y) && !open && (openL || openR)) b.setPixel(x, y, p.cloth.dark);
        }
      break;
    }
    case Clothes::Cardigan: {
      paint(vNeck(14, 6), p.shirt);
      paint([](int x, int y) { return y >= 50 && y <= 54 && std::abs(x * 2 - 67) <= 9; }, p.shirt);
      paint([](int x, int y) { return (y == 61 || y == 66) && (x == 33 || x == 34); }, p.cloth.light);
      break;
    }
    case Clothes::TShirt: {
      paint([](int x, int y) {
        double u = (x + 0.5 - 34) / 7.5, v = (y + 0.5 - 50) / 5.0;
        return u * u + v * v <= 1.0;
      }, p.skin.base);
      // A big star print on the chest.
      std::vector<QPoint> star;
      for (int i = 0; i < 10; ++i) {
        double a = -M_PI / 2 + i * M_PI / 5, r = (i % 2) ? 2.5 : 6.0;
        star.push_back(QPoint(int(std::lround(34 + r * std::cos(a))), int(std::lround(63 + r * std::sin(a)))));
      }
      QImage s = Layer();
      Polygon(s, star, p.shirt);
      for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
          if (Inside(s, x, y) && inBody(x, y)) b.setPixel(x, y, p.shirt);
      break;
    }
    case Clothes::Hoodie: {
      // Hood lying round the neck, then the strings.
      paint([](int x, int y) {
        double u = (x + 0.5 - 34) / 13.0, v = (y + 0.5 - 51) / 6.0;
        return u * u + v * v <= 1.0;
      }, p.cloth.dark);
      paint([](int x, int y) {
        double u = (x + 0.5 - 34) / 8.0, v = (y + 0.5 - 50) / 4.0;
        return u * u + v * v <= 1.0;
      }, p.skin.base);
      paint([](int x, int y) { return y >= 56 && y <= 62 && (x == 30 || x == 37); }, p.accent);
      break;
    }
    case Clothes::Blouse: {
      paint(vNeck(12, 6), p.skin.base);
      // White collar wings over the jacket.
      paint([](int x, int y) {
        int d = std::abs(x * 2 - 67) / 2;
        return y >= 50 && y <= 56 && d >= (62 - y) / 2 && d <= 12 - (y - 50) / 2;
      }, p.shirt);
      paint([](int x, int y) { return y == 58 && x >= 33 && x <= 34; }, p.accent);  // brooch
      break;
    }
    case Clothes::Dress: {
      // Scoop neckline and a thin necklace with a pendant.
      paint([](int x, int y) {
        double u = (x + 0.5 - 34) / 11.0, v = (y + 0.5 - 50) / 8.0;
        return u * u + v * v <= 1.0;
      }, p.skin.base);
      for (int x = 26; x <= 41; ++x) {
        double u = (x + 0.5 - 34) / 8.0;
        int y = int(std::lround(50 + 5.0 * std::sqrt(std::max(0.0, 1 - u * u))));
        if (inBody(x, y)) b.setPixel(x, y, p.accent);
      }
      paint([](int x, int y) { return y >= 55 && y <= 57 && x >= 33 && x <= 34; }, Cyan);
      break;
    }
  }
  // Shoulder light and the shadow of the right side; the neck casts a shade on the collar.
  LightUpLeft(b, 2, p.cloth.base, p.cloth.light);
  ShadeRight(b, 4, p.cloth.base, p.cloth.dark);
  return b;
}

QImage Neck(const Person& p) {
  QImage n = Layer();
  Fill(n, QRect(29, 40, 10, 14), p.skin.base);
  Fill(n, QRect(29, 40, 10, 5), p.skin.dark);  // under the chin
  Fill(n, QRect(36, 40, 3, 14), p.skin.dark);
  return n;
}

// ---- hair -----------------------------------------------------------------------------

// Where the fringe ends at column x (face pixels below it are bare forehead).
int FringeY(const Person& p, int x) {
  int c = std::abs(x * 2 - 67) / 2;  // distance from the centre line
  switch (p.hairStyle) {
    case Hair::Short: return 20 + ((x / 3) % 2) * 2 + (c > 9 ? 2 : 0);
    case Hair::Spiky: return 19 + ((x / 2) % 3);
    case Hair::SidePart: return x < 30 ? 17 + (30 - x) / 3 : 18 + (x - 30) / 2;
    case Hair::Swept: return x < 28 ? 15 : 15 + (x - 28) * 2 / 3 + ((x % 4) == 0 ? 1 : 0);
    case Hair::Bob: return 23 + ((x % 5) == 0 ? 1 : 0);
    case Hair::Long: return 22 + ((x % 4) == 1 ? 1 : 0);
    case Hair::Wavy: return 21 + int(std::lround(1.5 * std::sin(x * 0.9)));
    case Hair::Pony: return x < 33 ? 19 + (33 - x) / 2 : 20 + (x - 33) / 4;
    case Hair::Crop: return 16 + (c > 8 ? 2 : 0);
    case Hair::Bald: return 0;
  }
  return 20;
}

QImage BackHair(const Person& p) {
  QImage h = Layer();
  switch (p.hairStyle) {
    case Hair::Bob:
      Ellipse(h, QRect(15, 7, 38, 44), p.hair.base);
      Fill(h, QRect(0, 44, kSize, 24), kClear);
      Fill(h, QRect(16, 30, 36, 14), p.hair.base);
      break;
    case Hair::Long:
    case Hair::Pony:
      if (p.hairStyle == Hair::Pony) {
        // The tail shows over the left shoulder.
        Ellipse(h, QRect(12, 28, 12, 30), p.hair.base);
      }
      Ellipse(h, QRect(16, 7, 36, 40), p.hair.base);
      break;
    case Hair::Wavy:
      Ellipse(h, QRect(14, 6, 40, 40), p.hair.base);
      for (int y = 26; y < 62; ++y) {
        int wave = int(std::lround(1.5 * std::sin(y * 0.55)));
        HLine(h, 13 + wave, 54 - wave, y, p.hair.base);
      }
      // Leave the face and neck free in the middle below the chin.
      Fill(h, QRect(28, 44, 12, 24), kClear);
      break;
    default:
      break;
  }
  LightUpLeft(h, 2, p.hair.base, p.hair.light);
  ShadeRight(h, 3, p.hair.base, p.hair.dark);
  return h;
}

QImage FrontHair(const Person& p) {
  QImage h = Layer();
  const QRgb c = p.hair.base;
  switch (p.hairStyle) {
    case Hair::Bald:
      // A fringe of hair round the ears only.
      for (int y = 21; y <= 33; ++y) {
        int w = y < 24 ? y - 20 : (y > 30 ? 34 - y : 4);
        HLine(h, 19, 19 + w, y, c);
        HLine(h, kSize - 20 - w, kSize - 20, y, c);
      }
      break;
    case Hair::Spiky:
      Ellipse(h, QRect(18, 8, 32, 26), c);
      for (int i = 0; i < 6; ++i) {
        int x = 17 + i * 6;
        int lean = int(std::lround((i - 2.5) * 1.2));
        Polygon(h, {QPoint(x, 17), QPoint(x + 4 + lean, 2 + (i % 2) * 4 + (i == 0 || i == 5 ? 6 : 0)),
                    QPoint(x + 9, 15)}, c);
      }
      Fill(h, QRect(19, 18, 4, 10), c);
      Fill(h, QRect(45, 18, 4, 10), c);
      break;
    case Hair::Crop:
      Ellipse(h, QRect(19, 9, 30, 22), c);
      Fill(h, QRect(20, 18, 3, 9), c);
      Fill(h, QRect(45, 18, 3, 9), c);
      break;
    case Hair::Swept:
      Ellipse(h, QRect(18, 6, 32, 26), c);
      Fill(h, QRect(19, 17, 4, 13), c);
      Fill(h, QRect(45, 17, 4, 13), c);
      // A lock falling over the right eye.
      Polygon(h, {QPoint(36, 14), QPoint(46, 16), QPoint(44, 29), QPoint(41, 24)}, c);
      break;
    case Hair::Bob:
    case Hair::Long:
    case Hair::Wavy:
    case Hair::Pony:
      Ellipse(h, QRect(18, 8, 32, 26), c);
      // Side locks framing the face.
      Fill(h, QRect(19, 18, 4, p.hairStyle == Hair::Bob ? 24 : 20), c);
      Fill(h, QRect(45, 18, 4, p.hairStyle == Hair::Bob ? 24 : 20), c);
      if (p.hairStyle == Hair::Pony) {
        // Hair band across the top.
        for (int x = 20; x <= 47; ++x) {
          double u = (x + 0.5 - 34) / 14.5;
          int y = int(std::lround(21 - 11 * std::sqrt(std::max(0.0, 1 - u * u))));
          Px(h, x, y, Red);
          Px(h, x, y + 1, Red);
        }
      }
      break;
    default:  // Short, SidePart
      Ellipse(h, QRect(18, 8, 32, 24), c);
      Fill(h, QRect(19, 17, 4, 10), c);
      Fill(h, QRect(45, 17, 4, 10), c);
      break;
  }
  // Bare forehead: face pixels below the fringe line.
  if (p.hairStyle != Hair::Bald)
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (InFace(p, x, y) && y >= FringeY(p, x) && x > 22 && x < 45 && h.pixel(x, y) == c) h.setPixel(x, y, kClear);
  // Shine arc on the upper left, shade on the right, strands in the fringe.
  QImage src = h.copy();
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      if (src.pixel(x, y) != c) continue;
      double dx = x + 0.5 - 30, dy = y + 0.5 - 22;
      double r = std::sqrt(dx * dx + dy * dy);
      if (r > 9 && r < 11.5 && dx < 2 && dy < -3) h.setPixel(x, y, p.hair.light);
      else if (x > 40 && !Inside(src, x + 3, y)) h.setPixel(x, y, p.hair.dark);
      else if (y > 16 && y < 30 && x % 4 == 2 && !Inside(src, x, y + 2)) h.setPixel(x, y, p.hair.dark);
    }
  return h;
}

// ---- head and face --------------------------------------------------------------------

QImage Head(const Person& p) {
  QImage h = Layer();
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x)
      if (InFace(p, x, y)) h.setPixel(x, y, p.skin.base);
  // Ears.
  Ellipse(h, QRect(18, 26, 5, 9), p.skin.base);
  Ellipse(h, QRect(45, 26, 5, 9), p.skin.base);
  ShadeRight(h, 3, p.skin.base, p.skin.dark);
  LightUpLeft(h, 2, p.skin.base, p.skin.light);
  Px(h, 20, 29, p.skin.dark);
  Px(h, 20, 30, p.skin.dark);
  Px(h, 47, 29, p.skin.dark);
  Px(h, 47, 30, p.skin.dark);
  return h;
}

void Eye(QImage& f, const Person& p, int x0, bool left) {
  // x0 = inner-left column of a 4-wide eye box at rows 27..31.
  const int y0 = 27;
  switch (p.eyes) {
    case Eyes::Narrow:
      HLine(f, x0, x0 + 4, y0 + 2, Ink);
      Px(f, left ? x0 + 2 : x0 + 2, y0 + 3, p.iris);
      Px(f, x0 + 1, y0 + 3, Ink);
      Px(f, x0 + 3, y0 + 3, Ink);
      break;
    case Eyes::Calm:
      HLine(f, x0, x0 + 3, y0 + 1, Ink);
      Px(f, x0 + 1, y0 + 2, Ink);
      Px(f, x0 + 2, y0 + 2, Ink);
      Px(f, left ? x0 : x0 + 3, y0 + 2, White);
      break;
    case Eyes::Lashes:
    case Eyes::Round: {
      bool lash = p.eyes == Eyes::Lashes;
      HLine(f, x0 - (lash && left ? 1 : 0), x0 + 3 + (lash && !left ? 1 : 0), y0, Ink);
      Fill(f, QRect(x0, y0 + 1, 4, 3), White);
      Fill(f, QRect(x0 + 1, y0 + 1, 2, 3), p.iris);
      Px(f, x0 + 1, y0 + 1, Ink);
      Px(f, x0 + 2, y0 + 1, Ink);
      Px(f, x0 + 1, y0 + 2, White);  // catch light
      if (lash) Px(f, left ? x0 - 1 : x0 + 4, y0 - 1, Ink);
      break;
    }
  }
}

void Face(QImage& f, const Person& p) {
  // Brows.
  QRgb brow = p.hairStyle == Hair::Bald ? Slate : p.hair.dark;
  int by = p.eyes == Eyes::Lashes ? 24 : 25;
  if (p.hairStyle == Hair::Swept) {
    HLine(f, 26, 30, by, brow);
  } else {
    HLine(f, 26, 30, by, brow);
    HLine(f, 37, 41, by, brow);
  }
  if (p.eyes != Eyes::Lashes && p.hairStyle != Hair::Swept) {
    Px(f, 26, by + 1, brow);
    Px(f, 41, by + 1, brow);
  }
  Eye(f, p, 27, true);
  Eye(f, p, 37, false);
  // Nose: light from the upper left puts a shade on its right.
  Px(f, 35, 33, p.skin.dark);
  Px(f, 35, 34, p.skin.dark);
  Px(f, 34, 35, p.skin.dark);
  if (p.blush) {
    HLine(f, 24, 26, 34, Pink);
    HLine(f, 41, 43, 34, Pink);
  }
  if (p.aged) {
    Px(f, 24, 28, p.skin.dark);
    Px(f, 24, 30, p.skin.dark);
    Px(f, 43, 28, p.skin.dark);
    Px(f, 43, 30, p.skin.dark);
    Px(f, 29, 37, p.skin.dark);
    Px(f, 38, 37, p.skin.dark);
    Px(f, 28, 38, p.skin.dark);
    Px(f, 39, 38, p.skin.dark);
  }
  if (p.stubble)
    for (int y = 37; y < 46; ++y)
      for (int x = 22; x < 46; ++x)
        if (InFace(p, x, y) && (x + y) % 2 == 0 && (y > 40 || x < 27 || x > 40)) Px(f, x, y, p.skin.dark);
}

// Mouth frame 0 closed, 1 half open, 2 open (rows 38..42).
void Mouth(QImage& f, const Person& p, int frame) {
  const QRgb lip = p.skin.dark;
  if (frame == 0) {
    HLine(f, 32, 36, 39, lip);
    Px(f, 31, 38, lip);
    Px(f, 37, 38, lip);
  } else if (frame == 1) {
    HLine(f, 32, 36, 38, lip);
    HLine(f, 32, 36, 39, Maroon);
    HLine(f, 33, 35, 40, Maroon);
    HLine(f, 33, 35, 41, lip);
  } else {
    HLine(f, 32, 36, 38, lip);
    HLine(f, 31, 37, 39, Maroon);
    HLine(f, 32, 36, 39, White);  // upper teeth
    HLine(f, 31, 37, 40, Maroon);
    HLine(f, 32, 36, 41, Red);    // tongue
    HLine(f, 32, 36, 42, lip);
    Px(f, 31, 41, lip);
    Px(f, 37, 41, lip);
  }
  if (p.moustache) {
    HLine(f, 30, 38, 36, p.hair.dark);
    HLine(f, 29, 31, 37, p.hair.dark);
    HLine(f, 37, 39, 37, p.hair.dark);
  }
}

void DrawGlasses(QImage& canvas, const Person& p) {
  if (p.glasses == Glasses::None) return;
  QRgb frame = p.glasses == Glasses::Red ? Red : (p.glasses == Glasses::Round ? Gold : Ink);
  if (p.glasses == Glasses::Round) {
    Ring(canvas, QRect(25, 25, 8, 8), frame);
    Ring(canvas, QRect(35, 25, 8, 8), frame);
  } else {
    for (int side = 0; side < 2; ++side) {
      int x0 = side ? 35 : 25;
      HLine(canvas, x0, x0 + 7, 25, frame);
      HLine(canvas, x0, x0 + 7, 31, frame);
      VLine(canvas, x0, 25, 31, frame);
      VLine(canvas, x0 + 7, 25, 31, frame);
    }
  }
  HLine(canvas, 33, 34, 27, frame);        // bridge
  HLine(canvas, 21, 24, 27, frame);        // temples
  HLine(canvas, 43, 46, 27, frame);
  Px(canvas, 27, 26, White);               // glint
  Px(canvas, 37, 26, White);
}

void DrawHeadphones(QImage& canvas) {
  // Round the neck: the band runs behind it, the cups rest on the collar bones.
  QImage h = Layer();
  Fill(h, QRect(24, 45, 5, 2), Charcoal);
  Fill(h, QRect(39, 45, 5, 2), Charcoal);
  Ellipse(h, QRect(19, 46, 8, 10), Red);
  Ellipse(h, QRect(41, 46, 8, 10), Red);
  Fill(h, QRect(21, 48, 2, 5), Orange);
  Fill(h, QRect(43, 48, 2, 5), Orange);
  Put(canvas, h, Ink);
}

QImage Portrait(const Person& p, int frame) {
  QImage canvas = NewImage(kSize, kSize, p.background);
  Put(canvas, BackHair(p), p.hair.dark);
  Put(canvas, Neck(p), p.skin.dark);
  Put(canvas, Body(p), Ink);
  QImage head = Head(p);
  Face(head, p);
  Mouth(head, p, frame);
  Put(canvas, head, p.skin.dark == SkinDark ? WoodDark : SkinDark);
  Put(canvas, FrontHair(p), p.hair.dark);
  DrawGlasses(canvas, p);
  if (p.headphones) DrawHeadphones(canvas);
  return canvas;
}

void Generate(const Output& out) {
  for (int n = 1; n <= 10; ++n) {
    const QString base = out.diskDir + QStringLiteral("/Graphic/Human/Human%1").arg(n);
    SaveBmp(Portrait(kPeople[n - 1], 0), base + ".bmp");
    SaveBmp(Portrait(kPeople[n - 1], 1), base + ".1.bmp");
    SaveBmp(Portrait(kPeople[n - 1], 2), base + ".2.bmp");
  }
  SavePng(Portrait(kRivalPresident, 0), out.resourceDir + QStringLiteral("/negotiation/president_rival.png"));
  SavePng(Portrait(kOwnPresident, 0), out.resourceDir + QStringLiteral("/negotiation/president_own.png"));
}

}  // namespace
ASSET_FAMILY(portraits, Generate);
}  // namespace art
