// Walking in the office: the floor plan is walkable, every walk between two places ends
// seated there, sending to an own or taken place changes nothing, and the rest room takes
// a thirteenth person without a spot.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "common/seeded_game.h"
#include "frame/frame_steps.h"
#include "start/new_game.h"
#include "office/office_plan.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

// Each test builds its own game from a fixed seed, so no test sees another's persons or places.
std::unique_ptr<GameState> Office(uint64_t seed = 3) {
  return test::SeededNewGame(seed);
}

// Runs the office pass until the person sits (or rests) or the frame budget is spent.
int FramesToSettle(GameState& gs, int64_t person, int budget = 2000) {
  ScriptedPort ui;
  // Counting starts at 1, so a settled person gives a positive result and a spent budget gives -1.
  // Callers therefore assert a result greater than 0.
  for (int f = 1; f <= budget; ++f) {
    UpdateOfficePersons(gs, ui);
    const auto s = gs.Character[person].State;
    if (s == kPersonSeated || s == kPersonResting) return f;
  }
  return -1;
}

TEST(OfficePlan, EveryPointLiesOnTheWalkingLattice) {
  EXPECT_TRUE(OnLattice(kEntrance));
  // Places are numbered from 1 and those up to 17 are desks. Place 18, the rest room, has no entry
  // in this loop and is covered by its rest spots below.
  for (int p = 1; p <= 17; ++p) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(OnLattice(kPlaceSpots[p].seated));
    EXPECT_TRUE(OnLattice(ApproachPoint(kPlaceSpots[p].seated, kPlaceSpots[p].facing)));
  }
  for (const PlanPoint& r : kRestSpots) EXPECT_TRUE(OnLattice(r)) << r.x << "," << r.y;
  for (int w = 1; w <= kWaypointCount; ++w) EXPECT_TRUE(OnLattice(kWaypoints[w])) << w;
}

TEST(OfficePlan, NextHopsReachEveryGoalWithoutLooping) {
  for (int from = 1; from <= kWaypointCount; ++from)
    for (int goal = 1; goal <= kWaypointCount; ++goal) {
      // A route without a loop visits each waypoint at most once, so it needs fewer hops than
      // there are waypoints. The cap ends the inner loop when the hop table runs in a circle, and
      // the comparison after it then fails.
      int at = from, hops = 0;
      while (at != goal && hops <= kWaypointCount) at = NextHop(at, goal), ++hops;
      EXPECT_EQ(at, goal) << from << " -> " << goal;
    }
}

TEST(OfficeWalk, EveryPlaceToEveryPlaceArrives) {
  auto gs = Office();
  const int64_t p = 0;
  // The 18 × 17 = 306 ordered pairs all run in one game, so a desk or rest spot left occupied by
  // one walk can make a later one fail.
  for (int from = 1; from <= 18; ++from)
    for (int to = 1; to <= 18; ++to) {
      // Sending a person to the place already held returns false, which the assertion on the
      // second send would take for a failure.
      if (from == to) continue;
      SCOPED_TRACE(testing::Message() << from << " -> " << to);
      EnterAtEntrance(*gs, p);
      ASSERT_TRUE(SendTo(*gs, p, from));
      ASSERT_GT(FramesToSettle(*gs, p), 0);
      ASSERT_TRUE(SendTo(*gs, p, to));
      ASSERT_GT(FramesToSettle(*gs, p), 0);
      const auto& c = gs->Character[p];
      if (to <= 17) {
        EXPECT_EQ(c.State, kPersonSeated);
        EXPECT_EQ(c.Seat, to);
        EXPECT_EQ(gs->Sprite[p].X, kPlaceSpots[to].seated.x);
        EXPECT_EQ(gs->Sprite[p].Y, kPlaceSpots[to].seated.y);
      } else {
        EXPECT_EQ(c.State, kPersonResting);
        ASSERT_GE(c.RestSpot, 0);
        // Integer division puts four rest spots under each seat number: spots 0 to 3 give 18, 4 to
        // 7 give 19 and 8 to 11 give 20.
        EXPECT_EQ(c.Seat, 18 + c.RestSpot / 4);
        EXPECT_EQ(gs->Sprite[p].X, kRestSpots[c.RestSpot].x);
        EXPECT_EQ(gs->Sprite[p].Y, kRestSpots[c.RestSpot].y);
      }
      LeaveOffice(*gs, p);
    }
  // Every round ended with LeaveOffice, so no rest spot may still be marked and no desk may still
  // name a person.
  for (int k = 0; k < kRestSpotCount; ++k) EXPECT_EQ(gs->RestSeatUsed[k], 0) << k;
  for (int s = 1; s <= 17; ++s) EXPECT_EQ(gs->Seat[s].Character, -1) << s;
}

