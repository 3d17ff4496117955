// Office signs: speech balloons, room signs, the percent bars, the month and week
// plates, the cursor labels, technology-gauge icons and the selection marker.
#include <QFontMetrics>
#include <algorithm>

#include "office.h"

namespace art::office {
namespace {

using namespace pal;

// ---- pixel digits ------------------------------------------------------------------
// 3 x 5 digits for the bars, 5 x 7 for the plates; one string per row, '#' = ink.
const char* kDigits3[10][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
    {"###", "..#", ".##", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."}, {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"}};
// Entry d must show digit d, since BigNumber indexes the table by digit value, and each row needs
// its full five characters because the loops read fixed columns.
const char* kDigits5[10][7] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "..##.", ".#...", "#....", "#####"},
    {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}};

// Draws a number with the small digits (scale s), right-aligned at right edge x1.
int SmallNumberWidth(int n) { return int(QString::number(n).size()) * 4 - 1; }
// Here x is the left edge; a caller that wants the number right-aligned subtracts SmallNumberWidth
// first. Each digit takes 3 columns plus a gap of 1, so 100 is 3 * 4 - 1 = 11 wide. n must not be
// negative, because a minus sign has no digit value to index the table with.
void SmallNumber(QImage& img, int x, int y, int n, QRgb c) {
  QString s = QString::number(n);
  for (QChar ch : s) {
    int d = ch.digitValue();
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 3; ++k)
        if (kDigits3[d][r][k] == '#') Px(img, x + k, y + r, c);
    x += 4;
  }
}
// Each font pixel becomes a square of scale by scale, and digits advance by 6 * scale, gap
// included. At scale 2 a two-digit number is 2 * 12 - 2 = 22 wide and 14 high. As with the small
// digits, n must not be negative.
void BigNumber(QImage& img, int x, int y, int n, int scale, QRgb c) {
  QString s = QString::number(n);
  for (QChar ch : s) {
    int d = ch.digitValue();
    for (int r = 0; r < 7; ++r)
      for (int k = 0; k < 5; ++k)
        if (kDigits5[d][r][k] == '#') R(img, x + k * scale, y + r * scale, scale, scale, c);
    x += 6 * scale;
  }
}

// Text in the Japanese pixel font, centred on the pixels it really covers.
void Label(QImage& img, const QRect& r, const QString& text, QRgb c, int size = 10, QRgb outline = 0) {
  // The text is first rendered to a mask, whose pixels count as ink from alpha 128 up. Measuring
  // the ink box rather than the font's metrics keeps blank margins around the glyphs from shifting
  // the text.
  QImage m = TextMask(text, PixelFont(size));
  int x0 = m.width(), x1 = -1, y0 = m.height(), y1 = -1;
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x)
      if (qAlpha(m.pixel(x, y)) >= 128) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
  // Without any ink x1 is still -1, and the box would be meaningless.
  if (x1 < 0) return;
  // Ink 20 wide starting at mask column 2, in a rectangle at x = 1 of width 39, gives 1 + 9 - 2 =
  // 8, so it covers columns 10 to 29. A spare column goes to the right, a spare row above. Nothing
  // clips text larger than the rectangle.
  int ox = r.x() + (r.width() - (x1 - x0 + 1)) / 2 - x0, oy = r.y() + (r.height() - (y1 - y0 + 1) + 1) / 2 - y0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (qAlpha(m.pixel(x, y)) >= 128) {
        if (outline)
          for (int d = 0; d < 4; ++d) {
            int nx = x + ox + (d == 0) - (d == 1), ny = y + oy + (d == 2) - (d == 3);
            // Recolours only pixels that are already opaque, so an outline cannot enlarge the
            // shape it is written on.
            if (qAlpha(img.pixel(nx, ny)) >= 128 && img.pixel(nx, ny) != c) Px(img, nx, ny, outline);
          }
      }
  // The ink goes on in a second pass, after all outlines, so the outline of one stroke cannot
  // cover another.
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (qAlpha(m.pixel(x, y)) >= 128) Px(img, x + ox, y + oy, c);
}

