// Beginning, cancelling and loading a game.
#include "frame/session_commands.h"

#include "frame/main_loop.h"
#include "persistence/save_commands.h"
#include "staff/hiring.h"
#include "state/game_state.h"
#include "state/tutorial_steps.h"
#include "start/new_game.h"
#include "ground/typed_text.h"
#include "conversation/tutorial.h"

namespace hk {

CommandResult ChooseGameStart(GameState& gs, UiPort& ui, GameStartChoice choice, NewGameRoad& road) {
  // Saved before the switch, since both ways of starting may change TutorialStep and CancelNewGame
  // needs the old value.
  road = {choice, gs.TutorialStep};
  switch (choice) {
    case GameStartChoice::Cancel: return CommandResult::Refused("cancelled");
    case GameStartChoice::Normal: gs.TutorialStep = -1; break;
    case GameStartChoice::Beginner: BeginBeginnerMode(gs, ui); break;
  }
  return CommandResult::Done();
}

CommandResult StartNewGame(GameState& gs, const std::string& companyName) {
  // The name is tested after cleaning, so input that cleaning leaves empty is refused as well,
  // before any state changes.
  const std::string name = SanitizeTypedText(companyName);
  if (name.empty()) return CommandResult::Refused(kNoCompanyNameText);
  BeginNewGame(gs, name);
  // BeginNewGame clears the state, so the clock and the loop flag must be set after it.
  EnterGameLoop(gs);
  HireFoundingEmployee(gs);
  AdvanceTutorial(gs, kTutorialNameCompany, kTutorialOpenRecruiting);  // step 2's text raises the funds to the beginner's amount
  return CommandResult::Done();
}

TutorialWindowAfterCancel CancelNewGame(GameState& gs, const NewGameRoad& road) {
  gs.TutorialStep = road.stepBefore;
  if (road.choice != GameStartChoice::Beginner) return TutorialWindowAfterCancel::Leave;
  // Below 1 no tutorial text was under way before the road began, so the window the beginner mode
  // brought up goes away. A step such as 5 has its text restarted instead.
  if (road.stepBefore < 1) return TutorialWindowAfterCancel::Hide;
  if (road.stepBefore == 2) return TutorialWindowAfterCancel::Leave;  // its text would pay the funds again
  RestartTutorialText(gs);
  return TutorialWindowAfterCancel::RestartText;
}

CommandResult LoadSavedGame(GameState& gs, const std::string& path, const std::function<void()>& beforeReplace) {
  // Every file of the load is read before anything of the running game changes.
  LoadedGame loaded = ReadGameForLoad(gs, path);
  if (!loaded.result) return CommandResult::Refused(std::string(kReadErrorMessage) + " (" + path + ": " + loaded.result.detail + ")");
  // The last refusal is behind us, so the callback runs only for a load that goes through. It
  // still sees the old game.
  if (beforeReplace) beforeReplace();
  TakeLoadedGame(gs, std::move(*loaded.state));
  gs.run.History = std::move(loaded.history);
  EnterGameLoop(gs);
  return CommandResult::Done();
}

}  // namespace hk