TEST(OfficeWalk, NewEmployeeWalksFromTheEntranceAndSits) {
  auto gs = Office();
  EnterAtEntrance(*gs, 4);
  EXPECT_EQ(gs->Sprite[4].X, 128);
  EXPECT_EQ(gs->Sprite[4].Y, 56);
  ASSERT_TRUE(SendTo(*gs, 4, 12));
  // The desk belongs to the person from the moment of sending, before the first frame of the walk.
  EXPECT_EQ(gs->Seat[12].Character, 4);
  const int frames = FramesToSettle(*gs, 4);
  ASSERT_GT(frames, 0);
  // The chair shows someone sitting on it, and the person faces the desk in a seated pose.
  const auto& chair = gs->Sprite[gs->Seat[12].ChairSprite];
  const PlanPoint sat = kPlaceSpots[12].facing == 1 ? kChairSatUpLeftCell : kChairSatUpRightCell;
  EXPECT_EQ(chair.SrcX, sat.x);
  EXPECT_EQ(chair.SrcY, sat.y);
  EXPECT_EQ(gs->Character[4].Pose, SeatedPose(kPlaceSpots[12].facing));
  EXPECT_EQ(gs->Character[4].AtDesk, 1);
}

TEST(OfficeWalk, SendingToOwnOrTakenPlaceChangesNothing) {
  auto gs = Office();
  EnterAtEntrance(*gs, 0);
  EnterAtEntrance(*gs, 1);
  ASSERT_TRUE(SendTo(*gs, 0, 6));
  ASSERT_GT(FramesToSettle(*gs, 0), 0);
  ASSERT_TRUE(SendTo(*gs, 1, 18));
  ASSERT_GT(FramesToSettle(*gs, 1), 0);
  // The whole state is copied once both persons have settled. Comparing it afterwards catches a
  // refused call that altered some field before it returned false.
  const GameState before = *gs;
  EXPECT_FALSE(SendTo(*gs, 0, 6));   // its own desk
  EXPECT_FALSE(SendTo(*gs, 1, 6));   // someone else's desk
  EXPECT_FALSE(SendTo(*gs, 1, 18));  // already resting
  EXPECT_FALSE(SendTo(*gs, 1, 20));
  EXPECT_FALSE(SendTo(*gs, 5, 7));   // nobody there
  EXPECT_TRUE(*gs == before);
}