// ---- balloons ----------------------------------------------------------------------
QImage BalloonBody(int w) {
  // The body takes rows 0 to 10 and the tail reaches down to row 13. The tail sits at fixed
  // columns 6 to 11, so w must leave room for it; the narrowest balloon drawn here is 41.
  QImage img = Canvas(w, 14);
  R(img, 1, 0, w - 2, 11, White);
  R(img, 0, 1, w, 9, White);
  for (int x : {0, w - 1}) Px(img, x, 1, kClear), Px(img, x, 9, kClear);
  // shape outline (rounded corners)
  for (int x = 2; x < w - 2; ++x) Px(img, x, 0, Ink), Px(img, x, 10, Ink);
  for (int y = 2; y < 9; ++y) Px(img, 0, y, Ink), Px(img, w - 1, y, Ink);
  Px(img, 1, 1, Ink), Px(img, w - 2, 1, Ink), Px(img, 1, 9, Ink), Px(img, w - 2, 9, Ink);
  Px(img, 0, 1, kClear), Px(img, w - 1, 1, kClear);
  // tail toward the speaker's head (down-left)
  R(img, 7, 10, 4, 1, White);
  // The white strip just painted opens the bottom edge at columns 7 to 10. From here the tail
  // narrows by row: two white columns, then one, then a single ink pixel at its tip.
  Px(img, 6, 10, Ink), Px(img, 11, 10, Ink);
  R(img, 7, 11, 2, 1, White), Px(img, 6, 11, Ink), Px(img, 9, 11, Ink), Px(img, 10, 11, Ink);
  Px(img, 7, 12, White), Px(img, 6, 12, Ink), Px(img, 8, 12, Ink);
  Px(img, 6, 13, Ink);
  R(img, 1, 9, w - 2, 1, White);
  // The white row before this one wiped out the two lower corner pixels, so they are set again.
  Px(img, 1, 9, Ink), Px(img, w - 2, 9, Ink);
  // soft shade on the lower inside edge
  for (int x = 2; x < w - 2; ++x)
    if (x < 6 || x > 11) Px(img, x, 9, Mist);
  return img;
}

void Drop(QImage& img, int x, int y) {  // sweat drop
  Px(img, x + 1, y, SkyBlue);
  R(img, x, y + 1, 3, 2, SkyBlue);
  Px(img, x + 1, y + 3, Blue);
  Px(img, x, y + 1, White);
}
void Note(QImage& img, int x, int y, QRgb c) {  // eighth note, 5 x 7
  R(img, x + 2, y, 1, 6, c);
  Px(img, x + 3, y, c), Px(img, x + 4, y + 1, c);
  R(img, x, y + 5, 3, 2, c);
}
void Heart(QImage& img, int x, int y, QRgb c) {
  const char* rows[] = {".##.##.", "#######", "#######", ".#####.", "..###..", "...#..."};
  for (int r = 0; r < 6; ++r)
    for (int k = 0; k < 7; ++k)
      if (rows[r][k] == '#') Px(img, x + k, y + r, c);
  // The highlight must follow the shape, which would otherwise paint over it; it is Pink whatever
  // c is.
  Px(img, x + 1, y + 1, Pink);
}
void Bulb(QImage& img, int x, int y) {
  const char* rows[] = {".###.", "#####", "#####", ".###.", "..#..", ".###.", ".###."};
  for (int r = 0; r < 7; ++r)
    for (int k = 0; k < 5; ++k)
      if (rows[r][k] == '#') Px(img, x + k, y + r, r < 5 ? Yellow : Grey);
  Px(img, x + 1, y + 1, White);
}
void Bolt(QImage& img, int x, int y, QRgb c) {
  const char* rows[] = {"...##", "..##.", ".####", "..##.", ".##..", "##...", "#...."};
  for (int r = 0; r < 7; ++r)
    for (int k = 0; k < 5; ++k)
      if (rows[r][k] == '#') Px(img, x + k, y + r, c);
}
void Anger(QImage& img, int x, int y) {  // the throbbing vein
  const char* rows[] = {"#.#.#", "##.##", ".....", "##.##", "#.#.#"};
  for (int r = 0; r < 5; ++r)
    for (int k = 0; k < 5; ++k)
      if (rows[r][k] == '#') Px(img, x + k, y + r, Red);
}
void Bug(QImage& img, int x, int y) {
  const char* rows[] = {"#...#", ".###.", "#####", ".###.", "#####", ".###."};
  for (int r = 0; r < 6; ++r)
    for (int k = 0; k < 5; ++k)
      if (rows[r][k] == '#') Px(img, x + k, y + r, r == 0 ? Ink : (k == 2 ? Ink : Maroon));
}

