// Where things stand in the office picture: seated persons, chairs, desks, computers,
// rest spots, waypoints and the fixed furniture. The background is drawn around these
// points, and the office view places its sprites at them (see OFFICE.md).
#include "office.h"

namespace art::office {

namespace {
// Facing 2 (up-right, desk ahead to the upper right) and facing 1 (up-left) keep the
// same arrangement round the seated person S.
Place Facing2(int x, int y) { return {2, {x, y}, {x + 4, y + 16}, {x - 6, y + 1}, {x + 2, y - 10}}; }
Place Facing1(int x, int y) { return {1, {x, y}, {x + 4, y + 14}, {x - 24, y + 1}, {x - 22, y - 10}}; }
}  // namespace

// Places 1..4 are the workstation counter, 5 its end desk; 6..11 room 1, 12..17 room 2
// (room 2 = room 1 moved 96 right and 48 down). Workstations have no desk sprite: the
// counter is part of the background.
const Place kPlaces[18] = {
    {},
    Facing2(144, 48),  Facing2(176, 64),  Facing2(208, 80),  Facing2(240, 96),  Facing1(296, 92),
    Facing2(184, 116), Facing2(216, 132), Facing2(152, 116), Facing1(224, 152), Facing2(136, 140),
    Facing2(168, 156), Facing2(280, 164), Facing2(312, 180), Facing2(248, 164), Facing1(320, 200),
    Facing2(232, 188), Facing2(264, 204),
};

// Three sofas in the rest room, four seats each, all facing down-right.
const QPoint kRestSpots[12] = {
    {360, 100}, {344, 108}, {328, 116}, {312, 124},  // area 18
    {392, 116}, {376, 124}, {360, 132}, {344, 140},  // area 19
    {424, 132}, {408, 140}, {392, 148}, {376, 156},  // area 20
};

// Waypoints (person sprite positions on the grid): 3 the entrance; 1, 2, 6 the aisle
// between the workstation counter and the rooms; 4 the aisle in front of room 2; 7 the
// left end of room 1; 8 the lane between the rooms; 9 right of room 2; 10, 5, 11 the
// corridor below the rooms; 12..14 the walkway in front of the rest-room sofas.
const QPoint kWaypoints[15] = {
    {},         {152, 60},  {192, 88},  {128, 56},  {288, 136}, {184, 180}, {272, 112}, {128, 112},
    {224, 160}, {304, 216}, {104, 140}, {232, 204}, {304, 128}, {336, 144}, {368, 160},
};

// Pot plants, the rest room's low tables, a water cooler and a copier: sprites so that
// persons walking behind them are hidden.
const std::vector<Furniture> kFurniture = {
    {"plant", {1220, 0, 14, 26}, {79, 57}},          // inside the entrance
    {"plant", {1220, 0, 14, 26}, {179, 179}},        // corridor corner between the rooms
    {"plant", {1220, 0, 14, 26}, {319, 59}},         // back of the development floor
    {"rest table", {1240, 0, 30, 18}, {341, 131}},   // in front of each sofa
    {"rest table", {1240, 0, 30, 18}, {373, 147}},
    {"rest table", {1240, 0, 30, 18}, {405, 163}},
    {"water cooler", {1274, 0, 14, 30}, {361, 77}},  // rest-room corner
    {"copier", {1292, 0, 26, 28}, {123, 42}},        // left of the workstation counter
    {"bookshelf", {1322, 0, 30, 40}, {167, 0}},      // development floor, on the left wall
    {"bookshelf", {1322, 0, 30, 40}, {143, 12}},
};

}  // namespace art::office
