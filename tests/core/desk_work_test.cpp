// Desk work: the task table over the draw, what a finished unit brings, the limits of progress
// and of an own console's values, technology percents, the stress-100 unit, and units that must
// not land on a room that was freed or restarted.
#include <gtest/gtest.h>

#include <memory>

#include "common/seeded_game.h"
#include "work/desk_work.h"
#include "staff/hiring.h"
#include "start/new_game.h"
#include "office/office_plan.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

std::unique_ptr<GameState> Game(uint64_t seed = 5) {
  return test::SeededNewGame(seed);
}

// Hires a pool member and sits the person straight down at the place.
int64_t Seated(GameState& gs, int place, int64_t staff = 0) {
  // Hiring reports only success, so the person is looked up afterwards by staff index. Characters
  // marked absent are passed over, since they may still carry a staff number.
  EXPECT_TRUE(HireStaff(gs, staff));
  int64_t person = -1;
  for (int64_t p = 0; p < gs.CharacterCount; ++p)
    if (gs.CharacterStaff[p] == staff && gs.Character[p].State != kPersonAbsent) person = p;
  hk::Character& c = gs.Character[person];
  c.State = kPersonSeated;
  c.AtDesk = 1;
  c.Seat = place;
  c.Destination = place;
  // The link runs both ways: the character knows its seat and the seat knows its character. Set
  // both together, or code that starts from the seat finds nobody there.
  gs.Seat[place].Character = person;
  return person;
}

// State 1 is a room making a game; the own-console cases below use state 2. The four focus weights
// are equal and add up to 100. Only the fields set here are reset, so points for fun or bugs from
// earlier work stay in the room.
void StartGameRoom(GameState& gs, int room, int required) {
  hk::DevRoom& r = gs.DevRoom[room];
  r.state = 1;
  r.phase = 0;
  r.requiredPoints = required;
  r.progressPoints = 0.0;
  r.focusFun = 25;
  r.focusOriginality = 25;
  r.focusGraphics = 25;
  r.focusMusic = 25;
  r.console = 0;
}

TEST(DeskWork, TaskOfAGameRoomOverTheDraw) {
  struct Case {
    int w0, w1, w2, w3;
    int64_t draw;
    int task;
  };
  // The draw is compared with the running sums of the weights first, then with 110 for bugs, and
  // what is left is programming. For 40/16/16/28 the sums are 40, 56, 72 and 100, so 41 falls to
  // originality and 72 is the last draw for graphics.
  const Case cases[] = {
      // All weights 0: tasks 0..3 never occur (not even for r = 0), 0..110 are bugs, above programming.
      {0, 0, 0, 0, 0, kTaskBugs},
      {0, 0, 0, 0, 110, kTaskBugs},
      {0, 0, 0, 0, 111, kTaskProgram},
      {0, 0, 0, 0, 299, kTaskProgram},
      // Weights of 100: each task takes up to its running sum, inclusive.
      {40, 16, 16, 28, 0, kTaskFun},
      {40, 16, 16, 28, 40, kTaskFun},
      {40, 16, 16, 28, 41, kTaskOriginality},
      {40, 16, 16, 28, 72, kTaskGraphics},
      {40, 16, 16, 28, 100, kTaskMusic},
      {40, 16, 16, 28, 101, kTaskBugs},
      {40, 16, 16, 28, 111, kTaskProgram},
      // Weights over 110: no bugs at all.
      {60, 60, 0, 0, 110, kTaskOriginality},
      {60, 60, 0, 0, 120, kTaskOriginality},
      {60, 60, 0, 0, 121, kTaskProgram},
      // A zero weight between others is skipped.
      {0, 50, 0, 50, 0, kTaskOriginality},
      {0, 50, 0, 50, 51, kTaskMusic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w0 << "/" << c.w1 << "/" << c.w2 << "/" << c.w3 << " r=" << c.draw);
    hk::DevRoom r;
    r.focusFun = c.w0;
    r.focusOriginality = c.w1;
    r.focusGraphics = c.w2;
    r.focusMusic = c.w3;
    EXPECT_EQ(GameTask(r, c.draw), c.task);
  }
}

