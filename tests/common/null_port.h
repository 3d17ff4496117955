// A port for tests that shows none of the rules' windows: tests derive from it and override
// only the windows they watch (the real ports must show every one).
#pragma once

#include "port/port.h"

namespace hk {

// Answers the port's window and desk requests with empty bodies, so that rules can run in a test
// without a screen. Nothing is written to the GameState here, so a choice that a window would make
// stays unmade unless the test's own subclass makes it.
class NullPort : public UiPort {
 public:
  void ToggleDevelopmentDesk(GameState&, int) override {}
  void ToggleConsoleDesk(GameState&, int) override {}
  void UseTechnology(GameState&, int, int) override {}

 protected:
  // The Show functions are protected: a test cannot call them on a NullPort from outside, but its
  // derived class can still override them.
  void ShowContractRenewalWindow(GameState&) override {}
  void ShowContestWindow(GameState&) override {}
  void ShowTradeShowWindow(GameState&, bool) override {}
  void ShowConsoleReleaseWindow(GameState&, int) override {}
  void ShowMilestoneWindow(GameState&, int, int) override {}
  void ShowMeetingScene(GameState&, int, int) override {}
  void ShowGraduateOfferWindow(GameState&, int) override {}
  void ShowHeadhuntWindow(GameState&, int, bool) override {}
  void ShowTenantWindow(GameState&, int) override {}
  void ShowDevelopmentStart(GameState&, int) override {}
  void ShowSecretaryTalk(GameState&) override {}
  void ShowAlphaMeetingWindow(GameState&, int) override {}
  void ShowBetaMeetingWindow(GameState&, int) override {}
  void ShowCompletionWindow(GameState&, int) override {}
  void ShowShippingWindow(GameState&, int) override {}
  void ShowOwnConsoleShippingWindow(GameState&, int) override {}
  void ShowPlanningWindows(GameState&, int) override {}
  void ShowAdvertisingWindow(GameState&, int) override {}
  void ShowCrossReviewWindow(GameState&, int) override {}
  void ShowHallOfFameWindow(GameState&, int) override {}
  void ShowReshippingWindow(GameState&, int) override {}
  // The one override with a result. It gives 0 for any employee, so a test that depends on the
  // window's outcome has to override it.
  int ShowAdvancedProgramWindow(GameState&, int) override { return 0; }
  void ShowLevelUpWindow(GameState&, int, bool, const std::array<int64_t, 7>&) override {}
  void ShowLearnTechnologyWindow(GameState&, int) override {}
  void ShowTechnologyPurchaseWindow(GameState&) override {}
};

}  // namespace hk
