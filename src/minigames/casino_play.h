// Whole hands of the card games played through the machines' own commands and timers, for the
// action script and for tests: each runs the timer to the next choice, never past a tick budget.
#pragma once

#include <functional>
#include <string>

#include "ground/command.h"
#include "state/records_casino.h"

namespace hk {

struct GameState;
class UiPort;

using CasinoTickFn = void (*)(GameState&, UiPort&);

// Ticks the machine until `done` holds; false when the budget ran out first.
bool RunCasinoTicks(GameState& gs, UiPort& ui, CasinoTickFn tick, const std::function<bool(const CasinoTable&)>& done,
                    int budget = 200000);

// Poker: bets `bet` coins, holds the cards marked '1' in `holds` (five characters), draws, then
// takes `doubleUps` double-ups (always the second card) while the win lasts, and collects.
CommandResult PlayPokerHand(GameState& gs, UiPort& ui, int bet, const std::string& holds, int doubleUps);
// Blackjack: bets, takes cards while the total is below `standAt` (and a card may be taken), stands,
// and collects any win.
CommandResult PlayBlackjackHand(GameState& gs, UiPort& ui, int bet, int standAt);
// Card change: bets and always plays the first card that fits, then collects any win.
CommandResult PlayCardChangeRun(GameState& gs, UiPort& ui, int bet);

}  // namespace hk
