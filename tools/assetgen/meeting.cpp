// Meeting and scene pictures meeting/form<NN>.png, 200 x 120, NN = 00..27: the planning
// meeting, the advertising media, negotiations, troubles, the tenants' floors, the
// contest stage, the trade show and the founding of the company. Each scene is a room
// (back wall and floor, seen from the front) with small figures and props.
#include <array>
#include <cmath>
#include <functional>

#include "draw.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;

// Scenes use these pixel coordinates directly, and the temporary layers in Figure and Balloon have
// the same size, so a layer copied at (0, 0) lands in place without any offset.
constexpr int kW = 200, kH = 120;
// The wall takes rows 0 to 83 and the floor rows 84 to 119. Confetti also uses this value as the
// limit for its random heights.
constexpr int kFloor = 84;  // where the back wall meets the floor

// ---- kit: rooms ------------------------------------------------------------------------

void Room(QImage& img, QRgb wall, QRgb wallDark, QRgb floor, QRgb floorDark) {
  DitherGradient(img, QRect(0, 0, kW, kFloor), {wall, wall, wallDark});
  // Covers rows 81 to 83, the foot of the gradient, so it has to follow the gradient.
  Fill(img, QRect(0, kFloor - 3, kW, 3), WoodDark);  // skirting board
  // Bands six rows deep: rows 84 to 89 give (y - 84) / 6 = 0 and the dark colour, rows 90 to 95
  // give 1 and the light one, and so on for six bands down to row 119.
  for (int y = kFloor; y < kH; ++y)
    HLine(img, 0, kW - 1, y, ((y - kFloor) / 6) % 2 ? floor : floorDark);
  // Floor boards converge a little towards the back.
  for (int k = -6; k <= 6; ++k) Line(img, QPoint(100 + k * 16, kFloor), QPoint(100 + k * 30, kH - 1), floorDark);
}

// Founding passes the same four colours to Room itself, so a change here would not reach that
// scene.
void Office(QImage& img) { Room(img, WallLight, Wall, WoodLight, Wood); }

// r is the glass alone. The wooden frame lies outside it, so a caller must leave two pixels free
// around r: glass at x = 150 to 185 takes up x = 148 to 187.
void Window(QImage& img, QRect r, std::vector<QRgb> sky) {
  Fill(img, r.adjusted(-2, -2, 2, 2), WoodDark);
  DitherGradient(img, r, sky);
  // QRect::center() rounds down for an even width. Glass from 150 to 185 gets its bar at 167, with
  // 17 columns of sky on the left and 18 on the right.
  VLine(img, r.center().x(), r.top(), r.bottom(), WoodDark);
  HLine(img, r.left(), r.right(), r.center().y(), WoodDark);
}

// Unlike Window, the border is taken from inside r: a 50 x 16 frame keeps a face of 46 x 12.
// Callers can therefore give the same r to Label and have the text centred on the sign.
void Frame(QImage& img, QRect r, QRgb border, QRgb face) {
  Fill(img, r, border);
  Fill(img, r.adjusted(2, 2, -2, -2), face);
}

// The arguments are positional, so a caller that wants the lighter font must also write the
// outline value before it, as the "ON AIR" sign does with 0, false.
void Label(QImage& img, QRect r, const QString& text, int size, QRgb ink, QRgb outline = 0, bool bold = true) {
  DrawTextCentred(img, r, text, PixelFont(size, bold), ink, outline);
}

// ---- kit: people ------------------------------------------------------------------------

enum class Pose { Stand, ArmsUp, Point, Back, Bow };

// Filled by position: three colours, then long hair, then glasses. {HairBlack, White, Slate,
// false, true} is a short-haired figure with glasses.
struct Look {
  QRgb hair, top, legs;
  bool longHair = false;
  bool glasses = false;
};

// Scenes pick people by index, so a new order changes who appears where. The crowds wrap with a
// literal % 8, which has to be changed together with the number of entries.
const Look kCast[] = {
    {HairBrown, Navy, Charcoal},
    {HairBlack, Red, Navy, true},
    {HairChestnut, Green, WoodDark},
    {HairBlack, White, Slate, false, true},
    {HairBlond, Purple, Charcoal, true},
    {Grey, WoodLight, WoodDark, false, true},
    {HairAuburn, SkyBlue, Navy},
    {HairBlack, Orange, Charcoal, true},
};

