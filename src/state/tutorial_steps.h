// The steps of the beginner tutorial (TutorialStep): what the guide asks the player to do next.
// A normal game has no step.
#pragma once

namespace hk {

enum TutorialStepNumber : int {
  kNoTutorial = -1,
  kTutorialSettingUp = 0,       // the beginner mode is being set up
  kTutorialNameCompany = 1,
  kTutorialOpenRecruiting = 2,  // gives the beginner's funds
  kTutorialHireStaff = 3,
  kTutorialPlanTitle = 4,
  kTutorialMeeting = 5,
  kTutorialSeatStaff = 6,
  kTutorialAwaitAlpha = 7,
  kTutorialChooseContent = 8,
  kTutorialAwaitBeta = 9,
  kTutorialChooseGenre = 10,
  kTutorialAwaitCompletion = 11,
  kTutorialFixOrShip = 12,
  kTutorialShipWhenFixed = 13,
  kTutorialShipping = 14,
  kTutorialShipped = 15,
  kTutorialEnd = 16,
};

}  // namespace hk
