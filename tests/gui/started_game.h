// A window test's game: a seeded state and a shown main window, with a new game started through
// the windows.
#pragma once

#include <cstdint>
#include <memory>

#include "state/game_state.h"
#include "shell/windows/main_window.h"
#include "shell/windows/new_game_command.h"

namespace hk::test {

struct StartedGame {
  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  std::unique_ptr<MainWindow> w;
  explicit StartedGame(uint64_t seed = 5) {
    gs->run.rng.Seed(seed);
    w = std::make_unique<MainWindow>(*gs);
    w->show();
    StartNewGame(*w, "春風ソフト");
  }
};

}  // namespace hk::test