// A small figure ~16 x 34 standing with its feet at `feet` (bottom centre).
void Figure(QImage& img, QPoint feet, const Look& l, Pose pose = Pose::Stand, bool mouthOpen = false) {
  // The figure is built on an empty layer so that the outline follows its own silhouette and not
  // the scenery already in img.
  QImage f = NewImage(kW, kH, kClear);
  // y is the first row below the shoes and may lie outside the picture: Contest passes 128 to cut
  // its audience off at the lower edge, so the drawing helpers must cope with shapes that leave
  // the image.
  int x = feet.x(), y = feet.y();
  // Head, torso and arms are measured from headY, the legs from y. With feet at 108 the face
  // starts at row 75, the torso fills rows 85 to 98 and the legs rows 98 to 106, so the two
  // overlap by one row and leave no gap.
  int headY = y - 33 + (pose == Pose::Bow ? 5 : 0);
  // Legs and shoes.
  Fill(f, QRect(x - 5, y - 10, 4, 9), l.legs);
  Fill(f, QRect(x + 1, y - 10, 4, 9), l.legs);
  // Shoes come after the legs because they cover the lowest leg row, y - 2.
  Fill(f, QRect(x - 6, y - 2, 5, 2), Ink);
  Fill(f, QRect(x + 1, y - 2, 5, 2), Ink);
  // Body and arms.
  RoundRect(f, QRect(x - 6, headY + 10, 12, 14), 2, l.top);
  // side is -1 for the arm on the left of the picture and 1 for the right; (dx, dy) is the hand's
  // offset from the shoulder. arm(1, 9, -4) starts at (x + 6, headY + 12) and puts the hand at (x
  // + 15, headY + 8).
  auto arm = [&](int side, int dx, int dy) {  // from the shoulder towards (dx, dy)
    QPoint s(x + side * 6, headY + 12);
    // Nine overlapping 3 x 3 squares make the sleeve. The longest offset used is 11 pixels, so two
    // neighbouring squares are at most two pixels apart and leave no hole. A much longer arm would
    // need more steps.
    for (int t = 0; t <= 8; ++t) {
      QPoint p(s.x() + dx * t / 8, s.y() + dy * t / 8);
      Fill(f, QRect(p.x() - 1, p.y() - 1, 3, 3), l.top);
    }
    // Falls exactly on the last sleeve square (t = 8), so it must be drawn after the loop for the
    // hand to show.
    Fill(f, QRect(s.x() + dx - 1, s.y() + dy - 1, 3, 3), Skin);
  };
  // Standing figures and those seen from behind share the default, both arms hanging.
  switch (pose) {
    case Pose::ArmsUp: arm(-1, -4, -11); arm(1, 4, -11); break;
    case Pose::Point: arm(-1, -1, 10); arm(1, 9, -4); break;
    default: arm(-1, -1, 10); arm(1, 1, 10); break;
  }
  // Head: face, then hair.
  Ellipse(f, QRect(x - 5, headY, 11, 11), Skin);
  // The hair reaches down to row headY + 6, the row of the eyes, so the face's features have to be
  // drawn later.
  Ellipse(f, QRect(x - 6, headY - 1, 13, 8), l.hair);
  // Two strips beside the face that end at row headY + 12, three rows over the torso; they must
  // follow the body for that reason.
  if (l.longHair) {
    Fill(f, QRect(x - 6, headY + 3, 3, 10), l.hair);
    Fill(f, QRect(x + 4, headY + 3, 3, 10), l.hair);
  }
  // Hair covers the whole face here and no features are drawn, so glasses and mouthOpen have no
  // effect on a figure seen from behind.
  if (pose == Pose::Back) {
    Ellipse(f, QRect(x - 6, headY - 1, 13, 12), l.hair);
  } else if (pose != Pose::Bow) {
    Px(f, x - 2, headY + 6, Ink);
    Px(f, x + 2, headY + 6, Ink);
    // The rims are a single bar nine pixels wide in the row above the eyes.
    if (l.glasses) {
      HLine(f, x - 4, x + 4, headY + 5, Slate);
      Px(f, x - 2, headY + 6, Ink);
    }
    // An open mouth is 3 x 2 pixels in rows headY + 8 and 9; a closed one is a line in the lower
    // of these rows.
    if (mouthOpen) Fill(f, QRect(x - 1, headY + 8, 3, 2), Maroon);
    else HLine(f, x - 1, x + 1, headY + 9, SkinDark);
  }
  // Must come after the last body part and before the copy. Outlining part by part would put ink
  // lines between arms, legs and torso.
  Outline(f, kClear, Ink);
  Blit(img, {0, 0}, f);
}

// Upper body seen over a table or desk (the table is drawn afterwards over the legs).
void Seated(QImage& img, QPoint waist, const Look& l, Pose pose = Pose::Stand) { Figure(img, waist + QPoint(0, 10), l, pose); }

// Drawing order gives the depth: people behind the table come before this call, things lying on it
// after. The legs run to the bottom of the picture and hide what stands there. A top at y = 94, 8
// high, fills rows 94 to 101, has its edge in rows 100 and 101 and an ink line in row 93.
void Table(QImage& img, QRect top, QRgb wood = Wood, QRgb edge = WoodDark) {
  Fill(img, top, wood);
  HLine(img, top.left(), top.right(), top.top(), WoodLight);
  Fill(img, QRect(top.left(), top.bottom() - 1, top.width(), 2), edge);
  Fill(img, QRect(top.left() + 3, top.bottom(), 3, kH - top.bottom()), edge);
  Fill(img, QRect(top.right() - 5, top.bottom(), 3, kH - top.bottom()), edge);
  HLine(img, top.left() - 1, top.right() + 1, top.top() - 1, Ink);
}

// base is the middle of the foot, whose single row is base.y itself. Callers pass the y of the
// table top, so the monitor has to be drawn after the table, or the table would cover the foot.
void Monitor(QImage& img, QPoint base, QRgb screen, bool code = true) {
  Fill(img, QRect(base.x() - 11, base.y() - 18, 22, 16), Silver);
  Fill(img, QRect(base.x() - 9, base.y() - 16, 18, 12), screen);
  // Switched off when the scene puts its own content on the screen, such as the exclamation mark
  // in Trouble.
  if (code)
    for (int r = 0; r < 4; ++r) HLine(img, base.x() - 7 + (r % 2) * 2, base.x() - 1 + r * 2, base.y() - 14 + r * 3, Cyan);
  Fill(img, QRect(base.x() - 3, base.y() - 2, 6, 2), Grey);
  Fill(img, QRect(base.x() - 6, base.y(), 12, 1), Slate);
}

// The ledge starts in the last row of r and sticks out one row below it.
void Board(QImage& img, QRect r, QRgb face = White) {
  Frame(img, r, Silver, face);
  Fill(img, QRect(r.left() + 4, r.bottom(), r.width() - 8, 2), Grey);
}

void Sparkle(QImage& img, QPoint p, QRgb c) {
  HLine(img, p.x() - 2, p.x() + 2, p.y(), c);
  VLine(img, p.x(), p.y() - 2, p.y() + 2, c);
}

// The fixed seed makes the picture the same on each run. The order of the random calls, x before
// y, is part of that: swapping them scatters the pieces differently.
void Confetti(QImage& img, uint32_t seed, int count) {
  Rng rng(seed);
  const QRgb colours[] = {Red, Yellow, Cyan, Pink, LeafGreen, Orange};
  for (int i = 0; i < count; ++i) {
    int x = rng.Below(kW), y = rng.Below(kFloor);
    // Taken from the counter and not from rng, so the colours stay balanced: 70 pieces give four
    // colours 12 times and two colours 11 times.
    QRgb c = colours[i % 6];
    Px(img, x, y, c);
    Px(img, x + 1, y + (i % 2), c);
  }
}

// Ten corners, 36 degrees apart, alternate between the radius r and 0.45 r, beginning straight up
// because y grows downwards. For Star(img, 74, 56) the first two corners are (74, 44) and, with an
// inner radius of 5.4, (77, 52).
void Star(QImage& img, int cx, int cy, int r = 12, QRgb c = Yellow) {
  std::vector<QPoint> pts;
  for (int k = 0; k < 10; ++k) {
    double a = -M_PI / 2 + k * M_PI / 5, rr = (k % 2) ? r * 0.45 : r;
    pts.push_back(QPoint(int(std::lround(cx + rr * std::cos(a))), int(std::lround(cy + rr * std::sin(a)))));
  }
  Polygon(img, pts, c);
}

