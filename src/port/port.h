// The port through which rules open windows. The application answers with modal Qt dialogs;
// tests and the headless simulator answer with a scripted player. A call returns when the
// window has closed, so a frame that opens a window is suspended until then.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/conversation_line.h"

namespace hk {

struct GameState;

enum class MessageIcon { None, Information, Warning, Critical, Question };

// A rule calls the public methods. Each one that opens a modal window carries out the modal-window
// rule (ground/clock.h) once, here, and then calls the protected Show... method that a port
// overrides to show the window; so a port only shows windows and never touches the clock.
class UiPort {
 public:
  virtual ~UiPort() = default;

  // The conversation window: shows the lines in order and returns when the player closed it.
  void ShowConversationLines(GameState& gs, const std::vector<ConversationLine>& lines);
  // The answer window: true for はい. It always leaves the clock running when it closes.
  bool AskYesNo(GameState& gs, const std::string& question);
  // A message box with the game title as caption.
  void MessageBox(GameState& gs, const std::string& text, MessageIcon icon);
  // A message box under its own caption; an empty caption is none of the game's own.
  void MessageBox(GameState& gs, const std::string& text, MessageIcon icon, const std::string& caption);

  // The game has ended (bankruptcy, end of the beginner mode): the shell shows the title screen.
  virtual void ReturnToTitleScreen(GameState& gs) {}
  // A sound effect (state/sound_codes.h); silent by default.
  virtual void PlaySoundCode(GameState& gs, int code) {}

  // Windows the calendar and the market open. The rule has already shown the secretary's message
  // that goes before each and made the changes that do not depend on the player, so until a
  // window exists these show nothing.
  // The yearly contract renewal at the end of March.
  void ContractRenewalWindow(GameState& gs);
  // The December contest.
  void ContestWindow(GameState& gs);
  // The trade-show entry window (spring in April, autumn in October).
  void TradeShowWindow(GameState& gs, bool autumn);
  // Another maker's console (Hardware index) has just been released.
  void ConsoleReleaseWindow(GameState& gs, int hardware);
  // An own title passed a sales milestone; `level` is the milestone it had (0..3), already raised
  // by the rule, which also keeps the arrival record.
  void MilestoneWindow(GameState& gs, int title, int level);
  // The meeting window in one of its office scenes (11 consumer group called, 12 its result)
  // for the event title.
  void MeetingScene(GameState& gs, int scenario, int title);
  // The contract offer to one of the game school's April graduates (a staff record).
  void GraduateOfferWindow(GameState& gs, int staff);
  // The headhunting negotiation over a staff record: a rival's famous developer we try to lure,
  // or (defend) our employee a rival tries to lure. It ends with the person's decision.
  void HeadhuntWindow(GameState& gs, int staff, bool defend);

  // Windows the office view opens with the left button.
  // A tenant floor: that tenant's window, through the tool window (floor 0..2).
  void OpenTenantWindow(GameState& gs, int floor);
  // A free development room (0 or 1): the modal window that starts a development.
  void OpenDevelopmentStart(GameState& gs, int room);
  // A room developing a game: its development desk is shown, or toggled when already open.
  virtual void ToggleDevelopmentDesk(GameState& gs, int room) = 0;
  // A room developing the own console: the console desk, with the same toggling.
  virtual void ToggleConsoleDesk(GameState& gs, int room) = 0;
  // The secretary: the talk with her.
  void OpenSecretaryTalk(GameState& gs);

  // Windows of a title in development (room 0 or 1; the rule has set CurrentRoom).
  // The alpha meeting at 50 % progress, the beta meeting at 81 %, the completion window at 100 %.
  void AlphaMeetingWindow(GameState& gs, int room);
  void BetaMeetingWindow(GameState& gs, int room);
  void CompletionWindow(GameState& gs, int room);
  // Shipping the finished title (出荷決定).
  void ShippingWindow(GameState& gs, int room);
  // (A room developing the own console has none: it ships through the window below.)
  // The own console of the room is complete: the release window, where it gets its name.
  void OwnConsoleShippingWindow(GameState& gs, int room);
  // Planning a new title in a free room: kind, selection, meeting and proposal.
  void PlanningWindows(GameState& gs, int room);
  // The advertising-medium window of a title past alpha.
  void AdvertisingWindow(GameState& gs, int room);
  // The magazine's cross review of a title just shipped (it stores the hall-of-fame result in
  // ReviewHallOfFame), its hall-of-fame celebration, and reshipping a title on sale.
  void CrossReviewWindow(GameState& gs, int title);
  void HallOfFameWindow(GameState& gs, int title);
  void ReshippingWindow(GameState& gs, int title);
  // The advanced-programming challenge of the event employee (EventStaff) in EventRoom: returns
  // the scene it ended with, which the rule plays once the window has closed.
  int AdvancedProgramWindow(GameState& gs, int staff);

