// Blackjack against the house: bet 1 to 50 coins, take cards ("More") or stand ("STAY"); five or
// more cards, or three sixes, pay a special rate without the dealer playing. A win or an even
// draw may go to a double-up of two picked cards before it is paid.
#pragma once

#include <array>
#include <cstdint>

#include "ground/command.h"
#include "state/records_casino.h"

namespace hk {

struct GameState;
class UiPort;

struct BlackjackRow {
  const char* caption;
  int64_t multiplier;
};
inline constexpr int kBlackjackRows = 7;
extern const std::array<BlackjackRow, kBlackjackRows> kBlackjackTable;
// Lines of the payout table.
enum BlackjackLine { kLineEven = 0, kLineWin, kLine5Cards, kLine6Cards, kLine7Cards, kLineThreeSixes, kLine8Cards };

// CasinoState of the blackjack table.
enum BlackjackState {
  kBjIdle = 0, kBjDeal, kBjPlayerTurn, kBjPlayerCard, kBjPayOut, kBjFirstPick, kBjSecondPick, kBjReveal, kBjDealerTurn
};
inline constexpr int kPlayer = 0, kDealer = 1;

// A card's value in blackjack: ace 1 (or 11), two to nine their number, ten to king 10.
int BlackjackValue(int rank);
// The total of the first `count` cards of a side: every ace 11, or every ace 1 if that is above 21.
int BlackjackTotal(const CasinoTable& t, int side, int count);

void OpenBlackjack(GameState& gs);
CommandResult BlackjackBet(GameState& gs, UiPort& ui);
// "決定" between hands: all nine places of both sides are dealt; the timer lays them out.
CommandResult BlackjackDeal(GameState& gs);
// "More": one card more for the player (never a tenth).
CommandResult BlackjackHit(GameState& gs);
// "STAY": a special line is paid at once, otherwise the dealer plays.
CommandResult BlackjackStand(GameState& gs);
// "終わる" and "挑戦" while a win waits.
CommandResult BlackjackCollect(GameState& gs);
CommandResult BlackjackDoubleUp(GameState& gs);
// A click on one of the five double-up cards: the first pick, then the second.
CommandResult BlackjackPick(GameState& gs, int place);
CommandResult BlackjackLeave(GameState& gs);
// The machine's two game buttons as they act by state: "決定" (More, 挑戦) and "BET" (STAY, 終わる).
CommandResult BlackjackDecideButton(GameState& gs);
CommandResult BlackjackBetButton(GameState& gs, UiPort& ui);
void BlackjackTick(GameState& gs, UiPort& ui);

}  // namespace hk