// Uses a layer of its own for the same reason as Figure: body and tail are outlined as one shape.
void Balloon(QImage& img, QRect r, const QString& text, int size = 10) {
  QImage b = NewImage(kW, kH, kClear);
  RoundRect(b, r, 4, White);
  // The tail begins one row inside the body, so no ink line separates them, and its tip lies six
  // rows below r. Leave room for it when placing a balloon.
  Polygon(b, {QPoint(r.left() + 6, r.bottom() - 1), QPoint(r.left() + 12, r.bottom() - 1), QPoint(r.left() + 3, r.bottom() + 6)},
          White);
  Outline(b, kClear, Ink);
  Blit(img, {0, 0}, b);
  // Written on the picture after the copy, so that the outline step never sees the letters.
  Label(img, r, text, size, Ink);
}

// ---- scenes -----------------------------------------------------------------------------

void Meeting(QImage& img) {  // 0: staff round a table with a plan on the board
  Office(img);
  Window(img, QRect(150, 12, 36, 30), {SkyBlue, Mist});
  Board(img, QRect(64, 10, 72, 42));
  Label(img, QRect(64, 12, 72, 12), QStringLiteral("企画会議"), 10, Navy);
  // Three lines of the plan, each eight pixels shorter than the one above: they end at x = 110,
  // 102 and 94, in rows 30, 36 and 42.
  for (int k = 0; k < 3; ++k) HLine(img, 72, 110 - k * 8, 30 + k * 6, k == 1 ? Red : Slate);
  Fill(img, QRect(114, 30, 14, 16), LeafGreen);
  Figure(img, QPoint(50, 84), kCast[3], Pose::Point, true);
  // Waist 90 means feet at 100, so the shoes fall in rows 98 and 99, behind the table top in rows
  // 94 to 101.
  Seated(img, QPoint(78, 90), kCast[0]);
  Seated(img, QPoint(100, 90), kCast[1]);
  Seated(img, QPoint(122, 90), kCast[2]);
  Seated(img, QPoint(144, 90), kCast[6]);
  Table(img, QRect(62, 94, 96, 8));
  // The papers stand on the table's ink line in row 93 and would be crossed by it if they were
  // drawn before the table.
  Fill(img, QRect(72, 91, 10, 3), White);
  Fill(img, QRect(112, 91, 10, 3), White);
}

void Radio(QImage& img) {  // 1: the studio: an announcer at the microphone, on air
  Room(img, RestLight, Rest, Slate, Charcoal);
  // Panels of 40 pixels with gaps of 8, starting at x = 8, so the last one ends 8 pixels before
  // the right edge.
  for (int k = 0; k < 4; ++k) {  // sound-proofing panels
    Fill(img, QRect(8 + k * 48, 30, 40, 44), RestDark);
    for (int y = 33; y < 72; y += 4) HLine(img, 11 + k * 48, 44 + k * 48, y, Rest);
  }
  Frame(img, QRect(68, 6, 64, 18), Ink, Red);
  Label(img, QRect(68, 6, 64, 18), QStringLiteral("ON AIR"), 11, White, 0, false);
  // Feet at y = 100 put the top of the face at row 67. The headphones below are placed by hand
  // around that head and have to be moved along with the announcer.
  Figure(img, QPoint(96, 100), kCast[4], Pose::Stand, true);
  // Headphones on the announcer.
  Ring(img, QRect(88, 66, 17, 14), Ink);
  Fill(img, QRect(86, 72, 4, 6), Red);
  Fill(img, QRect(103, 72, 4, 6), Red);
  // A big microphone on an arm, and the waves of the broadcast.
  Line(img, QPoint(140, 52), QPoint(118, 72), Charcoal);
  Line(img, QPoint(140, 52), QPoint(150, 90), Charcoal);
  RoundRect(img, QRect(108, 70, 10, 14), 4, Slate);
  for (int y = 72; y < 82; y += 2) HLine(img, 110, 115, y, Grey);
  // Three growing arcs. Each is the rim of an ellipse, tested pixel by pixel, of which only the
  // right half is scanned.
  for (int r = 0; r < 3; ++r) {
    QRect arc(118 + r * 6, 64 - r * 6, 12 + r * 8, 26 + r * 12);
    for (int y = arc.top(); y <= arc.bottom(); ++y)
      for (int x = arc.center().x(); x <= arc.right(); ++x) {
        // The position measured from the centre in units of the half axes, with 0.5 added to
        // sample the middle of a pixel; d = 1 is the edge of the ellipse.
        double u = (x + 0.5 - arc.center().x()) / (arc.width() / 2.0), v = (y + 0.5 - arc.center().y()) / (arc.height() / 2.0);
        double d = u * u + v * v;
        // Keeps the outer rim and moves it 10 pixels right. For r = 0 the centre is x = 123 and
        // the half width 6, so in the middle row x = 128 gives d of about 0.84 and is drawn at
        // 138, while x = 127 gives about 0.56 and is left out.
        if (d <= 1 && d > 0.75) Px(img, x + 10, y, r == 1 ? Orange : Yellow);
      }
  }
  // Comes last so that it hides the announcer's shoes and the lower legs.
  Table(img, QRect(50, 96, 100, 8), Slate, Charcoal);
}

void Negotiation(QImage& img) {  // 2: two parties across a desk shaking hands
  Room(img, Wall, WallShadow, CarpetDark, Carpet);
  Window(img, QRect(20, 10, 44, 34), {SkyBlue, Mist});
  Frame(img, QRect(140, 14, 36, 26), Gold, CarpetLight);  // a painting
  Ellipse(img, QRect(152, 20, 12, 10), Yellow);
  Seated(img, QPoint(72, 90), kCast[0], Pose::Point);
  Seated(img, QPoint(128, 90), kCast[5]);
  Table(img, QRect(46, 94, 108, 8), WoodDark, Ink);
  // Contract and seal end in row 93, on top of the desk's ink line, and so follow the desk.
  Fill(img, QRect(84, 92, 16, 2), White);  // contract
  Fill(img, QRect(104, 91, 4, 3), Red);  // seal
  Balloon(img, QRect(86, 20, 40, 18), QStringLiteral("契約!"));
}

