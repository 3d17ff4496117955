// Card change: bet 1 to 50 coins, five cards from one deck; play them one at a time onto a pile,
// each matching the top card's suit or rank, and draw a replacement. The number of cards played
// sets the payout, poker hands formed in the hand add bonus coins; the win may be doubled up.
#pragma once

#include <array>
#include <cstdint>

#include "ground/command.h"
#include "state/records_casino.h"

namespace hk {

struct GameState;
class UiPort;

struct CardChangeRow {
  const char* caption;
  int fromCards;  // the row holds runs of this many cards up to the next row's
  int64_t multiplier;
};
inline constexpr int kCardChangeRows = 19;
extern const std::array<CardChangeRow, kCardChangeRows> kCardChangeTable;

struct CardChangeBonus {
  const char* name;
  int handCode;
  int64_t multiplier;
};
// The bonus table top to bottom; BonusRow counts from the bottom (1 flush .. 4 straight flush).
extern const std::array<CardChangeBonus, kBonusRows> kCardChangeBonusTable;
inline int BonusTableLine(int bonusRow) { return kBonusRows - bonusRow; }

// CasinoState of card change (5 and 6 are the shared double-up).
enum CardChangeState { kCcIdle = 0, kCcPlaying, kCcPlayingCard, kCcWinWaits, kCcPayOut };

inline constexpr const char* kCardChangeHowTo =
    "同じマークか同じ数字の数字を出し続けるゲームです。多く出せれば戻ってくるコインも多くなります。";

// The payout row a run of `cards` reaches; -1 below 10 cards.
int CardChangeRowOf(int cards);
// HandCode of the bonus the five cards make (0 none, 5 flush .. 8 straight flush).
int CardChangeBonusHand(const std::array<int, kTablePlaces>& suit, const std::array<int, kTablePlaces>& rank);

void OpenCardChange(GameState& gs);
CommandResult CardChangeBet(GameState& gs, UiPort& ui);
// "決定" between runs: five cards face up from a fresh deck.
CommandResult CardChangeDeal(GameState& gs);
// A click on a hand card's label: plays it onto the pile if it fits (in the double-up: takes it).
CommandResult CardChangePlay(GameState& gs, UiPort& ui, int place);
CommandResult CardChangeCollect(GameState& gs);
CommandResult CardChangeDoubleUp(GameState& gs);
CommandResult CardChangeLeave(GameState& gs);
// "遊び方": the secretary explains the game.
void CardChangeHowTo(GameState& gs, UiPort& ui);
CommandResult CardChangeLeftButton(GameState& gs, UiPort& ui);
CommandResult CardChangeRightButton(GameState& gs);
void CardChangeTick(GameState& gs, UiPort& ui);

}  // namespace hk
