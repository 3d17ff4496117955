// The office floor plan as data, and the next-hop table worked out from the corridors.
#include "ui/office_plan.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace hk {

// Holds the office's coordinates as fixed tables and answers what walking and drawing ask of them.
// PlaceWaypoint turns a place number into a waypoint, and NextHop names the waypoint to walk to
// next for a goal, so a whole route comes from asking again at each stop. The hops are worked out
// from the corridor list on first use and kept. Numbering starts at 1, so index 0 of the place,
// waypoint and hop tables is a filler.
const std::array<PlaceSpot, 18> kPlaceSpots = {{
    {0, {0, 0}},
    // Workstations along the top wall.
    {2, {160, 40}}, {2, {192, 56}}, {2, {224, 72}}, {2, {256, 88}}, {1, {288, 80}},
    // Development room 1.
    {2, {192, 104}}, {2, {224, 120}}, {2, {160, 112}}, {1, {208, 136}}, {2, {144, 128}}, {2, {176, 144}},
    // Development room 2.
    {2, {288, 152}}, {2, {320, 168}}, {2, {256, 160}}, {1, {304, 184}}, {2, {240, 176}}, {2, {272, 192}},
}};

// Three groups of four, one around each rest-area waypoint. The first lies at (-16, -8), (0, -16),
// (16, -8) and (0, 8) from waypoint 12 at {352, 72}, and the others repeat this around 13 and 14,
// so a waypoint and its group have to move together.
const std::array<PlanPoint, kRestSpotCount> kRestSpots = {{
    {336, 64}, {352, 56}, {368, 64}, {352, 80},
    {368, 80}, {384, 72}, {400, 80}, {384, 96},
    {400, 96}, {416, 88}, {432, 96}, {416, 112},
}};

const std::array<PlanPoint, kWaypointCount + 1> kWaypoints = {{
    {0, 0},
    {128, 56}, {208, 88}, {240, 104}, {272, 120}, {304, 136}, {320, 112}, {144, 96},
    {240, 144}, {336, 192}, {128, 128}, {224, 176}, {352, 72}, {384, 88}, {416, 104},
}};

namespace {

// The corridors: pairs of waypoints a person walks straight between.
constexpr std::pair<int, int> kCorridors[] = {
    {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 12}, {12, 13}, {13, 14},
    {2, 7}, {7, 10}, {3, 8}, {8, 11}, {5, 9},
};

// Place -> waypoint, places 0..20.
constexpr std::array<int, kPlaceCount + 1> kPlaceWaypoint{0, 1, 1, 2, 2, 6, 2, 2, 7, 8, 10, 10,
                                                          4, 4, 8, 9, 11, 11, 12, 13, 14};

using HopTable = std::array<std::array<int, kWaypointCount + 1>, kWaypointCount + 1>;

// Breadth-first from every goal: the first step of a shortest corridor route.
HopTable BuildNextHop() {
  HopTable hop{};
  for (int goal = 1; goal <= kWaypointCount; ++goal) {
    std::queue<int> open;
    open.push(goal);
    hop[goal][goal] = goal;
    while (!open.empty()) {
      int at = open.front();
      open.pop();
      for (auto [a, b] : kCorridors) {
        for (auto [from, to] : {std::pair{a, b}, std::pair{b, a}}) {
          // Zero means not reached yet, so the first hop found stays; the search spreads outward
          // from the goal, which puts that hop on a shortest route. For goal 14 it sets
          // hop[13][14] = 14, then hop[12][14] = 13, and later hop[1][14] = 2.
          if (to != at || hop[from][goal] != 0) continue;
          hop[from][goal] = at;
          open.push(from);
        }
      }
    }
  }
  return hop;
}

const HopTable& Hops() {
  static const HopTable table = BuildNextHop();
  return table;
}

constexpr std::array<PoseCell, kPoseCount> MakePoseCells() {
  return {{{0, 0},
           {0, 0}, {16, 0}, {32, 0}, {0, 32}, {16, 32}, {32, 32},       // walking up-left, up-right
           {0, 64}, {16, 64}, {32, 64}, {0, 96}, {16, 96}, {32, 96},    // walking down-right, down-left
           {64, 0}, {80, 0}, {96, 0}, {112, 0}, {128, 0}, {64, 128},    // seated up-right, typing, stretches
           {64, 32}, {80, 32}, {96, 32}, {112, 32}, {128, 32}, {80, 128},  // the same facing up-left
           {64, 64}, {80, 64}, {96, 64}}};                               // resting, sipping, standing
}

}  // namespace