// The cell fixes both the place on the sheet and the balloon's width, while the height is taken to
// be 14. An empty text means the picture alone fills the balloon; icon 8 writes its own letters in
// the given ink.
struct BalloonDef {
  QRect cell;
  QString text;
  QRgb ink;
  int icon;  // 0 none, 1 anger, 2 notes, 3 drop, 4 bolt, 5 bulb, 6 heart, 7 bug, 8 zzz
};

void DrawBalloons(Sheet& sheet) {
  const BalloonDef defs[16] = {
      {{2, 367, 41, 14}, "イヤ!", Red, 1},     {{2, 381, 43, 14}, "ヒマ…", Slate, 0},
      {{2, 395, 52, 14}, "", Blue, 8},         {{55, 395, 51, 14}, "UP!", Orange, 4},
      {{516, 357, 52, 14}, "", Purple, 2},     {{516, 372, 52, 14}, "ふぅ…", Blue, 3},
      {{516, 386, 52, 14}, "やるぞ!", Red, 0},  {{569, 379, 52, 14}, "がんばる", Orange, 0},
      {{627, 357, 52, 14}, "ファイト!", Red, 0}, {{627, 371, 52, 14}, "ひらめき", Orange, 5},
      {{627, 385, 52, 14}, "", Red, 6},        {{680, 357, 52, 14}, "!!", Red, 0},
      {{680, 371, 52, 14}, "?", Blue, 0},      {{680, 385, 52, 14}, "OK!", Green, 0},
      {{733, 385, 52, 14}, "バグ?", Maroon, 7}, {{792, 355, 52, 14}, "今ムリ!", Red, 1},
  };
  for (const BalloonDef& d : defs) {
    int w = d.cell.width();
    QImage img = BalloonBody(w);
    QRect inside(1, 1, w - 2, 9);
    int iconW = 0;
    switch (d.icon) {
      // Width reserved at the left for an icon that shares the balloon with text. Icons that leave
      // it at 0 are placed by their own branches below.
      case 1: iconW = 6; break;
      case 4: case 5: case 7: iconW = 7; break;
      default: break;
    }
    if (d.icon == 2) {  // music notes
      // Offsets are from the middle: at w = 52 the notes start at columns 16, 24 and 32, the
      // middle one a row higher.
      Note(img, w / 2 - 10, 2, Purple), Note(img, w / 2 - 2, 1, Blue), Note(img, w / 2 + 6, 2, Purple);
    } else if (d.icon == 3) {
      Drop(img, 4, 3);
    } else if (d.icon == 6) {
      Heart(img, w / 2 - 9, 2, Red), Heart(img, w / 2 + 2, 2, Red);
    } else if (d.icon == 8) {
      Label(img, inside, "Zzz…", d.ink, 10);
    }
    if (iconW) {
      int ix = 3;
      // The vein and the bug are 5 and 6 rows high and start at row 3; the 7-row bolt and bulb
      // start at row 2, which keeps them all inside rows 1 to 9.
      if (d.icon == 1) Anger(img, ix, 3);
      if (d.icon == 4) Bolt(img, ix, 2, Orange);
      if (d.icon == 5) Bulb(img, ix, 2);
      if (d.icon == 7) Bug(img, ix, 3);
    }
    // Moves only the left edge, so text is centred in what the icon leaves free. For "UP!" (w =
    // 51, bolt) the area shrinks from columns 1 to 49 to columns 8 to 49. The drop reserves 6
    // columns here instead of through iconW.
    if (!d.text.isEmpty()) Label(img, inside.adjusted(iconW + (d.icon == 3 ? 6 : 0), 0, 0, 0), d.text, d.ink, 10);
    sheet.Put(d.cell, img);
  }
}

