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

class UiPort {
 public:
  virtual ~UiPort() = default;

  // The conversation window: shows the lines in order and returns when the player closed it.
  virtual void ShowConversationLines(GameState& gs, const std::vector<ConversationLine>& lines) = 0;
  // The answer window: true for はい.
  virtual bool AskYesNo(GameState& gs, const std::string& question) = 0;
  // A message box with the game title as caption.
  virtual void MessageBox(GameState& gs, const std::string& text, MessageIcon icon) = 0;
  // A message box under its own caption; an empty caption is none of the game's own.
  virtual void MessageBox(GameState& gs, const std::string& text, MessageIcon icon, const std::string& caption) {
    MessageBox(gs, text, icon);
  }

  // The game has ended (bankruptcy, end of the beginner mode): the shell shows the title screen.
  virtual void ReturnToTitleScreen(GameState& gs) {}
  // A sound effect (codes 1..4); silent by default.
  virtual void PlaySoundCode(GameState& gs, int code) {}

  // Windows the calendar and the market open. The rule has already shown the secretary's message
  // that goes before each and made the changes that do not depend on the player, so until a
  // window exists these show nothing.
  // The yearly contract renewal at the end of March.
  virtual void ContractRenewalWindow(GameState& gs) {}
  // The December contest.
  virtual void ContestWindow(GameState& gs) {}
  // The trade-show entry window (spring in April, autumn in October).
  virtual void TradeShowWindow(GameState& gs, bool autumn) {}
  // Another maker's console (Hardware index) has just been released.
  virtual void ConsoleReleaseWindow(GameState& gs, int hardware) {}
  // An own title passed a sales milestone; `level` is the milestone it had (0..3), already raised
  // by the rule, which also keeps the arrival record.
  virtual void MilestoneWindow(GameState& gs, int title, int level) {}
  // The meeting window in one of its office scenes (11 consumer group called, 12 its result)
  // for the event title.
  virtual void MeetingScene(GameState& gs, int scenario, int title) {}
  // The contract offer to one staff record; `graduate` for the game school's April graduates.
  virtual void ContractOfferWindow(GameState& gs, int staff, bool graduate) {}

  // Windows the office view opens with the left button.
  // A tenant floor: that tenant's window, through the tool window (floor 0..2).
  virtual void OpenTenantWindow(GameState& gs, int floor) {}
  // A free development room (0 or 1): the modal window that starts a development.
  virtual void OpenDevelopmentStart(GameState& gs, int room) {}
  // A room developing a game: its development desk is shown, or toggled when already open.
  virtual void ToggleDevelopmentDesk(GameState& gs, int room) {}
  // A room developing the own console: the console desk, with the same toggling.
  virtual void ToggleConsoleDesk(GameState& gs, int room) {}
  // The secretary: the talk with her.
  virtual void OpenSecretaryTalk(GameState& gs) {}

  // Windows of a title in development (room 0 or 1; the rule has set CurrentRoom).
  // The alpha meeting at 50 % progress, the beta meeting at 81 %, the completion window at 100 %.
  virtual void AlphaMeetingWindow(GameState& gs, int room) {}
  virtual void BetaMeetingWindow(GameState& gs, int room) {}
  virtual void CompletionWindow(GameState& gs, int room) {}
  // Shipping the finished title (出荷決定), or the own console when it is complete.
  virtual void ShippingWindow(GameState& gs, int room) {}
  // Planning a new title in a free room: kind, selection, meeting and proposal.
  virtual void PlanningWindows(GameState& gs, int room) {}
  // The advertising-medium window of a title past alpha.
  virtual void AdvertisingWindow(GameState& gs, int room) {}
  // The magazine's cross review of a title just shipped (it stores the hall-of-fame result in
  // ReviewHallOfFame), its hall-of-fame celebration, and reshipping a title on sale.
  virtual void CrossReviewWindow(GameState& gs, int title) {}
  virtual void HallOfFameWindow(GameState& gs, int title) {}
  virtual void ReshippingWindow(GameState& gs, int title) {}
  // The advanced-programming challenge of the event employee (EventStaff) in EventRoom.
  virtual void AdvancedProgramWindow(GameState& gs, int staff) {}

  // The level-up window of an employee whose level has just risen: it plays the seven gains
  // already drawn (Fun, Graphics, Creativity, Music, Accuracy, Speed, Inspiration), which the rule
  // adds when it closes; a super level-up is announced at its first tick.
  virtual void LevelUpWindow(GameState& gs, int staff, bool super, const std::array<int64_t, 7>& gains) {}

  // The tool window's technology buttons belong to the purchases: 習得 (the learning window for
  // the selected employee), 使う (his learned technology) and ﾃｸﾉﾛｼﾞｰ購入 (the purchase window).
  // They stay disabled while TechnologyWindowsReady() is false.
  virtual bool TechnologyWindowsReady() const { return false; }
  virtual void LearnTechnologyWindow(GameState& gs, int staff) {}
  virtual void UseTechnology(GameState& gs, int staff, int technology) {}
  virtual void TechnologyPurchaseWindow(GameState& gs) {}
  // The tool window's tenant-floor names open OpenTenantWindow; disabled while this is false.
  virtual bool TenantWindowsReady() const { return false; }
};

}  // namespace hk
