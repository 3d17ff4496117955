// The floor plan of the office picture: where each place is sat at, the rest spots, the
// fourteen waypoints the walks go through, the next-hop table between them, and the
// sheet cells the office rules switch between. Positions are a person sprite's top-left
// corner in office pixels; every one lies on the walking lattice (see OnLattice).
#pragma once

#include <array>
#include <cstdint>

namespace hk {

struct PlanPoint {
  int x, y;
  bool operator==(const PlanPoint&) const = default;
};

// Grid cell of a person sprite: (X / 8 + 20, Y / 4 + 20).
inline PlanPoint GridCell(int64_t x, int64_t y) {
  return {static_cast<int>(x / 8 + 20), static_cast<int>(y / 4 + 20)};
}
// A diagonal step changes both grid coordinates by one, so only cells whose coordinates
// add up to an even number are reachable from the entrance.
bool OnLattice(PlanPoint sprite);
// The nearest lattice point at or above-left of a position.
PlanPoint SnapToLattice(PlanPoint sprite);

inline constexpr int kPlaceCount = 20;  // 1..17 desks and workstations, 18..20 rest areas
inline constexpr int kWaypointCount = 14;
inline constexpr int kRestSpotCount = 12;
inline constexpr PlanPoint kEntrance{128, 56};
inline constexpr int kEntranceWaypoint = 3;

// Facing 1 up-left, 2 up-right, 3 down-right, 4 down-left: the step a person takes into the
// chair when sitting down.
inline constexpr std::array<PlanPoint, 5> kSitShift{{{0, 0}, {-8, -4}, {8, -4}, {8, 4}, {-8, 4}}};

struct PlaceSpot {
  int facing;
  PlanPoint seated;  // the person sprite once seated
};
// Places 1..17 (entry 0 unused).
extern const std::array<PlaceSpot, 18> kPlaceSpots;
// The furniture of a place, arranged round the seated person by the facing.
PlanPoint ChairAt(int place);
PlanPoint DeskAt(int place);  // places 6..17; the workstations' counter is part of the picture
PlanPoint ComputerAt(int place);
PlanPoint StudyScreenAt(int place);  // workstations 1..5: over the computer's monitor
// Rest spots 0..11 (the seated person): spots 0..3 belong to area 18, 4..7 to 19, 8..11 to 20.
extern const std::array<PlanPoint, kRestSpotCount> kRestSpots;
inline constexpr int kRestFacing = 4;  // facing the viewer; the last step slides along the seat
// Waypoints 1..14 (entry 0 unused).
extern const std::array<PlanPoint, kWaypointCount + 1> kWaypoints;

// The waypoint a walk to a place ends at.
int PlaceWaypoint(int place);
// The neighbour to walk to from waypoint `from` on the way to `goal` (goal itself when adjacent).
int NextHop(int from, int goal);
// The cell a person stands on before sitting down at a place or rest spot.
PlanPoint ApproachPoint(PlanPoint seated, int facing);
// Where a person without a rest spot waits in rest area `area` (18..20).
PlanPoint RestAreaStandPoint(int area);

// ---- Sheet cells -----------------------------------------------------------------------
inline constexpr int kLookStride = 152;
// Body cells of the poses inside a look's block (index = pose number).
struct PoseCell {
  int x, y;
};
inline constexpr int kPoseCount = 28;
extern const std::array<PoseCell, kPoseCount> kPoseCells;
// Poses beyond the walking cycle.
inline constexpr int kPoseSeatedUpRight = 13, kPoseSeatedUpLeft = 19;
// Depth added to a seated person so it draws over its chair.
inline constexpr int kSeatedDepth = 0;
inline constexpr int kPoseResting = 25, kPoseRestingSip = 26, kPoseStanding = 27;
int SeatedPose(int facing);

// Furniture cells (facing 2, facing 1) and the depth each piece adds to its y.
inline constexpr std::array<PlanPoint, 2> kDeskCells{{{912, 0}, {960, 0}}};
inline constexpr std::array<PlanPoint, 2> kComputerCells{{{1072, 0}, {1110, 0}}};
inline constexpr std::array<PlanPoint, 2> kStudyScreenCells{{{1148, 0}, {1176, 0}}};
inline constexpr PlanPoint kTableCell{1008, 0}, kMarkerCell{1206, 0};
inline constexpr int kChairDepth = 21, kDeskDepth = 14, kComputerDepth = 33, kScreenDepth = 34, kTableDepth = 20;
inline constexpr int kSignDepth = 40, kBarDepth = 41;
inline constexpr std::array<PlanPoint, 2> kRoomTableAt{{{162, 131}, {258, 179}}};
inline constexpr std::array<int, 2> kRoomMarkerY{147, 195};
struct FurniturePiece {
  PlanPoint cell, size, at;
};
// The ten fixed pieces, in the order the office creates them.
extern const std::array<FurniturePiece, 10> kFixedFurniture;
inline constexpr PlanPoint kChairEmptyCell{47, 226}, kChairEmptySideCell{47, 247};
inline constexpr PlanPoint kChairSatUpLeftCell{139, 286}, kChairSatUpRightCell{150, 286};

struct BalloonCell {
  int x, y, w;
};
inline constexpr int kBalloonHeight = 14;
// Balloons 1..16 (entry 0 unused).
extern const std::array<BalloonCell, 17> kBalloonCells;
inline constexpr int kBalloonRefuse = 1, kBalloonBusyBugs = 16;

// Development-room signs and the progress bars (also the workstation and gauge bars).
inline constexpr std::array<PlanPoint, 2> kRoomSignAt{{{164, 127}, {260, 175}}};
inline constexpr PlanPoint kBarFromSign{30, 2};
inline constexpr PlanPoint kSignWorking{261, 359}, kSignBugs{459, 380}, kSignDoneA{948, 360},
    kSignDoneB{1005, 360}, kSignBroken{569, 357}, kSignConsole{792, 369};
PlanPoint BarCell(int64_t percent);
// The two frames of a room's marker (the dashed ring round the table), alternated while the room works.
inline constexpr std::array<int, 2> kRoomMarkerCellX{1048, 1112};

// Month and week plates.
PlanPoint MonthPlateCell(int64_t month);
PlanPoint WeekPlateCell(int64_t week);

// Tenant floors and the mystery-lab gauge.
inline constexpr std::array<PlanPoint, 3> kFloorAt{{{-16, 130}, {64, 170}, {320, 170}}};
inline constexpr std::array<int, 9> kFloorCellX{1, 163, 325, 487, 649, 811, 973, 1297, 1135};
inline constexpr int kFloorCellY = 409;
inline constexpr std::array<PlanPoint, 3> kNazoGaugeAt{{{57, 161}, {137, 201}, {393, 201}}};
inline constexpr int kNazoLabType = 6;

// Backup device.
inline constexpr PlanPoint kBackupAt{18, 109}, kBackupCellA{379, 357}, kBackupCellB{403, 357};

// Hidden sprites stand left of the picture.
inline constexpr int kHideFarX = -1000;

}  // namespace hk