// ---- room signs --------------------------------------------------------------------
// A signboard on a stand; `bar` leaves a dark slot where the percent bar is drawn
// (30 px right of the sign's corner, 2 down).
QImage Signboard(QRgb face, QRgb faceDark, const QString& text, QRgb ink, bool bar) {
  QImage img = Canvas(kSignW, kSignH);
  R(img, 1, 1, kSignW - 2, 15, face);
  R(img, 1, 14, kSignW - 2, 2, faceDark);
  R(img, 1, 1, kSignW - 2, 1, White);
  R(img, 10, 17, 2, 4, Charcoal);
  R(img, kSignW - 12, 17, 2, 4, Charcoal);
  // With a bar the text area ends at column 28, just short of the slot that starts at column 30.
  QRect textArea(2, 2, bar ? 27 : kSignW - 4, 12);
  Label(img, textArea, text, ink, 10);
  // Painted after the face so that it also covers the dark lower band; its 15 x 13 size equals a
  // cell of DrawBars.
  if (bar) R(img, 30, 2, 15, 13, Ink);
  // frame
  for (int x = 1; x < kSignW - 1; ++x) Px(img, x, 0, Ink), Px(img, x, 16, Ink);
  for (int y = 1; y < 16; ++y) Px(img, 0, y, Ink), Px(img, kSignW - 1, y, Ink);
  Px(img, 9, 17, Ink), Px(img, 12, 17, Ink), Px(img, kSignW - 13, 17, Ink), Px(img, kSignW - 10, 17, Ink);
  R(img, 9, 21, 4, 1, Ink), R(img, kSignW - 13, 21, 4, 1, Ink);
  return img;
}

void DrawRoomSigns(Sheet& sheet) {
  sheet.Put({261, 359, kSignW, kSignH}, Signboard(SkyBlue, Blue, "開発中", Navy, true));
  sheet.Put({459, 380, kSignW, kSignH}, Signboard(Orange, Gold, "バグ取り中", Maroon, false));
  sheet.Put({948, 360, kSignW, kSignH}, Signboard(LeafGreen, Green, "完成!", CarpetDark, false));
  sheet.Put({1005, 360, kSignW, kSignH}, Signboard(Yellow, Gold, "完成!", Red, false));
  QImage broken = Signboard(Silver, Grey, "故障中", Red, false);
  // The cracks go over the finished board, crossing the lettering as well.
  Line(broken, {3, 3}, {12, 13}, Charcoal), Line(broken, {44, 2}, {53, 12}, Charcoal);
  sheet.Put({569, 357, kSignW, kSignH}, broken);
  sheet.Put({792, 369, kSignW, kSignH}, Signboard(Lavender, Purple, "ハード", Navy, true));
  // The little screen beside the sign, two frames of busy work.
  for (int f = 0; f < 2; ++f) {
    QImage img = Canvas(27, 22);
    R(img, 1, 1, 25, 16, Charcoal);
    R(img, 3, 3, 21, 12, f ? Teal : Navy);
    for (int row = 0; row < 4; ++row) {
      // Gives uneven line lengths that change between frames: 4, 11, 6, 13 in the first and 9, 4,
      // 11, 6 in the second. The remainder caps a length at 15, which still fits the screen from
      // the indented start at column 7.
      int len = 4 + (row * 7 + f * 5) % 12;
      R(img, 5 + (row % 2) * 2, 4 + row * 3, len, 1, f ? LeafGreen : Cyan);
    }
    R(img, 11, 17, 5, 2, Slate);
    R(img, 8, 19, 11, 2, Grey);
    InkOutline(img);
    sheet.Put(f ? kRoomScreen1 : kRoomScreen0, img);
  }
}

