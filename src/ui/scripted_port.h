// A scripted player for tests and the headless simulator: records every window the rules
// open and answers from a queue of prepared answers (yes by default).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "ui/port.h"

namespace hk {

class ScriptedPort : public UiPort {
 public:
  struct Event {
    std::string kind;  // "conversation", "yesno", "message", "title", "sound"
    std::string text;
    std::string caption;
    std::string label;
    int portrait = 0;
    int code = 0;
    int detail = 0;  // windows: level, scenario or graduate flag
  };

  void ShowConversationLines(GameState& gs, const std::vector<ConversationLine>& lines) override;
  bool AskYesNo(GameState& gs, const std::string& question) override;
  void MessageBox(GameState& gs, const std::string& text, MessageIcon icon) override;
  // Recorded as kind "message" with the caption given.
  void MessageBox(GameState& gs, const std::string& text, MessageIcon icon, const std::string& caption) override;
  void ReturnToTitleScreen(GameState& gs) override;
  void PlaySoundCode(GameState& gs, int code) override;
  // The calendar and market windows are recorded as kind "window", text = the window's name,
  // code = its argument (console, title or staff; the trade show: 1 autumn, 0 spring).
  void ContractRenewalWindow(GameState& gs) override;
  void ContestWindow(GameState& gs) override;
  void TradeShowWindow(GameState& gs, bool autumn) override;
  void ConsoleReleaseWindow(GameState& gs, int hardware) override;
  void MilestoneWindow(GameState& gs, int title, int level) override;
  void MeetingScene(GameState& gs, int scenario, int title) override;
  void ContractOfferWindow(GameState& gs, int staff, bool graduate) override;
  // Development windows: kind "window", text "alpha", "beta", "completion", "shipping",
  // "planning" or "advertising", code = the room. A hook may act as the player inside each.
  void AlphaMeetingWindow(GameState& gs, int room) override;
  void BetaMeetingWindow(GameState& gs, int room) override;
  void CompletionWindow(GameState& gs, int room) override;
  void ShippingWindow(GameState& gs, int room) override;
  void PlanningWindows(GameState& gs, int room) override;
  // A click on a free room opens the planning windows, as in the application.
  void OpenDevelopmentStart(GameState& gs, int room) override;
  void AdvertisingWindow(GameState& gs, int room) override;
  void OpenSecretaryTalk(GameState& gs) override;
  // The review runs to its end as a player who only watches (kind "window", text "review", code =
  // the title); "halloffame" is recorded; "reshipping" (code = the title) goes to developmentPlayer.
  void CrossReviewWindow(GameState& gs, int title) override;
  void HallOfFameWindow(GameState& gs, int title) override;
  void ReshippingWindow(GameState& gs, int title) override;
  // The level-up window (kind "window", text "levelup", code = the staff record, detail 1 for a
  // super level-up) says the super level-up's line; the challenge ("challenge", code = the staff
  // record) stops its roulette when the highlight reaches challengeStopSlot; meeting scenes that
  // exist are played.
  void LevelUpWindow(GameState& gs, int staff, bool super, const std::array<int64_t, 7>& gains) override;
  void AdvancedProgramWindow(GameState& gs, int staff) override;
  // The tool window's technology buttons, through the same commands as the Qt windows: learning
  // takes the first technology the employee can learn; the purchase window buys nothing.
  bool TechnologyWindowsReady() const override { return true; }
  void LearnTechnologyWindow(GameState& gs, int staff) override;
  void UseTechnology(GameState& gs, int staff, int technology) override;
  void TechnologyPurchaseWindow(GameState& gs) override;
  int challengeStopSlot = 0;

  // The player's part of a development window, by its name; unset, the window only records.
  std::function<void(GameState&, UiPort&, const std::string& window, int room)> developmentPlayer;

  // Answers for the next yes/no questions, in order; when empty the answer is yes.
  std::deque<bool> yesNoAnswers;
  // The player's part of the contract renewal; unset, the window only records that it opened.
  std::function<void(GameState&, UiPort&)> renewalPlayer;
  // Runs inside every window the port opens (with the window "open"), for tests of suspension.
  std::function<void(GameState&)> whileOpen;

  std::vector<Event> events;
  int openWindows = 0;  // windows open right now

  std::vector<Event> EventsOfKind(const std::string& kind) const;

 private:
  void Opened(GameState& gs);
  void Window(GameState& gs, const char* name, int code, int detail);
  void DevelopmentWindow(GameState& gs, const char* name, int room);
  // The player's part inside a window that is open, with the clock stopped.
  void InsideWindow(GameState& gs, const std::function<void()>& play);
};

}  // namespace hk
