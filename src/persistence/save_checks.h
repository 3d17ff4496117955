// What a loaded game must satisfy before it may replace the running one: every number within
// what play can reach (with a wide margin), so that no sum or product of the rules overflows;
// every table index the rules follow inside its table, -1 only where "none" is a state; sprite
// fields within the 16-bit cells of the office picture.
#pragma once

#include <cstdint>
#include <string>

namespace hk {

struct GameState;

// Largest row count the reader accepts for the growable tables (own titles, ranking rows).
inline constexpr int64_t kMaxGrowableRows = 20000;
// Every number of the file lies within ±kMaxFileValue (32 bits), so a product of two stays inside
// 64 bits; the company's money and profits, which only ever add up, within ±kMaxFileMoney.
inline constexpr int64_t kMaxFileValue = 2'147'483'647;
inline constexpr int64_t kMaxFileMoney = 1'000'000'000'000'000;

bool CheckLoadedState(const GameState& gs, std::string& why);

}  // namespace hk