// ---- percent bars ------------------------------------------------------------------
void DrawBars(Sheet& sheet) {
  for (int p = 0; p <= 100; ++p) {
    QImage img = Canvas(15, 13);
    // The frame fills 12 of the 13 rows and leaves the last one clear, because cells are 13 high
    // but only 12 apart: that row is also the top row of the next percentage below.
    R(img, 0, 0, 15, 12, Ink);
    R(img, 1, 1, 13, 10, Navy);
    // Every number ends at column 12: 42 is 7 wide and starts at 6, 100 is 11 wide and starts at
    // 2.
    SmallNumber(img, 13 - SmallNumberWidth(p), 2, p, White);
    R(img, 1, 8, 13, 3, Charcoal);
    // Rounds to the nearest of 13 columns: 42 gives 596 / 100 = 5. From 97 on the bar is already
    // full, so only the switch to yellow sets 100 apart.
    int fill = (p * 13 + 50) / 100;
    // 1 to 3 percent round down to nothing; one column shows that work has begun.
    if (p > 0 && fill == 0) fill = 1;
    R(img, 1, 8, fill, 2, p >= 100 ? Yellow : LeafGreen);
    R(img, 1, 10, fill, 1, p >= 100 ? Gold : Green);
    // Tens choose the column and units the row, so 42 lies at (451, 250) and 100 stands alone in
    // an eleventh column. PreviewOffice uses the same formula.
    sheet.Put(QRect(383 + 17 * (p / 10), 226 + 12 * (p % 10), 15, 13), img);
  }
}

// ---- calendar plates -----------------------------------------------------------------
void DrawPlates(Sheet& sheet) {
  for (int m = 1; m <= 12; ++m) {
    QImage img = Canvas(28, 21);
    R(img, 1, 1, 26, 19, White);
    R(img, 1, 1, 26, 4, Red);
    R(img, 1, 18, 26, 2, Mist);
    Px(img, 7, 2, Maroon), Px(img, 20, 2, Maroon);  // rings
    Px(img, 7, 0, Charcoal), Px(img, 20, 0, Charcoal);
    // Width of the number at scale 2, needed to centre it on column 14: 10 to 12 start at column
    // 3, single digits at column 9.
    int w = m >= 10 ? 2 * 12 - 2 : 10;
    BigNumber(img, 14 - w / 2, 5, m, 2, Ink);
    // frame
    for (int x = 0; x < 28; ++x) Px(img, x, 20, Ink);
    for (int y = 1; y < 21; ++y) Px(img, 0, y, Ink), Px(img, 27, y, Ink);
    for (int x = 1; x < 27; ++x)
      if (x != 7 && x != 20) Px(img, x, 0, Ink);
    // Months 1 to 6 fill the left column and 7 to 12 the right one; 10 gives row 3 and lands at
    // (978, 294).
    int col = m <= 6 ? 949 : 978, row = (m - 1) % 6;
    sheet.Put(QRect(col, 228 + 22 * row, 28, 21), img);
  }
}

