// The double-up of poker and card change, run by the machine's timer.
#include "minigames/casino_double_up.h"

#include <algorithm>

#include "minigames/casino_table.h"
#include "state/game_state.h"

namespace hk {

namespace {

// The deal: backs appear one place every third tick; at 18 the cards lie, the first face up.
constexpr int kDealTicks[kTablePlaces] = {3, 6, 9, 12, 15};
constexpr int kDealDone = 18;
// The counter rests at 19 while the player chooses; 18 and 19 both allow a pick.
constexpr int kDealStop = 19;
// The reveal: the three cards not taken turn up at 1, 10 and 19; the taken card at 28.
constexpr int kDoubleUpRevealTicks[3] = {1, 10, 19};
constexpr int kRevealTaken = 28;

// Also used after an equal card, so the deck is reset each time and DealFive can't run short.
void NewDeal(CasinoTable& t) {
  t.CasinoState = kDoubleUpDeal;
  t.CasinoTick = 0;
  t.view.labelShown.fill(false);
  t.view.card.fill(CardShow::Hidden);
  ResetDeck(t);
}

// The cards are drawn here, at tick 18; the backs laid out earlier stand for no card yet.
void DealFive(GameState& gs) {
  CasinoTable& t = gs.Casino;
  for (int p = 0; p < kTablePlaces; ++p) {
    DealCard(t, gs.run.rng, t.CardSuit[p], t.CardRank[p]);  // a fresh deck always has five
    t.CardHold[p] = 0;
    t.view.card[p] = CardShow::Back;
  }
  t.view.card[0] = CardShow::Face;
  for (int p = 1; p < kTablePlaces; ++p) {
    t.view.label[p] = "CHANGE";
    t.view.labelShown[p] = true;
  }
}

// A lower card loses everything, and an equal one leaves the win alone while TryAgainTick counts
// towards a new deal. With a higher card a win of 40 becomes 80, held to kMaxCasinoWin.
void Compare(GameState& gs, int taken) {
  CasinoTable& t = gs.Casino;
  t.view.card[taken] = CardShow::Face;
  const int mine = DoubleUpValue(t.CardRank[taken]), first = DoubleUpValue(t.CardRank[0]);
  if (mine < first) {
    t.CasinoWin = 0;
    ShowGameOver(t);
  } else if (mine == first) {
    t.TryAgainTick = 1;
  } else {
    t.CasinoState = kWinWaits;
    t.DoubleFlash = 1;
    t.CasinoWin = std::min(2 * t.CasinoWin, kMaxCasinoWin);
    OfferWin(t);
  }
}

}  // namespace

CommandResult StartDoubleUp(GameState& gs) {
  CasinoTable& t = gs.Casino;
  if (t.CasinoState != kWinWaits || !t.view.decideEnabled || t.CasinoWin < 1)
    return CommandResult::Refused(kNotNow);
  t.view.betEnabled = t.view.decideEnabled = false;
  t.view.stake = t.CasinoWin;
  t.view.question = false;
  t.QuestionBlink = 0;
  NewDeal(t);
  return CommandResult::Done();
}

CommandResult TakeDoubleUpCard(GameState& gs, int place) {
  CasinoTable& t = gs.Casino;
  // Nothing can be taken while the deal or TRY AGAIN is still running.
  if (t.CasinoState != kDoubleUpDeal || t.CasinoTick < kDealDone || t.TryAgainTick != 0)
    return CommandResult::Refused(kNotNow);
  // Place 0 is the open card to beat.
  if (place < 1 || place >= kTablePlaces) return CommandResult::Refused("そのカードは選べません。");
  t.CardHold[place] = 1;
  t.view.label[place] = "TAKE";
  // The reveal counts its own ticks from 0.
  t.CasinoTick = 0;
  t.CasinoState = kDoubleUpReveal;
  return CommandResult::Done();
}

void StepDoubleUp(GameState& gs, UiPort& ui, bool tryAgainSound) {
  CasinoTable& t = gs.Casino;
  // Comes first, because after an equal card the state is still kDoubleUpReveal; returning here
  // keeps the reveal from counting on.
  if (t.TryAgainTick >= 1) {
    if (StepTryAgain(gs, ui, tryAgainSound)) NewDeal(t);
    return;
  }
  if (t.CasinoState == kDoubleUpDeal) {
    if (t.CasinoTick >= kDealStop) return;
    ++t.CasinoTick;
    for (int p = 0; p < kTablePlaces; ++p)
      if (t.CasinoTick == kDealTicks[p]) t.view.card[p] = CardShow::Back;
    if (t.CasinoTick == kDealDone) DealFive(gs);
    return;
  }
  if (t.CasinoState != kDoubleUpReveal) return;
  ++t.CasinoTick;
  for (int at : kDoubleUpRevealTicks) {
    if (t.CasinoTick != at) continue;
    // Each of the three ticks turns the lowest place still marked 0 and marks it 2. With place 3
    // taken, places 1, 2 and 4 open at 1, 10 and 19.
    for (int p = 1; p < kTablePlaces; ++p) {
      if (t.CardHold[p] != 0) continue;
      t.CardHold[p] = 2;
      t.view.card[p] = CardShow::Face;
      break;
    }
  }
  if (t.CasinoTick == kRevealTaken) {
    for (int p = 1; p < kTablePlaces; ++p)
      if (t.CardHold[p] == 1) Compare(gs, p);
    t.view.labelShown.fill(false);
  }
}

}  // namespace hk
