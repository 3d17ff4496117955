// Money movements: every booked amount moves the money and the three profit figures together.
#pragma once

#include <cstdint>

namespace hk {
struct GameState;
void AddMoney(GameState& gs, int64_t amount);
}  // namespace hk
