// Amounts as display text in the player's number style: 0 = "4億5000万0000", 1 = "450,000,000".
#pragma once

#include <cstdint>
#include <string>

namespace hk {

std::string FormatMoney(int64_t value, int style);
// Fractions are rounded to the nearest whole number first.
std::string FormatMoney(double value, int style);

}  // namespace hk
