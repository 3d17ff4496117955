// Office furniture sprites: chairs, desks, the room tables, computers and study
// screens, the four development PCs, work marks, room markers, the backup device and
// the fixed furniture (plants, rest-room tables, water cooler, copier, bookshelves).
#include <cmath>

#include "office.h"

namespace art::office {
namespace {

using namespace pal;

// Box with its floor coordinates given in the office picture, drawn into a sprite whose
// top-left corner stands at office point `origin`, lifted by z0.
void BoxAt(QImage& img, QPoint origin, double u0, double u1, double v0, double v1, double z0, double h,
           const BoxColours& c) {
  double ox = -origin.x(), oy = -origin.y() - z0;
  double du = oy + ox / 2, dv = oy - ox / 2;
  UVBox(img, u0 + du, u1 + du, v0 + dv, v1 + dv, h, c);
}
// The sprite pixel of office floor point (u, v) at height z.
QPoint At(QPoint origin, double u, double v, double z) {
  QPointF p = XY(u, v, z);
  return QPoint(int(std::floor(p.x())) - origin.x(), int(std::floor(p.y())) - origin.y());
}

// Local floor coordinates inside a sprite: (u, v, z) -> (u - v + ox, (u + v) / 2 - z + oy).
struct Frame {
  double ox, oy;
  void Box(QImage& img, double u0, double u1, double v0, double v1, double z0, double h, const BoxColours& c) const {
    double du = (oy - z0) + ox / 2, dv = (oy - z0) - ox / 2;
    UVBox(img, u0 + du, u1 + du, v0 + dv, v1 + dv, h, c);
  }
  QPoint P(double u, double v, double z) const {
    return QPoint(int(std::floor(u - v + ox)), int(std::floor((u + v) / 2 - z + oy)));
  }
};
// A frame whose box of a x b (floor) stands centred on the bottom of a w x h sprite.
Frame FitFrame(int w, int hgt, double a, double b) {
  return {std::floor((w - (a + b)) / 2) + b, hgt - 2 - (a + b) / 2};
}

const BoxColours kWood{WoodLight, Wood, WoodDark, Ink};
const BoxColours kWoodPale{WoodPale, WoodLight, Wood, WoodDark};

// ---- chairs ------------------------------------------------------------------------
// An office chair seen from behind (its back toward the viewer's lower left).
QImage Chair(bool occupied) {
  QImage img = Canvas(11, 21);
  int top = occupied ? 8 : 5;
  if (!occupied) R(img, 6, top + 1, 4, 3, Blue);  // seat behind the back
  R(img, 1, top, 8, 8, Navy);
  R(img, 2, top + 1, 6, 1, Blue);
  R(img, 1, top + 1, 1, 6, Blue);
  R(img, 4, top + 8, 2, 3, Charcoal);  // stem
  R(img, 1, 18, 8, 1, Slate);          // star base
  Px(img, 1, 19, Ink), Px(img, 5, 19, Ink), Px(img, 8, 19, Ink);
  InkOutline(img);
  return img;
}

void DrawChairs(Sheet& sheet) {
  sheet.Put(kChairEmpty, Chair(false));
  sheet.Put(kChairEmptySide, Mirrored(Chair(false)));
  sheet.Put(kChairSat2, Chair(true));
  sheet.Put(kChairSat1, Mirrored(Chair(true)));
}

// ---- desks, tables, computers --------------------------------------------------------
// Everything of place 6 is drawn where it stands in the office and cut out as a cell.
const Place& P6() { return kPlaces[6]; }

QImage Desk() {
  QImage img = Canvas(kDesk2.width(), kDesk2.height());
  QPoint o = P6().desk;
  // footprint of the desk of place 6; the seated person is just past its v1 edge
  double u0 = 226.5, v0 = 31.5;
  BoxAt(img, o, u0, u0 + 27, v0, v0 + 16, 0, 11, kWood);
  // drawer fronts on the face toward the chair
  for (double u : {u0 + 3, u0 + 19}) {
    QPoint a = At(o, u, v0 + 16, 8), b = At(o, u + 5, v0 + 16, 8);
    Line(img, a, b, WoodDark);
    Px(img, (a.x() + b.x()) / 2, (a.y() + b.y()) / 2 + 2, WoodPale);
  }
  // a few papers on the top
  QPoint p = At(o, u0 + 20, v0 + 4, 11);
  R(img, p.x(), p.y(), 4, 2, White);
  return img;
}

// The desk of a person facing up-left (place 9): the same desk turned, its long side
// along the person's left.
QImage DeskSide() {
  QImage img = Canvas(kDesk1.width(), kDesk1.height());
  const Place& p = kPlaces[9];
  QPoint o = p.desk;
  double xc = p.seated.x() + 8, u0 = U(p.seated.x(), p.seated.y()) + 18.5, v0 = V(p.seated.x(), p.seated.y()) + 7.5;
  double a0 = v0 + xc, b0 = u0 - xc;  // mirrored footprint
  BoxAt(img, o, a0, a0 + 16, b0, b0 + 27, 0, 11, kWood);
  for (double v : {b0 + 3, b0 + 19}) {
    QPoint a = At(o, a0 + 16, v, 8), b = At(o, a0 + 16, v + 5, 8);
    Line(img, a, b, Ink);
    Px(img, (a.x() + b.x()) / 2, (a.y() + b.y()) / 2 + 2, Wood);
  }
  QPoint q = At(o, a0 + 4, b0 + 20, 11);
  R(img, q.x(), q.y(), 4, 2, White);
  return img;
}

QImage RoomTable() {
  QImage img = Canvas(kRoomTable.width(), kRoomTable.height());
  QPoint o(162, 131);
  BoxAt(img, o, 248, 272, 58, 74, 0, 10, {WoodPale, WoodLight, Wood, WoodDark});
  // documents and a mug
  QPoint a = At(o, 252, 68, 10);
  R(img, a.x(), a.y(), 5, 3, White);
  QPoint m = At(o, 266, 62, 10);
  R(img, m.x(), m.y() - 2, 2, 2, Red);
  return img;
}

// Monitor and keyboard on the desk of place 6 (the screen faces the seated person).
QImage Computer(bool study, int frame) {
  QPoint o = P6().computer;
  QImage img = Canvas(36, 29);
  BoxAt(img, o, 238, 242, 35, 37, 11, 3, {Grey, Slate, Charcoal, Ink});                   // stand
  BoxAt(img, o, 233, 247, 33, 37, 14, 12, {Silver, study ? Teal : Navy, Grey, Ink});         // monitor
  BoxAt(img, o, 235, 245, 41, 44, 11, 1, {Mist, Silver, Grey, Charcoal});                   // keyboard
  if (!study) {
    const int lens[4] = {8, 5, 10, 6};
    for (int i = 0; i < 4; ++i) {
      double z = 23 - 2 * i, u = 235 + (i % 2) * 2 + frame;
      QPoint a = At(o, u, 37, z), b = At(o, u + lens[(i + frame) % 4] * 0.8, 37, z);
      Line(img, a, b, i % 2 ? LeafGreen : Cyan);
    }
  }
  return img;
}

// The learning screen of a workstation: the computer's monitor again, showing a page
// and a rising chart, cut to 27 x 22 so it lies exactly over the monitor.
QImage StudyScreen(bool facing1) {
  QPoint o = P6().computer;
  QImage img = Canvas(36, 29);
  BoxAt(img, o, 233, 247, 33, 37, 14, 12, {Silver, Teal, Grey, Ink});
  for (int i = 0; i < 3; ++i) {  // page lines
    QPoint a = At(o, 235, 37, 23 - 2 * i), b = At(o, 238.5, 37, 23 - 2 * i);
    Line(img, a, b, White);
  }
  for (int i = 0; i < 4; ++i) {  // chart bars
    QPoint base = At(o, 240 + 1.5 * i, 37, 16);
    Line(img, base, base - QPoint(0, 1 + 2 * i), i == 3 ? Yellow : LeafGreen);
  }
  if (facing1) return Mirrored(img).copy(4, 0, 27, 22);
  return img.copy(5, 0, 27, 22);
}

void DrawDesks(Sheet& sheet) {
  QImage d = Desk();
  sheet.Put(kDesk2, d);
  sheet.Put(kDesk1, DeskSide());
  sheet.Put(kRoomTable, RoomTable());
  QImage c = Computer(false, 0);
  sheet.Put(kComputer2, c);
  sheet.Put(kComputer1, Mirrored(c));
  sheet.Put(kStudyScreen, StudyScreen(false));
  sheet.Put(kStudyScreen2, StudyScreen(true));
}

// ---- development PCs (on the reception counter, cell at office 91, 96) ---------------
void DrawDevMachines(Sheet& sheet) {
  const QPoint o(91, 96);
  const double z0 = 8;  // counter top
  for (int s = 0; s < 4; ++s) {
    QImage img = Canvas(36, 29);
    if (s == 0) {  // 8-bit home computer and a little television
      BoxAt(img, o, 172, 186, 56, 62, z0, 9, {WallLight, Peach, WallShadow, WoodDark});
      BoxAt(img, o, 172, 186, 66, 73, z0, 3, {WallLight, Wall, WallShadow, WoodDark});
      QPoint k = At(o, 175, 73, z0 + 3);
      for (int i = 0; i < 4; ++i) Px(img, k.x() + 2 + 3 * i, k.y() - 2 + i / 2, Charcoal);
    } else if (s == 1) {  // 16-bit desktop with the monitor on top
      BoxAt(img, o, 170, 186, 56, 65, z0, 4, {Mist, Silver, Grey, Charcoal});
      BoxAt(img, o, 173, 184, 57, 61, z0 + 4, 9, {Mist, Silver, Grey, Charcoal});
      BoxAt(img, o, 172, 184, 68, 72, z0, 1, {Mist, Silver, Grey, Charcoal});
    } else if (s == 2) {  // 32-bit tower and a larger monitor
      BoxAt(img, o, 184, 189, 56, 66, z0, 14, {Slate, Charcoal, Ink, Ink});
      BoxAt(img, o, 168, 182, 56, 61, z0 + 2, 11, {Silver, Grey, Slate, Ink});
      BoxAt(img, o, 170, 182, 66, 70, z0, 1, {Silver, Grey, Slate, Ink});
    } else {  // 64-bit blue workstation
      BoxAt(img, o, 184, 190, 55, 67, z0, 15, {SkyBlue, Blue, Navy, Ink});
      BoxAt(img, o, 166, 182, 55, 60, z0 + 2, 12, {SkyBlue, Blue, Navy, Ink});
      BoxAt(img, o, 168, 182, 65, 70, z0, 1, {Mist, Silver, Grey, Ink});
    }
    // screens on the face toward the viewer's left
    struct Scr {
      double u0, u1, v, z0, z1;
      QRgb c;
    };
    const Scr scr[4] = {{174, 184, 62, z0 + 2, z0 + 8, Blue},
                        {174.5, 183, 61, z0 + 5.5, z0 + 12, Teal},
                        {169.5, 181, 61, z0 + 3.5, z0 + 12, Navy},
                        {167.5, 181, 60, z0 + 3.5, z0 + 13, Navy}};
    const Scr& q = scr[s];
    for (double u = q.u0; u < q.u1; u += 0.5)
      for (double z = q.z0; z < q.z1; z += 0.5) {
        QPoint p = At(o, u, q.v, z);
        Px(img, p.x(), p.y(), q.c);
      }
    for (int i = 0; i < 3; ++i) {
      QPoint a = At(o, q.u0 + 1.5, q.v, q.z1 - 1.5 - 2 * i), b = At(o, q.u0 + 3 + (i * 3 + s) % 5, q.v, q.z1 - 1.5 - 2 * i);
      Line(img, a, b, s == 0 ? White : (i % 2 ? LeafGreen : Cyan));
    }
    sheet.Put(QRect(571 + 74 * s, 318, 36, 29), img);
  }
}

// ---- marks, markers, the backup device ---------------------------------------------------
void DrawMarks(Sheet& sheet) {
  // fun, originality, graphics, music, bug fixing
  const QRgb base[kMarkCount] = {Blue, Yellow, Purple, Cyan, Red};
  const QRgb lite[kMarkCount] = {SkyBlue, Dawn, Lavender, White, Pink};
  const QRgb dark[kMarkCount] = {Navy, Gold, Violet, Teal, Maroon};
  for (int k = 0; k < kMarkCount; ++k) {
    QImage img = Canvas(25, 25);
    Ellipse(img, QRect(3, 3, 19, 19), dark[k]);
    Ellipse(img, QRect(3, 2, 18, 18), base[k]);
    Ellipse(img, QRect(6, 5, 7, 6), lite[k]);
    R(img, 7, 6, 2, 2, White);
    InkOutline(img);
    sheet.Put(QRect(kMarkX0 + kMarkPitch * k, kMarkY, 25, 25), img);
  }
  // room marker: a marching dashed ring on the floor round the room table
  for (int f = 0; f < 2; ++f) {
    QImage img = Canvas(62, 31);
    for (int y = 0; y < 31; ++y)
      for (int x = 0; x < 62; ++x) {
        double dx = std::abs(x + 0.5 - 31), dy = std::abs(y + 0.5 - 15.5);
        double d = dx / 2 + dy;  // diamond distance
        if (d > 13.5 && d <= 15.5) {
          int along = (x + (y < 16 ? y : -y) * 2) / 4;
          Px(img, x, y, ((along + f) % 2) ? Yellow : Orange);
        }
      }
    sheet.Put(f ? kRoomMarker1 : kRoomMarker0, img);
  }
  for (int f = 0; f < 2; ++f) {
    QImage img = Canvas(24, 22);
    Frame fr = FitFrame(24, 22, 12, 8);
    fr.Box(img, 0, 12, 0, 8, 0, 10, {Silver, Mist, Grey, Ink});
    QPoint s = fr.P(2, 8, 8);
    // tape slot and two blinking lamps
    Line(img, s, s + QPoint(7, 3), Ink);
    QPoint l = fr.P(9, 8, 4);
    Px(img, l.x(), l.y(), f ? Red : LeafGreen);
    Px(img, l.x() + 2, l.y() + 1, f ? LeafGreen : Red);
    Px(img, l.x() - 4, l.y() - 2, f ? Yellow : Grey);
    sheet.Put(f ? kBackup1 : kBackup0, img);
  }
}

// ---- fixed furniture ----------------------------------------------------------------------
void DrawFixed(Sheet& sheet) {
  {  // pot plant
    QImage img = Canvas(14, 26);
    R(img, 4, 18, 6, 6, WoodLight);
    R(img, 8, 18, 2, 6, Wood);
    R(img, 3, 17, 8, 2, WoodDark);
    const char* leaves[] = {"......#.....", "..#..###.#..", ".###.###.##.", "####.##.###.", ".#########..",
                            "..#######...", ".##########.", "###.####.###", ".#..####..#.", "....####....",
                            "..########..", ".##..##..##.", ".....##....."};
    for (int r = 0; r < 13; ++r)
      for (int k = 0; k < 12; ++k)
        if (leaves[r][k] == '#') Px(img, k + 1, r + 3, ((r + k) % 3 == 0) ? LeafGreen : ((k > 6) ? CarpetDark : Green));
    R(img, 6, 15, 2, 3, CarpetDark);
    InkOutline(img);
    sheet.Put(QRect(1220, 0, 14, 26), img);
  }
  {  // low table of the rest room
    QImage img = Canvas(30, 18);
    Frame f = FitFrame(30, 18, 8, 14);
    f.Box(img, 0, 8, 0, 14, 0, 5, {WoodPale, WoodLight, Wood, WoodDark});
    QPoint c = f.P(3, 5, 5);
    R(img, c.x(), c.y() - 2, 2, 2, White);
    R(img, c.x() + 5, c.y() + 1, 3, 1, Yellow);
    sheet.Put(QRect(1240, 0, 30, 18), img);
  }
  {  // water cooler
    QImage img = Canvas(14, 30);
    R(img, 3, 12, 8, 16, Mist);
    R(img, 8, 12, 3, 16, Silver);
    R(img, 4, 2, 6, 10, SkyBlue);
    R(img, 4, 2, 2, 8, White);
    R(img, 5, 1, 4, 1, Blue);
    R(img, 5, 16, 4, 2, Blue);
    Px(img, 5, 18, Red);
    InkOutline(img);
    sheet.Put(QRect(1274, 0, 14, 30), img);
  }
  {  // copier
    QImage img = Canvas(26, 28);
    Frame f = FitFrame(26, 28, 12, 12);
    f.Box(img, 0, 12, 0, 12, 0, 13, {Mist, Silver, Grey, Ink});
    f.Box(img, 1, 11, 1, 11, 13, 2, {Charcoal, Slate, Ink, Ink});
    QPoint p = f.P(3, 12, 8);
    R(img, p.x(), p.y(), 6, 2, White);
    sheet.Put(QRect(1292, 0, 26, 28), img);
  }
  {  // bookshelf against the left wall
    QImage img = Canvas(30, 40);
    Frame f = FitFrame(30, 40, 8, 20);
    f.Box(img, 0, 8, 0, 20, 0, 28, kWood);
    // books on the open face (toward down-left would be hidden; the shelf opens to the u1 side)
    const QRgb books[] = {Red, Blue, Yellow, Green, Purple, Orange, Teal, Maroon};
    for (int row = 0; row < 3; ++row)
      for (double v = 1; v < 19; v += 1.5) {
        int bi = int(v * 3 + row * 5) % 8;
        for (double z = 2 + row * 9; z < 8 + row * 9 - (bi % 3 == 0 ? 1 : 0); z += 0.5) {
          QPoint q = f.P(8, v, z);
          Px(img, q.x(), q.y(), books[bi]);
        }
      }
    sheet.Put(QRect(1322, 0, 30, 40), img);
  }
}

}  // namespace

void DrawFurniture(Sheet& sheet) {
  DrawChairs(sheet);
  DrawDesks(sheet);
  DrawDevMachines(sheet);
  DrawMarks(sheet);
  DrawFixed(sheet);
}

}  // namespace art::office
