// The menu command 新しいゲーム: the game-start window, the beginner messages, the new-game
// window, and the start of the new game in place of any running one (no question asked).
#pragma once

#include <string>

namespace hk {
class MainWindow;
void RunNewGameCommand(MainWindow& main);
// "決定" of the new-game window: clears and sets up the state, enters the game screen (the one
// frame driver picks the new game up at its next tick) and lets the founding employee walk in.
void StartNewGame(MainWindow& main, const std::string& companyName);
}  // namespace hk
