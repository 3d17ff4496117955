// The office floor plan as data, and the next-hop table worked out from the corridors. The
// points are those the office picture is drawn round (tools/assetgen/office_layout.cpp).
#include "office/office_plan.h"

#include <algorithm>
#include <queue>
#include <utility>

namespace hk {

// Places 1..4 sit at the workstation counter, 5 at its end desk; room 2 is room 1 moved
// 96 right and 48 down.
const std::array<PlaceSpot, 18> kPlaceSpots = {{
    {0, {0, 0}},
    {2, {144, 48}}, {2, {176, 64}}, {2, {208, 80}}, {2, {240, 96}}, {1, {296, 92}},
    {2, {184, 116}}, {2, {216, 132}}, {2, {152, 116}}, {1, {224, 152}}, {2, {136, 140}}, {2, {168, 156}},
    {2, {280, 164}}, {2, {312, 180}}, {2, {248, 164}}, {1, {320, 200}}, {2, {232, 188}}, {2, {264, 204}},
}};

// Three sofas, four seats each.
const std::array<PlanPoint, kRestSpotCount> kRestSpots = {{
    {360, 100}, {344, 108}, {328, 116}, {312, 124},
    {392, 116}, {376, 124}, {360, 132}, {344, 140},
    {424, 132}, {408, 140}, {392, 148}, {376, 156},
}};

// 3 is the entrance; 1, 2, 6 the aisle along the workstations; 4 in front of room 2; 7 the
// left end of room 1; 8 the lane between the rooms; 9 right of room 2; 10, 5, 11 the
// corridor below the rooms; 12..14 the walkway in front of the sofas.
const std::array<PlanPoint, kWaypointCount + 1> kWaypoints = {{
    {0, 0},
    {152, 60}, {192, 88}, {128, 56}, {288, 136}, {184, 180}, {272, 112}, {128, 112},
    {224, 160}, {304, 216}, {104, 140}, {232, 204}, {304, 128}, {336, 144}, {368, 160},
}};

namespace {

// The corridors: pairs of waypoints a person walks straight between.
constexpr std::pair<int, int> kCorridors[] = {
    {1, 3}, {1, 2}, {2, 6}, {3, 7}, {4, 6}, {4, 8}, {4, 12}, {5, 8},
    {5, 10}, {5, 11}, {7, 10}, {9, 11}, {12, 13}, {13, 14},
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

const std::array<FurniturePiece, 10> kFixedFurniture = {{
    {{1220, 0}, {14, 26}, {79, 57}},    // plant inside the entrance
    {{1220, 0}, {14, 26}, {179, 179}},  // plant at the corridor corner between the rooms
    {{1220, 0}, {14, 26}, {319, 59}},   // plant at the back of the development floor
    {{1240, 0}, {30, 18}, {341, 131}},  // low tables in front of the sofas
    {{1240, 0}, {30, 18}, {373, 147}},
    {{1240, 0}, {30, 18}, {405, 163}},
    {{1274, 0}, {14, 30}, {361, 77}},   // water cooler
    {{1292, 0}, {26, 28}, {123, 42}},   // copier
    {{1322, 0}, {30, 40}, {167, 0}},    // bookshelves on the left wall
    {{1322, 0}, {30, 40}, {143, 12}},
}};

namespace {
PlanPoint Around(int place, PlanPoint facing2, PlanPoint facing1) {
  const PlaceSpot& s = kPlaceSpots[std::clamp(place, 1, 17)];
  const PlanPoint d = s.facing == 1 ? facing1 : facing2;
  return {s.seated.x + d.x, s.seated.y + d.y};
}
}  // namespace

PlanPoint ChairAt(int place) { return Around(place, {4, 16}, {4, 14}); }
PlanPoint DeskAt(int place) { return Around(place, {-6, 1}, {-24, 1}); }
PlanPoint ComputerAt(int place) { return Around(place, {2, -10}, {-22, -10}); }
PlanPoint StudyScreenAt(int place) {
  const PlanPoint c = ComputerAt(place);
  return {c.x + (kPlaceSpots[std::clamp(place, 1, 17)].facing == 1 ? 4 : 5), c.y};
}

bool OnLattice(PlanPoint p) {
  if (p.x % 8 != 0 || p.y % 4 != 0) return false;
  PlanPoint g = GridCell(p.x, p.y);
  return (g.x + g.y) % 2 == 0;
}

PlanPoint SnapToLattice(PlanPoint p) {
  auto down = [](int v, int step) { return v - ((v % step) + step) % step; };
  PlanPoint q{down(p.x, 8), down(p.y, 4)};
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
  return {383 + 17 * (p / 10), 226 + 12 * (p % 10)};
}

PlanPoint MonthPlateCell(int64_t month) {
  int m = static_cast<int>(std::clamp<int64_t>(month, 1, 12));
  return {m <= 6 ? 949 : 978, 228 + 22 * ((m - 1) % 6)};
}

PlanPoint WeekPlateCell(int64_t week) {
  int w = static_cast<int>(std::clamp<int64_t>(week, 1, 4));
  return {949, 228 + 22 * (w - 1)};
}

}  // namespace hk
