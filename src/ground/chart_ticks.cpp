// Round tick steps and short amount labels for the charts.
#include "ground/chart_ticks.h"

#include <algorithm>
#include <cmath>

namespace hk {

int ChartTicks::Count() const { return static_cast<int>(std::llround((hi - lo) / step)) + 1; }

ChartTicks NiceTicks(double lo, double hi, int most, double leastStep) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) lo = 0, hi = 1;
  if (hi < lo) std::swap(lo, hi);
  // leastStep must be above 0: for a flat range it is all that keeps log10 from being given 0.
  const double rough = std::max((hi - lo) / std::max(most, 1), leastStep);
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  // Ten times the power serves when 1, 2 and 5 are all too small. For 0 to 1230 in 5 steps, rough
  // is 246 and power 100, so the step is 500 and the axis ends at 1500.
  double step = power * 10;
  for (double m : {1.0, 2.0, 5.0})
    if (power * m >= rough * (1 - 1e-9)) {
      step = power * m;
      break;
    }
  ChartTicks t;
  t.step = step;
  t.lo = std::floor(lo / step + 1e-9) * step;
  t.hi = std::ceil(hi / step - 1e-9) * step;
  // A flat range on a tick would have no height, so it gets one step.
  if (t.hi <= t.lo) t.hi = t.lo + step;
  return t;
}

std::string ShortAmount(double value) {
  if (!std::isfinite(value)) return "0";
  // The cap keeps llround within 64 bits.
  const double mag = std::min(std::fabs(value), 9.0e18);
  uint64_t n = static_cast<uint64_t>(std::llround(mag));
  // Tested before the sign is written, so -0.3 gives "0" and not "-0".
  if (n == 0) return "0";
  static const struct {
    uint64_t size;
    const char* unit;
  } kGroups[] = {{1000000000000ULL, "兆"}, {100000000ULL, "億"}, {10000ULL, "万"}, {1ULL, ""}};
  std::string out = value < 0 ? "-" : "";
  for (const auto& g : kGroups) {
    const uint64_t part = n / g.size;
    n %= g.size;
    if (part > 0) out += std::to_string(part) + g.unit;
  }
  return out;
}

}  // namespace hk
