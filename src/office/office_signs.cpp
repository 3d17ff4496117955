// The office's signs in a frame: the development-room signs and progress bars, and the wall
// plates with the tenant floors, the backup device and the mystery-lab gauge.
#include "office/office_signs.h"

#include "state/game_state.h"
#include "state/room_states.h"
#include "office/office_plan.h"
#include "office/office_walk.h"
#include "office/sprites.h"

namespace hk {

namespace {

// Picks a sheet cell, a place and often a depth for the office's signs from the game state, and
// writes them into the sprite records; nothing is painted here. A sign whose sprite handle is not
// set is skipped. DevRoomSigns also steps the marker animation, while OfficeSignsWhilePaused
// reuses the same sign and floor code but leaves the frame counters alone. CalendarPlates changes
// the date plates, then updates the floors and steps the backup device.
bool Handle(const IntField& f) { return f.isSet(); }

// The sign's bar: a room that needs no points shows an empty bar.
int64_t SignPercent(const hk::DevRoom& r) {
  if (r.requiredPoints <= 0) return 0;
  // The division is done in floating point, so 30 of 40 points gives 75 rather than 0. The result
  // is not capped here.
  return Int(100.0 * r.progressPoints / static_cast<double>(r.requiredPoints));
}

void RoomSign(GameState& gs, int room) {
  hk::DevRoom& r = gs.DevRoom[room];
  if (!Handle(r.signFigure) || !Handle(r.gaugeFigure)) return;
  const PlanPoint at = kRoomSignAt[room];
  const int64_t sign = r.signFigure, bar = r.gaugeFigure;
  if (r.state == kRoomFree) {
    HideSprite(gs, sign);
    HideSprite(gs, bar);
    return;
  }
  bool showBar = true;
  // The tests below run in order of priority: a console room keeps its own sign and the bar even
  // when broken is 1, and a breakdown wins over a completed phase.
  PlanPoint cell = kSignWorking;
  if (r.state == kRoomConsole) {
    cell = kSignConsole;
  } else if (r.broken == 1) {
    cell = kSignBroken;
    showBar = false;
  } else if (r.phase == kPhaseComplete) {
    showBar = false;
    if (r.bugs > 0) cell = kSignBugs;
    else cell = gs.run.FramesRun % 16 < 7 ? kSignDoneA : kSignDoneB;  // blink 7 frames on, 9 off
  }
  ShowCell(gs, sign, at.x, at.y, cell.x, cell.y, 57, 22);
  // Sprites are drawn by ascending Depth, so tying it to the sign's y makes the sign overlap or be
  // overlapped according to its place in the room.
  gs.Sprite[sign].Depth = at.y + kSignDepth;
  if (showBar) {
    const PlanPoint b = BarCell(SignPercent(r));
    ShowCell(gs, bar, at.x + kBarFromSign.x, at.y + kBarFromSign.y, b.x, b.y, 15, 13);
    gs.Sprite[bar].Depth = at.y + kBarDepth;
  } else {
    HideSprite(gs, bar);
  }
}

// A free room hides its marker (a shipped or stopped development leaves it where it stood);
// true when there is no marker to animate.
bool HideMarkerOfFreeRoom(GameState& gs, int room) {
  const IntField& marker = gs.RoomMarkers[room].markerFigure;
  if (!Handle(marker) || !ValidSprite(gs, marker)) return true;
  if (gs.DevRoom[room].state != kRoomFree) return false;
  // Hiding moves the sprite to a negative X, so this skips a marker that is already hidden.
  if (gs.Sprite[marker].X >= 0) HideSprite(gs, marker);
  return true;
}

// The room marker flickers between its two cells while the room works.
void AnimateRoomMarker(GameState& gs, int room) {
  if (HideMarkerOfFreeRoom(gs, room)) return;
  hk::RoomMarker& m = gs.RoomMarkers[room];
  hk::Sprite& s = gs.Sprite[m.markerFigure];
  // A breakdown freezes the tick and the current cell, so the flicker later resumes where it
  // stopped.
  if (gs.DevRoom[room].broken == 1 || s.X < 0) return;
  // A cycle lasts 12 frames: ticks 6 to 11 show the second cell, tick 12 returns to the first and
  // restarts from 0.
  m.markerTick += 1;
  if (m.markerTick == 6) s.SrcX = kRoomMarkerCellX[1];
  if (m.markerTick >= 12) {
    s.SrcX = kRoomMarkerCellX[0];
    m.markerTick = 0;
  }
}

void TenantFloors(GameState& gs) {
  int nazoFloor = -1;
  for (int f = 0; f < 3; ++f) {
    if (!Handle(gs.FloorSprite[f])) continue;
    const int64_t type = gs.FloorTenant[f];
    // The type indexes kFloorCellX below, so a value outside 0 to 8 must leave the loop before
    // that.
    if (type < 0 || type > 8) {
      HideSprite(gs, gs.FloorSprite[f], kHideFarX);
      continue;
    }
    ShowCell(gs, gs.FloorSprite[f], kFloorAt[f].x, kFloorAt[f].y, kFloorCellX[type], kFloorCellY);
    if (type == kNazoLabType) nazoFloor = f;
  }
  if (!Handle(gs.NazoLabSprite)) return;
  // The gauge needs both a floor with the lab and a state above zero; otherwise it is hidden.
  if (nazoFloor < 0 || gs.NazoLabState <= 0) {
    HideSprite(gs, gs.NazoLabSprite);
    return;
  }
  const PlanPoint b = BarCell(Int(gs.NazoLabState));
  ShowCell(gs, gs.NazoLabSprite, kNazoGaugeAt[nazoFloor].x, kNazoGaugeAt[nazoFloor].y, b.x, b.y, 15, 13);
  gs.Sprite[gs.NazoLabSprite].Depth = kNazoGaugeAt[nazoFloor].y + 1;
}

void BackupDevice(GameState& gs) {
  if (!Handle(gs.BackupDeviceSprite)) return;
  if (gs.BackupDeviceOwned != 1) {
    HideSprite(gs, gs.BackupDeviceSprite);
    return;
  }
  gs.BackupDeviceAnimCounter += 1;
  hk::Sprite& s = gs.Sprite[gs.BackupDeviceSprite];
  // Hiding changed X, so the place is set again on each owned frame; this brings a newly owned
  // device into view.
  s.X = kBackupAt.x;
  s.Y = kBackupAt.y;
  if (gs.BackupDeviceAnimCounter == 10) SetSpriteCell(gs, gs.BackupDeviceSprite, kBackupCellA.x, kBackupCellA.y);
  // Cell A stays for counts 10 to 17, then cell B for ten frames, from this reset until the count
  // is 10 again.
  if (gs.BackupDeviceAnimCounter >= 18) {
    SetSpriteCell(gs, gs.BackupDeviceSprite, kBackupCellB.x, kBackupCellB.y);
    gs.BackupDeviceAnimCounter = 0;
  }
}

}  // namespace

void DevRoomSigns(GameState& gs) {
  for (int room = 0; room < 2; ++room) {
    RoomSign(gs, room);
    AnimateRoomMarker(gs, room);
  }
}

void OfficeSignsWhilePaused(GameState& gs) {
  for (int room = 0; room < 2; ++room) {
    RoomSign(gs, room);
    HideMarkerOfFreeRoom(gs, room);
  }
  // The backup device is left out because updating it would advance its blink.
  TenantFloors(gs);
}

void CalendarPlates(GameState& gs) {
  if (Handle(gs.MonthSignSprite)) {
    const PlanPoint m = MonthPlateCell(gs.Month);
    SetSpriteCell(gs, gs.MonthSignSprite, m.x, m.y);
  }
  if (Handle(gs.WeekSignSprite)) {
    const PlanPoint w = WeekPlateCell(gs.Week);
    SetSpriteCell(gs, gs.WeekSignSprite, w.x, w.y);
  }
  TenantFloors(gs);
  // This advances a counter, so a second call in the same frame would make the device blink
  // faster.
  BackupDevice(gs);
}

}  // namespace hk
