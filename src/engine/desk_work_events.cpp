// What happens in a game room besides the work units: the three rare room events, the alpha,
// beta and completion milestones, and the balloons when a milestone is near.
#include <algorithm>
#include <string>

#include "engine/desk_work.h"
#include "engine/desk_work_parts.h"
#include "staff/challenge.h"
#include "state/game_state.h"
#include "ui/conversation.h"
#include "ui/port.h"

namespace hk {

namespace {

std::string Num(int64_t v) { return std::to_string(v); }

// Experience stops at the amount needed: with 95 of 100, a gain of 10 gives 100. The person number
// is an index of characters and is first turned into a staff index.
void GainExperience(GameState& gs, int64_t person, double amount) {
  hk::Staff& s = gs.Staff[gs.CharacterStaff[person]];
  s.Experience = std::min(s.Experience + amount, static_cast<double>(s.ExperienceNeeded));
}

void Queue(GameState& gs, UiPort& ui, const std::string& text) {
  ShowConversation(gs, ui, text, "秘書", SpeakerSecretary, "", false);
}

// True only when source is a valid index into the own titles, so Alpha and Beta can read the
// preceding title without checking again.
bool IsSequel(const GameState& gs, const hk::DevRoom& r) {
  return r.kind == 1 && r.source >= 0 && r.source < gs.OwnTitleCount;
}

// A sequel takes over its predecessor's content and moves to phase 1 at once. For other games the
// phase is not advanced here; the meeting window is opened instead.
void Alpha(GameState& gs, UiPort& ui, int room) {
  hk::DevRoom& r = gs.DevRoom[room];
  Queue(gs, ui, "第" + Num(room + 1) + "開発室で開発していたゲームのα版が出来ました。");
  if (IsSequel(gs, r)) {
    const hk::OwnTitle& pre = gs.OwnTitle[r.source];
    const int64_t content = pre.content;
    SecretarySays(gs, ui, "「" + pre.name + "」の続編ですので、ゲームの内容は「" + gs.Content[content].name +
                              "」が継続されます。");
    r.content = content;
    // The content adds to the work required, so the room has further to go before it is complete.
    r.requiredPoints += gs.Content[content].devPoints;
    r.phase = 1;
    return;
  }
  if (gs.OwnTitleCount <= 2) SecretarySays(gs, ui, "ゲーム内容を決める企画会議を行います。");
  // Room and mode are set before the window opens, so they are in place while it runs.
  gs.CurrentRoom = room;
  gs.MeetingMode = 4;
  ui.AlphaMeetingWindow(gs, room);
}

// The same two paths as Alpha, for the genre: a sequel inherits it and enters phase 2, other games
// get the meeting window with mode 5.
void Beta(GameState& gs, UiPort& ui, int room) {
  hk::DevRoom& r = gs.DevRoom[room];
  Queue(gs, ui, "第" + Num(room + 1) + "開発室で開発していたゲームのβ版が出来ました。");
  if (IsSequel(gs, r)) {
    const hk::OwnTitle& pre = gs.OwnTitle[r.source];
    const int64_t genre = pre.genre;
    SecretarySays(gs, ui, "「" + pre.name + "」の続編ですので、ゲームジャンルは「" + gs.Genre[genre].name +
                              "」が継続されます。");
    r.genre = genre;
    r.requiredPoints += gs.Genre[genre].devPoints;
    r.phase = 2;
    return;
  }
  if (gs.OwnTitleCount <= 2) SecretarySays(gs, ui, "ゲームのジャンルを決める企画会議を行います。");
  gs.CurrentRoom = room;
  gs.MeetingMode = 5;
  ui.BetaMeetingWindow(gs, room);
}

// Points alone do not finish a console: all four qualities must also reach their targets and every
// hwFlag must be 1.
bool ConsoleComplete(const hk::DevRoom& r) {
  if (r.progressPoints < static_cast<double>(r.requiredPoints)) return false;
  if (r.fun < r.hwTargetFun || r.originality < r.hwTargetOriginality || r.graphics < r.hwTargetGraphics ||
      r.music < r.hwTargetMusic)
    return false;
  return std::all_of(r.hwFlag.begin(), r.hwFlag.end(), [](const IntField& f) { return f == 1; });
}

}  // namespace

// Each counter goes up by one per call and opens its event only past a threshold, and then only on
// a lucky draw. The draw stands last in each condition, so no random number is used up before the
// other conditions hold. The first two events return at once, so one call starts at most one
// event.
void RoomEvents(GameState& gs, UiPort& ui, int room, int64_t person) {
  hk::DevRoom& r = gs.DevRoom[room];
  Rng& rng = gs.run.rng;
  const int64_t staff = gs.CharacterStaff[person];
  if (r.phase <= 2) {
    gs.AdvancedProgramCounter += 1;
    if (gs.AdvancedProgramCounter > 50000 && rng.Draw(20000) == 1) {
      // Reset before the window opens, so the next event of this kind needs more than 50000
      // further counts.
      gs.AdvancedProgramCounter = 0;
      gs.EventStaff = static_cast<int>(staff);
      gs.EventRoom = room;
      AnnounceChallenge(gs, ui, staff);
      ui.AdvancedProgramWindow(gs, static_cast<int>(staff));
      return;
    }
    gs.CapacityEventCounter += 1;
    if (gs.CapacityEventCounter > 50000 && rng.Draw(21000) == 1) {
      gs.CapacityEventCounter = 0;
      gs.EventStaff = static_cast<int>(staff);
      gs.EventRoom = room;
      gs.MeetingMode = 8;
      ui.MeetingScene(gs, 8, -1);
      return;
    }
  }
  // Counts in every phase, unlike the two above. With less than 150000000 in hand the draw is not
  // even made.
  gs.BreakdownCounter += 1;
  if (gs.BreakdownCounter > 40000 && gs.Money >= 150000000 && rng.Draw(120000) == 1) {
    gs.EventRoom = room;
    gs.MeetingMode = 9;
    ui.MeetingScene(gs, 9, -1);
  }
}

// State 2 is a console, which has only its completion; state 1 is a game, which passes through
// phases 0 to 3. The branches exclude each other, so a call handles one milestone at most.
void RoomMilestones(GameState& gs, UiPort& ui, int room, int64_t person) {
  hk::DevRoom& r = gs.DevRoom[room];
  if (r.state == 2) {
    if (!ConsoleComplete(r)) return;
    SecretarySays(gs, ui, "開発中のゲーム機がついに完成しました！");
    gs.CurrentRoom = room;
    ui.ShippingWindow(gs, room);
    return;
  }
  if (r.state != 1) return;
  const int64_t p = RoomPercent(r);
  if (r.phase == 0 && p >= 50) {
    GainExperience(gs, person, 10);
    Alpha(gs, ui, room);
  } else if (r.phase == 1 && p >= 81) {
    GainExperience(gs, person, 20);
    Beta(gs, ui, room);
  } else if (r.phase == 2 && r.progressPoints >= static_cast<double>(r.requiredPoints)) {
    GainExperience(gs, person, 40);
    // Phase 3 matches none of the branches, so completion is announced only once.
    r.phase = 3;
    SecretarySays(gs, ui, "第" + Num(room + 1) + "開発室で開発していたゲームが完成しました。");
    gs.CurrentRoom = room;
    ui.CompletionWindow(gs, room);
  }
  // The balloons begin four points before a milestone: from 46 for the alpha at 50, from 77 for
  // the beta at 81, and from 96 for completion. The phase is read again here, so a sequel that has
  // just moved on is measured against its next milestone.
  const bool near = (r.phase == 0 && p >= 46) || (r.phase == 1 && p >= 77) || (r.phase == 2 && p >= 96);
  // One call in 40 on average sets a balloon, numbered 10 to 14.
  if (near && gs.run.rng.Draw(40) == 0) gs.Character[person].Balloon = 10 + gs.run.rng.Draw(5);
}

}  // namespace hk