TEST(DeskWork, OwnConsoleTaskSkipsCompleteParts) {
  hk::DevRoom r;
  r.state = 2;
  r.requiredPoints = 2500;
  r.hwTargetFun = 800;
  r.hwTargetOriginality = 800;
  r.hwTargetGraphics = 800;
  r.hwTargetMusic = 800;
  r.fun = 800;
  // The draw picks the part first, and a part that has reached its target gives -1, no task,
  // instead of passing the draw on to another part. Fun stands at 800 of 800 here.
  EXPECT_EQ(ConsoleTask(r, 10), -1);
  EXPECT_EQ(ConsoleTask(r, 51), kTaskOriginality);
  EXPECT_EQ(ConsoleTask(r, 399), kTaskProgram);
  // Programming is complete once progress reaches the required points, so the same draw of 399
  // that gave a task now gives none.
  r.progressPoints = 2500.0;
  EXPECT_EQ(ConsoleTask(r, 399), -1);
}

TEST(DeskWork, GradeBoundaries) {
  // Tasks 0..3 with ability 80: span 60; inspiration 34 makes v <= 3 great.
  EXPECT_EQ(UnitGrade(kTaskFun, 80, 34, 0, 3.5 / 60), 3);
  EXPECT_EQ(UnitGrade(kTaskFun, 80, 34, 0, 4.5 / 60), 2);
  EXPECT_EQ(UnitGrade(kTaskFun, 80, 34, 0, 35.5 / 60), 2);
  EXPECT_EQ(UnitGrade(kTaskFun, 80, 34, 0, 36.5 / 60), 1);
  // Ability 79 uses the wider span 130 - 39.5.
  EXPECT_EQ(UnitGrade(kTaskFun, 79, 0, 0, 35.5 / 90.5), 2);
  EXPECT_EQ(UnitGrade(kTaskFun, 79, 0, 0, 36.5 / 90.5), 1);
  // Programming: span 165 - a / 2, great up to i / 20 + 1.
  EXPECT_EQ(UnitGrade(kTaskProgram, 100, 40, 0, 3.5 / 115), 3);
  EXPECT_EQ(UnitGrade(kTaskProgram, 100, 40, 0, 4.5 / 115), 2);
  // Bug fixing only knows grades 1 and 2.
  EXPECT_EQ(UnitGrade(kTaskFixBugs, 0, 0, 100, 0.0), 2);
  EXPECT_EQ(UnitGrade(kTaskFixBugs, 0, 0, 100, 0.99), 1);
}

TEST(DeskWork, GreatUnitsAddToProgressByTask) {
  auto gs = Game();
  StartGameRoom(*gs, 0, 1000);
  ApplyUnit(*gs, 0, kTaskProgram, 3, 30);
  EXPECT_DOUBLE_EQ(gs->DevRoom[0].progressPoints, 30.0);
  ApplyUnit(*gs, 0, kTaskFun, 3, 30);
  EXPECT_EQ(gs->DevRoom[0].fun, 30);
  // Points in fun count in full for the part but not for progress: the 30 points raise progress by
  // 10 only, while programming above added all of its 30.
  EXPECT_DOUBLE_EQ(gs->DevRoom[0].progressPoints, 40.0);
  ApplyUnit(*gs, 0, kTaskBugs, 2, 4);
  EXPECT_EQ(gs->DevRoom[0].bugs, 4);
  EXPECT_DOUBLE_EQ(gs->DevRoom[0].progressPoints, 44.0);
  ApplyUnit(*gs, 0, kTaskFixBugs, 2, 2);
  ApplyUnit(*gs, 0, kTaskFixBugs, 2, 2);
  // The third fix finds no bugs left, since 4 went to 2 and then to 0; the count must stop at 0
  // and not turn negative.
  ApplyUnit(*gs, 0, kTaskFixBugs, 2, 2);
  EXPECT_EQ(gs->DevRoom[0].bugs, 0);
  EXPECT_DOUBLE_EQ(gs->DevRoom[0].progressPoints, 44.0);  // fixing brings no progress
  EXPECT_GT(gs->DevRoom[0].capacity, 0.0);
}

