// Money movements: every booked amount moves the money and the three profit figures together;
// the few movements that are not profits (the expansion fee, the race track's stakes and returns,
// the beginner's starting funds) go through their own function so that every change is counted.
#pragma once

#include <cstdint>

namespace hk {
struct GameState;
void AddMoney(GameState& gs, int64_t amount);
void MoveMoneyOutsideProfits(GameState& gs, int64_t amount);
}  // namespace hk
