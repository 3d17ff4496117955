// One frame of an office person: walking on the grid, sitting down, the body cell of its
// pose, and its balloon. Also the selection marker over the selected person.
#include <array>

#include "office/office_plan.h"
#include "office/office_walk.h"
#include "office/sprites.h"

namespace hk {

namespace {

// Grid step of each direction (1 up-left, 2 up-right, 3 down-right, 4 down-left).
constexpr std::array<PlanPoint, 5> kDirStep{{{0, 0}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
// Walking poses at the four beats of a step cycle.
constexpr std::array<std::array<int, 4>, 5> kWalkPoses{{{0, 0, 0, 0}, {1, 2, 1, 3}, {4, 5, 4, 6}, {7, 8, 7, 9},
                                                        {10, 11, 10, 12}}};

int Sign(int v) { return (v > 0) - (v < 0); }

// Expects both signs to be nonzero, since a step is diagonal and zero has no case of its own.
// Steer picks a sign for the level coordinate before calling.
int DirectionOf(int sx, int sy) {
  if (sy < 0) return sx < 0 ? 1 : 2;
  return sx > 0 ? 3 : 4;
}

PlanPoint Cell(const PlanPoint& p) { return GridCell(p.x, p.y); }

// Chooses the diagonal toward the target cell; on a shared row or column the person
// zigzags between the two diagonals that keep closing the other coordinate.
int Steer(hk::Character& c, PlanPoint at) {
  const int dx = static_cast<int>(c.TargetX) - at.x, dy = static_cast<int>(c.TargetY) - at.y;
  if (dx == 0 && dy == 0) return 0;
  if (dx != 0 && dy != 0) return DirectionOf(Sign(dx), Sign(dy));
  // Flips once for each step begun level with the target, so the sidesteps cancel out. With the
  // target four rows straight below and Alternate at 0, the steps are 3, 4, 4, 3: out to the right
  // and back, then out to the left and back.
  c.Alternate = c.Alternate == 0 ? 1 : 0;
  const int other = c.Alternate == 1 ? 1 : -1;
  return dx == 0 ? DirectionOf(other, Sign(dy)) : DirectionOf(Sign(dx), other);
}

void SetTarget(hk::Character& c, PlanPoint spritePos) {
  const PlanPoint g = Cell(spritePos);
  c.TargetX = g.x;
  c.TargetY = g.y;
}

// With a sitting step this is the seated point less that step, which SitDown adds again at its
// end. Place 1 faces 2 and is sat at (144, 48), so its approach point is (136, 52).
PlanPoint ApproachOf(const GameState& gs, int64_t person) {
  const SeatTarget t = TargetOf(gs, person);
  return t.shift ? ApproachPoint({t.x, t.y}, t.facing) : PlanPoint{t.x, t.y};
}

// Waypoint logic of state 3 and the switch to the last stretch.
void ChooseTarget(GameState& gs, int64_t person, PlanPoint at) {
  hk::Character& c = gs.Character[person];
  // Both numbers index waypoint tables below, so values out of range are replaced first: the walk
  // restarts from the entrance, and the goal is worked out again from the destination.
  if (c.Node < 1 || c.Node > kWaypointCount) c.Node = kEntranceWaypoint;
  if (c.GoalNode < 1 || c.GoalNode > kWaypointCount) c.GoalNode = PlaceWaypoint(static_cast<int>(c.Destination));
  if (c.State == kPersonWalking && at == Cell(kWaypoints[c.Node])) {
    if (c.Node == c.GoalNode) {
      c.State = kPersonApproaching;
      c.Facing = TargetOf(gs, person).facing;
    } else {
      c.Node = NextHop(static_cast<int>(c.Node), static_cast<int>(c.GoalNode));
    }
  }
  // Reads the state again, so a person who has just reached the goal waypoint aims for the seat in
  // this same call. Rewritten at every cell, the target follows a changed goal or destination.
  SetTarget(c, c.State == kPersonApproaching ? ApproachOf(gs, person) : kWaypoints[c.Node]);
}

void Walk(GameState& gs, int64_t person) {
  hk::Character& c = gs.Character[person];
  hk::Sprite& s = gs.Sprite[person];
  const int ts = gs.TimeScale;
  bool onCell = s.X % 8 == 0 && s.Y % 4 == 0;
  // Between cells a walker has a direction, so an uneven position without one came from elsewhere.
  // On a cell of odd coordinate sum, diagonal steps could never meet the target. For example (137,
  // 57) snaps to (136, 52).
  if ((!onCell && c.Direction == 0) || (onCell && !OnLattice({static_cast<int>(s.X), static_cast<int>(s.Y)}))) {
    // Off the walking lattice (never by walking itself): step back onto it.
    const PlanPoint p = SnapToLattice({static_cast<int>(s.X), static_cast<int>(s.Y)});
    s.X = p.x;
    s.Y = p.y;
    onCell = true;
  }
  if (onCell) {
    const PlanPoint at = GridCell(s.X, s.Y);
    ChooseTarget(gs, person, at);
    c.Direction = Steer(c, at);
    if (c.Direction == 0) {
      if (c.State == kPersonApproaching) {  // arrived: sit down
        c.State = kPersonSittingDown;
        c.AnimCounter = 0;
      }
      return;
    }
  }
  const PlanPoint d = kDirStep[c.Direction];
  // A step is spread over TimeScale frames with integer division, so TimeScale has to divide 4 for
  // the person to land exactly on the next cell. At 2, each frame moves 4 pixels across and 2 down
  // or up. The direction stays fixed until then.
  s.X += d.x * 8 / ts;
  s.Y += d.y * 4 / ts;
  // Runs from 1 to 4 * ts and wraps, which keeps the pose index within 0..3. At a TimeScale of 2
  // the pose changes at counts 2, 4, 6 and 8.
  c.StepCounter = c.StepCounter >= 4 * ts || c.StepCounter < 1 ? 1 : c.StepCounter + 1;
  if (c.StepCounter % ts == 0) c.Pose = kWalkPoses[c.Direction][c.StepCounter / ts - 1];
}

// Sitting down at a desk or a rest spot, by the animation counter.
void SitDown(GameState& gs, int64_t person) {
  hk::Character& c = gs.Character[person];
  const int ts = gs.TimeScale;
  const SeatTarget t = TargetOf(gs, person);
  // The shift is taken in parts. Facing 2 gives (8, -4): offsets of (4, -2) at beat two and (6,
  // -3) at beat three while the sprite stays put, then the sprite itself moves by the whole shift
  // and the offsets return to zero. Leaving them set would count the shift twice.
  const PlanPoint shift = t.shift ? kSitShift[t.facing] : PlanPoint{0, 0};
  c.AnimCounter += 1;
  const bool desk = c.Destination >= 1 && c.Destination <= 17;
  if (c.AnimCounter == 2 * ts) {
    if (desk && gs.Seat[c.Destination].ChairSprite.isSet()) {
      const PlanPoint cell = t.facing == 1 ? kChairSatUpLeftCell : kChairSatUpRightCell;
      SetSpriteCell(gs, gs.Seat[c.Destination].ChairSprite, cell.x, cell.y);
    }
    c.Pose = t.shift ? SeatedPose(t.facing) : kPoseStanding;
    c.Facing = t.facing;
    c.Sitting = 1;
    c.SitOffsetX = shift.x / 2;
    c.SitOffsetY = shift.y / 2;
  } else if (c.AnimCounter == 3 * ts) {
    c.SitOffsetX = shift.x * 3 / 4;
    c.SitOffsetY = shift.y * 3 / 4;
  } else if (c.AnimCounter >= 4 * ts) {
    c.Seat = c.Destination;
    gs.Sprite[person].X += shift.x;
    gs.Sprite[person].Y += shift.y;
    c.SitOffsetX = 0;
    c.SitOffsetY = 0;
    c.SitDepth = desk ? kSeatedDepth : 0;
    c.AnimCounter = 0;
    if (desk) {
      c.State = kPersonSeated;
      c.AtDesk = 1;
      // The computer lights up while someone sits at it.
      const IntField& computer = gs.Seat[c.Destination].ComputerSprite;
      const PlanPoint at = ComputerAt(static_cast<int>(c.Destination));
      if (computer.isSet()) MoveSprite(gs, computer, at.x, at.y);
    } else {
      c.Pose = t.shift ? kPoseResting : kPoseStanding;
      c.State = kPersonResting;
    }
  }
}

void ShowBody(GameState& gs, int64_t person) {
  const hk::Character& c = gs.Character[person];
  hk::Sprite& s = gs.Sprite[person];
  // Pose 0 and numbers outside the table show the standing body, and an unknown kind shows look 1.
  // Kind 3 standing reads its cell at x 96 + 2 * 152 = 400.
  const int pose = c.Pose >= 1 && c.Pose < kPoseCount ? static_cast<int>(c.Pose) : kPoseStanding;
  const int kind = c.Kind >= 1 && c.Kind <= 3 ? static_cast<int>(c.Kind) : 1;
  s.SrcX = kPoseCells[pose].x + kLookStride * (kind - 1);
  s.SrcY = kPoseCells[pose].y;
  s.Depth = s.Y + 28 + (c.Sitting == 1 ? c.SitDepth.get() : 0);
}

void ShowBalloon(GameState& gs, int64_t person) {
  hk::Character& c = gs.Character[person];
  const int64_t want = c.Balloon;
  // The request lasts one frame: it is cleared even if no balloon can be shown, and one that
  // arrives while another balloon is up is dropped, not queued.
  c.Balloon = 0;
  // Sprites below CharacterCount are the persons' bodies, so a balloon number in that range would
  // overwrite somebody's body.
  if (!c.BalloonSprite.isSet() || c.BalloonSprite < gs.CharacterCount || !ValidSprite(gs, c.BalloonSprite)) return;
  if (want >= 1 && want <= 16 && c.BalloonShown == 0) {
    c.BalloonShown = want;
    c.BalloonFrames = 0;
  }
  if (c.BalloonShown < 1 || c.BalloonShown > 16) return;
  c.BalloonFrames += 1;
  // At a TimeScale of 2 the balloon is up for 30 frames and is hidden on the 31st.
  if (c.BalloonFrames > 15 * gs.TimeScale) {
    c.BalloonShown = 0;
    HideSprite(gs, c.BalloonSprite);
    return;
  }
  const BalloonCell& b = kBalloonCells[c.BalloonShown];
  const hk::Sprite& body = gs.Sprite[person];
  const SpriteOffset off = DrawOffset(gs, person);
  ShowCell(gs, c.BalloonSprite, body.X - 4 + off.x, body.Y - 12 + off.y, b.x, b.y, b.w, kBalloonHeight);
  gs.Sprite[c.BalloonSprite].Depth = 500 + body.Y;
}

}  // namespace

void MovePerson(GameState& gs, int64_t person) {
  if (person < 0 || person >= gs.CharacterCount) return;
  hk::Character& c = gs.Character[person];
  // These tests are separate on purpose of order: a person who arrives in Walk gets the first
  // SitDown count in the same frame. The body and balloon come last because both steps may move
  // the sprite.
  if (c.State == kPersonWalking || c.State == kPersonApproaching) Walk(gs, person);
  if (c.State == kPersonSittingDown) SitDown(gs, person);
  if (c.State == kPersonAbsent) return;
  ShowBody(gs, person);
  ShowBalloon(gs, person);
}

void PlaceSelectionMarker(GameState& gs) {
  const int64_t p = gs.SelectedCharacter;
  // The range test must stand before the State lookup, as SelectedCharacter is -1 when nobody is
  // selected.
  const bool show = gs.ToolPage == 1 && p >= 0 && p < gs.CharacterCount && gs.Character[p].State != kPersonAbsent;
  if (!gs.MarkerSprite.isSet()) return;
  if (!show) {
    HideSprite(gs, gs.MarkerSprite);
    return;
  }
  // Bobs over the head: up 4, 2, 0, 2, 4 pixels at counts 2, 4, 6, 8, 10.
  static constexpr int kBob[10] = {4, 4, 4, 2, 2, 0, 0, 2, 2, 4};
  const int count = static_cast<int>(gs.run.FramesRun % 10);
  const SpriteOffset off = DrawOffset(gs, p);
  const hk::Sprite& body = gs.Sprite[p];
  ShowCell(gs, gs.MarkerSprite, body.X + 2 + off.x, body.Y - 8 - kBob[count] + off.y, kMarkerCell.x, kMarkerCell.y, 13,
           13);
  gs.Sprite[gs.MarkerSprite].Depth = 10000 + body.Y;
}

}  // namespace hk