  // The level-up window of an employee whose level has just risen: it plays the seven gains
  // already drawn (Fun, Graphics, Creativity, Music, Accuracy, Speed, Inspiration) and adds each
  // as its value settles (the rule adds any left when it closes); a super level-up is announced
  // at its first tick.
  void LevelUpWindow(GameState& gs, int staff, bool super, const std::array<int64_t, 7>& gains);

  // The tool window's technology buttons belong to the purchases: 習得 (the learning window for
  // the selected employee), 使う (his learned technology: a command, whose questions open their
  // own windows) and ﾃｸﾉﾛｼﾞｰ購入 (the purchase window).
  void LearnTechnologyWindow(GameState& gs, int staff);
  virtual void UseTechnology(GameState& gs, int staff, int technology) = 0;
  void TechnologyPurchaseWindow(GameState& gs);
  // The tool window's tenant-floor names open OpenTenantWindow.

 protected:
  // The windows themselves, each called with the clock stopped and frames suspended. Every port
  // shows every one of them.
  virtual void ShowConversationWindow(GameState& gs, const std::vector<ConversationLine>& lines) = 0;
  virtual bool ShowAnswerWindow(GameState& gs, const std::string& question) = 0;
  virtual void ShowMessageBox(GameState& gs, const std::string& text, MessageIcon icon, const std::string& caption) = 0;
  virtual void ShowContractRenewalWindow(GameState& gs) = 0;
  virtual void ShowContestWindow(GameState& gs) = 0;
  virtual void ShowTradeShowWindow(GameState& gs, bool autumn) = 0;
  virtual void ShowConsoleReleaseWindow(GameState& gs, int hardware) = 0;
  virtual void ShowMilestoneWindow(GameState& gs, int title, int level) = 0;
  virtual void ShowMeetingScene(GameState& gs, int scenario, int title) = 0;
  virtual void ShowGraduateOfferWindow(GameState& gs, int staff) = 0;
  virtual void ShowHeadhuntWindow(GameState& gs, int staff, bool defend) = 0;
  virtual void ShowTenantWindow(GameState& gs, int floor) = 0;
  virtual void ShowDevelopmentStart(GameState& gs, int room) = 0;
  virtual void ShowSecretaryTalk(GameState& gs) = 0;
  virtual void ShowAlphaMeetingWindow(GameState& gs, int room) = 0;
  virtual void ShowBetaMeetingWindow(GameState& gs, int room) = 0;
  virtual void ShowCompletionWindow(GameState& gs, int room) = 0;
  virtual void ShowShippingWindow(GameState& gs, int room) = 0;
  virtual void ShowOwnConsoleShippingWindow(GameState& gs, int room) = 0;
  virtual void ShowPlanningWindows(GameState& gs, int room) = 0;
  virtual void ShowAdvertisingWindow(GameState& gs, int room) = 0;
  virtual void ShowCrossReviewWindow(GameState& gs, int title) = 0;
  virtual void ShowHallOfFameWindow(GameState& gs, int title) = 0;
  virtual void ShowReshippingWindow(GameState& gs, int title) = 0;
  virtual int ShowAdvancedProgramWindow(GameState& gs, int staff) = 0;
  virtual void ShowLevelUpWindow(GameState& gs, int staff, bool super, const std::array<int64_t, 7>& gains) = 0;
  virtual void ShowLearnTechnologyWindow(GameState& gs, int staff) = 0;
  virtual void ShowTechnologyPurchaseWindow(GameState& gs) = 0;
};

}  // namespace hk