TEST(DeskWork, ProgressAndConsoleValuesStayWithinTheirLimits) {
  auto gs = Game();
  StartGameRoom(*gs, 0, 50);
  // Forty units of 4 would bring 160 points, but progress stops at the 50 required.
  for (int i = 0; i < 40; ++i) ApplyUnit(*gs, 0, kTaskProgram, 2, 4);
  EXPECT_DOUBLE_EQ(gs->DevRoom[0].progressPoints, 50.0);

  hk::DevRoom& c = gs->DevRoom[1];
  c.state = 2;
  c.requiredPoints = 100;
  c.hwTargetFun = 10;
  c.hwTargetOriginality = 10;
  c.hwTargetGraphics = 10;
  c.hwTargetMusic = 10;
  // Five units of 9 would give 45 for each part against a target of 10. The loop needs the four
  // task constants to be consecutive, from fun to music.
  for (int t = kTaskFun; t <= kTaskMusic; ++t)
    for (int i = 0; i < 5; ++i) ApplyUnit(*gs, 1, t, 3, 9);
  EXPECT_EQ(c.fun, 10);
  EXPECT_EQ(c.originality, 10);
  EXPECT_EQ(c.graphics, 10);
  EXPECT_EQ(c.music, 10);
}

TEST(DeskWork, TechnologyPercentFallsWithUses) {
  // The arguments are earlier uses, level and a small extra of 0 to 2. At level 3 the first use
  // gives 40 plus the extra, the second 20 and the third nothing but the extra.
  for (int k = 0; k <= 2; ++k) {
    EXPECT_EQ(TechPercent(0, 1, k), 20 + k);
    EXPECT_EQ(TechPercent(0, 3, k), 40 + k);
    EXPECT_EQ(TechPercent(1, 1, k), 5 + k);
    EXPECT_EQ(TechPercent(1, 2, k), 10 + k);
    EXPECT_EQ(TechPercent(1, 3, k), 20 + k);
    EXPECT_EQ(TechPercent(2, 3, k), k);
    EXPECT_EQ(TechPercent(7, 1, k), k);
  }
}

TEST(DeskWork, TechnologyUsesCountInTheKindsEntry) {
  auto gs = Game();
  ScriptedPort ui;
  StartGameRoom(*gs, 0, 1000);
  gs->DevRoom[0].fun = 100;
  const int64_t p = Seated(*gs, 6);
  const int64_t staff = gs->CharacterStaff[p];
  gs->TechLevel[6][staff] = 3;
  gs->Character[p].ActiveTech = 6;  // fun: counted in entry 4
  ApplyTechnology(*gs, ui, 0, p);
  // Level 3 on the first use adds 40 to 42 percent, so 100 becomes 140 to 142; the range leaves
  // the random extra open.
  EXPECT_GE(gs->DevRoom[0].fun, 140);
  EXPECT_LE(gs->DevRoom[0].fun, 142);
  ApplyTechnology(*gs, ui, 0, p);
  ApplyTechnology(*gs, ui, 0, p);
  EXPECT_EQ(gs->DevRoom[0].techUsed[4], 3);
  for (int e : {0, 1, 2, 3, 5}) EXPECT_EQ(gs->DevRoom[0].techUsed[e], 0);
}