void ConsoleDesign(QImage& img) {  // 3: the own console on the drawing board
  Room(img, RestLight, Rest, Silver, Grey);
  Frame(img, QRect(20, 10, 110, 66), Navy, Blue);
  // The grid lines run from 12 to 73 and from 22 to 127, exactly the face inside the two-pixel
  // frame.
  for (int x = 24; x < 128; x += 8) VLine(img, x, 12, 73, SkyBlue);
  for (int y = 14; y < 74; y += 8) HLine(img, 22, 127, y, SkyBlue);
  // Solid, and drawn after the grid, so the lines do not show through the console.
  RoundRect(img, QRect(40, 28, 70, 32), 8, Navy);
  Ring(img, QRect(40, 28, 70, 32), White);
  Fill(img, QRect(62, 34, 26, 18), White);
  Fill(img, QRect(64, 36, 22, 14), Blue);
  HLine(img, 40, 110, 66, White);
  Label(img, QRect(40, 62, 70, 10), QStringLiteral("NEW HARD"), 8, White, 0, false);
  Figure(img, QPoint(158, 100), kCast[3], Pose::Point, true);
}

void Contest(QImage& img) {  // 4: the award stage with spotlights and a trophy
  Room(img, Indigo, Night, Maroon, Red);
  Fill(img, QRect(20, 0, 160, 10), Red);  // curtain
  // x % 16 is 4 or 12 in turn, so the strips of the curtain's hem alternate between 4 and 6 pixels
  // long.
  for (int x = 20; x < 180; x += 8) Fill(img, QRect(x, 10, 6, 3 + (x % 16) / 4), Red);
  for (int side = 0; side < 2; ++side) {  // spotlights
    int sx = side ? 180 : 20;
    Polygon(img, {QPoint(sx - 2, 0), QPoint(sx + 2, 0), QPoint(side ? 120 : 120 - 40, kFloor + 8), QPoint(side ? 80 + 40 : 80, kFloor + 8)},
            Violet);
  }
  Fill(img, QRect(40, 70, 120, 16), WoodLight);  // stage
  HLine(img, 40, 159, 70, WoodPale);
  Label(img, QRect(30, 16, 140, 14), QStringLiteral("全日本ゲームコンテスト"), 12, Yellow, Maroon);
  // Feet at 72 put the shoes in rows 70 and 71, on the front edge of the stage, which is drawn
  // first.
  Figure(img, QPoint(76, 72), kCast[5], Pose::Point, true);
  Figure(img, QPoint(124, 72), kCast[0], Pose::ArmsUp, true);
  // Trophy on a stand.
  Fill(img, QRect(96, 56, 8, 14), WoodDark);
  Ellipse(img, QRect(93, 40, 14, 12), Yellow);
  Fill(img, QRect(98, 50, 4, 6), Gold);
  Sparkle(img, QPoint(90, 38), White);
  Sparkle(img, QPoint(110, 44), White);
  // Head tops start at row 95, leaving 25 rows of each spectator in the picture. Dividing x by the
  // spacing of 14 numbers them 0, 1, 2 and so on, so neighbours get different looks.
  for (int x = 10; x < kW; x += 14) Figure(img, QPoint(x, 128), kCast[(x / 14) % 8], Pose::Back);
}

void Cinema(QImage& img) {  // 5: an audience before a big screen showing our advert
  Room(img, Night, Ink, Maroon, Night);
  Fill(img, QRect(30, 6, 140, 60), White);
  DitherGradient(img, QRect(32, 8, 136, 56), {SkyBlue, Dawn});
  Label(img, QRect(32, 18, 136, 20), QStringLiteral("新作ゲーム"), 16, Red, White);
  Label(img, QRect(32, 40, 136, 14), QStringLiteral("近日公開!"), 10, Navy);
  // The back row comes first so that the front row, 14 pixels lower, overlaps it. The shift of 8
  // pixels lets the rear heads show between the front ones.
  for (int row = 0; row < 2; ++row)
    for (int x = 16 + row * 8; x < kW; x += 18) Figure(img, QPoint(x, 122 + row * 14), kCast[(x / 18 + row) % 8], Pose::Back);
}

void Magazine(QImage& img) {  // 6: the game magazine with our title on the cover
  Office(img);
  Table(img, QRect(20, 92, 160, 10));
  // An open magazine on the table, seen from above at an angle.
  Polygon(img, {QPoint(40, 90), QPoint(98, 82), QPoint(98, 18), QPoint(46, 26)}, White);
  Polygon(img, {QPoint(102, 82), QPoint(160, 90), QPoint(154, 26), QPoint(102, 18)}, Mist);
  Polygon(img, {QPoint(50, 32), QPoint(92, 26), QPoint(92, 56), QPoint(52, 60)}, SkyBlue);
  Label(img, QRect(48, 60, 46, 12), QStringLiteral("特集!"), 10, Red);
  for (int k = 0; k < 5; ++k) HLine(img, 108, 148, 30 + k * 8, Grey);
  Fill(img, QRect(110, 70, 30, 10), Yellow);
  Ellipse(img, QRect(64, 36, 14, 14), Skin);  // a hero on the page
  Fill(img, QRect(62, 34, 18, 5), HairBlack);
}

void Newspaper(QImage& img) {  // 7: the newspaper advert
  Room(img, Mist, Silver, WoodLight, Wood);
  // Almost fills the picture; the room remains visible only as a margin around the sheet.
  Polygon(img, {QPoint(30, 10), QPoint(170, 8), QPoint(172, 108), QPoint(28, 110)}, White);
  HLine(img, 36, 164, 24, Ink);
  Label(img, QRect(36, 10, 128, 14), QStringLiteral("ハルカゼ新聞"), 11, Ink);
  Frame(img, QRect(40, 30, 70, 50), Red, Dawn);
  Label(img, QRect(40, 34, 70, 18), QStringLiteral("新発売"), 14, Red);
  Label(img, QRect(40, 56, 70, 16), QStringLiteral("大好評!"), 10, Navy);
  for (int k = 0; k < 8; ++k) HLine(img, 118, 162, 32 + k * 6, Grey);
  for (int k = 0; k < 3; ++k) HLine(img, 40, 160, 88 + k * 6, Grey);
}

void Television(QImage& img) {  // 8: a family watching our commercial
  Room(img, Peach, Glow, CarpetLight, Carpet);
  Window(img, QRect(150, 10, 36, 30), {Indigo, Violet});
  Fill(img, QRect(38, 22, 72, 54), Ink);
  Fill(img, QRect(42, 26, 64, 44), Blue);
  Label(img, QRect(42, 30, 64, 16), QStringLiteral("CM"), 14, Yellow, Navy, false);
  Label(img, QRect(42, 48, 64, 14), QStringLiteral("好評発売中"), 10, White);
  Fill(img, QRect(34, 76, 80, 8), WoodDark);
  // Feet at 122 or lower put the shoes beyond the last row, 119, which brings the family close to
  // the viewer.
  Figure(img, QPoint(140, 122), kCast[0], Pose::Back);
  Figure(img, QPoint(160, 124), kCast[1], Pose::Back);
  Figure(img, QPoint(122, 126), kCast[7], Pose::Back);
}

