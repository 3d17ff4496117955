// Work units at the desks of the development rooms: waiting, the task and grade draws, running,
// and what a finished unit adds; breaks, bug fixing and the stress that work brings.
#include "work/desk_work.h"

#include <algorithm>

#include "office/desk_rooms.h"
#include "work/desk_work_parts.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "state/sound_codes.h"
#include "port/port.h"

namespace hk {

// Moves a seated person's work on by one frame per call and adds finished work to the room.
// StaffWork sends seats 1 to 5 to learning and seats 6 to 17 to DeskWork, which handles breaks,
// then starts and runs units. GameTask or ConsoleTask picks a unit's task, UnitGrade draws its
// grade, and ApplyUnit adds its points at the end. UnitFrame is 0 between units; grade 4 marks a
// technology using the same counter.
int GameTask(const hk::DevRoom& r, int64_t draw) {
  const int64_t w[4] = {r.focusFun, r.focusOriginality, r.focusGraphics, r.focusMusic};
  int64_t sum = 0;
  // A weight of 0 never gives its task, not even for the draw 0.
  for (int t = 0; t < 4; ++t) {
    sum += w[t];
    // With weights 30, 20, 30 and 20 the running sums are 30, 50, 80 and 100, so a draw of 45
    // gives task 1.
    if (w[t] > 0 && draw <= sum) return t;
  }
  return draw <= 110 ? kTaskBugs : kTaskProgram;
}

// A result of -1 means that the drawn goal is already met; no other task is tried in its place.
int ConsoleTask(const hk::DevRoom& r, int64_t draw) {
  if (draw <= 50) return r.fun < r.hwTargetFun ? kTaskFun : -1;
  if (draw <= 100) return r.originality < r.hwTargetOriginality ? kTaskOriginality : -1;
  if (draw <= 150) return r.graphics < r.hwTargetGraphics ? kTaskGraphics : -1;
  if (draw <= 200) return r.music < r.hwTargetMusic ? kTaskMusic : -1;
  return r.progressPoints < static_cast<double>(r.requiredPoints) ? kTaskProgram : -1;
}

int UnitGrade(int task, double a, double i, double accuracy, double rnd) {
  if (task == kTaskFixBugs) return Int((120 - accuracy / 2) * rnd) <= i / 20 + 1 ? 2 : 1;
  double span = 0, great = 0;
  if (task <= kTaskMusic) {
    // At ability 80 the span falls from about 90 to 60. With inspiration 34 `great` is then 3, so
    // a rnd of 0.5 gives 30 and grade 2, and 0.75 gives 45 and grade 1.
    span = (a >= 80 ? 100 : 130) - a / 2;
    great = i / 17 + 1;
  } else {
    span = (task == kTaskProgram ? 165 : 88) - a / 2;
    great = i / 20 + 1;
  }
  const int64_t v = Int(span * rnd);
  if (v <= great) return 3;
  return v <= 35 ? 2 : 1;
}

void ApplyUnit(GameState& gs, int room, int task, int grade, double n) {
  hk::DevRoom& r = gs.DevRoom[room];
  IntField* value[4] = {&r.fun, &r.originality, &r.graphics, &r.music};
  if (task <= kTaskMusic) *value[task] += n;
  if (task != kTaskFixBugs) {
    // A grade 3 unit of 30 points raises its quality by 30 but progress by only 10; kTaskProgram
    // counts in full.
    const bool full = grade != 3 || task == kTaskProgram;
    r.progressPoints = r.progressPoints + (full ? n : n / 3);
  }
  CapacityGrowth(gs, room, task);
  if (task == kTaskBugs) r.bugs += n;
  if (task == kTaskFixBugs) r.bugs = std::max<int64_t>(0, r.bugs - Int(n));
  // Console values stop at their targets, where ConsoleTask stops giving their tasks; a game's
  // values are not capped here.
  if (r.state == kRoomConsole) {
    r.fun = std::min(r.fun.get(), r.hwTargetFun.get());
    r.originality = std::min(r.originality.get(), r.hwTargetOriginality.get());
    r.graphics = std::min(r.graphics.get(), r.hwTargetGraphics.get());
    r.music = std::min(r.music.get(), r.hwTargetMusic.get());
  }
  r.progressPoints = std::min(r.progressPoints.get(), static_cast<double>(r.requiredPoints));
}

namespace {

constexpr int kPersonSeatedAtWork = 0;

// No check is made here: StaffWork has tested the person's staff index before any caller gets this
// far.
hk::Staff& StaffOf(GameState& gs, int64_t person) { return gs.Staff[gs.CharacterStaff[person]]; }

void AddStress(hk::Staff& s, double d) { s.Stress = std::clamp(s.Stress + d, 0.0, 100.0); }

bool SpeedActive(const GameState& gs, const hk::Character& c) {
  return c.TechActive == 1 && InTable(c.ActiveTech, kTechnologySize) &&
         gs.Technology[c.ActiveTech].kind == kTechSpeed;
}

bool ApplyingTechnology(const hk::Character& c) { return c.Grade == 4 && c.UnitFrame > 0; }

// A stretch at the desk; the break's frames run in the animation counter.
void StretchBreak(GameState& gs, int64_t person) {
  hk::Character& c = gs.Character[person];
  if (c.OnBreak == 1) {
    static constexpr int kBreakFrames[3] = {25, 40, 50};
    c.AnimCounter += 1;
    if (c.AnimCounter >= kBreakFrames[std::clamp<int64_t>(c.BreakKind, 0, 2)] * gs.TimeScale) {
      c.OnBreak = 0;
      c.WorkCounter = 0;
      c.AnimCounter = 0;
    }
    return;
  }
  if (c.UnitFrame != 0 || SpeedActive(gs, c)) return;
  if (gs.run.rng.Draw(130) != 0) return;
  c.OnBreak = 1;
  c.BreakKind = gs.run.rng.Draw(3);
  c.AnimCounter = 0;
  AddStress(StaffOf(gs, person), -2);
}

// The unit is reset before the stress test, so a person at stress 100 still runs one, with grade 0
// and no experience. `keepCounter` keeps the wait already served, so the next draw can follow once
// the unit ends.
void StartUnit(GameState& gs, UiPort& ui, int64_t person, int task, bool keepCounter) {
  hk::Character& c = gs.Character[person];
  hk::Staff& s = StaffOf(gs, person);
  c.UnitFrame = 1;
  if (!keepCounter) c.WorkCounter = 0;
  c.Task = task;
  c.Grade = 0;
  c.GreatPoints = 0;
  c.GreatFrames = 0;
  if (s.Stress >= 100) return;  // a worn-out person's unit gives nothing
  const double ability[5] = {static_cast<double>(s.Fun), static_cast<double>(s.Creativity),
                             static_cast<double>(s.Graphics), static_cast<double>(s.Music),
                             static_cast<double>(s.Speed)};
  const double a = task <= kTaskProgram ? ability[task] : static_cast<double>(s.Accuracy);
  c.Grade = UnitGrade(task, a, static_cast<double>(s.Inspiration), static_cast<double>(s.Accuracy),
                      gs.run.rng.Rnd());
  if (c.Grade == 2) ui.PlaySoundCode(gs, kSoundRise);
  if (c.Grade == 3) ui.PlaySoundCode(gs, kSoundFanfare);
  s.Experience = std::min(s.Experience + 3.7, static_cast<double>(s.ExperienceNeeded));
}

// Step 5 (phases 0..2) and step 6 (phase 3): whether a unit starts in this frame.
void MaybeStartUnit(GameState& gs, UiPort& ui, int64_t person, int room) {
  hk::Character& c = gs.Character[person];
  hk::DevRoom& r = gs.DevRoom[room];
  hk::Staff& s = StaffOf(gs, person);
  const bool idle = c.UnitFrame == 0 && c.TechActive != 1 && c.OnBreak != 1 && r.broken != 1;
  if (r.phase <= kPhaseBeta) {
    // Speed 40 with TimeScale 2 waits (25 - 6) * 2 = 38 frames; an active speed technology drops
    // the wait.
    const bool waited = SpeedActive(gs, c) || c.WorkCounter / static_cast<double>(gs.TimeScale) >= 25 - 0.15 * s.Speed;
    const bool free = c.UnitFrame == 0 && !ApplyingTechnology(c) && c.OnBreak != 1 && r.broken != 1;
    if (!(waited && free)) {
      // The counter also grows while a unit runs, so that time counts towards the next wait.
      c.WorkCounter += 1;
      return;
    }
    if (r.state == kRoomGame) {
      StartUnit(gs, ui, person, GameTask(r, gs.run.rng.Draw(300)), false);
    } else {
      // Without a task the counter is not reset, so a new draw can follow in the next frame.
      const int task = ConsoleTask(r, gs.run.rng.Draw(400));
      if (task >= 0) StartUnit(gs, ui, person, task, task == kTaskProgram);
    }
    return;
  }
  if (!idle || c.WorkCounter / static_cast<double>(gs.TimeScale) < (100 - s.Speed) / 10.0 + 10) {
    c.WorkCounter += 1;
    return;
  }
  if (r.bugs <= 0) return;
  AddStress(s, (gs.run.rng.Draw(3) + 1) / 20.0);
  // The counter stays past its limit until a unit starts, so stress and this draw repeat while
  // bugs remain and the person is idle.
  if (gs.run.rng.Draw(50) == 0) StartUnit(gs, ui, person, kTaskFixBugs, false);
}

// Step 8: a running unit; when it ends its points go to the person's room.
void RunUnit(GameState& gs, int64_t person, int room) {
  hk::Character& c = gs.Character[person];
  if (c.UnitFrame == 0 || c.Grade == 4) return;
  c.UnitFrame += 1;
  const int task = static_cast<int>(c.Task);
  if (c.Grade != 3) {
    // StartUnit sets 1 and RunUnit adds its first step in the same frame, so the unit ends on its
    // fifteenth frame.
    if (c.UnitFrame < 16) return;
    const int grade = static_cast<int>(c.Grade);
    c.UnitFrame = 0;
    if (grade == 0) return;  // ends like the others, with nothing to give
    const double n = task == kTaskFixBugs ? grade : 2.0 * grade;
    ApplyUnit(gs, room, task, grade, n);
    return;
  }
  // A grade 3 unit runs to 32 first, then counts 120 frames in GreatFrames; points can come in the
  // first 100 of them, up to 50, and are paid out together at the end.
  if (c.UnitFrame < 32) return;
  c.GreatFrames += 1;
  hk::Staff& s = StaffOf(gs, person);
  if (c.GreatFrames <= 100 && c.GreatPoints < 50) {
    const double a[5] = {static_cast<double>(s.Fun), static_cast<double>(s.Creativity),
                         static_cast<double>(s.Graphics), static_cast<double>(s.Music), static_cast<double>(s.Speed)};
    const double rnd = gs.run.rng.Rnd();
    // Ability 80 with TimeScale 2 gives 40 * rnd: 0.25 hits, 0.5 misses. For kTaskBugs higher
    // accuracy widens the range and so makes hits rarer.
    const bool hit = task == kTaskBugs ? Int(gs.TimeScale * s.Accuracy / 2.0 * rnd) <= 5
                                       : Int(gs.TimeScale * (60 - a[std::clamp(task, 0, 4)] / 2) * rnd) <= 10;
    if (hit) c.GreatPoints += 1;
  }
  if (c.GreatFrames >= 120) {
    c.UnitFrame = 0;
    ApplyUnit(gs, room, task, 3, static_cast<double>(c.GreatPoints));
    c.GreatPoints = 0;
  }
}

void DeskWork(GameState& gs, UiPort& ui, int64_t person) {
  hk::Character& c = gs.Character[person];
  const int room = RoomOfSeat(c.Seat);
  hk::DevRoom& r = gs.DevRoom[room];
  if (r.state == kRoomFree) {
    c.GreatPoints = 0;
    c.TechActive = 0;
    c.UnitFrame = 0;
    c.Grade = 0;
    c.OnBreak = 0;
    if (gs.run.rng.Draw(200) == 0) c.Balloon = 2;  // idle at a free room's desk
    return;
  }
  hk::Staff& s = StaffOf(gs, person);
  if (r.phase <= kPhaseBeta) AddStress(s, (gs.run.rng.Draw(3) + 1) / 60.0);
  // The break comes first: one that begins here already keeps MaybeStartUnit from starting a unit
  // in this frame.
  StretchBreak(gs, person);
  if (r.state == kRoomGame) RoomEvents(gs, ui, room, person);
  // An event window may have freed the room or moved the person meanwhile.
  if (gs.DevRoom[room].state == kRoomFree || c.State != kPersonSeatedAtWork || RoomOfSeat(c.Seat) != room) return;
  StartTechnology(gs, person);
  MaybeStartUnit(gs, ui, person, room);
  RunUnit(gs, person, room);
  RunTechnology(gs, ui, person, room);
  RoomMilestones(gs, ui, room, person);
}

}  // namespace

void StaffWork(GameState& gs, UiPort& ui, int64_t person) {
  hk::Character& c = gs.Character[person];
  const int64_t staff = gs.CharacterStaff[person];
  if (!InTable(staff, kStaffSize)) return;
  const bool seated = c.State == 0 && c.AtDesk == 1 && c.Seat >= 1 && c.Seat <= 17;
  // With no technology active, a unit is left as it stands while the person is away from the seat.
  if (!seated) {
    // A technology asked for at a desk is not carried to wherever the person goes next.
    if (c.Grade == 4 || c.TechActive == 1) {
      c.TechActive = 0;
      c.UnitFrame = 0;
      c.Grade = 0;
    }
    return;
  }
  if (c.Seat <= 5) LearnAtWorkstation(gs, ui, person);
  else DeskWork(gs, ui, person);
  // State is read again, since the work above may have moved the person.
  if (gs.Character[person].State == 0) ShowDeskWork(gs, person);
}

}  // namespace hk
