/*
 * Turns the rules' calls into windows on screen. Most methods put a Modal guard on the stack and
 * hand over to the function that runs the window, so the depth counter they share stays raised for
 * as long as that call lasts. The meeting windows all go through MilestoneMeeting, which stops the
 * clock around the dialog as well. Where something has to follow a closed window, the guard sits
 * in an inner block, so the depth has dropped before the next step starts.
 */
#include "ui/windows/qt_port.h"

#include <QMessageBox>

#include "company/staff_technology.h"
#include "company/windows/purchase_windows.h"
#include "development/office_scenes.h"
#include "development/windows/advertising_window.h"
#include "development/windows/desk_window.h"
#include "development/windows/own_title_windows.h"
#include "development/windows/planning_windows.h"
#include "development/windows/milestone_meeting_windows.h"
#include "development/windows/review_windows.h"
#include "development/windows/shipping_windows.h"
#include "engine/clock.h"
#include "staff/challenge.h"
#include "staff/secretary.h"
#include "staff/windows/challenge_window.h"
#include "staff/windows/level_up_window.h"
#include "staff/windows/renewal_window.h"
#include "state/game_state.h"
#include "ui/windows/answer_window.h"
#include "ui/windows/conversation_window.h"
#include "ui/windows/display_services.h"
#include "ui/windows/main_window.h"