TEST(DeskWork, ATechnologyCountdownShowsItsGaugeOverTheDeskUntilItTakesEffect) {
  auto gs = Game();
  ScriptedPort ui;
  StartGameRoom(*gs, 0, 1000);
  const int64_t p = Seated(*gs, 6);
  gs->TechLevel[6][gs->CharacterStaff[p]] = 1;
  hk::Character& c = gs->Character[p];
  // Seated does not set the direction the person faces, so it is set here to fit the place.
  c.Facing = kPlaceSpots[6].facing;
  c.TechActive = 1;
  c.ActiveTech = 6;  // fun
  c.GreatPoints = 3;
  const auto& icon = gs->Sprite[gs->Seat[6].GaugeSprite];
  const auto& count = gs->Sprite[gs->Seat[6].GaugeCountSprite];
  // A negative X is how a hidden sprite is told from a shown one, here and at the end.
  ASSERT_LT(icon.X, 0);
  StaffWork(*gs, ui, p);
  EXPECT_GE(icon.X, 0);
  EXPECT_EQ(count.X, icon.X);
  EXPECT_EQ(count.SrcX, BarCell(3).x);
  EXPECT_EQ(count.SrcY, BarCell(3).y);
  // With the call above this makes twenty frames, by which time one of the three points is used
  // up.
  for (int f = 0; f < 19; ++f) StaffWork(*gs, ui, p);
  EXPECT_EQ(c.GreatPoints, 2);
  EXPECT_EQ(count.SrcY, BarCell(2).y) << "the gauge follows the count";
  // The loop ends as soon as the technology has taken effect; the limit of 40 frames only keeps a
  // countdown that never ends from hanging the test.
  for (int f = 0; f < 40 && c.TechActive == 1; ++f) StaffWork(*gs, ui, p);
  EXPECT_EQ(c.TechActive, 0);
  EXPECT_EQ(ui.EventsOfKind("conversation").front().text.find(gs->Staff[gs->CharacterStaff[p]].Name), 0u);
  EXPECT_LT(icon.X, 0) << "hidden once the technology took effect";
  EXPECT_LT(count.X, 0);
}

TEST(DeskWork, AUnitStartedAtStress100EndsWithNothing) {
  auto gs = Game();
  ScriptedPort ui;
  StartGameRoom(*gs, 0, 1000);
  const int64_t p = Seated(*gs, 6);
  hk::Staff& s = gs->Staff[gs->CharacterStaff[p]];
  s.Stress = 100.0;
  s.Speed = 100;
  gs->Character[p].WorkCounter = 1000;  // waited long enough
  int started = -1;
  // The frame in which a unit begins depends on the work logic, so the loop waits for it and gives
  // up after 200 frames.
  for (int f = 0; f < 200 && started < 0; ++f) {
    StaffWork(*gs, ui, p);
    if (gs->Character[p].UnitFrame > 0) started = f;
  }
  ASSERT_GE(started, 0);
  EXPECT_EQ(gs->Character[p].Grade, 0);
  // The unit stood at its first frame when the loop above stopped, so fifteen more bring it to its
  // end at 16.
  for (int f = 0; f < 15; ++f) StaffWork(*gs, ui, p);
  EXPECT_EQ(gs->Character[p].UnitFrame, 0);  // ended at frame 16, so a rest can help later
  EXPECT_DOUBLE_EQ(gs->DevRoom[0].progressPoints, 0.0);
}

TEST(DeskWork, RunningUnitsDoNotLandOnAFreedOrRestartedRoom) {
  auto gs = Game();
  ScriptedPort ui;
  StartGameRoom(*gs, 0, 1000);
  const int64_t p = Seated(*gs, 6);
  hk::Character& c = gs->Character[p];
  // A unit is set up by hand, ten frames into its run and with a good grade, so it would bring
  // points if it were allowed to finish.
  c.UnitFrame = 10;
  c.Grade = 2;
  c.Task = static_cast<int>(kTaskProgram);
  gs->DevRoom[0].state = 0;  // freed while the unit runs
  StaffWork(*gs, ui, p);
  EXPECT_EQ(c.UnitFrame, 0);
  StartGameRoom(*gs, 0, 1000);
  // A unit still standing at frame 10 would pass its end within these ten frames and add progress.
  // One begun afresh cannot finish in that time, so 0 holds either way.
  for (int f = 0; f < 10; ++f) StaffWork(*gs, ui, p);
  EXPECT_DOUBLE_EQ(gs->DevRoom[0].progressPoints, 0.0);

  // A new title in the room ends the units begun for the old one.
  c.UnitFrame = 10;
  c.Grade = 2;
  ClearRoomWork(*gs, 0);
  EXPECT_EQ(c.UnitFrame, 0);
}

