// Blackjack's rules: the deal, the player's and the dealer's turns, the payout lines and the
// double-up of two picked cards, all driven by the table's timer.
#include "minigames/blackjack_rules.h"

#include <algorithm>
#include <string>

#include "minigames/casino_table.h"
#include "state/game_state.h"
#include "port/port.h"

namespace hk {

// Runs the table as a state machine: the player's commands check CasinoState and set the next
// phase, and BlackjackTick then plays that phase out card by card on CasinoTick. Both hands are
// drawn in full at the deal, and HandCount says how many cards are in play so far. A won line
// passes through WinLine and the offer counter to a choice between collecting and doubling up,
// while a loss or a finished pay-out raises HandOver, which ends the hand in the same tick. The
// two buttons change their meaning with the phase.
const std::array<BlackjackRow, kBlackjackRows> kBlackjackTable = {{
    {"同等", 1},
    {"勝ち", 2},
    {"5 CARD", 4},
    {"6 CARD", 6},
    {"7 CARD", 20},
    {"6,6,6", 25},
    {"8 CARD以上", 100},
}};

namespace {

constexpr int kBlackjackTimerMs = 50;
constexpr int kSix = 5;  // rank of the six
constexpr int kBlackjackOfferAt = 30;
constexpr int kOpeningEnd = 75;
constexpr int kLayAt = 1, kTurnAt = 10;  // a further card is laid face down, then turned up
// Each of these ticks turns up one unpicked card; the second pick follows at 36, and the
// comparison waits two more ticks.
constexpr int kDealerRevealTicks[3] = {9, 18, 27};
constexpr int kRevealSecond = 36, kCompareAt = 38;

// WinPending rises as soon as a line is won, but the win can be collected or doubled only once the
// bet button carries this caption. Code that changes the caption's text must change it here too.
bool BlackjackWinWaits(const CasinoTable& t) { return t.WinPending == 1 && t.view.betCaption == "終わる"; }

std::string TotalText(int total) { return std::to_string(total); }

// A won line: the win waits for the double-up question, which the offer counter brings.
void WinLine(CasinoTable& t, int line) {
  t.WinPending = 1;
  t.WinFlash = 1;
  t.PayoutLine = line;
  // Starts the counter in StepBlackjackOffer, which blinks the payout row and later brings the
  // question.
  t.OfferTick = 1;
  t.HandBlinkTick = 0;
  // A payout of 4 on a bet of 3 coins wins 12.
  t.CasinoWin = t.CasinoPayout[line] * t.CasinoBet;
  t.FirstWin = t.CasinoWin;
  t.view.betEnabled = t.view.decideEnabled = false;
}

void OpeningCheck(CasinoTable& t) {
  const int first = t.HandRank[0][kPlayer], second = t.HandRank[1][kPlayer];
  const int a = first == 0 ? 11 : BlackjackValue(first);
  // The second ace of a pair counts 1, so two aces open at 12 and not at 22.
  const int b = (second == 0 && first != 0) ? 11 : BlackjackValue(second);
  t.OpeningBlackjack = a + b == 21;
  if (t.OpeningBlackjack) {
    t.view.total[kPlayer] = "Black Jack.";
    t.WinPending = 1;
    t.WinFlash = 1;
  } else {
    t.PlayerTotal = a + b;
    t.view.total[kPlayer] = TotalText(t.PlayerTotal);
  }
}

// A card is laid face down and turned up nine ticks later, and HandCount rises only when it is
// turned. The dealer's second card is laid at 63 but stays face down and uncounted, so the first
// card StepDealer turns up is this one.
void StepOpening(CasinoTable& t) {
  if (t.CasinoTick >= kOpeningEnd) return;
  ++t.CasinoTick;
  auto& player = t.view.hand[kPlayer];
  auto& dealer = t.view.hand[kDealer];
  switch (t.CasinoTick) {
    case 9: player[0] = CardShow::Back; break;
    case 18: player[0] = CardShow::Face; t.HandCount[kPlayer] = 1; break;
    case 27: player[1] = CardShow::Back; break;
    case 36: player[1] = CardShow::Face; t.HandCount[kPlayer] = 2; OpeningCheck(t); break;
    case 45: dealer[0] = CardShow::Back; break;
    case 54: dealer[0] = CardShow::Face; t.HandCount[kDealer] = 1; break;
    case 63: dealer[1] = CardShow::Back; break;
    case kOpeningEnd:
      // The win found at tick 36 is paid only here, after the dealer's cards are laid; it uses the
      // ordinary win line.
      if (t.OpeningBlackjack) {
        WinLine(t, kLineWin);
      } else {
        t.CasinoState = kBjPlayerTurn;
        t.CasinoTick = 0;
        t.view.decideCaption = "More";
        t.view.betCaption = "STAY";
        t.view.decideEnabled = t.view.betEnabled = true;
      }
      break;
    default: break;
  }
}

// Shows the next card of the hand drawn at the deal: face down on tick 1, face up and counted on
// tick 10, after which the turn returns to the player.
void StepPlayerCard(CasinoTable& t) {
  if (t.CasinoTick >= kTurnAt) return;
  ++t.CasinoTick;
  const int place = t.HandCount[kPlayer];
  if (t.CasinoTick == kLayAt) t.view.hand[kPlayer][place] = CardShow::Back;
  if (t.CasinoTick != kTurnAt) return;
  t.view.hand[kPlayer][place] = CardShow::Face;
  t.HandCount[kPlayer] += 1;
  t.CasinoState = kBjPlayerTurn;
  t.view.decideEnabled = t.HandCount[kPlayer] < kHandPlaces;  // no tenth card: STAY pays 8 CARD以上
  t.view.betEnabled = true;
  // Added up afresh from the whole hand, because a new card can change what the aces count.
  const int total = BlackjackTotal(t, kPlayer, t.HandCount[kPlayer]);
  t.view.total[kPlayer] = TotalText(total);
  // A total of 21 still stands. Above it, HandOver makes BlackjackTick end the hand before this
  // tick is over.
  if (total > 21)
    t.HandOver = 1;
  else
    t.PlayerTotal = total;
}

// Turns up one dealer card and then judges the hand. The order of the checks is the rule: over 21
// the player wins, a tie pays the even line, a higher total beats the player, and only a lower one
// lets the dealer draw on.
void StepDealer(CasinoTable& t) {
  if (t.CasinoTick >= kTurnAt) return;
  ++t.CasinoTick;
  const int place = t.HandCount[kDealer];
  if (t.CasinoTick == kLayAt) t.view.hand[kDealer][place] = CardShow::Back;
  if (t.CasinoTick != kTurnAt) return;
  t.view.hand[kDealer][place] = CardShow::Face;
  t.HandCount[kDealer] += 1;
  const int total = BlackjackTotal(t, kDealer, t.HandCount[kDealer]);
  t.view.total[kDealer] = TotalText(total);
  if (total > 21) return WinLine(t, kLineWin);
  t.DealerTotal = total;
  // Checked before the drawing rule, so a dealer who ties at 14 stops there.
  if (total == t.PlayerTotal) return WinLine(t, kLineEven);
  if (total > t.PlayerTotal) {
    t.HandOver = 1;
    return;
  }
  if (total <= 16 && t.HandCount[kDealer] < kHandPlaces) {
    // Counting up from -9 reaches kLayAt after ten ticks, which leaves a pause between two dealer
    // cards.
    t.CasinoTick = -9;  // the next card is laid ten ticks later
    return;
  }
  WinLine(t, kLineWin);  // the dealer stands lower (at 17 or more, or with all nine cards)
}

void StepBlackjackPayOut(GameState& gs, UiPort& ui) {
  CasinoTable& t = gs.Casino;
  // Pays on every second tick, and the timer period is chosen anew from the win each time.
  if (++t.PayTick < 2 || t.CasinoWin < 1) return;
  t.TimerMs = PayOutPeriod(t.CasinoWin);
  t.PayTick = 0;
  if (PayOutStep(gs, ui, 1)) t.HandOver = 1;
}

// Also called after a tie, so each attempt starts from a fresh deck with all places face down and
// free to pick.
void DealDoubleUp(GameState& gs) {
  CasinoTable& t = gs.Casino;
  t.CasinoState = kBjFirstPick;
  t.CasinoTick = 0;
  ResetDeck(t);
  for (int p = 0; p < kTablePlaces; ++p) {
    DealCard(t, gs.run.rng, t.CardSuit[p], t.CardRank[p]);
    // CardHold is 0 for a free card, 1 for the first pick, 2 for the second, 3 for an unpicked
    // card turned up and 4 for the second pick turned up.
    t.CardHold[p] = 0;
    t.view.card[p] = CardShow::Back;
    t.view.label[p] = "CHANGE";
    t.view.labelShown[p] = true;
  }
}

void CompareDoubleUp(CasinoTable& t) {
  const int first = DoubleUpValue(t.CardRank[t.DoubleUpPick[0]]);
  const int second = DoubleUpValue(t.CardRank[t.DoubleUpPick[1]]);
  // The second pick must be strictly higher than the first to win; a lower one loses the whole
  // win.
  if (second < first) {
    t.CasinoWin = 0;
    t.WinPending = 0;
    ShowGameOver(t);
  } else if (second == first) {
    // On a tie the win stays as it is, and StepReveal deals again once the try-again counter has
    // run out.
    t.TryAgainTick = 1;
  } else {
    // A win of 8 becomes 16, up to kMaxCasinoWin, and is then offered again, so the player can
    // double repeatedly.
    t.CasinoWin = std::min(2 * t.CasinoWin, kMaxCasinoWin);
    t.WinFlash = 1;
    OfferWin(t);
  }
}

void StepReveal(GameState& gs, UiPort& ui) {
  CasinoTable& t = gs.Casino;
  if (t.TryAgainTick >= 1) {
    if (StepTryAgain(gs, ui, false)) DealDoubleUp(gs);
    return;
  }
  if (t.CasinoTick >= kCompareAt) return;
  ++t.CasinoTick;
  for (int at : kDealerRevealTicks) {
    if (t.CasinoTick != at) continue;
    for (int p = 0; p < kTablePlaces; ++p) {
      // The lowest free place is turned and marked 3, so the next reveal tick moves on to the
      // following one. With 0 and 2 picked, place 1 is turned at tick 9.
      if (t.CardHold[p] != 0) continue;
      t.CardHold[p] = 3;
      t.view.card[p] = CardShow::Face;
      break;
    }
  }
  if (t.CasinoTick == kRevealSecond) {
    t.CardHold[t.DoubleUpPick[1]] = 4;
    t.view.card[t.DoubleUpPick[1]] = CardShow::Face;
  }
  if (t.CasinoTick == kCompareAt) CompareDoubleUp(t);
}

// Blinks the won row in a cycle of 11 ticks, shown from count 1 and hidden from count 6, while
// OfferTick counts towards the question.
void StepBlackjackOffer(CasinoTable& t) {
  if (t.OfferTick < 1) return;
  ++t.HandBlinkTick;
  if (t.HandBlinkTick == 1) t.view.rowHidden[t.PayoutLine] = false;
  if (t.HandBlinkTick == 6) t.view.rowHidden[t.PayoutLine] = true;
  if (t.HandBlinkTick >= 11) t.HandBlinkTick = 0;
  if (t.OfferTick > kBlackjackOfferAt) return;  // the caption keeps blinking while the win waits
  if (++t.OfferTick < kBlackjackOfferAt) return;
  // Parked one past the limit, so OfferWin runs once while the row keeps blinking until
  // BlackjackBet or BlackjackDoubleUp sets the counter to 0.
  t.OfferTick = kBlackjackOfferAt + 1;
  t.view.doubleArea = false;
  OfferWin(t);
}

// The common end for a bust, a dealer's win and a finished pay-out; a lost double-up calls
// ShowGameOver by itself.
void EndHand(CasinoTable& t) {
  t.HandOver = 0;
  t.WinPending = 0;
  ShowGameOver(t);
}

}  // namespace

// Ranks count from 0 for the ace: rank 5 is the six and counts 6, ranks 9 and up count 10, and the
// ace gives 1 here.
int BlackjackValue(int rank) { return rank >= 9 ? 10 : rank + 1; }

// The aces of a hand count 11 together or 1 together. An ace and a six make 17; a nine on top
// would make 26, so the ace falls to 1 and the total is 16.
int BlackjackTotal(const CasinoTable& t, int side, int count) {
  int base = 0, aces = 0;
  for (int p = 0; p < std::min(count, kHandPlaces); ++p) {
    const int r = t.HandRank[p][side];
    if (r == 0)
      ++aces;
    else
      base += BlackjackValue(r);
  }
  const int high = base + 11 * aces;
  return (aces > 0 && high > 21) ? base + aces : high;
}

void OpenBlackjack(GameState& gs) {
  std::array<int64_t, kBlackjackRows> pay{};
  for (int i = 0; i < kBlackjackRows; ++i) pay[i] = kBlackjackTable[i].multiplier;
  OpenCasinoTable(gs, pay, kBlackjackTimerMs);
  CasinoView& v = gs.Casino.view;
  v.card.fill(CardShow::Hidden);
  v.labelShown.fill(false);
  for (auto& side : v.hand) side.fill(CardShow::Hidden);
}

CommandResult BlackjackBet(GameState& gs, UiPort& ui) {
  CasinoTable& t = gs.Casino;
  if (t.CasinoState != kBjIdle || t.WinPending != 0) return CommandResult::Refused(kNotNow);
  // Read before TakeOneCoin, which changes the bet. Only the first coin clears the last hand from
  // the table; further coins raise the bet and leave the view alone.
  const bool firstBet = t.CasinoBet == 0;
  CommandResult r = TakeOneCoin(gs, ui);
  if (!r) return r;
  t.OfferTick = 0;
  t.view.rowHidden.fill(false);
  if (firstBet) {
    for (auto& side : t.view.hand) side.fill(CardShow::Hidden);
    t.view.card.fill(CardShow::Hidden);
    t.view.labelShown.fill(false);
    t.view.doubleArea = false;
    t.view.total = {"", ""};
  }
  return r;
}

CommandResult BlackjackDeal(GameState& gs) {
  CasinoTable& t = gs.Casino;
  if (t.CasinoState != kBjIdle || t.CasinoBet < 1 || t.WinPending != 0) return CommandResult::Refused(kNotNow);
  t.HandCount = {0, 0};
  ResetDeck(t);
  t.CasinoState = kBjDeal;
  t.CasinoTick = 0;
  t.WinPending = 0;
  t.OpeningBlackjack = false;
  t.PlayerTotal = t.DealerTotal = 0;
  t.view.doubleArea = false;
  t.view.decideEnabled = t.view.betEnabled = false;
  // All places of both hands are drawn now, the player's first, so later hits and dealer turns
  // only reveal cards and use no more random numbers.
  for (int side : {kPlayer, kDealer})
    for (int p = 0; p < kHandPlaces; ++p) DealCard(t, gs.run.rng, t.HandSuit[p][side], t.HandRank[p][side]);
  return CommandResult::Done();
}

CommandResult BlackjackHit(GameState& gs) {
  CasinoTable& t = gs.Casino;
  if (t.CasinoState != kBjPlayerTurn || t.WinPending != 0 || t.HandOver != 0) return CommandResult::Refused(kNotNow);
  // A full hand has no free place, and StepPlayerCard would write past the end of it.
  if (t.HandCount[kPlayer] >= kHandPlaces) return CommandResult::Refused("これ以上カードは引けません。");
  t.CasinoState = kBjPlayerCard;
  t.CasinoTick = 0;
  t.view.decideEnabled = t.view.betEnabled = false;
  t.view.question = false;
  return CommandResult::Done();
}

CommandResult BlackjackStand(GameState& gs) {
  CasinoTable& t = gs.Casino;
  if (t.CasinoState != kBjPlayerTurn || t.WinPending != 0 || t.HandOver != 0) return CommandResult::Refused(kNotNow);
  const int n = t.HandCount[kPlayer];
  const bool threeSixes = n == 3 && t.HandRank[0][kPlayer] == kSix && t.HandRank[1][kPlayer] == kSix &&
                          t.HandRank[2][kPlayer] == kSix;
  // Five or more cards, or three sixes, win at once without the dealer playing; the total needs no
  // check, since a bust has already ended the hand. Any other hand gives -1 and goes to the
  // dealer.
  const int line = n == 5 ? kLine5Cards : n == 6 ? kLine6Cards : n == 7 ? kLine7Cards
                   : threeSixes ? kLineThreeSixes : n >= 8 ? kLine8Cards : -1;
  if (line >= 0) {
    t.view.total[kDealer] = "";
    WinLine(t, line);
    return CommandResult::Done();
  }
  t.CasinoState = kBjDealerTurn;
  t.CasinoTick = 0;
  t.view.decideEnabled = t.view.betEnabled = false;
  t.view.question = false;
  return CommandResult::Done();
}

CommandResult BlackjackCollect(GameState& gs) {
  CasinoTable& t = gs.Casino;
  if (!BlackjackWinWaits(t)) return CommandResult::Refused(kNotNow);
  t.view.decideEnabled = t.view.betEnabled = false;
  t.view.question = false;
  t.QuestionBlink = 0;
  t.CasinoState = kBjPayOut;
  return CommandResult::Done();
}

CommandResult BlackjackDoubleUp(GameState& gs) {
  CasinoTable& t = gs.Casino;
  if (!BlackjackWinWaits(t)) return CommandResult::Refused(kNotNow);
  t.OfferTick = 0;
  t.view.question = false;
  // The blinking may have stopped with the won row hidden, so all rows are shown again.
  t.view.rowHidden.fill(false);
  t.view.doubleArea = true;
  t.view.decideEnabled = t.view.betEnabled = false;
  t.QuestionBlink = 0;
  t.view.stake = t.CasinoWin;
  DealDoubleUp(gs);
  return CommandResult::Done();
}

// Takes both picks of the double-up. The first card is turned up at once, so the player knows what
// to beat; the second stays face down until StepReveal turns it.
CommandResult BlackjackPick(GameState& gs, int place) {
  CasinoTable& t = gs.Casino;
  const bool first = t.CasinoState == kBjFirstPick, second = t.CasinoState == kBjSecondPick;
  if ((!first && !second) || t.TryAgainTick != 0) return CommandResult::Refused(kNotNow);
  // A non-zero CardHold also keeps the first pick from being chosen again as the second.
  if (place < 0 || place >= kTablePlaces || t.CardHold[place] != 0)
    return CommandResult::Refused("そのカードは選べません。");
  t.DoubleUpPick[first ? 0 : 1] = place;
  t.CardHold[place] = first ? 1 : 2;
  t.view.label[place] = "TAKE";
  if (first) {
    t.view.card[place] = CardShow::Face;
    t.CasinoState = kBjSecondPick;
  } else {
    t.CasinoState = kBjReveal;
    t.CasinoTick = 0;
  }
  return CommandResult::Done();
}

CommandResult BlackjackLeave(GameState& gs) { return LeaveCasinoTable(gs); }

CommandResult BlackjackDecideButton(GameState& gs) {
  const CasinoTable& t = gs.Casino;
  if (!t.view.decideEnabled) return CommandResult::Refused(kNotNow);
  // The waiting win is tested before the state, because a line won in BlackjackStand leaves
  // CasinoState at kBjPlayerTurn, where the button would otherwise ask for another card.
  if (BlackjackWinWaits(t)) return BlackjackDoubleUp(gs);
  return t.CasinoState == kBjPlayerTurn ? BlackjackHit(gs) : BlackjackDeal(gs);
}

CommandResult BlackjackBetButton(GameState& gs, UiPort& ui) {
  const CasinoTable& t = gs.Casino;
  if (!t.view.betEnabled) return CommandResult::Refused(kNotNow);
  // The same order as for the other button: a waiting win is collected, a running turn stands, and
  // otherwise a coin is bet.
  if (BlackjackWinWaits(t)) return BlackjackCollect(gs);
  return t.CasinoState == kBjPlayerTurn ? BlackjackStand(gs) : BlackjackBet(gs, ui);
}

void BlackjackTick(GameState& gs, UiPort& ui) {
  CasinoTable& t = gs.Casino;
  switch (t.CasinoState) {
    case kBjDeal: StepOpening(t); break;
    case kBjPlayerCard: StepPlayerCard(t); break;
    // A decided dealer turn keeps its state while the offer runs, so this check stops the dealer
    // from going on.
    case kBjDealerTurn: if (t.WinPending == 0 && t.HandOver == 0) StepDealer(t); break;
    case kBjPayOut: StepBlackjackPayOut(gs, ui); break;
    case kBjReveal: StepReveal(gs, ui); break;
    default: break;
  }
  StepFlash(t.WinFlash, t.WinFlashTick, t.view);
  StepQuestionBlink(t);
  StepBlackjackOffer(t);
  // Comes last, so a hand that any phase finished in this tick is closed after the flash and blink
  // steps have run.
  if (t.HandOver == 1) EndHand(t);
}

}  // namespace hk
