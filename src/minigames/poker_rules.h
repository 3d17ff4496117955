// The draw-poker machine: bet 1 to 50 coins, five cards, hold and draw once, paid by the hand
// table times the bet; a win may go to the double-up before it is paid coin by coin.
#pragma once

#include <array>
#include <cstdint>

#include "ground/command.h"
#include "state/records_casino.h"

namespace hk {

struct GameState;
class UiPort;

// HandCode of poker: the hand table's rows from the bottom.
enum class PokerHand {
  None = 0, HighPair, TwoPair, ThreeOfAKind, Straight, Flush, FullHouse, FourOfAKind, StraightFlush, RoyalFlush
};

struct PokerRow {
  const char* name;
  int64_t multiplier;
};
// The payout table top to bottom: row i is the hand with HandCode 9 - i.
inline constexpr int kPokerRows = 9;
extern const std::array<PokerRow, kPokerRows> kPokerTable;
inline int PokerRowOf(int handCode) { return kPokerRows - handCode; }

// CasinoState of the poker machine.
enum PokerState { kPokerIdle = 0, kPokerDeal, kPokerDraw, kPokerResult, kPokerPayOut, kPokerDoubleDeal, kPokerDoubleReveal };

// The hand of five cards by the machine's tests (a later test overrides an earlier one).
PokerHand EvaluatePokerHand(const std::array<int, kTablePlaces>& suit, const std::array<int, kTablePlaces>& rank);

void OpenPoker(GameState& gs);
// "BET": one coin more on the next hand.
CommandResult PokerBet(GameState& gs, UiPort& ui);
// "決定" before the hand: five cards from a fresh deck, turned up by the timer.
CommandResult PokerDeal(GameState& gs);
// A click on a card: hold or change it while choosing, take it in the double-up.
CommandResult PokerHold(GameState& gs, int place);
// "決定" while choosing: the cards not held are replaced.
CommandResult PokerDraw(GameState& gs);
// "終わる": the waiting win is paid out coin by coin.
CommandResult PokerCollect(GameState& gs);
// "挑戦": the waiting win goes to the double-up.
CommandResult PokerDoubleUp(GameState& gs);
// "やめる".
CommandResult PokerLeave(GameState& gs);
// The two buttons as the machine has them: each acts by the state.
CommandResult PokerLeftButton(GameState& gs, UiPort& ui);
CommandResult PokerRightButton(GameState& gs);
// One tick of the machine's timer (all animation, the pay-out, the double-up).
void PokerTick(GameState& gs, UiPort& ui);

}  // namespace hk
