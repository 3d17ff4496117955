// The scenes of the meeting window, by number: the rules ask the port for one, the window plays it.
#pragma once

namespace hk {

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

}  // namespace hk
