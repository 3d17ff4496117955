// The draw-poker machine's rules: evaluation, the buttons and the timer's animation.
#include "minigames/poker_rules.h"

#include "minigames/casino_double_up.h"
#include "minigames/casino_table.h"
#include "state/game_state.h"
#include "state/sound_codes.h"
#include "port/port.h"

namespace hk {

// Runs the poker machine as a state machine: the buttons check and change CasinoState, and
// PokerTick carries each state forward. A hand goes from idle through the deal, the choice of
// holds and the draw to the result, with Sorotta scoring both the dealt and the final five cards.
// A final win flashes, waits on OfferTick and is then offered, after which the player collects it
// or risks it in the double-up. This table supplies the multipliers that OpenPoker copies into the
// payouts, and its order must match PokerRowOf.
const std::array<PokerRow, kPokerRows> kPokerTable = {{
    {"ロイヤル・フラッシュ", 1000},
    {"ストレート・フラッシュ", 500},
    {"フォーカード", 100},
    {"フル・ハウス", 20},
    {"フラッシュ", 15},
    {"ストレート", 10},
    {"スリー・カード", 3},
    {"ツー・ペア", 2},
    {"10,J,Q,K,Aワン・ペア", 1},
}};

namespace {

constexpr int kPokerTimerMs = 30;
constexpr int kTurnEvery = 9;     // a card turns up every 9 ticks
constexpr int kCardsShown = 45;   // the fifth card is up: the player chooses
constexpr int kPokerOfferAt = 30;      // ticks after the win flash until the double-up question

// The tick runs on to 46 and rests there, so this holds until the player draws.
bool ChoosingNow(const CasinoTable& t) { return t.CasinoState == kPokerDeal && t.CasinoTick >= kCardsShown; }
// The button caption is part of the state here: OfferWin sets it and ShowGameOver puts it back.
// Changing the text in one place alone would leave a win that can be neither collected nor
// doubled.
bool PokerWinWaits(const CasinoTable& t) { return t.CasinoState == kPokerResult && t.view.betCaption == "終わる"; }

void ShowAllHandNames(CasinoTable& t) {
  t.view.rowHidden.fill(false);
  t.HandBlinkTick = 0;
}

// Sorotta: evaluates the five table cards; a hand that scores flashes the machine; a final
// hand that scores nothing loses the bet.
void Sorotta(CasinoTable& t) {
  t.RankPresent.fill(0);
  for (int r : t.CardRank) t.RankPresent[r] = 1;
  t.HandCode = static_cast<int>(EvaluatePokerHand(t.CardSuit, t.CardRank));
  // The dealt hand flashes as well, as a preview before the draw; only a final hand without a
  // score ends the game.
  if (t.HandCode != 0) t.WinFlash = 1;
  if (t.CasinoState == kPokerResult && t.HandCode == 0) ShowGameOver(t);
}

void TurnUp(GameState& gs, UiPort& ui, int place) {
  gs.Casino.view.card[place] = CardShow::Face;
  ui.PlaySoundCode(gs, kSoundRise);
}

void StepDeal(GameState& gs, UiPort& ui) {
  CasinoTable& t = gs.Casino;
  if (t.CasinoTick > kCardsShown) return;
  ++t.CasinoTick;
  // Tick 9 turns place 0, tick 18 place 1, and so on to tick 45 for place 4.
  if (t.CasinoTick % kTurnEvery == 0 && t.CasinoTick <= kCardsShown) TurnUp(gs, ui, t.CasinoTick / kTurnEvery - 1);
  // Equality makes the scoring below happen exactly once per deal.
  if (t.CasinoTick != kCardsShown) return;
  for (int p = 0; p < kTablePlaces; ++p) {
    t.view.label[p] = "CHANGE";
    t.view.labelShown[p] = true;
  }
  t.view.decideEnabled = true;
  Sorotta(t);
}

void StepDraw(GameState& gs, UiPort& ui) {
  CasinoTable& t = gs.Casino;
  ++t.CasinoTick;
  if (t.CasinoTick % kTurnEvery == 0 && t.CasinoTick <= kCardsShown && t.DrawnCount < t.DrawCount) {
    for (int p = 0; p < kTablePlaces; ++p) {
      if (t.CardHold[p] != 0) continue;
      // The hold mark doubles as "already turned", so the next pass finds the following place.
      // With places 0 and 3 held, places 1, 2 and 4 turn at ticks 9, 18 and 27, and the result
      // follows within tick 27.
      t.CardHold[p] = 1;
      t.DrawnCount += 1;
      TurnUp(gs, ui, p);
      break;
    }
  }
  // With all five cards held both counts are zero, so the result comes on the first tick.
  if (t.DrawnCount >= t.DrawCount) {
    t.CasinoState = kPokerResult;
    Sorotta(t);
  }
}

void StepPokerPayOut(GameState& gs, UiPort& ui) {
  CasinoTable& t = gs.Casino;
  // One coin is paid on every second tick, and the period is chosen anew before each coin so that
  // the pay-out slows towards its end.
  if (++t.PayTick < 2 || t.CasinoWin < 1) return;
  t.TimerMs = PayOutPeriod(t.CasinoWin);
  t.PayTick = 0;
  if (PayOutStep(gs, ui, 1)) ShowGameOver(t);
}

void StepHandBlink(CasinoTable& t) {
  // Without a hand PokerRowOf would give row 9, one past the table.
  if (t.HandCode == 0) return;
  const int row = PokerRowOf(t.HandCode);
  ++t.HandBlinkTick;
  if (t.HandBlinkTick == 3) t.view.rowHidden[row] = false;
  // The row is hidden at 6 and returns at 3 of the next cycle. Clearing HandCode may stop the
  // blink while the row is hidden, which is why callers that clear it also call ShowAllHandNames.
  if (t.HandBlinkTick >= 6) {
    t.view.rowHidden[row] = true;
    t.HandBlinkTick = 0;
  }
}

void StepPokerOffer(CasinoTable& t) {
  if (t.OfferTick < 1) return;
  if (++t.OfferTick < kPokerOfferAt) return;
  t.OfferTick = 0;
  // The flash of a dealt hand starts this counter too; the state test keeps that hand from being
  // offered before the draw.
  if (t.CasinoState != kPokerResult || t.HandCode == 0) return;
  // A full house has HandCode 6, so row 3 and multiplier 20; with 5 coins bet the win is 100.
  t.CasinoWin = t.CasinoPayout[PokerRowOf(t.HandCode)] * t.CasinoBet;
  t.FirstWin = t.CasinoWin;
  OfferWin(t);
}

}  // namespace

PokerHand EvaluatePokerHand(const std::array<int, kTablePlaces>& suit, const std::array<int, kTablePlaces>& rank) {
  std::array<int, kCardRanks> count{}, present{};
  for (int r : rank) {
    count[r] += 1;
    present[r] = 1;
  }
  bool flush = true;
  for (int s : suit) flush = flush && s == suit[0];
  int paired = 0, most = 0;
  bool three = false, two = false, highPair = false;
  for (int r : rank) {
    // Counts cards rather than pairs: one pair gives 2, three of a kind 3, two pairs 4 and a full
    // house 5.
    paired += count[r] >= 2;
    // Ranks 9 to 12 and 0 are ten to ace, so a pair of nines scores nothing.
    highPair = highPair || (count[r] >= 2 && (r >= 9 || r == 0));
  }
  for (int c : count) {
    most = std::max(most, c);
    three = three || c == 3;
    two = two || c == 2;
  }
  const bool straight = HasStraight(present);
  PokerHand h = PokerHand::None;
  if (highPair) h = PokerHand::HighPair;
  // Three of a kind passes this test as well and is corrected by the next line, so the order of
  // the tests matters. K-K-K-4-4 goes from two pairs to three of a kind and ends as a full house.
  if (paired >= 3) h = PokerHand::TwoPair;
  if (most >= 3) h = PokerHand::ThreeOfAKind;
  if (straight) h = PokerHand::Straight;
  if (flush) h = PokerHand::Flush;
  if (three && two) h = PokerHand::FullHouse;
  if (most >= 4) h = PokerHand::FourOfAKind;
  if (straight && flush) h = PokerHand::StraightFlush;
  if (flush && present[9] && present[10] && present[11] && present[12] && present[0]) h = PokerHand::RoyalFlush;
  return h;
}

void OpenPoker(GameState& gs) {
  std::array<int64_t, kPokerRows> pay{};
  for (int i = 0; i < kPokerRows; ++i) pay[i] = kPokerTable[i].multiplier;
  OpenCasinoTable(gs, pay, kPokerTimerMs);
}

CommandResult PokerBet(GameState& gs, UiPort& ui) {
  CasinoTable& t = gs.Casino;
  if (t.CasinoState != kPokerIdle) return CommandResult::Refused(kNotNow);
  CommandResult r = TakeOneCoin(gs, ui);
  // A refused coin returns before anything is cleared, so the previous hand stays on view.
  if (!r) return r;
  if (t.HandCode != 0) {
    ShowAllHandNames(t);
    t.HandCode = 0;
  }
  t.CardHold.fill(0);
  t.view.label.fill("CHANGE");
  t.view.labelShown.fill(false);
  t.view.card.fill(CardShow::Back);
  return r;
}

CommandResult PokerDeal(GameState& gs) {
  CasinoTable& t = gs.Casino;
  if (t.CasinoState != kPokerIdle || t.CasinoBet < 1) return CommandResult::Refused(kNotNow);
  // The buttons stay locked while cards turn; StepDeal frees the right one once all five are up.
  t.view.quitEnabled = t.view.betEnabled = t.view.decideEnabled = false;
  t.CasinoState = kPokerDeal;
  t.CasinoTick = 0;
  t.HandCode = 0;
  ShowAllHandNames(t);
  ResetDeck(t);
  for (int p = 0; p < kTablePlaces; ++p) {
    t.CardHold[p] = 0;
    // The cards are settled here and the timer merely reveals them. After ResetDeck the deck is
    // full, so the result needs no check.
    DealCard(t, gs.run.rng, t.CardSuit[p], t.CardRank[p]);
    t.view.card[p] = CardShow::Back;
  }
  return CommandResult::Done();
}

CommandResult PokerHold(GameState& gs, int place) {
  CasinoTable& t = gs.Casino;
  // Must come before the choosing test, which would refuse a click in the double-up.
  if (t.CasinoState == kPokerDoubleDeal) return TakeDoubleUpCard(gs, place);
  if (!ChoosingNow(t)) return CommandResult::Refused(kNotNow);
  if (place < 0 || place >= kTablePlaces) return CommandResult::Refused("そのカードはありません。");
  t.CardHold[place] = t.CardHold[place] ? 0 : 1;
  t.view.label[place] = t.CardHold[place] ? "HOLD" : "CHANGE";
  return CommandResult::Done();
}

CommandResult PokerDraw(GameState& gs) {
  CasinoTable& t = gs.Casino;
  if (!ChoosingNow(t)) return CommandResult::Refused(kNotNow);
  ShowAllHandNames(t);
  t.view.decideEnabled = false;
  t.HandCode = 0;
  t.OfferTick = 0;
  t.CasinoState = kPokerDraw;
  t.CasinoTick = t.DrawnCount = t.DrawCount = 0;
  for (int p = 0; p < kTablePlaces; ++p) {
    if (t.CardHold[p] != 0) continue;
    t.view.card[p] = CardShow::Back;
    // The deck is not reset before the draw, so a discarded card cannot come back in the same
    // hand.
    DealCard(t, gs.run.rng, t.CardSuit[p], t.CardRank[p]);  // 47 cards are left for at most five
    t.DrawCount += 1;
  }
  return CommandResult::Done();
}

CommandResult PokerCollect(GameState& gs) {
  CasinoTable& t = gs.Casino;
  if (!PokerWinWaits(t)) return CommandResult::Refused(kNotNow);
  // Leaving the result state makes PokerWinWaits false, so a second click cannot collect again.
  // CasinoWin stays as it is for the timer to pay out.
  t.CasinoState = kPokerPayOut;
  t.QuestionBlink = 0;
  t.HandCode = 0;
  ShowAllHandNames(t);
  t.view.betEnabled = t.view.decideEnabled = t.view.quitEnabled = false;
  t.view.question = false;
  return CommandResult::Done();
}

CommandResult PokerDoubleUp(GameState& gs) {
  if (!PokerWinWaits(gs.Casino)) return CommandResult::Refused(kNotNow);
  return StartDoubleUp(gs);
}

CommandResult PokerLeave(GameState& gs) { return LeaveCasinoTable(gs); }

CommandResult PokerLeftButton(GameState& gs, UiPort& ui) {
  if (!gs.Casino.view.betEnabled) return CommandResult::Refused(kNotNow);
  return PokerWinWaits(gs.Casino) ? PokerCollect(gs) : PokerBet(gs, ui);
}

CommandResult PokerRightButton(GameState& gs) {
  const CasinoTable& t = gs.Casino;
  if (!t.view.decideEnabled) return CommandResult::Refused(kNotNow);
  if (PokerWinWaits(t)) return PokerDoubleUp(gs);
  return t.CasinoState == kPokerIdle ? PokerDeal(gs) : PokerDraw(gs);
}

void PokerTick(GameState& gs, UiPort& ui) {
  CasinoTable& t = gs.Casino;
  switch (t.CasinoState) {
    case kPokerDeal: StepDeal(gs, ui); break;
    case kPokerDraw: StepDraw(gs, ui); break;
    case kPokerPayOut: StepPokerPayOut(gs, ui); break;
    case kPokerDoubleDeal:
    case kPokerDoubleReveal: StepDoubleUp(gs, ui, true); break;
    default: break;
  }
  // Runs before StepPokerOffer, so the offer counter already moves from 1 to 2 on the tick the
  // flash ends, and the question comes 28 ticks later.
  if (StepFlash(t.WinFlash, t.WinFlashTick, t.view)) t.OfferTick = 1;
  StepHandBlink(t);
  StepQuestionBlink(t);
  StepPokerOffer(t);
  StepFlash(t.DoubleFlash, t.DoubleFlashTick, t.view);
}

}  // namespace hk
