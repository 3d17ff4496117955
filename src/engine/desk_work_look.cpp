// How desk work looks in the office: typing while a unit runs, stretching on a break, and the
// work mark over the desk while a great unit runs. Pure decoration; no rule reads it.
#include "engine/desk_work.h"
#include "engine/desk_work_parts.h"
#include "state/game_state.h"
#include "ui/office_plan.h"
#include "ui/sprites.h"

namespace hk {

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
