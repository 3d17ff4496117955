// Mouse areas of the office picture as one table, and the click decisions.
#include "office/office_mouse.h"

#include <limits>

#include "office/office_plan.h"
#include "office/office_walk.h"
#include "port/port.h"
#include "office/sprites.h"
#include "conversation/tutorial.h"
#include "state/tutorial_steps.h"

namespace hk {

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// x and y ranges include their ends; the isometric bands u = y + x/2 and v = y - x/2 do not.
struct AreaBand {
  // An infinite bound switches a limit off. The bands follow the 2:1 slopes of the floor: u is
  // constant along lines rising to the right, v along lines falling to the right.
  OfficeArea area;
  int index;
  double x0, x1, y0, y1, u0, u1, v0, v1;
};

// Row order matters where areas overlap. Place 5 stands before place 4 so that 4 wins their common
// strip, while tenant floors 0 and 1 share u 270 to 274, where FixedAreaAt takes the first row,
// floor 0.
constexpr AreaBand kAreas[] = {
    {OfficeArea::TenantFloor, 0, -kInf, kInf, -kInf, kInf, 190, 274, 124, 208},
    {OfficeArea::TenantFloor, 1, -kInf, kInf, -kInf, kInf, 270, 354, 124, 208},
    {OfficeArea::TenantFloor, 2, -kInf, kInf, -kInf, kInf, 398, 482, -2, 80},
    {OfficeArea::RoomSign, 0, -kInf, kInf, -kInf, kInf, 228, 260, 34, 69},
    {OfficeArea::RoomSign, 1, -kInf, kInf, -kInf, kInf, 324, 356, 34, 69},
    {OfficeArea::DevFloor, 0, 160, 309, -kInf, kInf, 118, 244, -74, -28},
    {OfficeArea::Secretary, 0, 104, 114, 80, 104, -kInf, kInf, -kInf, kInf},
    {OfficeArea::RestRoom, 0, 306, 415, -kInf, kInf, 292, 383, -60, 0},
    // Places in the order they are tried; a later match wins.
    {OfficeArea::Place, 1, 146, 191, -kInf, kInf, 133, 176, -27, -2},
    {OfficeArea::Place, 2, 178, 223, -kInf, kInf, 165, 208, -27, -2},
    {OfficeArea::Place, 3, 210, 255, -kInf, kInf, 197, 240, -27, -2},
    {OfficeArea::Place, 5, 272, 319, -kInf, kInf, 244, 271, -59, -18},
    {OfficeArea::Place, 4, 242, 287, -kInf, kInf, 229, 272, -27, -2},
    {OfficeArea::Place, 6, 178, 223, -kInf, kInf, 212, 255, 20, 47},
    {OfficeArea::Place, 7, 210, 255, -kInf, kInf, 244, 287, 20, 47},
    {OfficeArea::Place, 8, 146, 191, -kInf, kInf, 212, 239, 36, 77},
    {OfficeArea::Place, 9, 193, 238, -kInf, kInf, 260, 287, 36, 77},
    {OfficeArea::Place, 10, 130, 175, -kInf, kInf, 212, 255, 68, 95},
    {OfficeArea::Place, 11, 162, 207, -kInf, kInf, 244, 287, 68, 95},
    {OfficeArea::Place, 12, 274, 319, -kInf, kInf, 308, 351, 20, 47},
    {OfficeArea::Place, 13, 306, 351, -kInf, kInf, 340, 383, 20, 47},
    {OfficeArea::Place, 14, 242, 287, -kInf, kInf, 308, 335, 36, 77},
    {OfficeArea::Place, 15, 289, 334, -kInf, kInf, 356, 383, 36, 77},
    {OfficeArea::Place, 16, 226, 271, -kInf, kInf, 308, 351, 68, 95},
    {OfficeArea::Place, 17, 258, 303, -kInf, kInf, 340, 383, 68, 95},
    {OfficeArea::Place, 18, 306, 415, -kInf, kInf, 292, 383, -60, 0},
};

// Point (160, 60) has u = 140 and v = -20, which lies inside the row of place 1. A point exactly
// on a band's edge is outside.
bool Inside(const AreaBand& a, double x, double y) {
  const double u = y + x / 2, v = y - x / 2;
  return x >= a.x0 && x <= a.x1 && y >= a.y0 && y <= a.y1 && u > a.u0 && u < a.u1 && v > a.v0 && v < a.v1;
}

// Label cells (height 14) by area.
struct LabelCell {
  int x, y, w;
};
// Any area without a case gets an empty cell of width 0. Places need none, because LabelAreaAt
// does not return them.
LabelCell LabelFor(const OfficeHit& h) {
  switch (h.area) {
    case OfficeArea::Person: return {428, 380, 31};
    case OfficeArea::TenantFloor: return {470, 357, 43};
    case OfficeArea::DevFloor: return {733, 357, 58};
    case OfficeArea::RoomSign: return h.index == 0 ? LabelCell{850, 355, 54} : LabelCell{850, 378, 54};
    case OfficeArea::RestRoom: return {904, 355, 44};
    case OfficeArea::Secretary: return {904, 378, 32};
    default: return {0, 0, 0};
  }
}
constexpr int kLabelHeight = 14;

// The first match wins here, by kOrder and then by table row, unlike PlaceAt. Places are left out,
// so a point that lies just on a desk gives None.
OfficeHit FixedAreaAt(double x, double y) {
  static constexpr OfficeArea kOrder[] = {OfficeArea::Secretary, OfficeArea::RoomSign, OfficeArea::RestRoom,
                                          OfficeArea::DevFloor, OfficeArea::TenantFloor};
  for (OfficeArea want : kOrder)
    for (const AreaBand& a : kAreas)
      if (a.area == want && Inside(a, x, y)) return {a.area, a.index};
  return {};
}

// The room number is the sign's index and goes straight into DevRoom. The room's state picks the
// window, and a state other than 0, 1 or 2 leaves the click without effect.
void OpenRoom(GameState& gs, UiPort& ui, int room) {
  switch (static_cast<int>(gs.DevRoom[room].state)) {
    case 0: ui.OpenDevelopmentStart(gs, room); break;
    case 1: ui.ToggleDevelopmentDesk(gs, room); break;
    case 2: ui.ToggleConsoleDesk(gs, room); break;
    default: break;
  }
}

// The stress at which the secretary's rest rule sends people to rest (modes 1..3).
double RestThreshold(int64_t mode) { return mode == 1 ? 100 : mode == 2 ? 80 : 60; }

}  // namespace

