// A visit to the race track: going there with the company's money, the result board after each
// race, the payout of winning tickets, the next race, and going back to the office.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ground/command.h"

namespace hk {

struct GameState;

// 競馬へ行く (and the casino's 競馬場に行く): the funds are the company's Money; the first card.
CommandResult EnterRaceTrack(GameState& gs);
// 帰る: only while betting. Stakes on a card never run cost nothing; the main window is told.
CommandResult LeaveRaceTrack(GameState& gs);
// The window goes away in any other phase (the program is closing): the race is run to its end
// at once and winning tickets are paid, so the money is what watching it would have given.
void SettleRaceOnClosing(GameState& gs);

// The result board: six texts that light up one after another.
struct RaceBoard {
  std::string winner;         // "3"
  std::string pair;           // "3-5"
  std::string winReturn;      // return of 100 yen on the winner, "210円"
  std::string exactaReturn;   // return of 100 yen on the pair, "390円"
};
RaceBoard BoardTexts(const GameState& gs);
// How many of the board's six items (単勝式, winner, win return, 連勝式, pair, exacta return)
// are lit at the current result tick.
int BoardItemsShown(const GameState& gs);

enum class ResultTickEvent { None, ItemShown, PayoutDue, NextCard };
// One tick of the result timer: items light up; at the end either the payout window is due
// (a ticket won) or the next card is drawn.
ResultTickEvent ResultStep(GameState& gs);

// The returns of the winning tickets of the race just run (0 when the ticket lost or was not bought).
int64_t WinReturn(const GameState& gs);
int64_t ExactaReturn(const GameState& gs);
// The rows of the payout window: "単勝" / "連勝", stake, odds, return.
struct PayoutRow {
  std::string kind, stake, odds, payout;
};
std::vector<PayoutRow> PayoutRows(const GameState& gs);
// 受取る: the returns go into Money, and the next card is drawn.
CommandResult CollectPayout(GameState& gs);

// The race started, watched to its end, the winnings collected, the next card drawn: the way the
// action script runs a race. Refused where StartRace refuses.
CommandResult RunWholeRace(GameState& gs);

}  // namespace hk
