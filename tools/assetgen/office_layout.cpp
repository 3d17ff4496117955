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
    {352, 104}, {336, 112}, {320, 120}, {304, 128},  // area 18
    {384, 120}, {368, 128}, {352, 136}, {336, 144},  // area 19
    {416, 136}, {400, 144}, {384, 152}, {368, 160},  // area 20
};

// Waypoints (person sprite positions on the grid). 1..2 the aisle behind the
// workstations' chairs / in front of room 1, 3 the entrance, 4 in front of room 2,
// 5 the corridor below the rooms, 6 beside workstation 5, 7..11 inside the rooms,
// 12..14 the rest room.
const QPoint kWaypoints[15] = {
    {},          {136, 68},  {208, 100}, {112, 64},  {272, 132}, {192, 176},
    {264, 104},  {128, 100}, {240, 128}, {320, 164}, {112, 124}, {208, 172},
    {312, 112},  {344, 128}, {376, 144},
};

// Pot plants, the rest room's low tables, a water cooler and a copier: sprites so that
// persons walking behind them are hidden.
const std::vector<Furniture> kFurniture = {
    {"plant", {1220, 0, 14, 26}, {94, 48}},        {"plant", {1220, 0, 14, 26}, {296, 132}},
    {"plant", {1220, 0, 14, 26}, {412, 86}},       {"rest table", {1240, 0, 30, 18}, {340, 138}},
    {"rest table", {1240, 0, 30, 18}, {372, 154}}, {"rest table", {1240, 0, 30, 18}, {404, 170}},
    {"water cooler", {1274, 0, 14, 30}, {284, 76}}, {"copier", {1292, 0, 26, 28}, {58, 88}},
    {"bookshelf", {1322, 0, 30, 40}, {116, 14}},   {"bookshelf", {1322, 0, 30, 40}, {140, 2}},
};

}  // namespace art::office
