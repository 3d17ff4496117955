// The race card of the track: eight horses and jockeys drawn for every race, the marks of three
// tipsters and the odds that follow from the first tipster's ranking.
#pragma once

#include <cstdint>
#include <string>

#include "state/records_racing.h"

namespace hk {

struct GameState;

inline constexpr int kTipsters = 3;

// KeibaReset: clears the card, the stakes and the run, takes the funds from Money and draws a new
// card. Returns false (and draws nothing) when the catalogues hold fewer than eight horses or jockeys.
bool KeibaReset(GameState& gs);

// The second post of exacta row `row` (0..6) for first post `first`: the other posts in order.
int ExactaSecond(int row, int first);
// The row (0..6) of `second` among the exacta rows of `first`; -1 when the posts are equal.
int ExactaRowOf(int first, int second);
// Win odds in tenths for the first tipster's rank 0..7.
int64_t WinOddsForRank(int64_t rank);
// Exacta odds in tenths for two win odds in tenths: a x b / 2.4, rounded to one decimal.
int64_t ExactaOddsOf(int64_t winA, int64_t winB);

// Texts of the card.
std::string RaceHeading(const GameState& gs);         // "第3R"
const char* RaceDistanceText();                        // "芝 3200m"
const char* TipsterMark(int64_t rank);                 // ◎ ○ △ ▲ ・
std::string OddsText(int64_t tenths);                  // "2.1", "11.0": one decimal always
std::string PlainOddsText(int64_t tenths);             // "2.1", "11": no ".0"
std::string HorseAgeText(const GameState& gs, int post);     // "牡3"
std::string HorseWeightText(const GameState& gs, int post);  // "468kg"
std::string WeightChangeText(const GameState& gs, int post); // "+4kg", "-2kg"

}  // namespace hk
