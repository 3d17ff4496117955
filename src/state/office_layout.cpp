// Positions of the office furniture, matched to the floor plan of the office picture.
#include "state/office_layout.h"

namespace hk {

const std::array<Point, 18> kPlaceCentre = {{
    {0, 0},
    {169, 70}, {201, 86}, {233, 102}, {265, 118}, {296, 110},      // workstations
    {200, 134}, {232, 150}, {169, 141}, {217, 165}, {152, 158}, {184, 174},  // room 1
    {296, 182}, {328, 198}, {265, 189}, {313, 213}, {248, 206}, {280, 222},  // room 2
}};

const std::array<Point, 5> kWorkstationChair = {{{148, 64}, {180, 80}, {212, 96}, {244, 112}, {300, 106}}};

// x, y, cell x, cell y, width, height, depth offset (the foot of the piece).
const std::array<SpritePlacement, 10> kFurniture = {{
    {112, 40, 912, 0, 32, 40, 40},     // entrance door
    {60, 70, 946, 0, 30, 44, 44},      // shelf by the secretary
    {128, 100, 978, 0, 20, 30, 30},    // plant by the secretary
    {330, 90, 1000, 0, 40, 30, 30},    // rest-room sofa 1
    {372, 110, 1042, 0, 40, 30, 30},   // rest-room sofa 2
    {350, 130, 1084, 0, 34, 24, 24},   // rest-room table
    {396, 130, 1120, 0, 20, 30, 30},   // rest-room plant
    {20, 60, 1142, 0, 30, 48, 48},     // copier
    {300, 150, 1174, 0, 24, 36, 36},   // water cooler
    {420, 60, 1200, 0, 36, 40, 40},    // vending machine
}};

}  // namespace hk
