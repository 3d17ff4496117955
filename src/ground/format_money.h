// Amounts as display text in the player's number style: 0 = "4億5000万0000", 1 = "450,000,000".
#pragma once

#include <cstdint>
#include <string>

namespace hk {

struct GameState;

std::string FormatMoney(int64_t value, int style);
// Fractions are rounded to the nearest whole number first.
std::string FormatMoney(double value, int style);
// An amount in the player's number style (NumberStyle).
std::string MoneyText(const GameState& gs, int64_t value);
// A whole number as the game's texts write it.
inline std::string NumberText(int64_t value) { return std::to_string(value); }

}  // namespace hk