TEST(OfficeWalk, ThirteenthRestingPersonStandsInTheRestRoom) {
  auto gs = Office(11);
  // All thirteen are sent before any frame runs. Spots are handed out on sending, so persons 0 to
  // 11 use up all twelve, and person 12 gets -1 but keeps 18 as destination.
  for (int64_t p = 0; p < 13; ++p) {
    EnterAtEntrance(*gs, p);
    ASSERT_TRUE(SendTo(*gs, p, 18));
  }
  for (int k = 0; k < kRestSpotCount; ++k) EXPECT_EQ(gs->RestSeatUsed[k], 1) << k;
  EXPECT_EQ(gs->Character[12].RestSpot, -1);
  EXPECT_EQ(gs->Character[12].Destination, 18);
  ScriptedPort ui;
  for (int f = 0; f < 2000; ++f) UpdateOfficePersons(*gs, ui);
  for (int64_t p = 0; p < 13; ++p) EXPECT_EQ(gs->Character[p].State, kPersonResting) << p;
  const PlanPoint stand = RestAreaStandPoint(18);
  EXPECT_EQ(gs->Sprite[12].X, stand.x);
  EXPECT_EQ(gs->Sprite[12].Y, stand.y);
  // Leaving frees the spot the person held, and only that one.
  const int64_t spot = gs->Character[3].RestSpot;
  ASSERT_TRUE(SendTo(*gs, 3, 2));
  EXPECT_EQ(gs->RestSeatUsed[spot], 0);
  int used = 0;
  for (int k = 0; k < kRestSpotCount; ++k) used += gs->RestSeatUsed[k] == 1;
  // One of the twelve spots is freed and person 12 does not move up into it at once, which leaves
  // 11.
  EXPECT_EQ(used, 11);
}

TEST(OfficeWalk, ResendingMidWalkStillArrives) {
  auto gs = Office();
  EnterAtEntrance(*gs, 0);
  ScriptedPort ui;
  ASSERT_TRUE(SendTo(*gs, 0, 17));
  // After these frames the person is still on the way, so the next send has to give up desk 17
  // immediately and route from a point between places.
  for (int f = 0; f < 37; ++f) UpdateOfficePersons(*gs, ui);
  ASSERT_TRUE(SendTo(*gs, 0, 1));
  EXPECT_EQ(gs->Seat[17].Character, -1);
  ASSERT_GT(FramesToSettle(*gs, 0), 0);
  EXPECT_EQ(gs->Character[0].Seat, 1);
}

TEST(OfficeWalk, GreatBugUnitKeepsThePersonAtTheDesk) {
  auto gs = Office();
  EnterAtEntrance(*gs, 0);
  ASSERT_TRUE(SendTo(*gs, 0, 8));
  ASSERT_GT(FramesToSettle(*gs, 0), 0);
  // The work fields are set by hand once the person sits. The rest room is empty, so the refusal
  // comes from the work and not from a lack of space. Unlike the refusals for an own or taken
  // place, this one changes the balloon.
  auto& c = gs->Character[0];
  c.Grade = 3;
  c.Task = 5;
  c.UnitFrame = 7;
  EXPECT_FALSE(SendTo(*gs, 0, 18));
  EXPECT_EQ(c.Balloon, kBalloonBusyBugs);
  EXPECT_EQ(c.Seat, 8);
  EXPECT_EQ(gs->Seat[8].Character, 0);
  for (int k = 0; k < kRestSpotCount; ++k) EXPECT_EQ(gs->RestSeatUsed[k], 0);
}

TEST(OfficeWalk, WalkingCyclesThroughTheStepPoses) {
  auto gs = Office();
  EnterAtEntrance(*gs, 0);
  ASSERT_TRUE(SendTo(*gs, 0, 15));
  ScriptedPort ui;
  std::set<int64_t> poses;
  for (int f = 0; f < 60; ++f) {
    UpdateOfficePersons(*gs, ui);
    const auto& c = gs->Character[0];
    if (c.State != kPersonWalking) break;
    const int d = static_cast<int>(c.Direction);
    ASSERT_GE(d, 1);
    if (c.StepCounter % gs->TimeScale != 0) continue;  // poses change on the beats
    poses.insert(c.Pose);
    // On a beat the pose belongs to the direction walked in.
    EXPECT_GE(c.Pose, 3 * (d - 1) + 1);
    EXPECT_LE(c.Pose, 3 * d);
  }
  EXPECT_GE(poses.size(), 3u);
}

}  // namespace
}  // namespace hk
