// The office scenes played in the meeting window: the scenario numbers, and the scenes whose
// rules are built, each run once per opening of the window (by the Qt window's first tick or
// by the scripted player).
#pragma once

namespace hk {

struct GameState;
class UiPort;

// The meeting window's scenarios.
enum MeetingScenario : int {
  kScenePlanning = 0,
  kSceneAdvertising = 1,
  kSceneCheering = 2,            // the staff see the secretary off to a licence negotiation
  kSceneLicence = 3,             // the licence negotiation for ChosenConsole
  kSceneAlpha = 4,
  kSceneBeta = 5,
  kSceneProgramFailed = 6,
  kSceneInterview = 7,
  kSceneSizeBlownUp = 8,
  kSceneBreakdown = 9,
  kSceneProgramSucceeded = 10,
  kSceneConsumerGroup = 11,
  kSceneConsumerResult = 12,
  kSceneLawyerCarrier = 13,
  kSceneLawyerRetailer = 14,
  kSceneMysteryLab = 15,
  kScenePublisher = 16,
  kSceneProgramTriumph = 17,
  kMeetingScenarioCount
};

// Whether the scene of the scenario has its rules here (the window opens only for those).
bool OfficeSceneBuilt(int scenario);
// Runs the scene of the scenario if its rules exist here; false when it has none (the window
// then only shows its picture and closes).
bool RunOfficeScene(GameState& gs, UiPort& ui, int scenario);

// Scenario 2: three employees wish the secretary luck. No effect.
void CheeringScene(GameState& gs, UiPort& ui);
// Scenario 3: the maker's licence manager asks for the fee of ChosenConsole; paid through
// AddMoney on yes when the funds allow, asked again after "お金が足りません！", given up on no.
void LicenceNegotiationScene(GameState& gs, UiPort& ui);

// Scenarios 6, 10 and 17, the outcomes of the programming challenge on the event's person
// (EventStaff) and room (EventRoom): a failure adds 60 bugs and 6 of size; a success (gain 40)
// or a great success (gain 100) raises one of the room's four points drawn at random and the
// person's experience.
void ProgramFailedScene(GameState& gs, UiPort& ui);
void ProgramSucceededScene(GameState& gs, UiPort& ui, bool great);

}  // namespace hk
