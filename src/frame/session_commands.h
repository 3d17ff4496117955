// The player's commands that begin or replace a game: the game-start choice, a new game started
// or cancelled, and a saved game loaded in place of the running one.
#pragma once

#include <functional>
#include <string>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

// The game-start window's buttons.
enum class GameStartChoice { Cancel, Normal, Beginner };

// What the new-game road remembers to undo a cancel.
struct NewGameRoad {
  GameStartChoice choice = GameStartChoice::Cancel;
  int stepBefore = -1;  // TutorialStep before the road began
};
// The game-start window's choice: a normal game leaves the tutorial, the beginner mode begins
// (the guide's messages; the caller shows the tutorial window). Refused when cancelled.
CommandResult ChooseGameStart(GameState& gs, UiPort& ui, GameStartChoice choice, NewGameRoad& road);

// The new-game window's "決定": the state is cleared and set up for the company, the loop
// entered, and the founding employee walks in. Refused (nothing changed) for an empty name.
inline constexpr const char* kNoCompanyNameText = "会社の名前を決めてください";
CommandResult StartNewGame(GameState& gs, const std::string& companyName);

// The new-game window cancelled: the running game (or the title screen) goes on as it was, with
// its tutorial step and funds. Tells what becomes of the tutorial window.
enum class TutorialWindowAfterCancel { Leave, Hide, RestartText };
TutorialWindowAfterCancel CancelNewGame(GameState& gs, const NewGameRoad& road);

// Loads a save file and its history companion in place of the running game, which stays
// untouched when the file cannot be read (refused with the read error and the reader's detail).
// `beforeReplace` runs once both files were read, before the game is replaced (the windows of
// the old game close there). The loaded game is a normal game whose loop is entered.
CommandResult LoadSavedGame(GameState& gs, const std::string& path, const std::function<void()>& beforeReplace = {});

}  // namespace hk