void Internet(QImage& img) {  // 9: a home page with our game on a monitor
  Room(img, RestLight, Rest, Wood, WoodDark);
  Fill(img, QRect(40, 8, 120, 80), Silver);
  Fill(img, QRect(44, 12, 112, 70), White);
  Fill(img, QRect(44, 12, 112, 8), Navy);
  Px(img, 48, 15, Red);
  Px(img, 51, 15, Yellow);
  Px(img, 54, 15, LeafGreen);
  Label(img, QRect(44, 22, 112, 14), QStringLiteral("www.harukaze"), 9, Blue, 0, false);
  Fill(img, QRect(52, 38, 44, 36), SkyBlue);
  Star(img, 74, 56);
  for (int k = 0; k < 5; ++k) HLine(img, 102, 150, 40 + k * 7, Grey);
  Fill(img, QRect(92, 88, 16, 6), Grey);
  Table(img, QRect(20, 96, 160, 8));
  // Covers row 95, where the table has its ink line, so it must follow the table.
  Fill(img, QRect(70, 92, 60, 4), Mist);  // keyboard
}

void Cheering(QImage& img) {  // 10: the staff cheering and waving
  Office(img);
  Frame(img, QRect(40, 8, 120, 20), Red, Yellow);
  Label(img, QRect(40, 8, 120, 20), QStringLiteral("がんばれ!"), 12, Red);
  for (int k = 0; k < 5; ++k)
    Figure(img, QPoint(36 + k * 32, 108 - (k % 2) * 4), kCast[k], Pose::ArmsUp, true);
  // Last, so that pieces also fall in front of the banner and the raised arms.
  Confetti(img, 0x63686572u, 70);
}

void Trouble(QImage& img) {  // 11: a smoking machine and staff in a panic
  Office(img);
  Frame(img, QRect(128, 8, 50, 16), Ink, Red);
  Label(img, QRect(128, 8, 50, 16), QStringLiteral("ERROR"), 9, White, 0, false);
  Table(img, QRect(60, 90, 80, 8));
  Monitor(img, QPoint(100, 90), Red, false);
  Label(img, QRect(89, 72, 22, 14), QStringLiteral("!"), 12, Yellow);
  // A fixed seed again. Each puff takes its radius first and its sideways position second;
  // changing that order changes the smoke.
  Rng rng(0x736d6f6bu);
  for (int i = 0; i < 7; ++i) {  // smoke
    int r = 6 + rng.Below(6);
    // Subtracting r from the top keeps the centre at 60 - 8 * i, so the puffs climb evenly from
    // row 60 to row 12 whatever their size, drifting left by two pixels each time.
    Ellipse(img, QRect(92 + rng.Below(26) - i * 2, 60 - i * 8 - r, 2 * r, 2 * r), i % 2 ? Grey : Silver);
  }
  Figure(img, QPoint(40, 110), kCast[0], Pose::ArmsUp, true);
  Figure(img, QPoint(164, 110), kCast[2], Pose::ArmsUp, true);
  // A bug crawling out of the screen.
  Ellipse(img, QRect(120, 76, 10, 7), Green);
  for (int k = 0; k < 3; ++k) {
    Px(img, 121 + k * 3, 84, Ink);
    Px(img, 121 + k * 3, 75, Ink);
  }
}

void Interview(QImage& img) {  // 12: a reporter with a microphone and a camera
  Room(img, Wall, WallShadow, CarpetDark, Carpet);
  Frame(img, QRect(60, 8, 80, 22), WoodDark, WallLight);
  Label(img, QRect(60, 8, 80, 22), QStringLiteral("取材中"), 12, WoodDark);
  Figure(img, QPoint(70, 108), kCast[4], Pose::Point, true);
  Figure(img, QPoint(120, 108), kCast[0], Pose::Stand, true);
  // Placed by hand beside the reporter's pointing hand at (85, 83), which is the shoulder (76, 87)
  // plus the offset (9, -4). Move both together.
  Fill(img, QRect(88, 74, 3, 10), Ink);  // microphone
  Ellipse(img, QRect(86, 70, 7, 6), Slate);
  // A camera on a tripod.
  Fill(img, QRect(158, 50, 26, 16), Charcoal);
  Fill(img, QRect(150, 54, 10, 8), Slate);
  Px(img, 180, 53, Red);
  Line(img, QPoint(170, 66), QPoint(160, 108), Ink);
  Line(img, QPoint(170, 66), QPoint(180, 108), Ink);
  Line(img, QPoint(170, 66), QPoint(170, 108), Ink);
}

void School(QImage& img) {  // 13: the game school: a lecture at the blackboard
  Room(img, Wall, WallShadow, WoodLight, Wood);
  Frame(img, QRect(40, 8, 120, 56), WoodDark, CarpetDark);
  Label(img, QRect(40, 10, 120, 16), QStringLiteral("ゲーム制作入門"), 10, White);
  Line(img, QPoint(56, 34), QPoint(80, 52), White);
  Ring(img, QRect(96, 32, 22, 22), Yellow);
  Fill(img, QRect(130, 40, 20, 4), White);
  Figure(img, QPoint(28, 94), kCast[5], Pose::Point, true);
  // Pupil and desk are drawn in pairs, with the desk's 24 pixels centred on the pupil: k = 1 gives
  // a pupil at x = 96 and a desk from 84 to 107.
  for (int k = 0; k < 4; ++k) {
    Figure(img, QPoint(62 + k * 34, 128), kCast[(k + 1) % 8], Pose::Back);
    Table(img, QRect(50 + k * 34, 108, 24, 4));
  }
}

