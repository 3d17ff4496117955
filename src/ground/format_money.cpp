// Money as text: the two number styles and the digit groups.
#include "ground/format_money.h"

#include <cmath>
#include <cstdlib>

#include "state/game_state.h"
#include "state/value.h"

namespace hk {

namespace {
// Turns an amount into display text in three steps: the sign is taken off, the magnitude is
// written as digits and grouped in the chosen style, and the sign is put back. Fractions are
// rounded or capped first and then take the same integer path.
constexpr uint64_t kLimit = 1000000000000000ULL;  // 10^15: beyond it, plain digits

std::string ManStyle(const std::string& s) {
  static const char* const units[] = {"", "万", "億", "兆"};
  std::string out;
  size_t groups = (s.size() + 3) / 4;
  // The leading group takes what is left over after full groups of four: 450000000 has 9 digits,
  // so 3 groups, and "4" leads "5000" and "0000".
  size_t first = s.size() - (groups - 1) * 4;
  out = s.substr(0, first);
  for (size_t g = 1; g < groups; ++g) {
    out += units[groups - g];
    out += s.substr(first + (g - 1) * 4, 4);
  }
  return out;
}

std::string CommaStyle(const std::string& s) {
  std::string out;
  size_t lead = s.size() % 3 == 0 ? 3 : s.size() % 3;
  out = s.substr(0, lead);
  for (size_t i = lead; i < s.size(); i += 3) out += "," + s.substr(i, 3);
  return out;
}
}  // namespace

std::string FormatMoney(int64_t value, int style) {
  // Negating in unsigned arithmetic gives the right magnitude even for the lowest int64_t, whose
  // positive does not fit the signed type.
  uint64_t mag = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string digits = std::to_string(mag);
  std::string body;
  if (mag >= kLimit)
    body = digits;
  else if (style == 1)
    body = CommaStyle(digits);
  else
    body = mag < 10000 ? digits : ManStyle(digits);
  return value < 0 ? "-" + body : body;
}

std::string FormatMoney(double value, int style) {
  if (!std::isfinite(value)) return "0";
  // Converting a double beyond the int64_t range is undefined, so larger amounts are held at
  // 9.0e18 first.
  if (std::fabs(value) >= 9.0e18) return FormatMoney(static_cast<int64_t>(value < 0 ? -9.0e18 : 9.0e18), style);
  return FormatMoney(RoundHalfEven(value), style);
}

std::string MoneyText(const GameState& gs, int64_t value) {
  return FormatMoney(value, static_cast<int>(gs.NumberStyle.get()));
}

}  // namespace hk