// ---- cursor labels -----------------------------------------------------------------
void DrawCursorLabels(Sheet& sheet) {
  struct L {
    QRect cell;
    QString text;
    QRgb face;
  };
  const L labels[] = {
      {{428, 380, 31, kCursorLabelH}, "社員", Yellow},     {{470, 357, 43, kCursorLabelH}, "テナント", Peach},
      {{733, 357, 58, kCursorLabelH}, "開発状況", LeafGreen}, {{850, 355, 54, kCursorLabelH}, "開発室1", SkyBlue},
      {{850, 378, 54, kCursorLabelH}, "開発室2", SkyBlue},  {{904, 355, 44, kCursorLabelH}, "休憩室", RestLight},
      {{904, 378, 32, kCursorLabelH}, "秘書", Pink},
  };
  for (const L& l : labels) {
    int w = l.cell.width();
    QImage img = Canvas(w, kCursorLabelH);
    // arrow pointer at the corner, then the tag
    const char* arrow[] = {"#....", "##...", "#w#..", "#ww#.", "#www#", "#ww##", "##.#."};
    R(img, 5, 2, w - 5, 11, l.face);
    for (int x = 5; x < w; ++x) Px(img, x, 1, Ink), Px(img, x, 13, Ink);
    for (int y = 1; y < 14; ++y) Px(img, 5, y, Ink), Px(img, w - 1, y, Ink);
    Label(img, QRect(6, 2, w - 7, 11), l.text, Ink, 10);
    for (int r = 0; r < 7; ++r)
      for (int k = 0; k < 5; ++k) {
        if (arrow[r][k] == '#') Px(img, k, r, Ink);
        if (arrow[r][k] == 'w') Px(img, k, r, White);
      }
    sheet.Put(l.cell, img);
  }
}

// ---- technology gauge icons and the selection marker ----------------------------------
void DrawGaugeIcons(Sheet& sheet) {
  // Indexed by t like the switch below, so colours and symbols must keep the same order; the last
  // one falls to the default case, the bulb.
  const QRgb face[kGaugeCount] = {Teal, Pink, Orange, Lavender, Yellow, LeafGreen, SkyBlue, Gold};
  for (int t = 0; t < kGaugeCount; ++t) {
    QImage img = Canvas(14, 14);
    R(img, 1, 1, 12, 12, face[t]);
    R(img, 1, 1, 12, 1, White);
    R(img, 12, 2, 1, 11, Grey);
    switch (t) {
      case 0:  // compression: arrows pressing in
        R(img, 3, 6, 8, 2, Ink), Px(img, 4, 5, Ink), Px(img, 4, 8, Ink), Px(img, 9, 5, Ink), Px(img, 9, 8, Ink);
        break;
      case 1:  // graphics: a little picture
        R(img, 3, 3, 8, 8, White), R(img, 4, 8, 6, 2, Green), R(img, 7, 4, 2, 2, Red);
        break;
      // The red stroke comes last so that it crosses the bug out.
      case 2: Bug(img, 4, 4); Line(img, {3, 10}, {10, 3}, Red); break;
      case 3: Note(img, 4, 3, Navy); break;
      case 4: Bolt(img, 4, 3, Red); break;
      case 5: Heart(img, 3, 4, Red); break;
      case 6: {  // fun: smile
        R(img, 4, 4, 1, 2, Ink), R(img, 9, 4, 1, 2, Ink);
        R(img, 4, 9, 6, 1, Ink), Px(img, 3, 8, Ink), Px(img, 10, 8, Ink);
        break;
      }
      default: Bulb(img, 4, 3); break;
    }
    InkOutline(img);
    sheet.Put(QRect(kGaugeX0 + kGaugePitch * t, kGaugeY, 14, 14), img);
  }
  QImage m = Canvas(13, 13);
  const char* rows[] = {"...........", ".#########.", ".#########.", "..#######..", "..#######..", "...#####...",
                        "...#####...", "....###....", "....###....", ".....#....."};
  for (int r = 0; r < 10; ++r)
    for (int k = 0; k < 11; ++k)
      if (rows[r][k] == '#') Px(m, k + 1, r + 1, r < 3 ? Yellow : (k > 5 ? Orange : Yellow));
  R(m, 3, 2, 3, 1, White);
  InkOutline(m);
  sheet.Put(kSelectionMarker, m);
}

}  // namespace

// The one function here that is visible to other files. PreviewOffice repeats several of the cell
// positions used below as plain numbers, so moving a sign, balloon, plate or label on the sheet
// means changing them there too.
void DrawSigns(Sheet& sheet) {
  DrawBalloons(sheet);
  DrawRoomSigns(sheet);
  DrawBars(sheet);
  DrawPlates(sheet);
  DrawCursorLabels(sheet);
  DrawGaugeIcons(sheet);
}

}  // namespace art::office
