// The mouse over the office picture: the areas a point falls in, the cursor label shown
// there, and what a left or right click does. Points are office-picture pixels.
#pragma once

#include <cstdint>

#include "ground/command.h"
#include "state/game_state.h"

namespace hk {

class UiPort;

enum class OfficeArea {
  None,
  TenantFloor,  // index 0..2
  RoomSign,     // index 0..1
  DevFloor,
  Secretary,
  RestRoom,
  Place,   // index 1..17 (the rest room counts as place 18)
  Person,  // index = office person
};

struct OfficeHit {
  OfficeArea area = OfficeArea::None;
  int index = 0;
};

// Each fixed area separately, as one table (persons are not in it).
bool InArea(OfficeArea area, int index, double x, double y);
// The place under the point: 1..17 by their diamonds, 18 for the rest room, 0 for none.
int PlaceAt(double x, double y);
// The first present person whose body covers the point, or -1.
int64_t PersonAt(const GameState& gs, double x, double y);
// What the cursor label names at a point: a person first, then the fixed areas.
OfficeHit LabelAreaAt(const GameState& gs, double x, double y);

// The cursor label sprite follows the mouse with the label of the area under it; returns
// whether a label is shown (the system pointer hides then).
bool ShowCursorLabel(GameState& gs, double x, double y);
void HideCursorLabel(GameState& gs);

void OfficeLeftClick(GameState& gs, UiPort& ui, double x, double y);
void OfficeRightClick(GameState& gs, UiPort& ui, double x, double y);
// The right click's order for one person: go to place 1..20 (a tired person refuses to go to work
// while the automatic rest is on).
CommandResult SendPersonToPlace(GameState& gs, int64_t person, int place);
// The same order for an employee, by staff record.
CommandResult SendEmployeeToPlace(GameState& gs, int64_t staff, int place);

}  // namespace hk
