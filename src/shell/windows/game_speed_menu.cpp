// The game speeds and the pause, and the speed kept in the user's settings.
#include "shell/windows/game_speed_menu.h"

#include <QActionGroup>
#include <QSettings>
#include <string>

#include "shell/windows/main_window.h"
#include "shell/windows/space_pause.h"

namespace hk {

namespace {
std::string SpeedKey(GameSpeed s) { return "speed_" + std::to_string(FramesPerTick(s)); }
}  // namespace

void ChooseGameSpeed(MainWindow& main, GameSpeed speed) {
  main.SetSpeed(speed);
  if (QAction* a = main.Action(SpeedKey(speed))) a->setChecked(true);
  QSettings().setValue(kSpeedSettingKey, FramesPerTick(speed));
}

void InstallSpeedCommands(MainWindow& main) {
  auto* group = new QActionGroup(&main);
  const char* keys[] = {"1", "2", "3", "4"};
  int k = 0;
  for (GameSpeed s : kGameSpeeds) {
    QAction* a = main.Action(SpeedKey(s));
    a->setCheckable(true);
    a->setShortcut(QKeySequence(keys[k++]));
    group->addAction(a);
    main.SetCommand(SpeedKey(s), [&main, s] { ChooseGameSpeed(main, s); });
  }
  QAction* pause = main.Action("pause");
  pause->setCheckable(true);
  pause->setShortcut(QKeySequence(Qt::Key_Space));  // shown in the menu; the key itself is taken first
  new SpacePause(main);
  main.SetCommand("pause", [&main] { main.TogglePause(); });
  const int stored = QSettings().value(kSpeedSettingKey, 1).toInt();
  const GameSpeed speed = GameSpeedFromSetting(stored);
  main.SetSpeed(speed);
  main.Action(SpeedKey(speed))->setChecked(true);
}

}  // namespace hk
