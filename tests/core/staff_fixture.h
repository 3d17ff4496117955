// A new game for the staff tests, seeded, with nobody employed yet.
#pragma once

#include <memory>

#include "common/seeded_game.h"
#include "start/new_game.h"

namespace hk::staff_test {

inline std::unique_ptr<GameState> FreshGame(uint64_t seed = 11) {
  return test::SeededNewGame(seed, "春風ソフト");
}

}  // namespace hk::staff_test
