// A window test's game begun directly in the state (no new-game windows) and shown on the game
// screen of a main window of a given size; the test sets its figures by hand from there.
#pragma once

#include <QSize>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "shell/windows/main_window.h"
#include "start/new_game.h"
#include "state/game_state.h"

namespace hk::test {

// Base is testing::Test, or testing::TestWithParam<...> for a parameterised fixture.
template <typename Base = testing::Test>
class ShownGameTest : public Base {
 protected:
  void ShowNewGame(uint64_t seed, QSize size) {
    gs->run.rng.Seed(seed);
    BeginNewGame(*gs, "春風ソフト");
    main = std::make_unique<MainWindow>(*gs);
    main->resize(size);
    main->show();
    main->EnterGameScreen();
  }

  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  std::unique_ptr<MainWindow> main;
};

}  // namespace hk::test
