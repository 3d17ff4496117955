// The programming challenge: slots, roulette, announcement and the scene it leads to.
#include "staff/challenge.h"

#include <string>

#include "office/desk_rooms.h"
#include "ground/random.h"
#include "staff/roster.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "conversation/conversation.h"
#include "office/office_walk.h"

namespace hk {

namespace {

// Turns a challenger's inspiration into a ring of ten slots, runs a highlight round it tick by
// tick and maps the slot it rests on to a meeting scene. ChallengeCommand does the checks,
// announces the attempt and hands over to PlayChallenge, which spins first and then opens the
// scene. The roulette must be started before it can be stopped, and it needs further ticks after
// the stop to decide.
constexpr ChallengeSlot F = ChallengeSlot::Failure, S = ChallengeSlot::Success, G = ChallengeSlot::GreatSuccess;
// Rows from the highest inspiration band (80 or more) down to the lowest (below 20).
constexpr std::array<ChallengeSlots, 5> kSlotTable = {{
    {G, F, S, F, S, S, G, F, S, F},
    {S, F, S, F, G, S, F, F, S, F},
    {F, F, S, F, G, F, S, F, F, S},
    {F, S, F, F, S, F, F, S, F, F},
    {F, F, S, F, F, F, S, F, F, F},
}};
constexpr int kSlowEvery = 3;     // ticks per step after ストップ
constexpr int kDecideAfter = 13;  // ticks from the last step to the result

const char* InspirationComment(int64_t i) {
  if (i >= 80) return "さんはひらめき度がとても高いので、成功する確率がかなり高いです。";
  if (i >= 60) return "さんはひらめき度が高いので、成功する確率が高いです。";
  if (i >= 40) return "さんはひらめき度がまあまあ、成功する確率もまあまあです。";
  if (i >= 20) return "さんはひらめき度が低いですが、成功する確率がないわけではありません。";
  return "さんはひらめき度が低いので、成功するかは難しいところです。";
}

}  // namespace

ChallengeSlots ChallengeSlotsFor(int64_t inspiration) {
  // Lower bounds are inclusive: 80 takes the first row with 2 great successes, 4 successes and 4
  // failures, while 79 takes the second with 1, 4 and 5.
  if (inspiration >= 80) return kSlotTable[0];
  if (inspiration >= 60) return kSlotTable[1];
  if (inspiration >= 40) return kSlotTable[2];
  if (inspiration >= 20) return kSlotTable[3];
  return kSlotTable[4];
}

void ChallengeRoulette::Start() {
  if (phase_ == Phase::Idle) phase_ = Phase::Spinning;
}

void ChallengeRoulette::Stop(Rng& rng) {
  // A second press is ignored, so it cannot draw again or restart the countdown.
  if (phase_ != Phase::Spinning) return;
  phase_ = Phase::Slowing;
  remaining_ = rng.Draw(2) != 0 ? 6 : 5;
  counter_ = 0;
}

void ChallengeRoulette::Tick() {
  switch (phase_) {
    case Phase::Spinning: Step(); break;
    case Phase::Slowing:
      // With 5 steps left, the highlight moves on ticks 3, 6, 9, 12 and 15, and the result is
      // decided 13 ticks later, on tick 28.
      if (++counter_ % kSlowEvery != 0) break;
      Step();
      if (--remaining_ <= 0) {
        phase_ = Phase::Stopped;
        counter_ = 0;
      }
      break;
    case Phase::Stopped:
      if (++counter_ >= kDecideAfter) phase_ = Phase::Decided;
      break;
    default: break;
  }
}

int ChallengeRoulette::Scene() const {
  switch (slots_[static_cast<size_t>(highlight_)]) {
    case ChallengeSlot::Success: return kSceneProgramSucceeded;
    case ChallengeSlot::GreatSuccess: return kSceneProgramTriumph;
    default: return kSceneProgramFailed;
  }
}

void AnnounceChallenge(GameState& gs, UiPort& ui, int64_t staff) {
  const Staff& s = gs.Staff[static_cast<size_t>(staff)];
  ShowConversation(gs, ui, s.Name + "さんが高度なプログラムに挑戦することになりました！！", "秘書", SpeakerSecretary,
                   "", false);
  SecretarySays(gs, ui, s.Name + InspirationComment(s.Inspiration));
}

void OpenChallengeScene(GameState& gs, UiPort& ui, int scene) {
  gs.MeetingMode = scene;
  ui.MeetingScene(gs, scene, -1);
}

int SpinChallenge(GameState& gs, int64_t staff, int stopSlot) {
  const bool known = staff >= 0 && staff < static_cast<int64_t>(kStaffSize);
  ChallengeRoulette r(known ? gs.Staff[static_cast<size_t>(staff)].Inspiration.get() : 0);
  // Wraps negative values too: C++ keeps the sign of a remainder, so -3 stays -3 and then becomes
  // 7.
  const int stopAt = ((stopSlot % kChallengeSlots) + kChallengeSlots) % kChallengeSlots;
  r.Start();
  // Ticking before comparing makes stop slot 0 cost a full turn of ten ticks. With inspiration 80
  // it then rests on slot 5 (success) or 6 (great success).
  do r.Tick();
  while (r.highlight() != stopAt);
  r.Stop(gs.run.rng);
  while (!r.decided()) r.Tick();
  return r.Scene();
}

void PlayChallenge(GameState& gs, UiPort& ui, int64_t staff, int stopSlot) {
  OpenChallengeScene(gs, ui, SpinChallenge(gs, staff, stopSlot));
}

CommandResult ChallengeCommand(GameState& gs, UiPort& ui, int64_t staff, int stopSlot) {
  if (!IsEmployee(gs, staff)) return CommandResult::Refused(kNotAnEmployeeText);
  if (stopSlot < 0 || stopSlot >= kChallengeSlots) return CommandResult::Refused("止める枠は0から9です。");
  const int64_t p = FigureOf(gs, staff);
  const int room = p < 0 ? -1 : RoomOfSeat(gs.Character[static_cast<size_t>(p)].Seat);
  // A negative figure has already made the room -1, so this test stops before using it as an
  // index.
  if (room < 0 || gs.Character[static_cast<size_t>(p)].State != kPersonSeated)
    return CommandResult::Refused("開発室の席に座っている社員だけが挑戦できます。");
  const DevRoom& r = gs.DevRoom[static_cast<size_t>(room)];
  if (r.state != kRoomGame || r.phase > kPhaseBeta) return CommandResult::Refused("第" + std::to_string(room + 1) + "開発室で開発をしていません。");
  // Set after the checks, so a refused command leaves the event fields as they were.
  gs.EventStaff = static_cast<int>(staff);
  gs.EventRoom = room;
  AnnounceChallenge(gs, ui, staff);
  PlayChallenge(gs, ui, staff, stopSlot);
  return CommandResult::Done();
}

}  // namespace hk
