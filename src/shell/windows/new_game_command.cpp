// The new-game command: game start, beginner messages, the company name and the new game's windows.
#include "shell/windows/new_game_command.h"

#include "development/windows/own_title_windows.h"
#include "staff/hiring.h"
#include "staff/windows/staff_commands.h"
#include "state/game_state.h"
#include "start/new_game.h"
#include "start/windows/game_start_window.h"
#include "start/windows/new_game_window.h"
#include "conversation/tutorial.h"
#include "shell/windows/main_window.h"
#include "office/windows/office_view.h"
#include "shell/windows/qt_port.h"
#include "shell/windows/tool_window.h"
#include "conversation/windows/tutorial_window.h"

namespace hk {

// Takes the player from the start choice through the beginner messages and the name window into a
// running game. RunNewGameCommand drives those dialogs and passes an accepted name to
// StartNewGame, which opens nothing if the state rule refuses. The state must be set up before
// EnterGameScreen, since that starts the loop on it.
void StartNewGame(MainWindow& main, const std::string& companyName) {
  if (!StartNewGame(main.State(), companyName)) return;
  main.EnterGameScreen();
  OpenOfficeView(main);
  OpenOwnTitleList(main);
  OpenToolWindow(main);
  OpenStaffWindows(main);
}

void RunNewGameCommand(MainWindow& main) {
  GameState& gs = main.State();
  UiPort& ui = main.Port();
  GameStartWindow start(gs);
  start.exec();
  NewGameRoad road;
  // A false result ends the command before any beginner message; otherwise road is kept for
  // CancelNewGame below.
  if (!ChooseGameStart(gs, ui, start.Choice(), road)) return;
  if (road.choice == GameStartChoice::Beginner) ShowTutorialWindow(gs);

  NewGameWindow window(gs, ui);
  if (window.exec() == QDialog::Accepted) {
    StartNewGame(main, window.CompanyName());
    return;
  }
  // Reached when the name window was not accepted.
  if (CancelNewGame(gs, road) == TutorialWindowAfterCancel::Hide)
    if (TutorialWindow* t = OpenTutorialWindow()) t->hide();
}

}  // namespace hk
