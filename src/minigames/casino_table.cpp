// The casino's shared machinery: deck, coin box, opening and leaving, and the display counters.
#include "minigames/casino_table.h"

#include <limits>

#include "state/game_state.h"
#include "state/sound_codes.h"
#include "conversation/conversation.h"
#include "port/port.h"

namespace hk {

// Keeps the steps common to the card machines, all of them working on the one table in gs.Casino.
// A machine opens with a clean table, coins move one by one from the coin box into CasinoBet, and
// a hand closes through ShowGameOver or through OfferWin and repeated PayOutStep calls. The Step
// functions count ticks and return true on the tick their phase ends, which is how a machine moves
// on. Dealt cards stay marked in CardUsed until ResetDeck clears them, so it has to run before a
// new hand.
void ResetDeck(CasinoTable& t) {
  for (auto& rank : t.CardUsed) rank.fill(0);
}

int CardsLeft(const CasinoTable& t) {
  int left = 0;
  for (const auto& rank : t.CardUsed)
    for (int used : rank) left += used == 0;
  return left;
}

bool DealCard(CasinoTable& t, Rng& rng, int& suit, int& rank) {
  if (CardsLeft(t) == 0) return false;
  do {
    suit = static_cast<int>(rng.Draw(kCardSuits));
    rank = static_cast<int>(rng.Draw(kCardRanks));
  } while (t.CardUsed[rank][suit] != 0);
  t.CardUsed[rank][suit] = 1;
  return true;
}

int DoubleUpValue(int rank) { return rank == 0 ? 13 : rank; }

bool HasStraight(const std::array<int, kCardRanks>& present) {
  for (int low = 0; low + 5 <= kCardRanks; ++low) {
    bool run = true;
    for (int r = low; r < low + 5; ++r) run = run && present[r] != 0;
    if (run) return true;
  }
  // The loop stops at the run that ends with the king and cannot wrap round, so ten to king with
  // the ace at index 0 needs its own test.
  return present[9] && present[10] && present[11] && present[12] && present[0];
}

void AddCoins(GameState& gs, int64_t n) {
  const int64_t coins = gs.CasinoCoins;
  // Compared before adding, because signed overflow is undefined; a sum past the limit sticks at
  // the largest value.
  if (n > 0 && coins > std::numeric_limits<int64_t>::max() - n)
    gs.CasinoCoins = std::numeric_limits<int64_t>::max();
  else
    gs.CasinoCoins = coins + n;
}

void OpenCasinoTable(GameState& gs, std::span<const int64_t> payouts, int timerMs) {
  gs.Casino = CasinoTable{};
  CasinoTable& t = gs.Casino;
  // Payouts beyond kPayoutRows are dropped, and with fewer the remaining rows keep their cleared
  // value.
  t.PayoutRows = static_cast<int>(std::min<size_t>(payouts.size(), kPayoutRows));
  for (int i = 0; i < t.PayoutRows; ++i) t.CasinoPayout[i] = payouts[i];
  t.TimerMs = timerMs;
  t.view.card.fill(CardShow::Back);
  t.view.label.fill("CHANGE");
}

CommandResult LeaveCasinoTable(GameState& gs) {
  const CasinoTable& t = gs.Casino;
  if (t.CasinoState != 0 || t.CasinoBet != 0 || t.WinPending != 0 || !t.view.quitEnabled)
    return CommandResult::Refused(kNotNow);
  gs.ReturnedFromOuting = 1;
  return CommandResult::Done();
}

CommandResult TakeOneCoin(GameState& gs, UiPort& ui) {
  CasinoTable& t = gs.Casino;
  if (gs.CasinoCoins < 1) {
    return SecretaryRefuses(gs, ui, kNoCoinsWhere);
  }
  if (t.CasinoBet >= kMaxBet) return CommandResult::Refused(kBetFull);
  t.CasinoBet += 1;
  // The coin leaves the box at once, so a hand that loses has nothing more to charge.
  gs.CasinoCoins -= 1;
  ui.PlaySoundCode(gs, kSoundCoins);
  t.view.stake = t.CasinoBet;
  t.view.payoutFactor = t.CasinoBet;
  t.view.quitEnabled = false;
  t.view.decideEnabled = true;
  t.view.gameOver = false;
  t.view.question = false;
  t.view.panel = false;
  return CommandResult::Done();
}

void ShowGameOver(CasinoTable& t) {
  t.CasinoState = 0;
  t.CasinoBet = 0;
  t.QuestionBlink = 0;
  CasinoView& v = t.view;
  v.question = false;
  v.quitEnabled = true;
  v.betCaption = "BET";
  v.betEnabled = true;
  v.decideCaption = "決定";
  v.decideEnabled = false;
  v.gameOver = true;
}

void OfferWin(CasinoTable& t) {
  t.QuestionBlink = 1;
  CasinoView& v = t.view;
  v.question = true;
  v.betCaption = "終わる";
  v.betEnabled = true;
  v.decideCaption = "挑戦";
  v.decideEnabled = true;
  v.quitEnabled = false;
  v.panel = true;
  v.panelRows = {t.FirstWin, t.CasinoWin, 2 * t.CasinoWin};
  v.stake = t.CasinoWin;
}

bool PayOutStep(GameState& gs, UiPort& ui, int coins) {
  CasinoTable& t = gs.Casino;
  // Capped by what is left, so the last step cannot take the win below zero: with 3 left and a
  // step of 10, 3 are paid.
  const int64_t n = std::min<int64_t>(coins, t.CasinoWin);
  ui.PlaySoundCode(gs, kSoundCoins);
  t.CasinoWin -= n;
  AddCoins(gs, n);
  t.view.panelRows[1] = t.CasinoWin;
  t.view.stake = t.CasinoWin;
  return t.CasinoWin <= 0;
}

// Larger wins pay faster: 300 left gives 10, 299 gives 25 and 49 gives 50.
int PayOutPeriod(int64_t left) { return left >= 300 ? 10 : left >= 50 ? 25 : 50; }

bool StepFlash(int& flag, int& tick, CasinoView& v) {
  if (flag != 1) return false;
  ++tick;
  v.background = (tick == 1 || tick == 3 || tick == 5) ? 1 : 0;
  if (tick < 6) return false;
  flag = 0;
  tick = 0;
  return true;
}

void StepQuestionBlink(CasinoTable& t) {
  if (t.QuestionBlink < 1) return;
  if (++t.QuestionBlink > 11) t.QuestionBlink = 1;
  if (t.QuestionBlink == 1) t.view.question = true;
  if (t.QuestionBlink == 6) t.view.question = false;
}

bool StepTryAgain(GameState& gs, UiPort& ui, bool withSound) {
  CasinoTable& t = gs.Casino;
  if (t.TryAgainTick < 1) return false;
  // Zero means idle. A count started at 1 becomes 2 on the first call, so the text first shows on
  // the fourth.
  ++t.TryAgainTick;
  const int k = t.TryAgainTick;
  if (k == 5 || k == 20 || k == 15 || k == 30) {
    t.view.tryAgain = (k == 5 || k == 20);
    if (withSound) ui.PlaySoundCode(gs, kSoundRise);
  }
  if (k < 30) return false;
  t.TryAgainTick = 0;
  return true;
}

}  // namespace hk
