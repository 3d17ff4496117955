// The places' centres on the floor of the office picture.
#include "state/office_layout.h"

namespace hk {

const std::array<Point, 18> kPlaceCentre = {{
    {0, 0},
    {169, 70}, {201, 86}, {233, 102}, {265, 118}, {296, 110},      // workstations
    {200, 134}, {232, 150}, {169, 141}, {217, 165}, {152, 158}, {184, 174},  // room 1
    {296, 182}, {328, 198}, {265, 189}, {313, 213}, {248, 206}, {280, 222},  // room 2
}};

}  // namespace hk
