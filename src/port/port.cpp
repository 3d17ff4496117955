// The port's public calls: the modal-window rule once, around each window a port shows.
#include "port/port.h"

#include "ground/clock.h"
#include "state/game_state.h"
#include "state/room_states.h"

namespace hk {

// Puts a ModalWindowScope around each window and passes the call to the port's virtual Show
// method. The scope is a local object, so it ends when Show returns, on whatever path. Most
// wrappers are generated by one macro; those with a result, a check or a differing name are
// written out.
void UiPort::ShowConversationLines(GameState& gs, const std::vector<ConversationLine>& lines) {
  ModalWindowScope open(gs);
  ShowConversationWindow(gs, lines);
}

bool UiPort::AskYesNo(GameState& gs, const std::string& question) {
  bool yes = false;
  {
    // The inner block ends the scope before StartClock is called, so nothing the scope does at its
    // end can come after the restart.
    ModalWindowScope open(gs);
    yes = ShowAnswerWindow(gs, question);
  }
  StartClock(gs);  // the answer window has always restarted the clock; frames wait under windows anyway
  return yes;
}

void UiPort::MessageBox(GameState& gs, const std::string& text, MessageIcon icon) {
  // Opens no scope of its own, since the overload called here does; otherwise the rule would be
  // applied twice for one box.
  MessageBox(gs, text, icon, gs.run.GameTitleText);
}

void UiPort::MessageBox(GameState& gs, const std::string& text, MessageIcon icon, const std::string& caption) {
  ModalWindowScope open(gs);
  ShowMessageBox(gs, text, icon, caption);
}

// Each window of the rules: opened inside the modal-window rule, then shown by the port.
#define HK_MODAL_WINDOW(Name, Params, Args) \
  void UiPort::Name Params {                \
    ModalWindowScope open(gs);              \
    Show##Name Args;                        \
  }

// The parentheses keep each parameter list a single macro argument despite its commas, even the
// one inside std::array<int64_t, 7>. TradeShowWindow, for example, becomes a method that opens the
// scope and calls ShowTradeShowWindow(gs, autumn). The state parameter must be called gs, because
// the macro body uses that name, and only void methods fit.
HK_MODAL_WINDOW(ContractRenewalWindow, (GameState& gs), (gs))
HK_MODAL_WINDOW(ContestWindow, (GameState& gs), (gs))
HK_MODAL_WINDOW(TradeShowWindow, (GameState& gs, bool autumn), (gs, autumn))
HK_MODAL_WINDOW(ConsoleReleaseWindow, (GameState& gs, int hardware), (gs, hardware))
HK_MODAL_WINDOW(MilestoneWindow, (GameState& gs, int title, int level), (gs, title, level))
HK_MODAL_WINDOW(MeetingScene, (GameState& gs, int scenario, int title), (gs, scenario, title))
HK_MODAL_WINDOW(GraduateOfferWindow, (GameState& gs, int staff), (gs, staff))
HK_MODAL_WINDOW(HeadhuntWindow, (GameState& gs, int staff, bool defend), (gs, staff, defend))
HK_MODAL_WINDOW(AlphaMeetingWindow, (GameState& gs, int room), (gs, room))
HK_MODAL_WINDOW(BetaMeetingWindow, (GameState& gs, int room), (gs, room))
HK_MODAL_WINDOW(CompletionWindow, (GameState& gs, int room), (gs, room))
HK_MODAL_WINDOW(OwnConsoleShippingWindow, (GameState& gs, int room), (gs, room))
HK_MODAL_WINDOW(PlanningWindows, (GameState& gs, int room), (gs, room))
HK_MODAL_WINDOW(AdvertisingWindow, (GameState& gs, int room), (gs, room))
HK_MODAL_WINDOW(CrossReviewWindow, (GameState& gs, int title), (gs, title))
HK_MODAL_WINDOW(HallOfFameWindow, (GameState& gs, int title), (gs, title))
HK_MODAL_WINDOW(ReshippingWindow, (GameState& gs, int title), (gs, title))
HK_MODAL_WINDOW(LevelUpWindow, (GameState& gs, int staff, bool super, const std::array<int64_t, 7>& gains),
                (gs, staff, super, gains))
HK_MODAL_WINDOW(LearnTechnologyWindow, (GameState& gs, int staff), (gs, staff))
HK_MODAL_WINDOW(TechnologyPurchaseWindow, (GameState& gs), (gs))
#undef HK_MODAL_WINDOW

void UiPort::ShippingWindow(GameState& gs, int room) {
  // The range test must come first, as it guards the DevRoom index. A refused room returns before
  // the scope opens, so the clock is not touched.
  if (!InTable(room, kDevRoomSize) || gs.DevRoom[room].state != kRoomGame) return;  // the own console ships through its own window
  ModalWindowScope open(gs);
  ShowShippingWindow(gs, room);
}

int UiPort::AdvancedProgramWindow(GameState& gs, int staff) {
  ModalWindowScope open(gs);
  // The result is taken while the scope is open, but the caller receives it after the scope has
  // ended.
  return ShowAdvancedProgramWindow(gs, staff);
}

// Written out because the macro would look for ShowOpenTenantWindow; the next two methods differ
// in name the same way.
void UiPort::OpenTenantWindow(GameState& gs, int floor) {
  ModalWindowScope open(gs);
  ShowTenantWindow(gs, floor);
}

void UiPort::OpenDevelopmentStart(GameState& gs, int room) {
  ModalWindowScope open(gs);
  ShowDevelopmentStart(gs, room);
}

void UiPort::OpenSecretaryTalk(GameState& gs) {
  ModalWindowScope open(gs);
  ShowSecretaryTalk(gs);
}

}  // namespace hk
