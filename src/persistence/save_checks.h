// What a loaded game must satisfy before it may replace the running one: every table index the
// rules follow stays inside its table, and sprite fields fit the 16-bit cells of the office picture.
#pragma once

#include <cstdint>
#include <string>

namespace hk {

struct GameState;

// Largest row count the reader accepts for the growable tables (own titles, ranking rows).
inline constexpr int64_t kMaxGrowableRows = 20000;

bool CheckLoadedState(const GameState& gs, std::string& why);

}  // namespace hk