TEST(DeskWork, LearningAtAWorkstationRaisesTheLevelOnce) {
  auto gs = Game();
  ScriptedPort ui;
  const int64_t p = Seated(*gs, 1);
  const int64_t staff = gs->CharacterStaff[p];
  gs->Staff[staff].Speed = 100;
  gs->Character[p].Activity = 2;
  gs->Character[p].LearningTech = 2;
  gs->Character[p].LearnProgress = 0;
  // Learning times are indexed by the level to be reached, so entry 1 is the time for going from
  // level 0 to 1.
  const int64_t need = gs->Technology[2].learnTime[1];
  // More frames than the learning needs: once the level is reached the activity goes back to 0, so
  // the remaining frames raise neither the level nor the progress.
  for (int f = 0; f < 1000; ++f) StaffWork(*gs, ui, p);
  EXPECT_EQ(gs->TechLevel[2][staff], 1);
  EXPECT_EQ(gs->Character[p].Activity, 0);
  EXPECT_EQ(gs->Character[p].LearnProgress, need);
  EXPECT_GT(gs->Staff[staff].Stress, 0.0);
  EXPECT_EQ(ui.EventsOfKind("conversation").back().text, gs->Staff[staff].Name + "さんがテクノロジーを習得しました。");
}

TEST(DeskWork, RequiredPointsZeroCountsAsComplete) {
  hk::DevRoom r;
  r.requiredPoints = 0;
  EXPECT_EQ(RoomPercent(r), 100);
  r.requiredPoints = 200;
  // 101 of 200 is 50.5 percent, which is cut down to 50 and not rounded up.
  r.progressPoints = 101.0;
  EXPECT_EQ(RoomPercent(r), 50);
}

TEST(DeskWork, MilestonesOpenTheirWindowsInOrder) {
  auto gs = Game();
  ScriptedPort ui;
  // The scripted player moves the phase on as each window is answered, and the next milestone
  // depends on that. It does nothing for the completion window, so phase 3 does not come from
  // here.
  ui.developmentPlayer = [](GameState& g, UiPort&, const std::string& w, int room) {
    if (w == "alpha") g.DevRoom[room].phase = 1;
    if (w == "beta") g.DevRoom[room].phase = 2;
  };
  StartGameRoom(*gs, 1, 100);
  const int64_t p = Seated(*gs, 12);
  gs->DevRoom[1].progressPoints = 50.0;
  RoomMilestones(*gs, ui, 1, p);
  gs->DevRoom[1].progressPoints = 81.0;
  RoomMilestones(*gs, ui, 1, p);
  // With 100 points required, points equal percent. At 99 no window opens: beta is already past
  // and completion waits for the full 100.
  gs->DevRoom[1].progressPoints = 99.0;
  RoomMilestones(*gs, ui, 1, p);
  EXPECT_EQ(gs->DevRoom[1].phase, 2);
  gs->DevRoom[1].progressPoints = 100.0;
  RoomMilestones(*gs, ui, 1, p);
  EXPECT_EQ(gs->DevRoom[1].phase, 3);
  std::vector<std::string> order;
  for (const auto& e : ui.EventsOfKind("window")) order.push_back(e.text);
  EXPECT_EQ(order, (std::vector<std::string>{"alpha", "beta", "completion"}));
  EXPECT_EQ(gs->CurrentRoom, 1);
}

}  // namespace
}  // namespace hk
