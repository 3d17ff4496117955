// The meeting window's scene rule: which rule a meeting runs is the core's choice, the window
// only shows the picture and opens what the scene asks for.
#pragma once

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

// The meeting window opens for a scenario (MeetingMode), its ticks counted from 0.
CommandResult OpenMeeting(GameState& gs, int scenario);

// What the meeting window opens after its scene.
enum class MeetingFollowUp { None, AlphaChoice, BetaChoice };
struct MeetingSceneResult {
  MeetingFollowUp followUp = MeetingFollowUp::None;
  bool publisherAgreed = false;
};
// The one tick of a one-tick scene: the planning meeting, the publisher's negotiation or an office
// scene runs; the alpha and beta meetings hand over to their choice window for CurrentRoom.
MeetingSceneResult PlayMeetingScene(GameState& gs, UiPort& ui);

}  // namespace hk
