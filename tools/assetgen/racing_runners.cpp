// Race track sprites: Graphic/KeibaC.bmp (colours, white where transparent) and Graphic/KeibaM.bmp
// (mask, black = opaque): eight runners in two gallop frames, large (running left, for the two
// straights) and small 29 x 21 (running right, for the start), and the finish post. Also the
// window's picture buttons: stake plus and minus, and the eight first-post buttons.
#include <algorithm>
#include <cmath>

#include "draw.h"
#include "minigames/race_sheet.h"
#include "racing.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;
namespace ra = hk::race_art;

// Horse coats by post: bay, chestnut, dark bay, grey, brown, black, chestnut, light bay.
constexpr QRgb kCoat[8] = {Wood, HairChestnut, WoodDark, Silver, HairBrown, Charcoal, HairChestnut, WoodLight};
constexpr QRgb kMane[8] = {Ink, WoodDark, Ink, Grey, Ink, Ink, HairAuburn, WoodDark};

// A runner drawn on a unit design 44 x 32 (running left), scaled by s into img.
struct Pen {
  QImage& img;
  double s;
  QPoint P(double x, double y) const { return {int(std::lround(x * s)), int(std::lround(y * s))}; }
  void Poly(std::initializer_list<QPointF> pts, QRgb c) const {
    std::vector<QPoint> v;
    for (const QPointF& p : pts) v.push_back(P(p.x(), p.y()));
    Polygon(img, v, c);
  }
  void Oval(double x0, double y0, double x1, double y1, QRgb c) const {
    QPoint a = P(x0, y0), b = P(x1, y1);
    Ellipse(img, QRect(a, b), c);
  }
  void Leg(QPointF a, QPointF b, QPointF c, QRgb coat) const {
    const int thick = s > 0.8 ? 2 : 1;
    for (int d = 0; d < thick; ++d) {
      Line(img, P(a.x(), a.y()) + QPoint(d, 0), P(b.x(), b.y()) + QPoint(d, 0), coat);
      Line(img, P(b.x(), b.y()) + QPoint(d, 0), P(c.x(), c.y()) + QPoint(d, 0), coat);
    }
    QPoint h = P(c.x(), c.y());
    Fill(img, QRect(h.x(), h.y() - (thick - 1), thick + 1, thick), Ink);  // hoof
  }
};

void Legs(const Pen& pen, int frame, QRgb coat, QRgb far) {
  if (frame == 0) {  // stretched out: forelegs reaching, hind legs pushing off
    pen.Leg({16, 20}, {10, 25}, {5, 28}, far);
    pen.Leg({31, 20}, {36, 25}, {40, 28}, far);
    pen.Leg({14, 20}, {8, 26}, {3, 30}, coat);
    pen.Leg({33, 20}, {38, 26}, {42, 29}, coat);
  } else {  // gathered under the body
    pen.Leg({17, 20}, {19, 25}, {16, 30}, far);
    pen.Leg({30, 20}, {28, 25}, {31, 30}, far);
    pen.Leg({15, 20}, {15, 26}, {12, 30}, coat);
    pen.Leg({32, 20}, {31, 26}, {34, 30}, coat);
  }
}

void Horse(const Pen& pen, int post, int frame) {
  const QRgb coat = kCoat[post], mane = kMane[post];
  const QRgb far = post == 5 ? Ink : (post == 3 ? Grey : WoodDark);
  Legs(pen, frame, coat, far);
  pen.Poly({{35, 13}, {41, 12 + frame * 2.0}, {43, 19.0 + frame}, {37, 17}}, mane);  // tail
  pen.Oval(12, 11, 35, 21, coat);                                            // body
  pen.Poly({{12, 16}, {17, 11}, {10, 3}, {6, 5}}, coat);                       // neck
  pen.Poly({{1, 9}, {5, 4}, {10, 4}, {10, 8}, {5, 11}, {1, 11}}, coat);        // head
  pen.Poly({{8, 3}, {9, 0}, {11, 3}}, coat);                                  // ear
  Line(pen.img, pen.P(10, 3), pen.P(16, 10), mane);                           // mane
  Px(pen.img, pen.P(5, 6).x(), pen.P(5, 6).y(), Ink);                         // eye
  if (post == 3 || post == 7) Line(pen.img, pen.P(2, 9), pen.P(5, 6), White);  // blaze
}

void Jockey(const Pen& pen, int post) {
  const QRgb silk = kPostColour[post];
  pen.Poly({{24, 12}, {29, 12}, {29, 14}, {25, 15}}, White);  // breeches
  pen.Poly({{27, 13}, {29, 13}, {29, 17}, {27, 17}}, Ink);    // boot
  pen.Poly({{17, 9}, {22, 5}, {28, 7}, {27, 12}, {19, 12}}, silk);  // body bent over the neck
  Line(pen.img, pen.P(19, 9), pen.P(13, 10), silk);            // arm to the reins
  Line(pen.img, pen.P(13, 10), pen.P(9, 6), Ink);              // reins
  pen.Oval(18, 2, 23, 6, Skin);                                // face
  pen.Oval(18, 0.5, 24, 4, silk);                              // cap
  Px(pen.img, pen.P(18, 3).x(), pen.P(18, 3).y(), Ink);
  // Saddle cloth with the post number.
  if (pen.s > 0.8) {
    Fill(pen.img, QRect(pen.P(22, 13), pen.P(29, 19)), White);
    DrawDigit(pen.img, pen.P(24, 14), post + 1, Ink);
  } else {
    Fill(pen.img, QRect(pen.P(23, 13), pen.P(28, 17)), White);
  }
}

