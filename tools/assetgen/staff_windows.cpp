// Pictures of the staff windows: the tool window's image buttons (level-up and fire, the two
// tabs of the staff page; normal and pressed), the roster's column icons and place icons, and
// the hand pointers over a name (open, and closed while pressed).
//   tool/<name>_normal.png, tool/<name>_pressed.png   name = levelup, fire, tab_ability, tab_tech
//   roster/col_<name>.png  32 x 14   name = fun, cg, music, orig, acc, stress
//   roster/place_<name>.png 14 x 14  name = w, 1, 2, rest
//   roster/hand_open.png, roster/hand_closed.png 16 x 16 (hot spot at 5, 1)
#include <functional>

#include "draw.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;

// ---- image buttons ------------------------------------------------------------------------

// A bevelled plate; pressed: bevel inverted and the face one step darker.
QImage Plate(int w, int h, bool down, QRgb face) {
  QImage b = NewImage(w, h, face);
  const QRgb hi = down ? Slate : White, lo = down ? White : Slate;
  HLine(b, 0, w - 1, 0, Charcoal);
  HLine(b, 0, w - 1, h - 1, Ink);
  VLine(b, 0, 0, h - 1, Charcoal);
  VLine(b, w - 1, 0, h - 1, Ink);
  HLine(b, 1, w - 2, 1, hi);
  VLine(b, 1, 1, h - 2, hi);
  HLine(b, 1, w - 2, h - 2, lo);
  VLine(b, w - 2, 1, h - 2, lo);
  return b;
}

using IconFn = std::function<void(QImage&, QPoint)>;

void UpArrow(QImage& i, QPoint o) {  // a green arrow with a star: a level up
  Polygon(i, {o + QPoint(5, 0), o + QPoint(11, 6), o + QPoint(0, 6)}, Green);
  Fill(i, QRect(o + QPoint(3, 6), QSize(5, 6)), Green);
  Px(i, o.x() + 5, o.y() + 2, LeafGreen);
  Px(i, o.x() + 5, o.y() + 3, LeafGreen);
}

void Door(QImage& i, QPoint o) {  // an open door with an arrow going out: firing
  Fill(i, QRect(o, QSize(7, 12)), WoodDark);
  Fill(i, QRect(o + QPoint(1, 1), QSize(5, 11)), Ink);
  Polygon(i, {o + QPoint(1, 1), o + QPoint(5, 3), o + QPoint(5, 12), o + QPoint(1, 11)}, Wood);
  Fill(i, QRect(o + QPoint(7, 5), QSize(3, 2)), Red);
  Polygon(i, {o + QPoint(9, 3), o + QPoint(12, 6), o + QPoint(9, 8)}, Red);
}

void Radar(QImage& i, QPoint o) {  // a small pentagon chart: abilities
  Polygon(i, {o + QPoint(5, 0), o + QPoint(10, 4), o + QPoint(8, 10), o + QPoint(2, 10), o + QPoint(0, 4)}, Silver);
  Polygon(i, {o + QPoint(5, 2), o + QPoint(9, 4), o + QPoint(6, 8), o + QPoint(3, 9), o + QPoint(2, 5)}, Red);
}

void Gear(QImage& i, QPoint o) {  // technologies
  Fill(i, QRect(o + QPoint(4, 0), QSize(3, 11)), Slate);
  Fill(i, QRect(o + QPoint(0, 4), QSize(11, 3)), Slate);
  Ellipse(i, QRect(o + QPoint(1, 1), QSize(9, 9)), Slate);
  Ellipse(i, QRect(o + QPoint(3, 3), QSize(5, 5)), Silver);
  Ellipse(i, QRect(o + QPoint(4, 4), QSize(3, 3)), Charcoal);
}

QImage Button(int w, int h, bool down, QRgb face, const IconFn& icon, const QString& text) {
  QImage b = Plate(w, h, down, down ? Wall : face);
  const int shift = down ? 1 : 0;
  icon(b, QPoint(4 + shift, (h - 12) / 2 + shift));
  DrawTextCentred(b, QRect(16 + shift, shift, w - 19, h - 1), text, PixelFont(11, true), Ink);
  return b;
}

