// Clearing the game state and filling it with a new game. A load runs both before it reads the file,
// so every value the file does not hold keeps its new-game value.
#pragma once

#include <string>

#include "state/game_state.h"

namespace hk {

// Every scalar and table cell becomes unset. Kept: the program run (sound switch, title texts,
// random generator, conversation queue), TutorialStep, TimeScale, RankingDirty and the window
// placements.
void ClearGameState(GameState& gs);

// Fills a cleared state with the values, master data and office sprites of a new game.
void SetUpNewGame(GameState& gs);

// The new-game window's confirmation without the windows: clear, name the company, set up.
void BeginNewGame(GameState& gs, const std::string& companyName);

}  // namespace hk
