// The application's port: rules open the game's modal windows through it.
#pragma once

#include "port/port.h"
#include "widgets/sound_player.h"

namespace hk {

class MainWindow;

class QtPort : public UiPort {
 public:
  explicit QtPort(MainWindow& main);

  void ReturnToTitleScreen(GameState& gs) override;
  void PlaySoundCode(GameState& gs, int code) override;
  // A developing room toggles its desk.
  void ToggleDevelopmentDesk(GameState& gs, int room) override;
  // The tool window's technology buttons open the purchases' windows and commands.
  void UseTechnology(GameState& gs, int staff, int technology) override;
  // The own console's desk (qt_port_consoles.cpp).
  void ToggleConsoleDesk(GameState& gs, int room) override;

 protected:
  void ShowConversationWindow(GameState& gs, const std::vector<ConversationLine>& lines) override;
  bool ShowAnswerWindow(GameState& gs, const std::string& question) override;
  void ShowMessageBox(GameState& gs, const std::string& text, MessageIcon icon, const std::string& caption) override;
  void ShowContractRenewalWindow(GameState& gs) override;
  void ShowMilestoneWindow(GameState& gs, int title, int level) override;
  void ShowAlphaMeetingWindow(GameState& gs, int room) override;
  void ShowBetaMeetingWindow(GameState& gs, int room) override;
  void ShowCompletionWindow(GameState& gs, int room) override;
  void ShowShippingWindow(GameState& gs, int room) override;
  void ShowCrossReviewWindow(GameState& gs, int title) override;
  void ShowHallOfFameWindow(GameState& gs, int title) override;
  void ShowReshippingWindow(GameState& gs, int title) override;
  void ShowAdvertisingWindow(GameState& gs, int room) override;
  // A free room starts the planning windows.
  void ShowDevelopmentStart(GameState& gs, int room) override;
  void ShowPlanningWindows(GameState& gs, int room) override;
  // The staff windows: level-up and the programming challenge.
  void ShowLevelUpWindow(GameState& gs, int staff, bool super, const std::array<int64_t, 7>& gains) override;
  int ShowAdvancedProgramWindow(GameState& gs, int staff) override;
  void ShowLearnTechnologyWindow(GameState& gs, int staff) override;
  void ShowTechnologyPurchaseWindow(GameState& gs) override;
  // The meeting window in an office scene whose rules are built.
  void ShowMeetingScene(GameState& gs, int scenario, int subject) override;
  // A click on the secretary in the office: her advice.
  void ShowSecretaryTalk(GameState& gs) override;

  // People changing companies and the tenant floors (qt_port_tenants.cpp).
  void ShowGraduateOfferWindow(GameState& gs, int staff) override;
  void ShowHeadhuntWindow(GameState& gs, int staff, bool defend) override;
  void ShowTenantWindow(GameState& gs, int floor) override;

  // The trade show's entry and show windows, the December contest.
  void ShowContestWindow(GameState& gs) override;
  void ShowTradeShowWindow(GameState& gs, bool autumn) override;

  // Another maker's new console and the release of the own console (qt_port_consoles.cpp).
  void ShowConsoleReleaseWindow(GameState& gs, int hardware) override;
  void ShowOwnConsoleShippingWindow(GameState& gs, int room) override;

 private:
  void MilestoneMeeting(GameState& gs, int scenario);
  static void WindowNotBuilt(const char* window);

  MainWindow& main_;
  SoundPlayer sound_;
};

}  // namespace hk
