// The casino's shared machinery for the card games: the deck, the coin box, the machine's
// opening and closing, and the display counters every card game runs on its timer.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "ground/command.h"
#include "ground/random.h"
#include "state/records_casino.h"
#include "state/sound_codes.h"

namespace hk {

struct GameState;
class UiPort;

// Sound codes the machines play.

inline constexpr int kMaxBet = 50;
// A double-up stops growing the win here, far beyond any coin count a player reaches.
inline constexpr int64_t kMaxCasinoWin = 1'000'000'000'000'000;

// Refusals the machines share.
inline constexpr const char* kNoCoins = "コインがありません！";
// What the secretary says when BET finds the coin box empty: where coins come from.
inline constexpr const char* kNoCoinsWhere = "コインが一枚もありません。コインはテナントのカジノで買ってください";
inline constexpr const char* kBetFull = "これ以上は賭けられません。";
inline constexpr const char* kNotNow = "今はできません。";

// The deck: every card back in it.
void ResetDeck(CasinoTable& t);
// Deals one card from the deck by drawing suit and rank until an unused card comes up. False,
// and nothing dealt, when the deck is empty: the draw never spins on an exhausted deck.
bool DealCard(CasinoTable& t, Rng& rng, int& suit, int& rank);
// Cards still in the deck.
int CardsLeft(const CasinoTable& t);

// A card's worth in the double-up: the ace is highest (13), two to king count 1 to 12.
int DoubleUpValue(int rank);
// Five consecutive ranks among those present, ace-2-3-4-5 up to 9-10-J-Q-K, or 10-J-Q-K-A.
bool HasStraight(const std::array<int, kCardRanks>& present);

// Coins added without ever overflowing, whatever a loaded game holds.
void AddCoins(GameState& gs, int64_t n);

// Opens a machine on a clean table: its payout multipliers, its timer period, buttons, card backs.
void OpenCasinoTable(GameState& gs, std::span<const int64_t> payouts, int timerMs);
// "やめる": the machine may be left only between hands with no coin bet.
CommandResult LeaveCasinoTable(GameState& gs);

// Bets one coin more (the shared part of every BET): refused with a full bet, or with no coins,
// when the secretary says where coins are bought.
CommandResult TakeOneCoin(GameState& gs, UiPort& ui);

// The hand is over with nothing to pay: "GAME OVER", a fresh bet may start.
void ShowGameOver(CasinoTable& t);
// A win waits: "終わる" and "挑戦", the double-up panel, the question blinking.
void OfferWin(CasinoTable& t);
// Pays one step of the waiting win into the coin box; returns true when all is paid.
bool PayOutStep(GameState& gs, UiPort& ui, int coins);
// The pay-out timer period of poker and blackjack by the coins still to pay.
int PayOutPeriod(int64_t left);

// Display counters run on every tick.
// The win flash (and the double-up flash): yellow at 1, 3, 5, grey at 2, 4; true at its end (6).
bool StepFlash(int& flag, int& tick, CasinoView& v);
// "ダブルアップに挑戦しますか？" blinks in a cycle of 11 ticks, shown at 1 and hidden at 6.
void StepQuestionBlink(CasinoTable& t);
// "TRY AGAIN!!" shown at 5 and 20, hidden at 15 and 30; true at 30, when a new double-up follows.
bool StepTryAgain(GameState& gs, UiPort& ui, bool withSound);

}  // namespace hk