QImage Runner(int post, int frame, bool small) {
  const double s = small ? double(ra::kSmallW) / ra::kBigW : 1.0;
  const int w = small ? ra::kSmallW : ra::kBigW, h = small ? ra::kSmallH : ra::kBigH;
  QImage img = NewImage(w, h, kClear);
  // Drawn 1 px in from every edge so that the outline fits.
  QImage inner = NewImage(w - 2, h - 2, kClear);
  Pen pen{inner, s * (w - 2) / w};
  Horse(pen, post, frame);
  Jockey(pen, post);
  Blit(img, {1, 1}, inner);
  Outline(img, kClear, Ink);
  return small ? Mirrored(img) : img;
}

QImage FinishPost() {
  QImage img = NewImage(ra::kPostW, ra::kPostH, kClear);
  Fill(img, QRect(7, 14, 2, ra::kPostH - 14), White);
  VLine(img, 8, 14, ra::kPostH - 1, Silver);
  Ellipse(img, QRect(1, 0, 14, 14), Red);
  Ellipse(img, QRect(4, 3, 8, 8), White);
  Ellipse(img, QRect(6, 5, 4, 4), Red);
  Outline(img, kClear, Ink);
  return img;
}

// The colour sheet and its mask from one picture with binary transparency.
void SaveSheet(const QImage& sheet, const Output& out) {
  QImage colour = NewImage(sheet.width(), sheet.height(), White), mask = NewImage(sheet.width(), sheet.height(), White);
  for (int y = 0; y < sheet.height(); ++y)
    for (int x = 0; x < sheet.width(); ++x)
      if (qAlpha(sheet.pixel(x, y)) >= 128) {
        colour.setPixel(x, y, sheet.pixel(x, y));
        mask.setPixel(x, y, Black);
      }
  SaveBmp(colour, out.diskDir + "/Graphic/KeibaC.bmp");
  SaveBmp(mask, out.diskDir + "/Graphic/KeibaM.bmp");
}

// A bevelled square button face: raised, or pressed (bevel inverted, content 1 px down-right).
QImage ButtonFace(int w, int h, bool pressed, QRgb face) {
  QImage img = NewImage(w, h, face);
  const QRgb light = pressed ? Slate : White, dark = pressed ? White : Slate;
  HLine(img, 0, w - 1, 0, light);
  VLine(img, 0, 0, h - 1, light);
  HLine(img, 0, w - 1, h - 1, dark);
  VLine(img, w - 1, 0, h - 1, dark);
  HLine(img, 1, w - 2, h - 2, pressed ? face : Grey);
  VLine(img, w - 2, 1, h - 2, pressed ? face : Grey);
  return img;
}

QImage StakeButton(bool plus, bool pressed) {
  QImage img = ButtonFace(15, 15, pressed, plus ? LeafGreen : Peach);
  const int o = pressed ? 1 : 0;
  Fill(img, QRect(4 + o, 6 + o, 7, 3), Ink);
  if (plus) Fill(img, QRect(6 + o, 4 + o, 3, 7), Ink);
  return img;
}

QImage PostButton(int post, bool pressed) {
  QImage img = ButtonFace(24, 20, pressed, pressed ? Silver : Mist);
  const int o = pressed ? 1 : 0;
  Fill(img, QRect(4 + o, 4 + o, 16, 12), kPostColour[post]);
  HLine(img, 4 + o, 19 + o, 4 + o, Ink);
  HLine(img, 4 + o, 19 + o, 15 + o, Ink);
  VLine(img, 4 + o, 4 + o, 15 + o, Ink);
  VLine(img, 19 + o, 4 + o, 15 + o, Ink);
  const QRgb ink = post == 0 || post == 7 ? Ink : White;
  DrawDigit(img, QPoint(10 + o, 7 + o), post + 1, ink);
  return img;
}

void Generate(const Output& out) {
  QImage sheet = NewImage(ra::kSheetW, ra::kSheetH, kClear);
  for (int post = 0; post < 8; ++post)
    for (int frame = 0; frame < 2; ++frame) {
      Blit(sheet, {ra::BigCellX(post, frame), ra::kBigRowY}, Runner(post, frame, false));
      Blit(sheet, {ra::SmallCellX(post, frame), ra::kSmallRowY}, Runner(post, frame, true));
    }
  Blit(sheet, {ra::kPostX, ra::kPostY}, FinishPost());
  SaveSheet(sheet, out);
  SavePng(Scaled(sheet, 2), out.diskDir + "/../art-preview/keiba_sheet.png");
  for (bool pressed : {false, true}) {
    const QString look = pressed ? "_down" : "_up";
    SavePng(StakeButton(true, pressed), out.resourceDir + "/keiba/plus" + look + ".png");
    SavePng(StakeButton(false, pressed), out.resourceDir + "/keiba/minus" + look + ".png");
    for (int post = 0; post < 8; ++post)
      SavePng(PostButton(post, pressed), out.resourceDir + QString("/keiba/post%1").arg(post + 1) + look + ".png");
  }
}

}  // namespace
ASSET_FAMILY(racing_runners, Generate);
}  // namespace art
