// The application's port: each window the rules ask for, shown as a modal dialog or child window.
#include "shell/windows/qt_port.h"

#include <QMessageBox>

#include "company/staff_technology.h"
#include "company/windows/purchase_windows.h"
#include "development/office_scenes.h"
#include "development/windows/advertising_window.h"
#include "development/windows/contest_windows.h"
#include "development/windows/desk_window.h"
#include "development/windows/own_title_windows.h"
#include "development/windows/planning_windows.h"
#include "development/windows/milestone_meeting_windows.h"
#include "development/windows/review_windows.h"
#include "development/windows/shipping_windows.h"
#include "development/windows/trade_show_windows.h"
#include "staff/challenge.h"
#include "staff/secretary.h"
#include "staff/windows/challenge_window.h"
#include "staff/windows/level_up_window.h"
#include "staff/windows/renewal_window.h"
#include "state/game_state.h"
#include "conversation/windows/answer_window.h"
#include "conversation/windows/conversation_window.h"
#include "widgets/display_services.h"
#include "shell/windows/main_window.h"

namespace hk {

// Turns the rules' requests for windows and sounds into Qt dialogs, child windows and played
// sounds. Many overrides hand the port itself on with the state, so a window can ask for further
// windows through the same object. The alpha, beta and general meeting requests meet in
// MilestoneMeeting. The port keeps a reference to the main window, which must therefore outlive
// it.
QtPort::QtPort(MainWindow& main) : main_(main), sound_(&main) {}

void QtPort::WindowNotBuilt(const char* window) { qWarning("the %s window is not built yet", window); }

void QtPort::ShowConversationWindow(GameState& gs, const std::vector<ConversationLine>& lines) {
  RunConversationWindow(gs, lines);
}

bool QtPort::ShowAnswerWindow(GameState& gs, const std::string& question) {
  return RunAnswerWindow(gs, question);
}

// The box is modal to the main window, and exec returns only once it is answered, so the calling
// rule waits here.
void QtPort::ShowMessageBox(GameState& gs, const std::string& text, MessageIcon icon, const std::string& caption) {
  QMessageBox box(&main_);
  box.setWindowTitle(Q(caption));
  box.setText(Q(text));
  switch (icon) {
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    // Other icon values leave the box without a picture.
    default: break;
  }
  box.exec();
}

void QtPort::ReturnToTitleScreen(GameState&) { main_.ShowTitleScreen(); }

// Sounds play only while SoundOff is 0; with another value the code is dropped without a trace.
void QtPort::PlaySoundCode(GameState& gs, int code) {
  if (gs.run.SoundOff == 0) sound_.Play(code);
}

void QtPort::ShowContractRenewalWindow(GameState& gs) {
  RunRenewalWindow(gs, *this);
}

// The season flag is not passed on: the windows get only the state and the port.
void QtPort::ShowTradeShowWindow(GameState& gs, bool) { RunTradeShowWindows(gs, *this); }

void QtPort::ShowContestWindow(GameState& gs) { RunContestWindow(gs, *this); }

void QtPort::ShowMilestoneWindow(GameState& gs, int title, int level) {
  RunSalesMilestoneWindow(gs, *this, title, level);
}

void QtPort::ShowAlphaMeetingWindow(GameState& gs, int room) {
  MilestoneMeeting(gs, kSceneAlpha);  // the rule has set CurrentRoom to `room`
}

// As with the alpha meeting, room is not handed on, so CurrentRoom must already name the room.
void QtPort::ShowBetaMeetingWindow(GameState& gs, int room) {
  MilestoneMeeting(gs, kSceneBeta);
}

void QtPort::MilestoneMeeting(GameState& gs, int scenario) {
  // The meeting window stands behind the choice window.
  MeetingWindow meeting(gs, *this, scenario);
  // exec blocks until the window closes, so the local object lives as long as it is in use.
  meeting.exec();
}

void QtPort::ShowCompletionWindow(GameState& gs, int room) {
  RunCompletionWindow(gs, *this, room);
}

void QtPort::ShowShippingWindow(GameState& gs, int room) {
  // Read before the window runs, because shipping can raise the count. Going from 4 to 5 opens the
  // title details afterwards; staying at 4 does not.
  const int64_t titlesBefore = gs.OwnTitleCount;
  RunShippingWindow(gs, *this, room);
  if (gs.OwnTitleCount > titlesBefore) ShowTitleDetails(main_);  // the new title, selected by the shipping
}

void QtPort::ShowCrossReviewWindow(GameState& gs, int title) {
  RunCrossReviewWindow(gs, *this, title);
}

void QtPort::ShowHallOfFameWindow(GameState& gs, int) {
  RunHallOfFameWindow(gs);
}

void QtPort::ShowReshippingWindow(GameState& gs, int title) {
  RunReshippingWindow(gs, *this, title);
}

void QtPort::ShowAdvertisingWindow(GameState& gs, int room) {
  RunAdvertisingWindow(gs, *this, room);
}

void QtPort::ShowDevelopmentStart(GameState& gs, int room) { ShowPlanningWindows(gs, room); }

void QtPort::ShowPlanningWindows(GameState& gs, int room) {
  RunPlanningWindows(gs, *this, room);
}

// The hk:: is needed: inside the class the plain name finds this member, which takes no port, and
// the call would not compile.
void QtPort::ToggleDevelopmentDesk(GameState& gs, int room) { hk::ToggleDevelopmentDesk(gs, *this, room); }

void QtPort::ShowSecretaryTalk(GameState& gs) { ConsultSecretary(gs, *this); }

// The flag and the seven gains travel to the window as one LevelUpGains value.
void QtPort::ShowLevelUpWindow(GameState& gs, int staff, bool super, const std::array<int64_t, 7>& gains) {
  RunLevelUpWindow(gs, *this, staff, LevelUpGains{super, gains});
}

int QtPort::ShowAdvancedProgramWindow(GameState& gs, int staff) { return RunChallengeWindow(gs, staff); }

void QtPort::ShowLearnTechnologyWindow(GameState& gs, int staff) {
  LearningButton(gs, *this, staff);
}

// Qualified for the same reason as the desk toggle above.
void QtPort::UseTechnology(GameState& gs, int staff, int technology) {
  hk::UseTechnology(gs, *this, staff, technology);
}

void QtPort::ShowTechnologyPurchaseWindow(GameState& gs) {
  TechnologyPurchaseButton(gs, *this);
}

void QtPort::ShowMeetingScene(GameState& gs, int scenario, int) {
  // A scene without built rules only logs a warning, such as "meeting (scene 7)" for scenario 7,
  // and the caller carries on with no window shown.
  if (!OfficeSceneBuilt(scenario)) {
    WindowNotBuilt(("meeting (scene " + std::to_string(scenario) + ")").c_str());
    return;
  }
  MilestoneMeeting(gs, scenario);  // the scene runs in the window's first tick
}

}  // namespace hk
