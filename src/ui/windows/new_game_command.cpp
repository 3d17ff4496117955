#include "ui/windows/new_game_command.h"

#include "development/windows/own_title_windows.h"
#include "staff/hiring.h"
#include "state/game_state.h"
#include "state/new_game.h"
#include "state/windows/game_start_window.h"
#include "state/windows/new_game_window.h"
#include "ui/tutorial.h"
#include "ui/windows/main_window.h"
#include "ui/windows/office_view.h"
#include "ui/windows/qt_port.h"
#include "ui/windows/tutorial_window.h"

namespace hk {

void StartNewGame(MainWindow& main, const std::string& companyName) {
  GameState& gs = main.State();
  BeginNewGame(gs, companyName);
  main.EnterGameScreen();
  OpenOfficeView(main);
  OpenOwnTitleList(main);
  HireFoundingEmployee(gs);
  AdvanceTutorial(gs, 1, 2);  // step 2's text raises the funds to the beginner's amount
}

void RunNewGameCommand(MainWindow& main) {
  GameState& gs = main.State();
  UiPort& ui = main.Port();
  const int stepBefore = gs.TutorialStep;
  GameStartWindow start(gs);
  start.exec();
  const GameStartChoice choice = start.Choice();
  if (choice == GameStartChoice::Cancel) return;
  if (choice == GameStartChoice::Normal) gs.TutorialStep = -1;
  if (choice == GameStartChoice::Beginner) {
    BeginBeginnerMode(gs, ui);
    ShowTutorialWindow(gs);
  }

  NewGameWindow window(gs, ui);
  if (window.exec() == QDialog::Accepted) {
    StartNewGame(main, window.CompanyName());
    return;
  }
  // Cancelled: the running game (or the title screen) goes on as it was, funds untouched.
  gs.TutorialStep = stepBefore;
  if (choice != GameStartChoice::Beginner) return;
  if (stepBefore < 1) {
    if (TutorialWindow* t = OpenTutorialWindow()) t->hide();
  } else if (stepBefore != 2) {
    RestartTutorialText(gs);  // step 2's text would pay the beginner's funds a second time
  }
}

}  // namespace hk
