// A new game for the staff tests, seeded, with nobody employed yet.
#pragma once

#include <memory>

#include "state/new_game.h"

namespace hk::staff_test {

inline std::unique_ptr<GameState> FreshGame(uint64_t seed = 11) {
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(seed);
  BeginNewGame(*gs, "春風ソフト");
  return gs;
}

}  // namespace hk::staff_test
