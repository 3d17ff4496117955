// Furniture positions and cells, by the handles the office set-up keeps and by its fixed
// creation order (a desk is created just before its chair, a room's table after the last
// chair of the room, the fixed furniture just before the development PC).
#include "office/office_furnish.h"

#include "office/office_plan.h"
#include "office/sprites.h"

namespace hk {

namespace {

void Place(GameState& gs, int64_t sprite, PlanPoint at, PlanPoint cell, PlanPoint size, int depth, bool keepHidden) {
  if (!ValidSprite(gs, sprite)) return;
  hk::Sprite& s = gs.Sprite[sprite];
  // Hidden means lying wholly left of x = 0: X = -40 with width 36 ends at -4. This must be worked
  // out before the new width is stored. With keepHidden such a sprite keeps its X and stays out of
  // view.
  const bool hidden = s.X + s.Width <= 0;
  s.X = keepHidden && hidden ? s.X.get() : at.x;
  s.Y = at.y;
  s.SrcX = cell.x;
  s.SrcY = cell.y;
  s.Width = size.x;
  s.Height = size.y;
  s.Depth = at.y + depth;
}

int FacingIndex(int place) { return kPlaceSpots[place].facing == 1 ? 1 : 0; }

void FurnishPlace(GameState& gs, int place) {
  const hk::Seat& seat = gs.Seat[place];
  if (!seat.ChairSprite.isSet()) return;
  const int64_t chair = seat.ChairSprite;
  // The chair's current cell row tells whether someone sits on it, so it is read before Place
  // overwrites it. An occupied chair keeps its SrcX and with it the sitting picture.
  const bool occupied = gs.Sprite[chair].SrcY == kChairSatUpLeftCell.y;
  const bool side = kPlaceSpots[place].facing == 1;
  const PlanPoint empty = side ? kChairEmptySideCell : kChairEmptyCell;
  const PlanPoint cell = occupied ? PlanPoint{static_cast<int>(gs.Sprite[chair].SrcX), kChairSatUpLeftCell.y} : empty;
  Place(gs, chair, ChairAt(place), cell, {11, 21}, kChairDepth, false);
  // The desk has no handle of its own here and is found as the sprite just before the chair. A
  // change in the creation order would move some other sprite.
  if (place >= 6) Place(gs, chair - 1, DeskAt(place), kDeskCells[FacingIndex(place)], {46, 35}, kDeskDepth, false);
  if (seat.ComputerSprite.isSet())
    Place(gs, seat.ComputerSprite, ComputerAt(place), kComputerCells[FacingIndex(place)], {36, 29}, kComputerDepth,
          true);
  if (place <= 5 && seat.ScreenSprite.isSet())
    Place(gs, seat.ScreenSprite, StudyScreenAt(place), kStudyScreenCells[FacingIndex(place)], {27, 22}, kScreenDepth,
          true);
}

}  // namespace

void FurnishOffice(GameState& gs) {
  for (int place = 1; place <= 17; ++place) FurnishPlace(gs, place);
  for (int room = 0; room < 2; ++room) {
    const int lastPlace = room == 0 ? 11 : 17;
    if (gs.Seat[lastPlace].ChairSprite.isSet())
      Place(gs, gs.Seat[lastPlace].ChairSprite + 1, kRoomTableAt[room], kTableCell, {62, 45}, kTableDepth, false);
    const IntField& marker = gs.RoomMarkers[room].markerFigure;
    if (marker.isSet())
      Place(gs, marker, {kRoomTableAt[room].x, kRoomMarkerY[room]}, {kRoomMarkerCellX[0], 48}, {62, 31}, 0, true);
  }
  if (gs.DevMachineSprite.isSet()) {
    // The pieces fill the handles just before the machine: with 5 pieces and the machine at 40,
    // they are 35 to 39.
    const int64_t first = gs.DevMachineSprite - static_cast<int64_t>(kFixedFurniture.size());
    for (size_t k = 0; k < kFixedFurniture.size(); ++k) {
      const FurniturePiece& f = kFixedFurniture[k];
      Place(gs, first + static_cast<int64_t>(k), f.at, f.cell, f.size, f.size.y, false);
    }
    // Only the depth is set here; the machine's position and cell stay as they are.
    gs.Sprite[gs.DevMachineSprite].Depth = gs.Sprite[gs.DevMachineSprite].Y + kComputerDepth;
  }
  if (gs.BackupDeviceSprite.isSet()) {
    hk::Sprite& b = gs.Sprite[gs.BackupDeviceSprite];
    b.Width = 24;
    b.Height = 22;
    // The depth is the lower edge: the top plus the height of 22.
    b.Depth = kBackupAt.y + 22;
  }
  for (int f = 0; f < 3; ++f)
    if (gs.FloorSprite[f].isSet()) gs.Sprite[gs.FloorSprite[f]].Depth = kFloorAt[f].y;
}

}  // namespace hk