bool InArea(OfficeArea area, int index, double x, double y) {
  for (const AreaBand& a : kAreas)
    if (a.area == area && a.index == index && Inside(a, x, y)) return true;
  return false;
}

// Runs through the whole table instead of stopping at a match, so the last one counts. Point (276,
// 118) has u = 256 and v = -20, inside both 5 and 4, and gives 4.
int PlaceAt(double x, double y) {
  int place = 0;
  for (const AreaBand& a : kAreas)
    if (a.area == OfficeArea::Place && Inside(a, x, y)) place = a.index;
  return place;
}

int64_t PersonAt(const GameState& gs, double x, double y) {
  for (int64_t p = 0; p < gs.CharacterCount; ++p) {
    if (gs.Character[p].State == kPersonAbsent) continue;
    // The test box moves with the drawing offset, so it stays on the body while the person is
    // sitting down. Where bodies overlap, the lowest person number wins, whatever their depths.
    const SpriteOffset off = DrawOffset(gs, p);
    const double px = static_cast<double>(gs.Sprite[p].X + off.x), py = static_cast<double>(gs.Sprite[p].Y + off.y);
    if (x >= px + 2 && x <= px + 14 && y >= py + 2 && y <= py + 30) return p;
  }
  return -1;
}

OfficeHit LabelAreaAt(const GameState& gs, double x, double y) {
  const int64_t p = PersonAt(gs, x, y);
  if (p >= 0) return {OfficeArea::Person, static_cast<int>(p)};
  return FixedAreaAt(x, y);
}

bool ShowCursorLabel(GameState& gs, double x, double y) {
  if (!gs.CursorSprite.isSet()) return false;
  const OfficeHit h = LabelAreaAt(gs, x, y);
  // Hiding the label here matters: otherwise the last one would stay in the picture after the
  // mouse leaves its area.
  if (h.area == OfficeArea::None) {
    HideCursorLabel(gs);
    return false;
  }
  const LabelCell c = LabelFor(h);
  // The label's arrow stands in for the hidden pointer: its corner is the mouse point.
  ShowCell(gs, gs.CursorSprite, static_cast<int64_t>(x), static_cast<int64_t>(y), c.x, c.y, c.w, kLabelHeight);
  gs.Sprite[gs.CursorSprite].Depth = 10000 + static_cast<int64_t>(y);
  return true;
}

void HideCursorLabel(GameState& gs) {
  if (gs.CursorSprite.isSet()) HideSprite(gs, gs.CursorSprite);
}

