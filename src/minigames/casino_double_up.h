// The double-up of poker and card change: five fresh cards, the first face up; the player takes
// one of the other four, and a higher card doubles the win, an equal one deals again.
#pragma once

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

// CasinoState values of the double-up in poker and card change.
inline constexpr int kDoubleUpDeal = 5;
inline constexpr int kDoubleUpReveal = 6;
inline constexpr int kWinWaits = 3;

// "挑戦": the waiting win is put at stake; the cards are dealt by the timer.
CommandResult StartDoubleUp(GameState& gs);
// Taking one of places 1..4 once the five cards lie on the table.
CommandResult TakeDoubleUpCard(GameState& gs, int place);
// One tick of the deal (state 5) or the reveal (state 6); TRY AGAIN runs its own counter.
void StepDoubleUp(GameState& gs, UiPort& ui, bool tryAgainSound);

}  // namespace hk