// A tab: rounded on top, open at the bottom; pressed (shown) tabs are lighter and taller-looking.
QImage Tab(int w, int h, bool shown, const IconFn& icon, const QString& text) {
  QImage t = NewImage(w, h, kClear);
  const QRgb face = shown ? Dawn : Wall;
  RoundRect(t, QRect(0, 0, w, h + 4), 3, Charcoal);
  RoundRect(t, QRect(1, 1, w - 2, h + 2), 2, face);
  HLine(t, 2, w - 3, 1, White);
  if (!shown) HLine(t, 0, w - 1, h - 1, Charcoal);
  icon(t, QPoint(4, (h - 11) / 2 + 1));
  DrawTextCentred(t, QRect(16, 1, w - 18, h - 2), text, PixelFont(11, true), shown ? Ink : Charcoal);
  return t;
}

// ---- roster icons ---------------------------------------------------------------------------

QImage Badge(const QString& text, QRgb face, QRgb rim) {
  QImage b = NewImage(32, 14, kClear);
  RoundRect(b, QRect(0, 0, 32, 14), 3, rim);
  RoundRect(b, QRect(1, 1, 30, 12), 2, face);
  QFont f = PixelFont(9, true);
  f.setLetterSpacing(QFont::AbsoluteSpacing, -1);
  DrawTextCentred(b, QRect(0, 0, 32, 14), text, f, White, rim);
  return b;
}

QImage PlaceIcon(const QString& text, QRgb face) {
  QImage b = NewImage(14, 14, kClear);
  Fill(b, QRect(0, 0, 14, 14), Charcoal);
  Fill(b, QRect(1, 1, 12, 12), face);
  HLine(b, 1, 12, 1, White);
  DrawTextCentred(b, QRect(0, 0, 14, 14), text, PixelFont(text.size() == 1 && text[0].unicode() > 0x7f ? 11 : 10, true),
                  White, Ink);
  return b;
}

// An open hand (fingers spread) or a closed one (a fist), pointing up, 16 x 16.
QImage Hand(bool closed) {
  QImage h = NewImage(16, 16, kClear);
  if (closed) {
    Fill(h, QRect(3, 5, 10, 9), White);
    for (int k = 0; k < 4; ++k) VLine(h, 5 + 2 * k, 5, 7, SkinShadow);
    Fill(h, QRect(4, 1, 3, 5), White);  // the pointing finger stays up
  } else {
    Fill(h, QRect(4, 0, 3, 8), White);  // pointing finger
    for (int k = 0; k < 3; ++k) Fill(h, QRect(7 + 2 * k, 4 + (k == 2), 2, 5), White);
    Fill(h, QRect(4, 7, 9, 7), White);
    Fill(h, QRect(1, 7, 3, 3), White);  // thumb
  }
  Outline(h, kClear, Ink);
  return h;
}

void Generate(const Output& out) {
  const QString tool = out.resourceDir + "/tool/", roster = out.resourceDir + "/roster/";
  for (bool down : {false, true}) {
    const QString look = down ? "_pressed.png" : "_normal.png";
    SavePng(Button(60, 20, down, WallLight, UpArrow, QStringLiteral("ﾚﾍﾞﾙUP")), tool + "levelup" + look);
    SavePng(Button(60, 20, down, WallLight, Door, QStringLiteral("解雇")), tool + "fire" + look);
    SavePng(Tab(80, 17, down, Radar, QStringLiteral("能力")), tool + "tab_ability" + look);
    SavePng(Tab(80, 17, down, Gear, QStringLiteral("ﾃｸﾉﾛｼﾞｰ")), tool + "tab_tech" + look);
  }
  SavePng(Badge(QStringLiteral("おもしろ"), Blue, Navy), roster + "col_fun.png");
  SavePng(Badge(QStringLiteral("CG"), Purple, Violet), roster + "col_cg.png");
  SavePng(Badge(QStringLiteral("おんがく"), Teal, Ink), roster + "col_music.png");
  SavePng(Badge(QStringLiteral("どくそう"), Gold, WoodDark), roster + "col_orig.png");
  SavePng(Badge(QStringLiteral("せいかく"), Green, CarpetDark), roster + "col_acc.png");
  SavePng(Badge(QStringLiteral("ストレス"), Red, Maroon), roster + "col_stress.png");
  SavePng(PlaceIcon(QStringLiteral("W"), Slate), roster + "place_w.png");
  SavePng(PlaceIcon(QStringLiteral("1"), Carpet), roster + "place_1.png");
  SavePng(PlaceIcon(QStringLiteral("2"), Teal), roster + "place_2.png");
  SavePng(PlaceIcon(QStringLiteral("休"), Rest), roster + "place_rest.png");
  SavePng(Hand(false), roster + "hand_open.png");
  SavePng(Hand(true), roster + "hand_closed.png");
}

}  // namespace

ASSET_FAMILY(staff_windows, Generate);

}  // namespace art
