// The application's port: rules open the game's modal windows through it.
#pragma once

#include "ui/port.h"
#include "ui/windows/sound_player.h"

namespace hk {

class MainWindow;

class QtPort : public UiPort {
 public:
  explicit QtPort(MainWindow& main);

  void ShowConversationLines(GameState& gs, const std::vector<ConversationLine>& lines) override;
  bool AskYesNo(GameState& gs, const std::string& question) override;
  void MessageBox(GameState& gs, const std::string& text, MessageIcon icon) override;
  void MessageBox(GameState& gs, const std::string& text, MessageIcon icon, const std::string& caption) override;
  void ReturnToTitleScreen(GameState& gs) override;
  void PlaySoundCode(GameState& gs, int code) override;
  void ContractRenewalWindow(GameState& gs) override;
  void MilestoneWindow(GameState& gs, int title, int level) override;
  void AlphaMeetingWindow(GameState& gs, int room) override;
  void BetaMeetingWindow(GameState& gs, int room) override;
  void CompletionWindow(GameState& gs, int room) override;
  void ShippingWindow(GameState& gs, int room) override;
  void CrossReviewWindow(GameState& gs, int title) override;
  void HallOfFameWindow(GameState& gs, int title) override;
  void ReshippingWindow(GameState& gs, int title) override;
  void AdvertisingWindow(GameState& gs, int room) override;
  // A free room starts the planning windows; a developing room toggles its desk.
  void OpenDevelopmentStart(GameState& gs, int room) override;
  void PlanningWindows(GameState& gs, int room) override;
  void ToggleDevelopmentDesk(GameState& gs, int room) override;
  // A click on the secretary in the office: her advice.
  void OpenSecretaryTalk(GameState& gs) override;
  // The staff windows: level-up and the programming challenge.
  void LevelUpWindow(GameState& gs, int staff, bool super, const std::array<int64_t, 7>& gains) override;
  void AdvancedProgramWindow(GameState& gs, int staff) override;
  // The tool window's technology buttons open the purchases' windows and commands.
  bool TechnologyWindowsReady() const override { return true; }
  void LearnTechnologyWindow(GameState& gs, int staff) override;
  void UseTechnology(GameState& gs, int staff, int technology) override;
  void TechnologyPurchaseWindow(GameState& gs) override;
  // The meeting window in an office scene whose rules are built.
  void MeetingScene(GameState& gs, int scenario, int subject) override;

  // Windows opened through the port and still open (their frames are suspended).
  int ModalDepth() const { return depth_; }

  // Every modal window the port opens runs inside this guard.
  struct Modal {
    explicit Modal(QtPort& p) : port(p) { ++port.depth_; }
    ~Modal() { --port.depth_; }
    QtPort& port;
  };

 private:
  void MilestoneMeeting(GameState& gs, int scenario);

  MainWindow& main_;
  SoundPlayer sound_;
  int depth_ = 0;
};

}  // namespace hk
