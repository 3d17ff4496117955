// A busy office for looking at the art: the background with persons walking, working,
// stretching and resting, furniture, signs, balloons and plates, drawn in depth order
// with the sheet's transparency the way the office view draws them.
#include "office_preview.h"

#include <algorithm>

#include "office.h"

namespace art::office {
namespace {

// Collects sprites, each a sheet cell with a position and a depth, sorts them by depth and pastes
// them onto a copy of the background, so a higher depth covers a lower one. For a person or a
// piece of furniture the depth is a row near the base; plates, balloons and the cursor label get
// large fixed numbers instead. A second function takes the finished picture and marks areas and
// standing points on it from the same place tables.
struct Sprite {
  QRect cell;
  QPoint at;
  int depth;
};

QRect PoseRect(int look, int pose) {
  // Looks count from 1: look 1 uses the table's x unchanged, look 3 lies two strides to the right.
  // A pose that is not in the table gives an empty rectangle.
  for (const PoseCell& c : kPoseCells)
    if (c.pose == pose) return QRect(c.x + kLookStride * (look - 1), c.y, 16, 32);
  return {};
}

}  // namespace

QImage PreviewOffice(const QImage& background, const QImage& sheet) {
  std::vector<Sprite> s;
  auto person = [&](int look, int pose, QPoint at, int sitDepth = 0) {
    s.push_back({PoseRect(look, pose), at, at.y() + 28 + sitDepth});
  };
  // furniture of every place
  for (int p = 1; p <= 17; ++p) {
    const Place& pl = kPlaces[p];
    bool seated = p != 3 && p != 8 && p != 14 && p != 17;
    QRect chair = seated ? (pl.facing == 1 ? kChairSat1 : kChairSat2)
                         : (pl.facing == 1 ? kChairEmptySide : kChairEmpty);
    s.push_back({chair, pl.chair, pl.chair.y() + 21});
    if (p >= 6) s.push_back({pl.facing == 1 ? kDesk1 : kDesk2, pl.desk, pl.desk.y() + 14});
    s.push_back({pl.facing == 1 ? kComputer1 : kComputer2, pl.computer, pl.computer.y() + 33});
    if (seated) {
      int look = 1 + p % 3, base = pl.facing == 1 ? 19 : 13;
      // Varies the pose by place number: 5, 10 and 15 get base + 3, 7 gets base + 4, and the rest
      // base + 1 if even or base + 2 if odd.
      int pose = base + (p % 5 == 0 ? 3 : (p % 7 == 0 ? 4 : 1 + p % 2));
      person(look, pose, pl.seated, 0);
    }
  }
  s.push_back({kRoomTable, {162, 131}, 131 + 20});
  s.push_back({kRoomTable, {258, 179}, 179 + 20});
  s.push_back({{261, 359, kSignW, kSignH}, {164, 127}, 127 + 40});
  // This cell is the 42 percent bar (column 4, row 2). Its depth is one more than the sign's 167,
  // so it lands on top of the sign's dark slot.
  s.push_back({QRect(383 + 17 * 4, 226 + 12 * 2, 15, 13), {194, 129}, 127 + 41});
  s.push_back({{459, 380, kSignW, kSignH}, {260, 175}, 175 + 40});
  s.push_back({kRoomScreen0, {228, 150}, 150 + 40});
  s.push_back({kStudyScreen, kPlaces[2].computer + QPoint(5, 0), kPlaces[2].computer.y() + 34});
  s.push_back({kStudyScreen2, kPlaces[5].computer + QPoint(4, 0), kPlaces[5].computer.y() + 34});
  for (const Furniture& f : kFurniture) s.push_back({f.cell, f.at, f.at.y() + f.cell.height()});
  // rest room and walkers
  for (int i : {0, 2, 5, 9, 10}) person(1 + i % 3, i % 2 ? 26 : 25, kRestSpots[i]);
  person(2, 8, {128, 56});
  person(3, 5, {264, 104});
  person(1, 11, {192, 176});
  person(2, 2, {320, 164});
  s.push_back({{571 + 74 * 1, 318, 36, 29}, {91, 96}, 96 + 33});
  s.push_back({QRect(kSecretaryX + kLookStride, 0, 16, 32), {101, 79}, 79 + 28});
  s.push_back({kBackup0, {18, 109}, 109 + 22});
  s.push_back({QRect(949, 228 + 22 * 3, 28, 21), {345, 23}, 10023});
  s.push_back({QRect(949, 228 + 22 * 1, 28, 21), {390, 23}, 10023});
  // Sorted by its top row, 130, not its bottom, so anything with a greater depth is painted over
  // it.
  s.push_back({QRect(487, 409, 162, 111), {-16, 130}, 130});
  s.push_back({QRect(649, 409, 162, 111), {320, 170}, 170});
  s.push_back({{2, 395, 52, 14}, kRestSpots[2] + QPoint(-4, -12), 600});
  s.push_back({{516, 386, 52, 14}, kPlaces[7].seated + QPoint(-4, -12), 601});
  s.push_back({{627, 371, 52, 14}, kPlaces[13].seated + QPoint(-4, -12), 602});
  s.push_back({kSelectionMarker, QPoint(128 + 2, 56 - 8 - 2), 700});
  s.push_back({{733, 357, 58, kCursorLabelH}, {200, 40}, 20000});
  // Equal depths keep the order of the pushes, so the later one ends up on top.
  std::stable_sort(s.begin(), s.end(), [](const Sprite& a, const Sprite& b) { return a.depth < b.depth; });
  QImage out = background.copy();
  for (const Sprite& sp : s) Blit(out, sp.at, sheet.copy(sp.cell));
  return out;
}

QImage PreviewAreas(const QImage& busy) {
  // A diamond with sides of slope one half, bounded by u = y + x/2 and v = y - x/2, and optionally
  // cut by x0 and x1; -999 and 999 leave x free. The first area runs from x = 190 - 208 = -18 to
  // 274 - 124 = 150.
  struct A {
    double x0, x1, u0, u1, v0, v1;
  };
  const A areas[] = {
      {-999, 999, 190, 274, 124, 208}, {-999, 999, 270, 354, 124, 208}, {-999, 999, 398, 482, -2, 80},
      {-999, 999, 228, 260, 34, 69},   {-999, 999, 324, 356, 34, 69},   {160, 309, 118, 244, -74, -28},
      {306, 415, 292, 383, -60, 0},    {146, 191, 133, 176, -27, -2},   {178, 223, 165, 208, -27, -2},
      {210, 255, 197, 240, -27, -2},   {242, 287, 229, 272, -27, -2},   {272, 319, 244, 271, -59, -18},
      {178, 223, 212, 255, 20, 47},    {210, 255, 244, 287, 20, 47},    {146, 191, 212, 239, 36, 77},
      {193, 238, 260, 287, 36, 77},    {130, 175, 212, 255, 68, 95},    {162, 207, 244, 287, 68, 95},
      {274, 319, 308, 351, 20, 47},    {306, 351, 340, 383, 20, 47},    {242, 287, 308, 335, 36, 77},
      {289, 334, 356, 383, 36, 77},    {226, 271, 308, 351, 68, 95},    {258, 303, 340, 383, 68, 95},
  };
  QImage out = busy.copy();
  const QRgb col[3] = {pal::Red, pal::Blue, pal::Yellow};
  int i = 0;
  for (const A& a : areas) {
    for (int y = 0; y < out.height(); ++y)
      for (int x = 0; x < out.width(); ++x) {
        auto in = [&](int px, int py) {
          double u = py + px / 2.0, v = py - px / 2.0;
          return px >= a.x0 && px <= a.x1 && u > a.u0 && u < a.u1 && v > a.v0 && v < a.v1;
        };
        // An edge pixel is inside but has a direct neighbour outside. The test is pure arithmetic,
        // so where the picture cuts an area off, no line follows the picture's border.
        if (in(x, y) && (!in(x - 1, y) || !in(x + 1, y) || !in(x, y - 1) || !in(x, y + 1))) out.setPixel(x, y, col[i % 3]);
      }
    ++i;
  }
  for (int w = 1; w <= 14; ++w) {  // waypoints: feet of a person standing there
    QPoint f = kWaypoints[w] + QPoint(8, 30);
    Fill(out, QRect(f.x() - 1, f.y() - 1, 3, 3), pal::Cyan);
  }
  for (int p = 1; p <= 17; ++p) {  // where persons stand before sitting down
    const Place& pl = kPlaces[p];
    // The step from standing to sitting; subtracting it below goes back, so with facing 1 the mark
    // lies 8 right of and 4 below the seat.
    QPoint shift = pl.facing == 1 ? QPoint(-8, -4) : QPoint(8, -4);
    QPoint f = pl.seated - shift + QPoint(8, 30);
    Fill(out, QRect(f.x() - 1, f.y() - 1, 3, 3), pal::Orange);
  }
  for (const QPoint& r : kRestSpots) {
    QPoint f = r + QPoint(8, -4) + QPoint(8, 30);
    Fill(out, QRect(f.x() - 1, f.y() - 1, 3, 3), pal::Pink);
  }
  return out;
}

}  // namespace art::office
