// The speed items of the 設定 menu, their keys, the pause on the space bar, and the speed kept in
// the user's settings for the next start.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "company/tenants.h"
#include "gui/window_shot.h"
#include "modal_script.h"
#include "started_game.h"
#include "state/game_state.h"
#include "conversation/windows/answer_window.h"
#include "shell/windows/game_speed_menu.h"
#include "shell/windows/main_window.h"
#include "shell/windows/qt_port.h"
#include "shell/windows/tool_window.h"

namespace hk {

namespace {
std::unique_ptr<GameState> GameAt(int money) {
  auto gs = std::make_unique<GameState>();
  gs->Year = 1;
  gs->Month = 4;
  gs->Week = 1;
  gs->Money = money;
  return gs;
}
}  // namespace

TEST(GameSpeedMenu, ANewInstallRunsOneFrameATickAndTheChosenSpeedIsKept) {
  QSettings().remove(kSpeedSettingKey);
  auto gs = GameAt(1000);
  {
    MainWindow w(*gs);
    EXPECT_TRUE(w.Action("speed_1")->isChecked());
    w.EnterGameScreen();
    w.FrameTick();
    EXPECT_EQ(gs->run.FramesRun, 1);
    struct Item {
      const char* key;
      const char* shortcut;
      int frames;
    };
    for (Item i : {Item{"speed_8", "4", 8}, Item{"speed_4", "3", 4}, Item{"speed_2", "2", 2}, Item{"speed_8", "4", 8}}) {
      EXPECT_EQ(w.Action(i.key)->shortcut().toString(), QString(i.shortcut));
      w.Action(i.key)->trigger();
      EXPECT_TRUE(w.Action(i.key)->isChecked());
      const int64_t before = gs->run.FramesRun;
      w.FrameTick();
      EXPECT_EQ(gs->run.FramesRun - before, i.frames) << i.key;
    }
    // The space bar's item pauses the game as the pause button does: game time stands still.
    EXPECT_EQ(w.Action("pause")->shortcut(), QKeySequence(Qt::Key_Space));
    w.Action("pause")->trigger();
    EXPECT_EQ(gs->Paused, 1);
    const int64_t frame = gs->WeekFrame;
    w.FrameTick();
    EXPECT_EQ(gs->WeekFrame, frame);
    w.Action("pause")->trigger();
    EXPECT_EQ(gs->Paused, 0);
    EXPECT_FALSE(w.Action("pause")->isChecked());
  }
  // The next start plays at the speed chosen last.
  MainWindow again(*gs);
  EXPECT_TRUE(again.Action("speed_8")->isChecked());
  EXPECT_EQ(again.Speed(), GameSpeed::X8);
  QSettings().setValue(kSpeedSettingKey, 5);  // a hand-edited setting is no speed: ×1
  MainWindow third(*gs);
  EXPECT_EQ(third.Speed(), GameSpeed::X1);
  QSettings().remove(kSpeedSettingKey);
}

TEST(GameSpeedMenu, TheCommonCommandsShowTheirShortcutsInTheMenus) {
  auto gs = GameAt(1000);
  MainWindow w(*gs);
  EXPECT_EQ(w.Action("save")->shortcut(), QKeySequence(QKeySequence::Save));
  EXPECT_EQ(w.Action("load")->shortcut(), QKeySequence(QKeySequence::Open));
  EXPECT_EQ(w.Action("help")->shortcut(), QKeySequence(QKeySequence::HelpContents));
  EXPECT_TRUE(w.Action("help")->isEnabled()) << "F1 opens the help window, on the title screen too";
  w.EnterGameScreen();
  gs->Paused = 1;
  for (const char* sub : {"submenu:ゲーム速度(&P)", "submenu:サウンド(&S)", "submenu:数字の表示法(&N)"})
    EXPECT_TRUE(w.Action(sub)->isEnabled()) << sub << ": its items can be reached with the mouse";
  std::vector<QMenu*> menus = {w.Action("submenu:ゲーム速度(&P)")->menu()};
  for (QAction* top : w.menuBar()->actions())
    if (top->text() == "メニュー(&M)" || top->text() == "設定(&S)") menus.push_back(top->menu());
  const char* names[] = {"speed", "menu", "settings"};
  for (size_t i = 0; i < menus.size(); ++i) {
    ASSERT_NE(menus[i], nullptr);
    menus[i]->popup(QPoint(0, 0));
    QTest::qWait(20);
    test::KeepShot(menus[i], QString("menu_") + names[i]);
    menus[i]->hide();
  }
}

namespace {
// A step for a question window: space on the button `focus` picks (given the keyboard focus),
// a note whether the window is still asking, then the answer `answer` picks.
std::function<void(QWidget*)> SpaceOn(std::function<QAbstractButton*(QWidget*)> focus,
                                      std::function<QAbstractButton*(QWidget*)> answer, bool* stayed) {
  return [=](QWidget* w) {
    QMetaObject::invokeMethod(w, [=] {
      QAbstractButton* b = focus(w);
      b->setFocus();
      QTest::keyClick(b, Qt::Key_Space);
      QApplication::processEvents();
      *stayed = w->isVisible() && QApplication::activeModalWidget() == w;
      answer(w)->click();
    }, Qt::QueuedConnection);
  };
}
}  // namespace

// Space pauses and resumes whatever has the keyboard focus, and presses nothing itself: not the
// tool window's tenant name just clicked (it takes no focus, and even given the focus by force it
// is not pressed), not the はい of a question, not a button of the toolkit's own question box.
TEST(GameSpeedMenu, TheSpaceBarPausesAndNeverPressesAButtonOrAnswersAQuestion) {
  test::StartedGame g;
  GameState& gs = *g.gs;
  gs.FloorTenant[2] = kTenantHotSpring;
  ToolWindow* tool = g.w->findChild<ToolWindow*>();
  ASSERT_NE(tool, nullptr);
  tool->Refresh();
  QPushButton* link = tool->TenantButton(2);
  EXPECT_EQ(link->focusPolicy(), Qt::NoFocus);
  test::ModalScript visit;
  visit.OnWindow("fGMTenantOnsen", [](QWidget* w) {
    QMetaObject::invokeMethod(w, [w] { static_cast<QDialog*>(w)->done(0); }, Qt::QueuedConnection);
  });
  QTest::mouseClick(link, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return visit.Done(); }, 5000)) << "the hot spring did not open";

  int opened = 0;  // any window the key would open is counted and closed
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&opened] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
      ++opened;
      d->done(0);
    }
  });
  watch.start(5);
  QWidget* focused = QApplication::focusWidget() ? QApplication::focusWidget() : g.w.get();
  struct Press {
    const char* where;
    QWidget* target;
  };
  for (const Press& p : {Press{"after the click", focused}, Press{"on the link itself", link},
                         Press{"again on the link", link}}) {
    if (p.target == link) link->setFocus();
    const int64_t before = gs.Paused;
    QTest::keyClick(p.target, Qt::Key_Space);
    QTest::qWait(30);
    EXPECT_EQ(gs.Paused, before == 0 ? 1 : 0) << p.where;
    EXPECT_EQ(g.w->Action("pause")->isChecked(), gs.Paused != 0) << p.where;
  }
  EXPECT_EQ(opened, 0) << "space opened a window";
  watch.stop();

  // A question of the game with its はい focused, then the quit question of the toolkit's box.
  const int64_t paused = gs.Paused;
  bool stillAsked = false;
  test::ModalScript ask;
  ask.On(
      "answer", [](QWidget* w) { return dynamic_cast<AnswerWindow*>(w) != nullptr; },
      SpaceOn([](QWidget* w) { return static_cast<AnswerWindow*>(w)->YesButton(); },
              [](QWidget* w) { return static_cast<AnswerWindow*>(w)->NoButton(); }, &stillAsked));
  EXPECT_FALSE(g.w->Port().AskYesNo(gs, "修理しますか？")) << "space answered はい";
  EXPECT_TRUE(stillAsked);
  EXPECT_EQ(gs.Paused, paused);

  bool boxStayed = false;
  const auto no = [](QWidget* w) { return static_cast<QMessageBox*>(w)->button(QMessageBox::No); };
  test::ModalScript quit;
  quit.On("quit box", [](QWidget* w) { return dynamic_cast<QMessageBox*>(w) != nullptr; }, SpaceOn(no, no, &boxStayed));
  g.w->close();
  EXPECT_TRUE(QTest::qWaitFor([&] { return quit.Done(); }, 5000));
  EXPECT_TRUE(boxStayed) << "space answered the quit question";
  EXPECT_TRUE(g.w->isVisible());
}

}  // namespace hk