void HotSpring(QImage& img) {  // 14: the staff hot spring with steam
  Room(img, WoodLight, WoodPale, Silver, Grey);
  // The wall boards stop at row 80, just above the skirting board.
  for (int x = 0; x < kW; x += 10) VLine(img, x, 0, kFloor - 4, Wood);
  Fill(img, QRect(150, 8, 40, 50), SkyBlue);  // view of the mountain
  Polygon(img, {QPoint(150, 58), QPoint(170, 22), QPoint(190, 58)}, White);
  // Three nested ellipses, the largest first: stone rim, water, and a lighter middle.
  Ellipse(img, QRect(10, 72, 180, 44), Grey);
  Ellipse(img, QRect(16, 76, 168, 36), Teal);
  Ellipse(img, QRect(22, 80, 150, 26), Cyan);
  for (int i = 0; i < 10; ++i) Ellipse(img, QRect(14 + i * 18, 66 + (i % 3) * 2, 12, 10), i % 2 ? Slate : Grey);  // rocks
  for (int k = 0; k < 3; ++k) {
    // Bathers are drawn by hand because Figure would add a body; just the hair colour is taken
    // from the cast. Skin, hair, towel and eyes must keep this order, as the later ones cover the
    // earlier.
    Ellipse(img, QRect(60 + k * 34, 84, 11, 11), Skin);  // heads in the water
    Ellipse(img, QRect(59 + k * 34, 82, 13, 6), kCast[k].hair);
    Fill(img, QRect(61 + k * 34, 80, 9, 3), White);  // a towel on the head
    Px(img, 63 + k * 34, 90, Ink);
    Px(img, 67 + k * 34, 90, Ink);
  }
  // Each wisp is 14 dots, three rows apart, from row 70 up to row 31. They sway up to three pixels
  // to either side, and adding k to the angle keeps the five wisps out of step.
  for (int k = 0; k < 5; ++k)
    for (int t = 0; t < 14; ++t)
      Px(img, 30 + k * 32 + int(std::lround(3 * std::sin(t * 0.7 + k))), 70 - t * 3, White);
}

void Protest(QImage& img) {  // 15: the consumer group with placards
  Room(img, SkyBlue, Mist, Silver, Grey);
  // Reaches down to the floor and so also paints over the skirting board that Room has drawn,
  // which has no place outdoors.
  Fill(img, QRect(0, 48, kW, kFloor - 48), WallShadow);  // building front
  for (int x = 6; x < kW; x += 20) Fill(img, QRect(x, 54, 12, 14), RestDark);
  const QString signs[] = {QStringLiteral("反対!"), QStringLiteral("返品"), QStringLiteral("抗議")};
  for (int k = 0; k < 5; ++k) {
    int x = 28 + k * 36;
    Figure(img, QPoint(x, 112), kCast[(k + 3) % 8], Pose::ArmsUp, true);
    // Only k = 0, 2 and 4 carry a placard, and k / 2 turns these into the indices 0, 1 and 2 of
    // signs. More protesters would need more texts.
    if (k % 2 == 0) {
      // Drawn before the placard, which then hides the top of the pole.
      VLine(img, x + 6, 38, 78, WoodDark);
      Frame(img, QRect(x - 8, 22, 30, 18), Ink, White);
      Label(img, QRect(x - 8, 22, 30, 18), signs[k / 2], 9, Red);
    }
  }
}

void Triumph(QImage& img) {  // 16: a programming triumph: glowing screen, sparks
  Room(img, Night, Indigo, Slate, Charcoal);
  // All rings share the centre (100, 50) and grow by 12 pixels to each side and 8 up and down. The
  // largest starts at row -4, so its top is cut off by the picture's edge.
  for (int r = 0; r < 6; ++r) Ring(img, QRect(100 - 20 - r * 12, 50 - 14 - r * 8, 40 + r * 24, 28 + r * 16), r % 2 ? Violet : Indigo);
  Table(img, QRect(50, 90, 100, 8), Slate, Charcoal);
  Monitor(img, QPoint(100, 90), Navy);
  Figure(img, QPoint(56, 104), kCast[3], Pose::ArmsUp, true);
  Figure(img, QPoint(146, 104), kCast[6], Pose::ArmsUp, true);
  Label(img, QRect(50, 8, 100, 20), QStringLiteral("成功!!"), 16, Yellow, Maroon);
  Sparkle(img, QPoint(40, 30), Yellow);
  Sparkle(img, QPoint(160, 36), Cyan);
  Sparkle(img, QPoint(120, 58), White);
  Sparkle(img, QPoint(76, 56), White);
}

void MysteryLab(QImage& img) {  // 17: the mystery laboratory
  Room(img, Purple, Indigo, Slate, Charcoal);
  Fill(img, QRect(20, 30, 56, 48), Ink);  // a shelf of jars
  for (int k = 0; k < 3; ++k) {
    Fill(img, QRect(24 + k * 18, 36, 12, 14), k == 1 ? LeafGreen : Pink);
    Fill(img, QRect(24 + k * 18, 58, 12, 14), k == 0 ? Cyan : Yellow);
  }
  Table(img, QRect(88, 88, 96, 8), Slate, Charcoal);
  Polygon(img, {QPoint(112, 60), QPoint(118, 60), QPoint(128, 86), QPoint(102, 86)}, LeafGreen);  // flask
  Fill(img, QRect(112, 52, 6, 8), Mist);
  // Bubbles rise seven rows at a time, from 44 to 16, and alternate between two columns six pixels
  // apart.
  for (int i = 0; i < 5; ++i) Ring(img, QRect(108 + (i % 2) * 6, 44 - i * 7, 6, 6), LeafGreen);
  Figure(img, QPoint(160, 100), kCast[5], Pose::Point, true);
  Label(img, QRect(130, 4, 60, 40), QStringLiteral("?"), 32, Yellow, Purple);
}

void Founding(QImage& img) {  // 18: the first day: an empty room, one desk, the dawn outside
  Room(img, WallLight, Wall, WoodLight, Wood);
  Window(img, QRect(120, 10, 64, 46), {Violet, Rose, Peach, Glow});
  Ellipse(img, QRect(150, 40, 20, 14), Dawn);
  Table(img, QRect(40, 86, 60, 8));
  Monitor(img, QPoint(70, 86), Navy);
  Figure(img, QPoint(120, 108), kCast[0], Pose::ArmsUp, true);
  // A cardboard box still to unpack.
  Fill(img, QRect(150, 86, 30, 22), WoodLight);
  Fill(img, QRect(150, 86, 30, 4), WoodPale);
  VLine(img, 165, 86, 107, Wood);
  Label(img, QRect(10, 8, 96, 20), QStringLiteral("創業!"), 14, Red, White);
}

