// The shared test fixture "a running game": a bare state at the first week of April with the
// frame loop entered, for tests of the loop and the clock that need no new game behind them.
#pragma once

#include <memory>

#include "frame/main_loop.h"
#include "state/game_state.h"

namespace hk::test {

inline std::unique_ptr<GameState> RunningGame() {
  auto gs = std::make_unique<GameState>();
  gs->Year = 1;
  gs->Month = 4;
  gs->Week = 1;
  gs->Money = 1000;
  EnterGameLoop(*gs);
  return gs;
}

}  // namespace hk::test
