// What happens in a game room besides the work units: the three rare room events, the alpha,
// beta and completion milestones, and the balloons when a milestone is near.
#include <algorithm>
#include <array>
#include <string>

#include "company/own_console.h"
#include "state/meeting_scene.h"
#include "work/desk_work.h"
#include "work/desk_work_parts.h"
#include "staff/challenge.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "conversation/conversation.h"
#include "port/port.h"
#include "ground/format_money.h"

namespace hk {

namespace {

void GainExperience(GameState& gs, int64_t person, double amount) {
  hk::Staff& s = gs.Staff[gs.CharacterStaff[person]];
  s.Experience = std::min(s.Experience + amount, static_cast<double>(s.ExperienceNeeded));
}

void Queue(GameState& gs, UiPort& ui, const std::string& text) {
  ShowConversation(gs, ui, text, "秘書", SpeakerSecretary, "", false);
}

bool IsSequel(const GameState& gs, const hk::DevRoom& r) {
  return r.kind == 1 && r.source >= 0 && r.source < gs.OwnTitleCount;
}

// The alpha and the beta milestone differ only in these.
struct MilestoneStep {
  int64_t phase;            // the phase the room is in before it (and leaves for phase + 1)
  int64_t percent;          // the progress that reaches it
  double experience;        // for the employee whose work reached it
  const char* version;      // "α" or "β"
  const char* carriedOver;  // what a sequel keeps from its prequel
  const char* meetingCall;  // said while the company has made at most two titles
  IntField OwnTitle::*prequelChoice;
  IntField DevRoom::*roomChoice;
  std::string (*choiceName)(const GameState&, int64_t);
  int64_t (*choicePoints)(const GameState&, int64_t);
  MeetingScenario scenario;
  void (UiPort::*meetingWindow)(GameState&, int);
};

const std::array<MilestoneStep, 2> kMilestoneSteps = {{
    {0, 50, 10, "α", "ゲームの内容は", "ゲーム内容を決める企画会議を行います。", &OwnTitle::content, &DevRoom::content,
     [](const GameState& gs, int64_t c) { return gs.Content[c].name.str(); },
     [](const GameState& gs, int64_t c) { return gs.Content[c].devPoints.get(); }, kSceneAlpha,
     &UiPort::AlphaMeetingWindow},
    {1, 81, 20, "β", "ゲームジャンルは", "ゲームのジャンルを決める企画会議を行います。", &OwnTitle::genre, &DevRoom::genre,
     [](const GameState& gs, int64_t g) { return gs.Genre[g].name.str(); },
     [](const GameState& gs, int64_t g) { return gs.Genre[g].devPoints.get(); }, kSceneBeta,
     &UiPort::BetaMeetingWindow},
}};

// A sequel keeps its prequel's choice; any other title has the meeting that makes it.
void ReachMilestone(GameState& gs, UiPort& ui, int room, const MilestoneStep& step) {
  hk::DevRoom& r = gs.DevRoom[room];
  Queue(gs, ui, "第" + NumberText(room + 1) + "開発室で開発していたゲームの" + step.version + "版が出来ました。");
  if (IsSequel(gs, r)) {
    const hk::OwnTitle& pre = gs.OwnTitle[r.source];
    const int64_t choice = pre.*step.prequelChoice;
    SecretarySays(gs, ui, "「" + pre.name + "」の続編ですので、" + step.carriedOver + "「" +
                              step.choiceName(gs, choice) + "」が継続されます。");
    r.*step.roomChoice = choice;
    r.requiredPoints += step.choicePoints(gs, choice);
    r.phase = step.phase + 1;
    return;
  }
  if (gs.OwnTitleCount <= 2) SecretarySays(gs, ui, step.meetingCall);
  gs.CurrentRoom = room;
  gs.MeetingMode = step.scenario;
  (ui.*step.meetingWindow)(gs, room);
}

bool ConsoleComplete(const hk::DevRoom& r) {
  if (r.progressPoints < static_cast<double>(r.requiredPoints)) return false;
  if (r.fun < r.hwTargetFun || r.originality < r.hwTargetOriginality || r.graphics < r.hwTargetGraphics ||
      r.music < r.hwTargetMusic)
    return false;
  return std::all_of(r.hwFlag.begin(), r.hwFlag.end(), [](const IntField& f) { return f == 1; });
}

}  // namespace

void RoomEvents(GameState& gs, UiPort& ui, int room, int64_t person) {
  hk::DevRoom& r = gs.DevRoom[room];
  Rng& rng = gs.run.rng;
  const int64_t staff = gs.CharacterStaff[person];
  if (r.phase <= kPhaseBeta) {
    gs.AdvancedProgramCounter += 1;
    if (gs.AdvancedProgramCounter > 50000 && rng.Draw(20000) == 1) {
      gs.AdvancedProgramCounter = 0;
      gs.EventStaff = static_cast<int>(staff);
      gs.EventRoom = room;
      AnnounceChallenge(gs, ui, staff);
      OpenChallengeScene(gs, ui, ui.AdvancedProgramWindow(gs, static_cast<int>(staff)));  // after the window closed
      return;
    }
    gs.CapacityEventCounter += 1;
    if (gs.CapacityEventCounter > 50000 && rng.Draw(21000) == 1) {
      gs.CapacityEventCounter = 0;
      gs.EventStaff = static_cast<int>(staff);
      gs.EventRoom = room;
      gs.MeetingMode = kSceneSizeBlownUp;
      ui.MeetingScene(gs, kSceneSizeBlownUp, -1);
      return;
    }
  }
  gs.BreakdownCounter += 1;
  if (gs.BreakdownCounter > 40000 && gs.Money >= 150000000 && rng.Draw(120000) == 1) {
    gs.EventRoom = room;
    gs.MeetingMode = kSceneBreakdown;
    ui.MeetingScene(gs, kSceneBreakdown, -1);
  }
}

void RoomMilestones(GameState& gs, UiPort& ui, int room, int64_t person) {
  hk::DevRoom& r = gs.DevRoom[room];
  if (r.state == kConsoleRoomState) {
    // Complete once: the release window is opened again only from the room itself.
    if (r.phase == kConsoleCompletePhase || !ConsoleComplete(r)) return;
    r.phase = kConsoleCompletePhase;
    SecretarySays(gs, ui, "開発中のゲーム機がついに完成しました！");
    gs.CurrentRoom = room;
    ui.OwnConsoleShippingWindow(gs, room);
    return;
  }
  if (r.state != kRoomGame) return;
  const int64_t p = RoomPercent(r);
  const MilestoneStep* step = nullptr;
  for (const MilestoneStep& s : kMilestoneSteps)
    if (r.phase == s.phase) step = &s;
  if (step && p >= step->percent) {
    GainExperience(gs, person, step->experience);
    ReachMilestone(gs, ui, room, *step);
  } else if (r.phase == kPhaseBeta && r.progressPoints >= static_cast<double>(r.requiredPoints)) {
    GainExperience(gs, person, 40);
    r.phase = kPhaseComplete;
    SecretarySays(gs, ui, "第" + NumberText(room + 1) + "開発室で開発していたゲームが完成しました。");
    gs.CurrentRoom = room;
    ui.CompletionWindow(gs, room);
  }
  const bool near = (r.phase == kPhaseBeforeAlpha && p >= 46) || (r.phase == kPhaseAlpha && p >= 77) || (r.phase == kPhaseBeta && p >= 96);
  if (near && gs.run.rng.Draw(40) == 0) gs.Character[person].Balloon = 10 + gs.run.rng.Draw(5);
}

}  // namespace hk
