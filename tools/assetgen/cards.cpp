// Pictures of the casino's card machines: cards/face_<S><RR>.png (40 x 56, suit S = 0 spade,
// 1 heart, 2 club, 3 diamond; rank RR = 00 ace .. 12 king), cards/back.png (40 x 56),
// cards/suit<S>.png (9 x 9, the tracker's row marks), cards/felt.png (32 x 32 tile of the table),
// cards/marquee.png (16 x 26 tile of the machine's lit header band) and cards/coin.png (14 x 14).
#include "draw.h"
#include "registry.h"

namespace art {
namespace {

using namespace pal;

constexpr int kW = 40, kH = 56;
const char* const kRankText[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr int kQueen = 11;

bool IsRed(int suit) { return suit == 1 || suit == 3; }
QRgb SuitInk(int suit) { return IsRed(suit) ? pal::Red : Ink; }

// A suit symbol filling a square of `s` pixels at p (s odd, 7 or more).
void Suit(QImage& i, QPoint p, int s, int suit, QRgb c) {
  const int x = p.x(), y = p.y(), m = s / 2;
  switch (suit) {
    case 0:  // spade: a pointed heart upside down and a stem
      Polygon(i, {QPoint(x + m, y), QPoint(x + s - 1, y + s * 3 / 5), QPoint(x, y + s * 3 / 5)}, c);
      Ellipse(i, QRect(x, y + s * 2 / 5, m + 1, s * 2 / 5), c);
      Ellipse(i, QRect(x + m, y + s * 2 / 5, m + 1, s * 2 / 5), c);
      Polygon(i, {QPoint(x + m, y + s / 2), QPoint(x + m + s / 4, y + s), QPoint(x + m - s / 4, y + s)}, c);
      break;
    case 1:  // heart
      Ellipse(i, QRect(x, y, m + 1, s / 2 + 1), c);
      Ellipse(i, QRect(x + m, y, m + 1, s / 2 + 1), c);
      Polygon(i, {QPoint(x, y + s / 4 + 1), QPoint(x + s, y + s / 4 + 1), QPoint(x + m, y + s)}, c);
      break;
    case 2:  // club: three leaves and a stem
      Ellipse(i, QRect(x + s / 4, y, m + 1, m + 1), c);
      Ellipse(i, QRect(x, y + s / 3, m + 1, m + 1), c);
      Ellipse(i, QRect(x + m, y + s / 3, m + 1, m + 1), c);
      Polygon(i, {QPoint(x + m, y + s / 2), QPoint(x + m + s / 4, y + s), QPoint(x + m - s / 4, y + s)}, c);
      break;
    default:  // diamond
      Polygon(i, {QPoint(x + m, y), QPoint(x + s, y + m), QPoint(x + m, y + s), QPoint(x, y + m)}, c);
      break;
  }
}

// The small corner suits, drawn pixel by pixel: at 7 pixels shapes lose their outline.
void SmallSuit(QImage& i, QPoint p, int suit, QRgb c) {
  static const char* const kRows[4][7] = {
      {"...#...", "..###..", ".#####.", "#######", "##.#.##", "...#...", "..###.."},
      {".##.##.", "#######", "#######", ".#####.", "..###..", "...#...", "......."},
      {"..###..", "..###..", "##.#.##", "#######", "##.#.##", "...#...", "..###.."},
      {"...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#..."},
  };
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x)
      if (kRows[suit][y][x] == '#') Px(i, p.x() + x, p.y() + y, c);
}

QImage Blank() {
  QImage i = NewImage(kW, kH, kClear);
  RoundRect(i, QRect(0, 0, kW, kH), 4, Ink);
  RoundRect(i, QRect(1, 1, kW - 2, kH - 2), 3, White);
  return i;
}

// The court figure of jack (10), queen (11) and king (12): a bust in a frame, robe in the suit's colour.
void Court(QImage& i, int rank, int suit) {
  const QRect frame(9, 12, 22, 32);
  Fill(i, frame, Dawn);
  const QRgb robe = IsRed(suit) ? pal::Red : Navy, trim = IsRed(suit) ? Yellow : SkyBlue;
  Ellipse(i, QRect(10, 31, 20, 16), robe);  // shoulders
  Fill(i, QRect(10, 39, 20, 5), robe);
  VLine(i, 20, 32, 43, trim);
  Ellipse(i, QRect(15, 20, 10, 12), Skin);  // face
  Px(i, 18, 25, Ink);
  Px(i, 21, 25, Ink);
  HLine(i, 19, 20, 28, SkinDark);
  if (rank == 10) {  // jack: a cap with a feather
    Fill(i, QRect(14, 17, 12, 4), robe);
    Fill(i, QRect(14, 20, 12, 1), trim);
    Line(i, QPoint(25, 17), QPoint(28, 13), LeafGreen);
    Fill(i, QRect(14, 21, 2, 6), HairBrown);
    Fill(i, QRect(24, 21, 2, 6), HairBrown);
  } else {  // queen and king: a crown
    Fill(i, QRect(15, 17, 10, 3), Gold);
    for (int x : {15, 19, 24}) Fill(i, QRect(x, 14, 1, 3), Yellow);
    Px(i, 20, 15, pal::Red);
    if (rank == 11) {  // long hair
      Fill(i, QRect(13, 20, 3, 12), HairBlond);
      Fill(i, QRect(24, 20, 3, 12), HairBlond);
    } else {  // a beard
      Ellipse(i, QRect(15, 27, 10, 7), Silver);
      HLine(i, 19, 20, 28, SkinDark);
    }
  }
  // Frame lines, and the small suit in the frame's corner.
  for (int x = frame.left(); x <= frame.right(); ++x) Px(i, x, frame.top(), SuitInk(suit)), Px(i, x, frame.bottom(), SuitInk(suit));
  for (int y = frame.top(); y <= frame.bottom(); ++y) Px(i, frame.left(), y, SuitInk(suit)), Px(i, frame.right(), y, SuitInk(suit));
}

// The rank in a corner. At this size the font's Q is an O with a speck of a tail and reads as
// "0", so the queen's letter is drawn pixel by pixel: a round bowl whose tail crosses its lower
// right and runs out below, standing on the font's cap line like the other ranks.
void RankMark(QImage& i, QPoint p, int rank, const QFont& font, QRgb ink) {
  if (rank != kQueen) {
    DrawText(i, p, kRankText[rank], font, ink);
    return;
  }
  static const char* const kQ[] = {".####..", "##..##.", "##..##.", "##..##.", "##.###.", "##..##.", ".#####.", "....##."};
  const QImage k = TextMask("K", font);
  int top = 0;
  while (top < k.height() && [&] {
    for (int x = 0; x < k.width(); ++x)
      if (k.pixel(x, top) != kClear) return false;
    return true;
  }())
    ++top;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 7; ++x)
      if (kQ[y][x] == '#') Px(i, p.x() + x, p.y() + top + y, ink);
}

QImage Face(int suit, int rank) {
  QImage i = Blank();
  const QRgb ink = SuitInk(suit);
  const QFont font = PixelFont(rank == 9 ? 10 : 11, true);
  RankMark(i, QPoint(rank == 9 ? 2 : 3, 1), rank, font, ink);
  SmallSuit(i, QPoint(3, 14), suit, ink);  // the small suit under the rank
  if (rank >= 10) {
    Court(i, rank, suit);
  } else {
    Suit(i, QPoint(12, 19), 17, suit, ink);  // the large suit in the middle
  }
  // The rank again, upside down in the lower right corner.
  QImage corner = NewImage(14, 13, kClear);
  RankMark(corner, QPoint(rank == 9 ? 0 : 2, 0), rank, font, ink);
  Blit(i, QPoint(kW - 15, kH - 14), corner.mirrored(true, true));
  return i;
}

QImage Back() {
  QImage i = Blank();
  const QRect field(4, 4, kW - 8, kH - 8);
  Fill(i, field, Navy);
  for (int y = field.top(); y <= field.bottom(); ++y)
    for (int x = field.left(); x <= field.right(); ++x)
      if ((x + y) % 6 == 0 || (x - y + 60) % 6 == 0) Px(i, x, y, Blue);
  RoundRect(i, QRect(12, 20, 16, 16), 3, Gold);
  RoundRect(i, QRect(13, 21, 14, 14), 3, Maroon);
  Suit(i, QPoint(16, 24), 9, 1, Yellow);
  return i;
}

QImage SuitMark(int suit) {
  QImage i = NewImage(9, 9, kClear);
  Suit(i, QPoint(0, 0), 9, suit, SuitInk(suit));
  return i;
}

QImage Felt() {
  QImage i = NewImage(32, 32, CarpetDark);
  Rng rng(0xfe17u);
  for (int k = 0; k < 90; ++k) Px(i, rng.Below(32), rng.Below(32), Carpet);
  for (int k = 0; k < 12; ++k) Px(i, rng.Below(32), rng.Below(32), Ink);
  return i;
}

// The lit header band: a maroon strip with a row of bulbs along its top and bottom edges.
QImage Marquee() {
  QImage i = NewImage(16, 26, Maroon);
  HLine(i, 0, 15, 0, Gold);
  HLine(i, 0, 15, 25, Gold);
  for (int x : {3, 11}) {
    Ellipse(i, QRect(x - 2, 1, 5, 5), x == 3 ? Yellow : Orange);
    Ellipse(i, QRect(x - 2, 20, 5, 5), x == 3 ? Orange : Yellow);
  }
  for (int x : {3, 11}) Px(i, x - 1, 2, Dawn), Px(i, x - 1, 21, Dawn);
  return i;
}

QImage Coin() {
  QImage i = NewImage(14, 14, kClear);
  Ellipse(i, QRect(0, 0, 14, 14), Gold);
  Ellipse(i, QRect(1, 1, 12, 12), Yellow);
  Ring(i, QRect(3, 3, 8, 8), Gold);
  Px(i, 4, 3, Dawn);
  Px(i, 3, 4, Dawn);
  return i;
}

void Generate(const Output& out) {
  const QString dir = out.resourceDir + "/cards/";
  for (int s = 0; s < 4; ++s) {
    for (int r = 0; r < 13; ++r) SavePng(Face(s, r), dir + QString("face_%1%2.png").arg(s).arg(r, 2, 10, QChar('0')));
    SavePng(SuitMark(s), dir + QString("suit%1.png").arg(s));
  }
  SavePng(Back(), dir + "back.png");
  SavePng(Felt(), dir + "felt.png");
  SavePng(Marquee(), dir + "marquee.png");
  SavePng(Coin(), dir + "coin.png");
}

}  // namespace

ASSET_FAMILY(cards, Generate);

}  // namespace art
