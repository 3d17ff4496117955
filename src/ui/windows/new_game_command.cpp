#include "ui/windows/new_game_command.h"

#include <QInputDialog>

#include "engine/clock.h"
#include "state/game_state.h"
#include "ui/windows/display_services.h"
#include "ui/windows/main_window.h"

namespace hk {

void RunNewGameCommand(MainWindow& main) {
  GameState& gs = main.State();
  bool wasRunning = gs.run.MainClock;
  StopClock(gs);
  bool ok = false;
  QString name = QInputDialog::getText(&main, "新しいゲーム", "社名", QLineEdit::Normal, "", &ok).left(10);
  if (!ok || name.isEmpty()) {
    if (wasRunning) StartClock(gs);
    return;
  }
  ProgramRun keep = std::move(gs.run);
  gs = GameState{};
  gs.run = std::move(keep);
  gs.Year = 1;
  gs.Month = 4;
  gs.Week = 1;
  gs.Money = 450000000;
  gs.CompanyName = S(name);
  main.EnterGameScreen();
}

}  // namespace hk
