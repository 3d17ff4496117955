// The speed items of the 設定 menu, their keys, the pause on the space bar, and the speed kept in
// the user's settings for the next start.
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "gui/window_shot.h"
#include "state/game_state.h"
#include "ui/windows/game_speed_menu.h"
#include "ui/windows/main_window.h"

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

}  // namespace hk