namespace hk {

// The port keeps a reference to the main window, which must therefore outlive it.
QtPort::QtPort(MainWindow& main) : main_(main), sound_(&main) {}

void QtPort::ShowConversationLines(GameState& gs, const std::vector<ConversationLine>& lines) {
  Modal m(*this);
  RunConversationWindow(gs, lines);
}

bool QtPort::AskYesNo(GameState& gs, const std::string& question) {
  Modal m(*this);
  // The guard is released only after the answer has been obtained, so the depth is still raised
  // while the question is open.
  return RunAnswerWindow(gs, question);
}

void QtPort::MessageBox(GameState& gs, const std::string& text, MessageIcon icon) {
  // No guard here: the overload with a caption takes it, and a second one would count the same box
  // twice.
  MessageBox(gs, text, icon, gs.run.GameTitleText);
}

void QtPort::MessageBox(GameState& gs, const std::string& text, MessageIcon icon, const std::string& caption) {
  Modal m(*this);
  // Declared after the guard, so the box is destroyed before the depth goes down again.
  QMessageBox box(&main_);
  box.setWindowTitle(Q(caption));
  box.setText(Q(text));
  // An icon value outside these four leaves the box without an icon.
  switch (icon) {
    case MessageIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MessageIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MessageIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MessageIcon::Question: box.setIcon(QMessageBox::Question); break;
    default: break;
  }
  box.exec();
}

void QtPort::ReturnToTitleScreen(GameState&) { main_.ShowTitleScreen(); }

void QtPort::PlaySoundCode(GameState& gs, int code) {
  // The setting is read at each call, so a change takes effect with the next sound; any value but
  // 0 mutes.
  if (gs.run.SoundOff == 0) sound_.Play(code);
}

void QtPort::ContractRenewalWindow(GameState& gs) {
  Modal m(*this);
  RunRenewalWindow(gs, *this);
}

void QtPort::MilestoneWindow(GameState& gs, int title, int level) {
  Modal m(*this);
  RunSalesMilestoneWindow(gs, *this, title, level);
}

void QtPort::AlphaMeetingWindow(GameState& gs, int room) {
  Modal m(*this);
  MilestoneMeeting(gs, kSceneAlpha);  // the rule has set CurrentRoom to `room`
}

void QtPort::BetaMeetingWindow(GameState& gs, int room) {
  Modal m(*this);
  MilestoneMeeting(gs, kSceneBeta);
}

// Takes no guard itself, so each caller must hold a Modal before calling it.
void QtPort::MilestoneMeeting(GameState& gs, int scenario) {
  // The meeting window stands behind the choice window, with the clock stopped while it is open.
  const bool wasRunning = gs.run.MainClock;
  // The clock's state is noted before this stop. A meeting opened while the clock already stood
  // still leaves it stopped afterwards, so it does not restart a clock that something else had
  // halted.
  StopClock(gs);
  MeetingWindow meeting(gs, *this, scenario);
  meeting.exec();
  if (wasRunning) StartClock(gs);
}

void QtPort::CompletionWindow(GameState& gs, int room) {
  Modal m(*this);
  RunCompletionWindow(gs, *this, room);
}

void QtPort::ShippingWindow(GameState& gs, int room) {
  // The room indexes DevRoom directly and must be a valid one. With a state other than 1 no window
  // opens and the depth is untouched.
  if (gs.DevRoom[room].state != 1) return;  // the own console ships through its own window
  // Read before the window opens, because the comparison below is how a finished shipping is
  // recognised: 4 before and 5 after opens the details, while 4 and 4 opens nothing.
  const int64_t titlesBefore = gs.OwnTitleCount;
  {
    Modal m(*this);
    RunShippingWindow(gs, *this, room);
  }
  if (gs.OwnTitleCount > titlesBefore) ShowTitleDetails(main_);  // the new title, selected by the shipping
}

void QtPort::CrossReviewWindow(GameState& gs, int title) {
  Modal m(*this);
  RunCrossReviewWindow(gs, *this, title);
}

// The title argument is ignored; the window gets only the game state.
void QtPort::HallOfFameWindow(GameState& gs, int) {
  Modal m(*this);
  RunHallOfFameWindow(gs);
}

void QtPort::ReshippingWindow(GameState& gs, int title) {
  Modal m(*this);
  RunReshippingWindow(gs, *this, title);
}

void QtPort::AdvertisingWindow(GameState& gs, int room) {
  Modal m(*this);
  RunAdvertisingWindow(gs, *this, room);
}

// PlanningWindows takes the guard, so none is needed here.
void QtPort::OpenDevelopmentStart(GameState& gs, int room) { PlanningWindows(gs, room); }

void QtPort::PlanningWindows(GameState& gs, int room) {
  Modal m(*this);
  RunPlanningWindows(gs, *this, room);
}

// The hk:: prefix is needed because the member of the same name hides the free function inside the
// class. No guard is taken, so toggling the desk does not raise the depth.
void QtPort::ToggleDevelopmentDesk(GameState& gs, int room) { hk::ToggleDevelopmentDesk(gs, *this, room); }

void QtPort::OpenSecretaryTalk(GameState& gs) { ConsultSecretary(gs, *this); }

void QtPort::LevelUpWindow(GameState& gs, int staff, bool super, const std::array<int64_t, 7>& gains) {
  Modal m(*this);
  RunLevelUpWindow(gs, *this, staff, LevelUpGains{super, gains});
}

void QtPort::AdvancedProgramWindow(GameState& gs, int staff) {
  // Declared outside the block so that the result survives the guard. It is passed on whatever its
  // value, 0 included.
  int scene = 0;
  {
    Modal m(*this);
    scene = RunChallengeWindow(gs, staff);
  }
  OpenChallengeScene(gs, *this, scene);  // the challenge window has closed
}

void QtPort::LearnTechnologyWindow(GameState& gs, int staff) {
  Modal m(*this);
  LearningButton(gs, *this, staff);
}

void QtPort::UseTechnology(GameState& gs, int staff, int technology) {
  Modal m(*this);
  // Qualified with hk:: because the member would otherwise hide the free function, which also
  // takes the port.
  hk::UseTechnology(gs, *this, staff, technology);
}

void QtPort::TechnologyPurchaseWindow(GameState& gs) {
  Modal m(*this);
  TechnologyPurchaseButton(gs, *this);
}

void QtPort::MeetingScene(GameState& gs, int scenario, int) {
  // Tested before the guard, so a scene that is not built leaves the depth and the clock alone.
  if (!OfficeSceneBuilt(scenario)) return;  // a scene without its rules shows nothing yet
  Modal m(*this);
  MilestoneMeeting(gs, scenario);  // the scene runs in the window's first tick
}

}  // namespace hk
