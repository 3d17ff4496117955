// How desk work looks in the office: typing while a unit runs, stretching on a break, and the
// work mark over the desk while a great unit runs. Pure decoration; no rule reads it.
#include <algorithm>

#include "work/desk_work.h"
#include "work/desk_work_parts.h"
#include "state/game_state.h"
#include "office/office_plan.h"
#include "office/sprites.h"

namespace hk {

namespace {

// The study screen over the workstation's monitor and the learning bar above it.
void ShowLearning(GameState& gs, int64_t person, int64_t place) {
  const hk::Character& c = gs.Character[person];
  const hk::Seat& seat = gs.Seat[place];
  const bool learning = c.Activity == 2;
  const PlanPoint at = StudyScreenAt(static_cast<int>(place));
  if (seat.ScreenSprite.isSet() && ValidSprite(gs, seat.ScreenSprite)) {
    if (learning) MoveSprite(gs, seat.ScreenSprite, at.x, at.y);
    else HideSprite(gs, seat.ScreenSprite);
  }
  if (!seat.LearnBarSprite.isSet() || !ValidSprite(gs, seat.LearnBarSprite)) return;
  if (!learning) {
    HideSprite(gs, seat.LearnBarSprite);
    return;
  }
  const int64_t tech = c.LearningTech, staff = gs.CharacterStaff[person];
  int64_t percent = 0;
  if (tech >= 0 && tech < static_cast<int64_t>(kTechnologySize) && staff >= 0 &&
      staff < static_cast<int64_t>(kStaffSize)) {
    const int64_t level = std::clamp<int64_t>(gs.TechLevel[tech][staff] + 1, 1, 3);
    const int64_t need = gs.Technology[tech].learnTime[level];
    if (need > 0) percent = std::clamp<int64_t>(Int(100.0 * c.LearnProgress / need), 0, 100);
  }
  const PlanPoint b = BarCell(percent);
  ShowCell(gs, seat.LearnBarSprite, at.x + 6, at.y - 14, b.x, b.y, 15, 13);
  gs.Sprite[seat.LearnBarSprite].Depth = at.y + kBarDepth;
}

// The technology gauge over a desk: its icon and, below it, the activation countdown in the bar
// cells, while a technology other than speed counts down.
void ShowTechGauge(GameState& gs, int64_t person, int64_t place) {
  const hk::Character& c = gs.Character[person];
  const hk::Seat& seat = gs.Seat[place];
  if (!seat.GaugeSprite.isSet() || !seat.GaugeCountSprite.isSet() || !ValidSprite(gs, seat.GaugeSprite) ||
      !ValidSprite(gs, seat.GaugeCountSprite))
    return;
  const bool counting = c.TechActive == 1 && c.Grade == 4 && c.UnitFrame > 0;
  if (!counting) {
    if (gs.Sprite[seat.GaugeSprite].X >= 0) HideSprite(gs, seat.GaugeSprite);
    if (gs.Sprite[seat.GaugeCountSprite].X >= 0) HideSprite(gs, seat.GaugeCountSprite);
    return;
  }
  // Beside the head, where the speech balloons leave room, and over the furniture.
  const hk::Sprite& body = gs.Sprite[person];
  const int64_t x = body.X + 14, y = body.Y - 12;
  MoveSprite(gs, seat.GaugeSprite, x, y);
  const PlanPoint b = BarCell(std::clamp<int64_t>(c.GreatPoints, 0, 100));
  ShowCell(gs, seat.GaugeCountSprite, x, y + 16, b.x, b.y, 15, 13);
  gs.Sprite[seat.GaugeSprite].Depth = 500 + body.Y;
  gs.Sprite[seat.GaugeCountSprite].Depth = 500 + body.Y;
}

}  // namespace

void ShowDeskWork(GameState& gs, int64_t person) {
  hk::Character& c = gs.Character[person];
  const int64_t place = c.Seat;
  if (place < 1 || place > 17 || (c.Facing != 1 && c.Facing != 2)) return;
  // Poses of a facing: seated, two typing, three stretches.
  const int seated = SeatedPose(static_cast<int>(c.Facing));
  int pose = seated;
  if (c.OnBreak == 1) pose = seated + 3 + static_cast<int>(c.BreakKind % 3);
  else if ((c.UnitFrame > 0 && c.Grade >= 1 && c.Grade <= 3) || c.Activity == 2)
    pose = seated + 1 + static_cast<int>((gs.run.FramesRun / 4) % 2);
  c.Pose = pose;
  if (place <= 5) {
    ShowLearning(gs, person, place);
    return;
  }
  ShowTechGauge(gs, person, place);
  const IntField& mark = gs.Seat[place].MarkSprite;
  if (!mark.isSet() || !ValidSprite(gs, mark)) return;
  const bool great = c.UnitFrame > 0 && c.Grade == 3;
  if (great) {
    const hk::Sprite& body = gs.Sprite[person];
    MoveSprite(gs, mark, body.X - 4, gs.Sprite[mark].Y);
    gs.Sprite[mark].Depth = 500 + body.Y;
  } else if (gs.Sprite[mark].X >= 0) {
    HideSprite(gs, mark);
  }
}

}  // namespace hk