const std::array<PoseCell, kPoseCount> kPoseCells = MakePoseCells();

const std::array<BalloonCell, 17> kBalloonCells = {{
    {0, 0, 0},
    {2, 367, 41}, {2, 381, 43}, {2, 395, 52}, {55, 395, 51},
    {516, 357, 52}, {516, 372, 52}, {516, 386, 52}, {569, 379, 52},
    {627, 357, 52}, {627, 371, 52}, {627, 385, 52}, {680, 357, 52},
    {680, 371, 52}, {680, 385, 52}, {733, 385, 52}, {792, 355, 52},
}};

bool OnLattice(PlanPoint p) {
  if (p.x % 8 != 0 || p.y % 4 != 0) return false;
  PlanPoint g = GridCell(p.x, p.y);
  return (g.x + g.y) % 2 == 0;
}

PlanPoint SnapToLattice(PlanPoint p) {
  // Plain % keeps the sign of a negative v, so the remainder is made positive first: -3 with step
  // 8 gives 5, and -3 - 5 = -8, still rounded down.
  auto down = [](int v, int step) { return v - ((v % step) + step) % step; };
  PlanPoint q{down(p.x, 8), down(p.y, 4)};
  // Both coordinates are multiples by now, so only the parity test can still fail.
  if (!OnLattice(q)) q.y -= 4;
  return q;
}

int PlaceWaypoint(int place) {
  return place >= 1 && place <= kPlaceCount ? kPlaceWaypoint[place] : kEntranceWaypoint;
}

int NextHop(int from, int goal) {
  if (from < 1 || from > kWaypointCount || goal < 1 || goal > kWaypointCount) return kEntranceWaypoint;
  return Hops()[from][goal];
}

PlanPoint ApproachPoint(PlanPoint seated, int facing) {
  PlanPoint s = kSitShift[std::clamp(facing, 0, 4)];
  return {seated.x - s.x, seated.y - s.y};
}

PlanPoint RestAreaStandPoint(int area) {
  // The clamp keeps the lookup on waypoints 12 to 14; an area of 5 is treated as 18 and gives
  // {352, 72}.
  return kWaypoints[PlaceWaypoint(std::clamp(area, 18, 20))];
}

int SeatedPose(int facing) {
  switch (facing) {
    case 1: return kPoseSeatedUpLeft;
    case 2: return kPoseSeatedUpRight;
    default: return kPoseResting;
  }
}

PlanPoint BarCell(int64_t percent) {
  int p = static_cast<int>(std::clamp<int64_t>(percent, 0, 100));
  // Tens choose the column and units the row: 37 gives {434, 310}, and 100 alone uses the eleventh
  // column, at {553, 226}.
  return {383 + 17 * (p / 10), 226 + 12 * (p % 10)};
}

PlanPoint MonthPlateCell(int64_t month) {
  int m = static_cast<int>(std::clamp<int64_t>(month, 1, 12));
  // Two columns of six: month 8 gives {978, 250}.
  return {m <= 6 ? 949 : 978, 228 + 22 * ((m - 1) % 6)};
}

PlanPoint WeekPlateCell(int64_t week) {
  int w = static_cast<int>(std::clamp<int64_t>(week, 1, 4));
  return {949, 228 + 22 * (w - 1)};
}

}  // namespace hk
