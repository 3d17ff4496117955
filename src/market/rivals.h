// The rival companies' release schedule: each era adds its block of titles to the sales ranking
// on fixed weeks counted from the era's start.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hk {

struct GameState;

struct ScheduledRival {
  int era, week;
  const char* name;
  int maker, console, strength, momentum;
};
inline constexpr size_t kScheduledRivalCount = 35;
extern const std::array<ScheduledRival, kScheduledRivalCount> kRivalSchedule;

// Once a week, right after the week number has advanced.
void RivalReleases(GameState& gs);

}  // namespace hk
