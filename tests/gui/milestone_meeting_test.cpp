// The alpha milestone in the application: the meeting window "α版完成企画会議" stands behind the
// alpha window, opens it at once, closes with it, and the frame driver runs nothing meanwhile.
#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTableWidget>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

#include "development/windows/milestone_meeting_windows.h"
#include "state/game_state.h"
#include "start/new_game.h"
#include "shell/windows/main_window.h"
#include "shell/windows/qt_port.h"

namespace hk {

TEST(MilestoneMeeting, AlphaOpensInsideItsMeetingWindowAndTheFrameWaits) {
  auto gs = std::make_unique<GameState>();
  MainWindow w(*gs);
  gs->run.rng.Seed(5);
  BeginNewGame(*gs, "会議テスト");
  w.EnterGameScreen();
  DevRoom& r = gs->DevRoom[0];
  r.state = 1;
  r.phase = 0;
  r.console = 0;
  r.userTier = 1;
  r.requiredPoints = 100;
  r.progressPoints = 50;
  gs->CurrentRoom = 0;  // as the desk work sets it before the alpha meeting

  QStringList captions;
  int framesWhileOpen = 0;
  bool finished = false;
  bool chose = false;
  std::function<void()> poll = [&] {
    if (finished) return;
    QTimer::singleShot(20, poll);  // first: a click below may open a window of its own
    w.FrameTick();  // the driver keeps ticking inside the windows: nothing may run
    framesWhileOpen += static_cast<int>(gs->run.FramesRun);
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!top->isVisible()) continue;
      if (!captions.contains(top->windowTitle())) captions << top->windowTitle();
      if (auto* alpha = dynamic_cast<MeetingChoiceWindow*>(top)) {
        if (chose) continue;
        chose = true;
        alpha->List()->selectRow(0);
        alpha->ContinueButton()->click();
      } else if (auto* other = qobject_cast<QDialog*>(top); other && top->windowTitle() != "α版完成企画会議") {
        other->accept();  // the staff's remarks after the choice
      }
    }
  };
  QTimer::singleShot(20, poll);
  gs->run.FrameInProgress = true;  // as when the desk work reaches 50 % inside a frame
  w.Port().AlphaMeetingWindow(*gs, 0);
  finished = true;
  gs->run.FrameInProgress = false;
  QEventLoop drain;  // let the last pending poll see `finished` while the locals still exist
  QTimer::singleShot(60, &drain, &QEventLoop::quit);
  drain.exec();

  EXPECT_TRUE(captions.contains("α版完成企画会議")) << captions.join(",").toStdString();
  EXPECT_EQ(r.phase, 1);
  EXPECT_EQ(framesWhileOpen, 0);
  EXPECT_EQ(gs->run.ModalWindows, 0);
}

}  // namespace hk