void OfficeLeftClick(GameState& gs, UiPort& ui, double x, double y) {
  gs.ToolPage = 0;
  // The fixed area is looked up without regard to persons, so one click can both open a window and
  // select the person standing there.
  const OfficeHit h = FixedAreaAt(x, y);
  switch (h.area) {
    case OfficeArea::TenantFloor: ui.OpenTenantWindow(gs, h.index); break;
    case OfficeArea::RoomSign: OpenRoom(gs, ui, h.index); break;
    case OfficeArea::DevFloor: gs.ToolPage = 2; break;
    case OfficeArea::Secretary: ui.OpenSecretaryTalk(gs); break;
    default: break;
  }
  // Cleared on every click, so clicking where nobody stands deselects. This comes after the window
  // calls, which therefore still see the old selection.
  gs.SelectedCharacter = -1;
  gs.SelectedStaff = -1;
  const int64_t p = PersonAt(gs, x, y);
  if (p >= 0) {
    gs.SelectedCharacter = p;
    if (p < static_cast<int64_t>(gs.CharacterStaff.size())) gs.SelectedStaff = gs.CharacterStaff[p].get();
    // Set last, so a person on the development floor shows page 1, not page 2.
    // PlaceSelectionMarker needs page 1 to show its marker.
    gs.ToolPage = 1;
  }
}

void OfficeRightClick(GameState& gs, UiPort& ui, double x, double y) {
  const int64_t p = gs.SelectedCharacter;
  // Checks the selection again at the time of the order, since the person may have left the office
  // after being selected.
  if (p < 0 || p >= gs.CharacterCount || gs.Character[p].State == kPersonAbsent) return;
  if (InArea(OfficeArea::DevFloor, 0, x, y)) return;
  const int place = PlaceAt(x, y);
  if (place == 0) return;  // outside every place: ignored
  SendPersonToPlace(gs, p, place);
}

CommandResult SendPersonToPlace(GameState& gs, int64_t p, int place) {
  // Must come before anything indexed by p. The two early refusals also skip the tutorial call at
  // the end.
  if (p < 0 || p >= gs.CharacterCount || gs.Character[p].State == kPersonAbsent)
    return CommandResult::Refused("nobody is in the office as that person");
  if (place < 1 || place > 20) return CommandResult::Refused("places are 1 to 20");
  hk::Character& c = gs.Character[p];
  const int64_t staff = p < static_cast<int64_t>(gs.CharacterStaff.size()) ? gs.CharacterStaff[p].get() : -1;
  // A person without a valid staff record counts as stress 0, so the rest rule does not hold them
  // back.
  const double stress = staff >= 0 && staff < static_cast<int64_t>(gs.Staff.size()) ? gs.Staff[staff].Stress.get() : 0;
  CommandResult result = CommandResult::Done();
  // Rest areas 18 to 20 are open at any stress, and mode 0 turns the rule off. In mode 2 the limit
  // is 80: a stress of 80 may still go to a desk, 81 is refused.
  if (place >= 18 || gs.AutoRestMode == 0 || stress <= RestThreshold(gs.AutoRestMode)) {
    // Cleared before SendTo is tried, so the mark is gone even when the place turns out to be
    // taken.
    c.SentToRest = 0;
    if (!SendTo(gs, p, place)) result = CommandResult::Refused("the place is taken, or the person cannot leave now");
  } else {
    // Only a request: ShowBalloon picks it up when MovePerson next runs for this person, and drops
    // it if another balloon is still up.
    c.Balloon = kBalloonRefuse;
    result = CommandResult::Refused("too stressed to work: the person asks for rest");
  }
  // Reached after a refusal by stress or by SendTo as well as after success.
  AdvanceTutorial(gs, kTutorialSeatStaff, kTutorialAwaitAlpha);
  return result;
}

CommandResult SendEmployeeToPlace(GameState& gs, int64_t staff, int place) {
  // Person numbers index both lists, so the loop stops at the shorter one. The place is checked
  // later in SendPersonToPlace, so an unknown employee is reported before a bad place.
  for (int64_t p = 0; p < gs.CharacterCount && p < static_cast<int64_t>(gs.CharacterStaff.size()); ++p)
    if (gs.CharacterStaff[p] == staff && gs.Character[p].State != kPersonAbsent) return SendPersonToPlace(gs, p, place);
  return CommandResult::Refused("staff record " + std::to_string(staff) + " is not an employee in the office");
}

}  // namespace hk