void Recycle(QImage& img) {  // 19: the recycle shop's shelves
  Room(img, Wall, WallShadow, Silver, Grey);
  for (int s = 0; s < 3; ++s) {
    Fill(img, QRect(10, 20 + s * 22, 120, 3), WoodDark);
    for (int k = 0; k < 6; ++k) {
      // Adding s moves the colours on by one per shelf: the first begins with red, the second with
      // blue, so no box stands above one of its own colour.
      QRgb c = std::array<QRgb, 6>{Red, Blue, Yellow, Green, Purple, Orange}[(k + s) % 6];
      Fill(img, QRect(14 + k * 19, 8 + s * 22, 14, 12), c);  // boxed games and old consoles
      Fill(img, QRect(16 + k * 19, 10 + s * 22, 6, 4), White);
    }
  }
  Frame(img, QRect(140, 10, 50, 20), Green, White);
  Label(img, QRect(140, 10, 50, 20), QStringLiteral("中古"), 11, Green);
  Table(img, QRect(130, 88, 64, 8));
  Figure(img, QPoint(162, 96), kCast[2], Pose::Stand, true);
  Figure(img, QPoint(60, 112), kCast[7], Pose::Back);
}

void Lawyer(QImage& img) {  // 20: the lawyer's office: books and the scales
  Room(img, WoodLight, Wood, Maroon, Red);
  // The dark case is filled first and stays visible between the books: they are 5 wide every 6
  // pixels and 14 high every 17 rows, which leaves thin gaps and three-row shelves.
  Fill(img, QRect(6, 8, 64, 70), WoodDark);
  for (int s = 0; s < 4; ++s)
    for (int k = 0; k < 10; ++k)
      Fill(img, QRect(9 + k * 6, 11 + s * 17, 5, 14), std::array<QRgb, 4>{Maroon, Navy, CarpetDark, Gold}[(k + s) % 4]);
  // Scales of justice.
  VLine(img, 130, 20, 54, Gold);
  HLine(img, 110, 150, 22, Gold);
  Line(img, QPoint(110, 22), QPoint(104, 38), Gold);
  Line(img, QPoint(110, 22), QPoint(116, 38), Gold);
  Line(img, QPoint(150, 22), QPoint(144, 38), Gold);
  Line(img, QPoint(150, 22), QPoint(156, 38), Gold);
  HLine(img, 103, 117, 39, Gold);
  HLine(img, 143, 157, 39, Gold);
  Fill(img, QRect(122, 54, 16, 4), Gold);
  Seated(img, QPoint(130, 90), kCast[3]);
  Table(img, QRect(90, 94, 90, 8), WoodDark, Ink);
}

void Casino(QImage& img) {  // 21: the casino table with cards and chips
  Room(img, Maroon, Ink, Red, Maroon);
  for (int x = 10; x < kW; x += 30) Ellipse(img, QRect(x, 6, 10, 10), Yellow);  // lamps
  Ellipse(img, QRect(10, 60, 180, 60), WoodDark);
  Ellipse(img, QRect(16, 64, 168, 52), Carpet);
  for (int k = 0; k < 4; ++k) {
    int x = 50 + k * 26;
    Fill(img, QRect(x, 78, 14, 20), White);
    // The colour depends on the order of the suits: indices 0 and 3, spade and club, satisfy k % 3
    // == 0 and are black, the two between them red.
    Label(img, QRect(x, 78, 14, 20), QString(QChar(std::array<char16_t, 4>{u'♠', u'♥', u'♦', u'♣'}[k])), 10,
          k % 3 == 0 ? Ink : Red, 0, false);
  }
  // The red and blue chips form a stack, each three rows above the last and drawn over it; the
  // yellow ones lie spread sideways.
  for (int k = 0; k < 3; ++k) {
    Ellipse(img, QRect(150, 92 - k * 3, 14, 7), k == 1 ? Blue : Red);
    Ellipse(img, QRect(30 + k * 3, 94, 14, 7), Yellow);
  }
  Figure(img, QPoint(100, 70), kCast[4], Pose::Point, true);
  Label(img, QRect(40, 20, 120, 20), QStringLiteral("CASINO"), 14, Yellow, Maroon, false);
}

void Plant(QImage& img) {  // 22: the production plant: a conveyor full of game boxes
  Room(img, Silver, Grey, Slate, Charcoal);
  for (int x = 0; x < kW; x += 40) Fill(img, QRect(x + 4, 8, 30, 18), SkyBlue);
  Fill(img, QRect(0, 70, kW, 10), Charcoal);  // the belt
  // The rollers start two rows above the belt's lower edge and have to be drawn after it to show
  // there.
  for (int x = 4; x < kW; x += 12) Ellipse(img, QRect(x, 78, 8, 8), Grey);
  for (int x = 6; x < kW; x += 28) {
    Fill(img, QRect(x, 52, 20, 18), WoodLight);
    Fill(img, QRect(x, 52, 20, 4), WoodPale);
    Fill(img, QRect(x + 6, 58, 8, 6), Red);
  }
  // Ends in row 51, directly above the boxes, whose tops are in row 52.
  Fill(img, QRect(80, 26, 40, 26), Yellow);  // the press
  Fill(img, QRect(86, 44, 28, 8), Slate);
  Figure(img, QPoint(50, 114), kCast[2], Pose::Point, true);
  Figure(img, QPoint(150, 114), kCast[6]);
}

void HardLab(QImage& img) {  // 23: the hardware laboratory: circuit board and prototype
  Room(img, RestLight, Rest, Silver, Grey);
  Frame(img, QRect(14, 8, 80, 56), Ink, CarpetDark);
  // Trace and chip are drawn in the same pass, so a later trace can cross an earlier chip: the
  // trace for k = 1 in row 24 runs over the chip for k = 0 in rows 20 to 25. Splitting the loop
  // would change the picture.
  for (int k = 0; k < 6; ++k) {
    HLine(img, 20, 88, 16 + k * 8, Gold);
    Fill(img, QRect(24 + k * 11, 20 + (k % 3) * 10, 8, 6), Ink);
  }
  Table(img, QRect(90, 88, 100, 8), Silver, Grey);
  RoundRect(img, QRect(110, 70, 44, 18), 4, Teal);
  Ellipse(img, QRect(124, 72, 16, 8), Yellow);
  Line(img, QPoint(154, 80), QPoint(172, 86), Ink);
  Fill(img, QRect(170, 82, 10, 6), Slate);
  Figure(img, QPoint(60, 112), kCast[3], Pose::Point, true);
  Sparkle(img, QPoint(132, 62), Cyan);
}

