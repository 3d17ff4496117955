// The meeting's scene rule, chosen by the scenario the meeting opened for.
#include "development/meeting_scenes.h"

#include "development/manga_licence.h"
#include "development/office_scenes.h"
#include "development/planning.h"
#include "state/game_state.h"
#include "state/meeting_scene.h"

namespace hk {

// Stores which scene a meeting is for and then plays it. OpenMeeting must come first, since
// PlayMeetingScene picks its branch from MeetingMode alone and reports back what should open next.
CommandResult OpenMeeting(GameState& gs, int scenario) {
  if (scenario < 0 || scenario >= kMeetingScenarioCount) return CommandResult::Refused("no such meeting scene");
  gs.MeetingMode = scenario;
  gs.MeetingTick = 0;
  gs.MeetingCaptionTick = 0;
  return CommandResult::Done();
}

MeetingSceneResult PlayMeetingScene(GameState& gs, UiPort& ui) {
  gs.MeetingTick += 1;
  MeetingSceneResult r;
  switch (const int scene = gs.MeetingMode; scene) {
    case kScenePlanning: RunPlanningMeeting(gs, ui); break;
    case kSceneAlpha: r.followUp = MeetingFollowUp::AlphaChoice; break;
    case kSceneBeta: r.followUp = MeetingFollowUp::BetaChoice; break;
    // Only the yes or no is passed on; LicenceGranted is left to the caller.
    case kScenePublisher: r.publisherAgreed = static_cast<bool>(PublisherScene(gs, ui)); break;
    // A scenario without built rules still counts the tick and returns the default result.
    default:
      if (OfficeSceneBuilt(scene)) RunOfficeScene(gs, ui, scene);
  }
  return r;
}

}  // namespace hk
