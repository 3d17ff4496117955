// Sending a person somewhere and the walk itself. A walk goes from waypoint to waypoint by
// the next-hop table, then takes the last stretch to the place and sits down.
#include "office/office_walk.h"

#include <algorithm>
#include <array>

#include "office/office_plan.h"
#include "office/sprites.h"

namespace hk {

namespace {

constexpr int kRestFirstPlace = 18;
constexpr int64_t kSideChairPlaces[] = {5, 9, 15};

bool IsRestPlace(int64_t place) { return place >= 18 && place <= 20; }

// The secretary's order to rest belongs to the person who got it: a slot left or taken over
// must not send its next employee back to the old desk.
void ForgetRestOrder(hk::Character& c) {
  c.SentToRest = 0;
  c.ReturnSeat = 0;
}
bool IsDeskPlace(int64_t place) { return place >= 1 && place <= 17; }
bool ValidPerson(const GameState& gs, int64_t p) { return p >= 0 && p < gs.CharacterCount; }

bool HasBalloonSprite(const GameState& gs, const hk::Character& c) {
  return c.BalloonSprite.isSet() && c.BalloonSprite >= gs.CharacterCount && ValidSprite(gs, c.BalloonSprite);
}

// A free rest spot: random draws first, then the first free one so that a spot is never
// missed while one is free.
int64_t TakeRestSpot(GameState& gs) {
  int used = 0;
  for (int k = 0; k < kRestSpotCount; ++k) used += gs.RestSeatUsed[k] != 0;
  if (used >= kRestSpotCount) return -1;
  int64_t spot = -1;
  for (int draw = 0; draw < 13 && spot < 0; ++draw) {
    int64_t k = gs.run.rng.Draw(kRestSpotCount);
    if (gs.RestSeatUsed[k] == 0) spot = k;
  }
  for (int k = 0; k < kRestSpotCount && spot < 0; ++k)
    if (gs.RestSeatUsed[k] == 0) spot = k;
  gs.RestSeatUsed[spot] = 1;
  return spot;
}

void ShowEmptyChair(GameState& gs, int64_t place) {
  const bool side = std::find(std::begin(kSideChairPlaces), std::end(kSideChairPlaces), place) !=
                    std::end(kSideChairPlaces);
  const PlanPoint cell = side ? kChairEmptySideCell : kChairEmptyCell;
  const int64_t chair = gs.Seat[place].ChairSprite;
  if (gs.Seat[place].ChairSprite.isSet()) SetSpriteCell(gs, chair, cell.x, cell.y);
}

// The person gives up the place it holds (walking to it or sitting at it).
void ReleasePlace(GameState& gs, int64_t person) {
  hk::Character& c = gs.Character[person];
  const int64_t old = c.Destination;
  if (IsDeskPlace(old) && gs.Seat[old].Character == person) {
    ShowEmptyChair(gs, old);
    for (const IntField* s : {&gs.Seat[old].MarkSprite, &gs.Seat[old].ScreenSprite, &gs.Seat[old].LearnBarSprite,
                              &gs.Seat[old].ComputerSprite, &gs.Seat[old].GaugeSprite, &gs.Seat[old].GaugeCountSprite})
      if (s->isSet()) HideSprite(gs, *s);
    gs.Seat[old].Character = -1;
  }
  if (IsRestPlace(old) && c.RestSpot >= 0 && c.RestSpot < kRestSpotCount) gs.RestSeatUsed[c.RestSpot] = 0;
  c.RestSpot = -1;
  c.Destination = 0;
  c.Seat = 0;
  c.Sitting = 0;
  c.SitOffsetX = 0;
  c.SitOffsetY = 0;
  c.SitDepth = 0;
  c.AtDesk = 0;
  c.UnitFrame = 0;
  c.Grade = 0;
  c.GreatFrames = 0;
  c.OnBreak = 0;
  c.Spare6 = 0;
}

bool InGreatBugUnit(const hk::Character& c) { return c.Grade == 3 && c.Task == 5 && c.UnitFrame > 0; }

}  // namespace

bool SendTo(GameState& gs, int64_t person, int64_t place) {
  if (!ValidPerson(gs, person)) return false;
  hk::Character& c = gs.Character[person];
  if (c.State == kPersonAbsent || place < 1 || place > kPlaceCount) return false;
  if (IsRestPlace(place)) {
    if (IsRestPlace(c.Destination)) return false;  // already resting or on the way there
    place = kRestFirstPlace;
  } else {
    if (place == c.Destination) return false;  // its own place
    if (gs.Seat[place].Character != -1) return false;  // someone else's
  }
  if (InGreatBugUnit(c)) {
    c.Balloon = kBalloonBusyBugs;
    return false;
  }
  ReleasePlace(gs, person);
  if (IsRestPlace(place)) {
    // Without a free spot the person still walks to the first rest area and stands there.
    const int64_t spot = TakeRestSpot(gs);
    c.RestSpot = spot;
    if (spot >= 0) place = kRestFirstPlace + spot / 4;
  } else {
    gs.Seat[place].Character = person;
  }
  c.Destination = place;
  c.GoalNode = PlaceWaypoint(static_cast<int>(place));
  c.State = kPersonWalking;
  c.AnimCounter = 0;
  return true;
}

void EnterAtEntrance(GameState& gs, int64_t person) {
  if (!ValidPerson(gs, person)) return;
  hk::Character& c = gs.Character[person];
  c.State = kPersonSeated;  // standing still until sent somewhere
  c.Destination = 0;
  c.Seat = 0;
  c.RestSpot = -1;
  c.Sitting = 0;
  c.SitOffsetX = 0;
  c.SitOffsetY = 0;
  c.Node = kEntranceWaypoint;
  c.GoalNode = kEntranceWaypoint;
  const PlanPoint g = GridCell(kEntrance.x, kEntrance.y);
  c.TargetX = g.x;
  c.TargetY = g.y;
  c.Direction = 0;
  c.StepCounter = 0;
  c.Pose = kPoseStanding;
  c.Balloon = 0;
  c.BalloonShown = 0;
  ForgetRestOrder(c);
  MoveSprite(gs, person, kEntrance.x, kEntrance.y);
}

void LeaveOffice(GameState& gs, int64_t person) {
  if (!ValidPerson(gs, person)) return;
  ReleasePlace(gs, person);
  hk::Character& c = gs.Character[person];
  if (HasBalloonSprite(gs, c)) HideSprite(gs, c.BalloonSprite);
  c.BalloonShown = 0;
  ForgetRestOrder(c);
  c.State = kPersonAbsent;
  MoveSprite(gs, person, -16, -8);
  if (gs.SelectedCharacter == person) gs.SelectedCharacter = -1;
}

SeatTarget TargetOf(const GameState& gs, int64_t person) {
  const hk::Character& c = gs.Character[person];
  const int64_t place = c.Destination;
  if (IsDeskPlace(place)) {
    const PlaceSpot& s = kPlaceSpots[place];
    return {s.seated.x, s.seated.y, s.facing, true};
  }
  if (IsRestPlace(place) && c.RestSpot >= 0 && c.RestSpot < kRestSpotCount) {
    const PlanPoint p = kRestSpots[c.RestSpot];
    return {p.x, p.y, kRestFacing, true};
  }
  const PlanPoint p = RestAreaStandPoint(IsRestPlace(place) ? static_cast<int>(place) : kRestFirstPlace);
  return {p.x, p.y, kRestFacing, false};
}

}  // namespace hk