void TechSchool(QImage& img) {  // 24: the technology school: books and a gear
  Room(img, Wall, WallShadow, CarpetLight, Carpet);
  // The hole is not cut out but painted in WallLight, set in by seven pixels to centre 6 in 20.
  for (int k = 0; k < 3; ++k) {  // gears on the wall chart
    Ellipse(img, QRect(26 + k * 22, 16 + (k % 2) * 14, 20, 20), k == 1 ? Orange : Grey);
    Ellipse(img, QRect(33 + k * 22, 23 + (k % 2) * 14, 6, 6), WallLight);
  }
  Frame(img, QRect(110, 10, 76, 26), Navy, Blue);
  Label(img, QRect(110, 10, 76, 26), QStringLiteral("技術"), 14, White);
  Table(img, QRect(30, 92, 140, 8));
  // Each book lies six pixels further right and two rows higher than the last. As they are four
  // rows thick, the upper one covers half of the one below where they overlap.
  for (int k = 0; k < 4; ++k) Fill(img, QRect(60 + k * 6, 78 - k * 2, 30, 4), std::array<QRgb, 4>{Red, Blue, Green, Yellow}[k]);
  Seated(img, QPoint(130, 88), kCast[1]);
  Figure(img, QPoint(40, 90), kCast[5], Pose::Point, true);
}

void NewConsole(QImage& img) {  // 25: the own console unveiled on a turntable
  Room(img, Night, Indigo, Slate, Charcoal);
  for (int r = 0; r < 3; ++r) Ring(img, QRect(60 - r * 14, 30 - r * 8, 80 + r * 28, 40 + r * 16), r % 2 ? Violet : Indigo);
  // The grey ellipse shows below the silver one and gives the turntable its thickness, so it must
  // be drawn first.
  Ellipse(img, QRect(50, 76, 100, 20), Grey);
  Ellipse(img, QRect(54, 74, 92, 16), Silver);
  RoundRect(img, QRect(70, 50, 60, 26), 6, Teal);
  Fill(img, QRect(84, 56, 32, 10), Yellow);
  Ellipse(img, QRect(90, 57, 20, 8), Dawn);
  Label(img, QRect(40, 6, 120, 20), QStringLiteral("新発売!"), 14, Yellow, Maroon);
  Sparkle(img, QPoint(62, 46), White);
  Sparkle(img, QPoint(140, 52), Yellow);
}

void TradeShow(QImage& img) {  // 26: our booth at the trade show, crowded
  Room(img, SkyBlue, Mist, Silver, Grey);
  Fill(img, QRect(30, 8, 140, 22), Teal);
  Label(img, QRect(30, 8, 140, 22), QStringLiteral("ゲームデックス"), 13, White, CarpetDark);
  Fill(img, QRect(36, 34, 50, 40), Ink);
  Fill(img, QRect(39, 37, 44, 32), Blue);
  Fill(img, QRect(114, 34, 50, 40), Ink);
  Fill(img, QRect(117, 37, 44, 32), Red);
  Label(img, QRect(39, 37, 44, 32), QStringLiteral("NEW"), 10, Yellow, 0, false);
  Label(img, QRect(117, 37, 44, 32), QStringLiteral("体験"), 10, White);
  Figure(img, QPoint(100, 84), kCast[1], Pose::Point, true);  // the booth girl
  // x / 16 numbers the visitors 0 to 11; odd ones stand four pixels higher, and the same number
  // picks their look.
  for (int x = 8; x < kW; x += 16) Figure(img, QPoint(x, 124 - (x / 16 % 2) * 4), kCast[(x / 16) % 8], Pose::Back);
}

void BigData(QImage& img) {  // 27: the designer blows up the game's size
  Office(img);
  Table(img, QRect(20, 90, 80, 8));
  Monitor(img, QPoint(60, 90), Navy, false);
  // Leaves a margin of two pixels inside the monitor's blank screen; it depends on the base point
  // (60, 90).
  Fill(img, QRect(53, 76, 14, 8), Pink);  // a picture on the screen
  Seated(img, QPoint(34, 92), kCast[7], Pose::ArmsUp);
  // A growing stack of disks.
  for (int k = 0; k < 6; ++k) {
    // Six disks, stacked from row 98 up to row 38 in steps of 12. They are 10 high, so two rows
    // stay free between them, and the odd ones are shifted by two pixels.
    Fill(img, QRect(120 + (k % 2) * 2, 98 - k * 12, 40, 10), k % 2 ? Blue : Navy);
    Fill(img, QRect(128 + (k % 2) * 2, 100 - k * 12, 24, 6), Silver);
  }
  Label(img, QRect(110, 6, 86, 20), QStringLiteral("容量UP!"), 12, Red, White);
  Sparkle(img, QPoint(112, 36), Yellow);
}

// The position in this list is the number in the file name, so inserting or reordering scenes
// renames pictures. The count of 28 is repeated in Generate. A list that is too short still
// compiles, but leaves empty functions at the end, and calling one throws std::bad_function_call.
const std::function<void(QImage&)> kScenes[28] = {
    Meeting,  Radio,    Negotiation, ConsoleDesign, Contest, Cinema,     Magazine,   Newspaper, Television, Internet,
    Cheering, Trouble,  Interview,   School,        HotSpring, Protest,  Triumph,    MysteryLab, Founding, Recycle,
    Lawyer,   Casino,   Plant,       HardLab,       TechSchool, NewConsole, TradeShow, BigData};

// n is not checked and must be 0 to 27. The scene paints up to the picture's edges, so the ink
// frame has to come after it.
QImage Scene(int n) {
  QImage img = NewImage(kW, kH, White);
  kScenes[n](img);
  // A dark frame holds the picture together in every window.
  HLine(img, 0, kW - 1, 0, Ink);
  HLine(img, 0, kW - 1, kH - 1, Ink);
  VLine(img, 0, 0, kH - 1, Ink);
  VLine(img, kW - 1, 0, kH - 1, Ink);
  return img;
}

void Generate(const Output& out) {
  // Numbers are padded to two digits, so n = 5 becomes form05.png.
  for (int n = 0; n < 28; ++n)
    SavePng(Scene(n), out.resourceDir + QStringLiteral("/meeting/form%1.png").arg(n, 2, 10, QChar('0')));
}

}  // namespace
// Generate is local to this file, so this registration is what makes it reachable for the loop
// over Families() in main.
ASSET_FAMILY(meeting, Generate);
}  // namespace art
