// The shared test fixture "a seeded new game": the generator seeded, then a new game begun under
// the company name, as the new-game window leaves it before the first frame.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "state/game_state.h"
#include "start/new_game.h"

namespace hk::test {

inline std::unique_ptr<GameState> SeededNewGame(uint64_t seed, const std::string& company = "テスト") {
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(seed);
  BeginNewGame(*gs, company);
  return gs;
}

}  // namespace hk::test
