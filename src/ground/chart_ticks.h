// The ticks of a chart's value axis: round steps (1, 2 or 5 times a power of ten, never finer
// than the axis' least step) and short labels for large amounts ("1兆5000億", "5000万").
#pragma once

#include <cstdint>
#include <string>

namespace hk {

struct ChartTicks {
  double lo = 0, hi = 1, step = 1;
  int Count() const;  // ticks from lo to hi, both ends included
  double At(int i) const { return lo + step * i; }
};

// Ticks covering [lo, hi] in at most about `most` steps; `leastStep` 1 keeps them whole.
ChartTicks NiceTicks(double lo, double hi, int most, double leastStep);

// A whole amount in 兆, 億 and 万 groups, zero groups left out: 150000000 is "1億5000万".
std::string ShortAmount(double value);

}  // namespace hk
