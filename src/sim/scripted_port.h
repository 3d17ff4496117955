// A scripted player for tests and the headless simulator: records every window the rules
// open and answers from a queue of prepared answers (yes by default).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "port/port.h"

namespace hk {

struct Negotiation;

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

  void ReturnToTitleScreen(GameState& gs) override;
  void PlaySoundCode(GameState& gs, int code) override;
  // The desks are views without rules of their own: opening one is only noted.
  void ToggleDevelopmentDesk(GameState& gs, int room) override;
  void ToggleConsoleDesk(GameState& gs, int room) override;
  // 使う runs the same command as the Qt tool window.
  void UseTechnology(GameState& gs, int staff, int technology) override;
  int challengeStopSlot = 0;

  // The player's part of a development window, by its name; unset, the window only records.
  std::function<void(GameState&, UiPort&, const std::string& window, int room)> developmentPlayer;

  // The trade show's entry window: the exhibits a script chose for it (used once), else the
  // player's policy; with neither the window is cancelled. Visitors of every show run here are
  // kept in order; a choice the window refuses is passed to `exhibitRefused`.
  std::optional<std::vector<int>> exhibitAnswer;
  std::function<std::vector<int>(const GameState&)> exhibitPolicy;
  std::function<void(const std::string& reason)> exhibitRefused;
  std::vector<int64_t> showVisitors;

  // Answers for the next yes/no questions, in order; when empty the answer is yes, except that a
  // question asked again and again with only conversation between is declined in the end: inside
  // a window at its third asking, anywhere after kMaxRepeatedYes yes answers in a row.
  std::deque<bool> yesNoAnswers;
  static constexpr int kMaxRepeatedYes = 20;
  // The answer to the questions of a meeting scene, by scenario (9: repair the broken equipment),
  // whenever that scene runs; it goes before yesNoAnswers and leaves them alone.
  std::map<int, bool> sceneAnswers;
  // The player's part of the contract renewal; unset, the window only records that it opened.
  std::function<void(GameState&, UiPort&)> renewalPlayer;
  // The player's bids in a headhunting negotiation, before every tick; unset, no bids.
  std::function<void(GameState&, UiPort&, Negotiation&)> headhuntBidding;
  // Bids made in the next negotiation (a lure or a defence) once its time reaches theirs, before
  // headhuntBidding; the negotiation's end drops those left. A refused bid goes to `report`.
  struct Bid {
    bool donation = false;  // 献金する, else 契約金変更
    int option = 0;         // the window's button, 0..3 from the top
    double time = 0;        // negotiation time, 0..100
  };
  std::vector<Bid> negotiationBids;
  // What the scripted player learnt that a script should be told (the secretary's advice, a bid
  // refused); the action script prints and clears it after each line.
  std::vector<std::string> report;
  // Answers to the graduates' contract offers by staff record (true: 雇用する); a graduate
  // without an answer is not hired. An answer is used up when its window opens.
  std::map<int64_t, bool> graduateAnswers;
  // The name typed in the own console's release window; unset, the window only records ("console
  // shipping", code = the room) and the finished console waits in its room.
  std::optional<std::string> ownConsoleName;
  // Runs inside every window the port opens (with the window "open"), for tests of suspension.
  std::function<void(GameState&)> whileOpen;

  std::vector<Event> events;
  int openWindows = 0;  // windows open right now

  std::vector<Event> EventsOfKind(const std::string& kind) const;

 protected:
  void ShowConversationWindow(GameState& gs, const std::vector<ConversationLine>& lines) override;
  bool ShowAnswerWindow(GameState& gs, const std::string& question) override;
  // Recorded as kind "message" with the caption given.
  void ShowMessageBox(GameState& gs, const std::string& text, MessageIcon icon, const std::string& caption) override;
  // The calendar and market windows are recorded as kind "window", text = the window's name,
  // code = its argument (console, title or staff; the trade show: 1 autumn, 0 spring).
  void ShowContractRenewalWindow(GameState& gs) override;
  void ShowContestWindow(GameState& gs) override;
  void ShowTradeShowWindow(GameState& gs, bool autumn) override;
  void ShowConsoleReleaseWindow(GameState& gs, int hardware) override;
  void ShowMilestoneWindow(GameState& gs, int title, int level) override;
  void ShowMeetingScene(GameState& gs, int scenario, int title) override;
  void ShowGraduateOfferWindow(GameState& gs, int staff) override;
  // The negotiation ("headhunt", code = the staff record, detail 1 when defending) runs to its
  // end with headhuntBidding; a tenant window ("tenant", code = the floor) only records.
  void ShowHeadhuntWindow(GameState& gs, int staff, bool defend) override;
  void ShowTenantWindow(GameState& gs, int floor) override;
  // Development windows: kind "window", text "alpha", "beta", "completion", "shipping",
  // "planning" or "advertising", code = the room. A hook may act as the player inside each.
  void ShowAlphaMeetingWindow(GameState& gs, int room) override;
  void ShowBetaMeetingWindow(GameState& gs, int room) override;
  void ShowCompletionWindow(GameState& gs, int room) override;
  void ShowShippingWindow(GameState& gs, int room) override;
  void ShowOwnConsoleShippingWindow(GameState& gs, int room) override;
  void ShowPlanningWindows(GameState& gs, int room) override;
  // A click on a free room opens the planning windows, as in the application.
  void ShowDevelopmentStart(GameState& gs, int room) override;
  void ShowAdvertisingWindow(GameState& gs, int room) override;
  // A click on the secretary: her advice, as in the application.
  void ShowSecretaryTalk(GameState& gs) override;
  // The review runs to its end as a player who only watches (kind "window", text "review", code =
  // the title); "halloffame" is recorded; "reshipping" (code = the title) goes to developmentPlayer.
  void ShowCrossReviewWindow(GameState& gs, int title) override;
  void ShowHallOfFameWindow(GameState& gs, int title) override;
  void ShowReshippingWindow(GameState& gs, int title) override;
  // The level-up window (kind "window", text "levelup", code = the staff record, detail 1 for a
  // super level-up) says the super level-up's line; the challenge ("challenge", code = the staff
  // record) stops its roulette when the highlight reaches challengeStopSlot; meeting scenes that
  // exist are played.
  void ShowLevelUpWindow(GameState& gs, int staff, bool super, const std::array<int64_t, 7>& gains) override;
  int ShowAdvancedProgramWindow(GameState& gs, int staff) override;
  // The tool window's technology windows, through the same commands as the Qt windows: learning
  // takes the first technology the employee can learn; the purchase window buys nothing.
  void ShowLearnTechnologyWindow(GameState& gs, int staff) override;
  void ShowTechnologyPurchaseWindow(GameState& gs) override;

 private:
  std::optional<bool> sceneAnswer_;  // while a scene with an answer in sceneAnswers runs

  void Opened(GameState& gs);
  void Window(GameState& gs, const char* name, int code, int detail);
  void DevelopmentWindow(GameState& gs, const char* name, int room);
  // The player's part inside a window that is open, with the clock stopped.
  void InsideWindow(GameState& gs, const std::function<void()>& play);
};

}  // namespace hk
