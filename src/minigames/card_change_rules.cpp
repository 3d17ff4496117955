// Card change's rules: the run of plays onto the pile, the bonus hands, the pay-out ten coins at
// a time for large wins, and the shared double-up.
#include "minigames/card_change_rules.h"

#include "minigames/casino_double_up.h"
#include "minigames/casino_table.h"
#include "state/game_state.h"
#include "state/sound_codes.h"
#include "conversation/conversation.h"
#include "port/port.h"

namespace hk {

// Runs card change on the shared table gs.Casino, with CasinoState deciding which command or tick
// step may act. Coins are bet one by one in kCcIdle, then the deal opens kCcPlaying. A play just
// records the place and enters kCcPlayingCard; the timer moves the card to the pile, refills the
// place, adds bonuses and looks for a card that still fits. When none does, the run ends in game
// over or in a waiting win, which is paid out by ticks or handed to the shared double-up.
const std::array<CardChangeRow, kCardChangeRows> kCardChangeTable = {{
    {"10-13枚", 10, 1},  {"14-16枚", 14, 2},  {"17-19枚", 17, 3},  {"20-22枚", 20, 4},  {"23-25枚", 23, 6},
    {"26-27枚", 26, 8},  {"28-29枚", 28, 10}, {"30-31枚", 30, 13}, {"32-33枚", 32, 17}, {"34-35枚", 34, 20},
    {"36-37枚", 36, 25}, {"38-39枚", 38, 30}, {"40-41枚", 40, 40}, {"42-43枚", 42, 50}, {"44-45枚", 44, 55},
    {"46-47枚", 46, 60}, {"48-49枚", 48, 70}, {"50-51枚", 50, 80}, {"52枚", 52, 100},
}};

const std::array<CardChangeBonus, kBonusRows> kCardChangeBonusTable = {{
    {"STRAIGHT FLUSH", 8, 20},
    {"FOUR OF A KIND", 7, 5},
    {"FULL HOUSE", 6, 2},
    {"FLUSH", 5, 1},
}};

namespace {

constexpr int kCardChangeTimerMs = 40;
constexpr int kTopShownAt = 1, kReplacedAt = 3;
enum TrackerCell { kInDeck = 0, kInHand = 1, kPlayed = 2 };

// State 3 alone is not enough: the left button must also carry its collect caption.
bool CardChangeWinWaits(const CasinoTable& t) { return t.CasinoState == kCcWinWaits && t.view.betCaption == "終わる"; }

bool Fits(const CasinoTable& t, int p) {
  return t.CardPresent[p] && (t.CardSuit[p] == t.TopSuit || t.CardRank[p] == t.TopRank);
}

// Before the first play there is no top card to match, so each card present fits and TopSuit and
// TopRank are ignored.
void ShowFits(CasinoTable& t) {
  for (int p = 0; p < kTablePlaces; ++p) t.view.labelFits[p] = t.CardsPlayed == 0 ? t.CardPresent[p] : Fits(t, p);
}

// Deals into a hand place; with the deck used up the place stays empty and its label goes.
void DealInto(GameState& gs, int p) {
  CasinoTable& t = gs.Casino;
  t.CardPresent[p] = DealCard(t, gs.run.rng, t.CardSuit[p], t.CardRank[p]);
  t.view.card[p] = t.CardPresent[p] ? CardShow::Face : CardShow::Hidden;
  t.view.labelShown[p] = t.CardPresent[p];
  if (t.CardPresent[p]) t.Tracker[t.CardRank[p]][t.CardSuit[p]] = kInHand;
}

// The bonus of the hand as it lies now; paid again after every play that keeps it.
void EvaluateBonus(CasinoTable& t) {
  // An empty place rules out a bonus, whatever suit and rank it still holds.
  bool full = true;
  for (bool present : t.CardPresent) full = full && present;
  t.HandCode = full ? CardChangeBonusHand(t.CardSuit, t.CardRank) : 0;
  if (t.HandCode == 0) return;
  for (int line = 0; line < kBonusRows; ++line) {
    if (kCardChangeBonusTable[line].handCode != t.HandCode) continue;
    t.BonusCoins += kCardChangeBonusTable[line].multiplier * t.CasinoBet;
    t.BonusRow = kBonusRows - line;
  }
  t.WinFlash = 1;
  t.BonusBlink = 1;
}

// A run under 10 cards still wins if it earned a bonus; its row is then -1 and the payout part 0.
// With 14 cards, a bet of 10 and 20 bonus coins, row 1 gives 2 * 10 + 20 = 40.
void EndRun(CasinoTable& t) {
  if (t.BonusCoins <= 0 && t.CardsPlayed < 10) return ShowGameOver(t);
  const int row = CardChangeRowOf(t.CardsPlayed);
  t.CasinoWin = (row >= 0 ? t.CasinoPayout[row] * t.CasinoBet : 0) + t.BonusCoins;
  t.FirstWin = t.CasinoWin;
  t.CasinoState = kCcWinWaits;
  t.WinFlash = 1;
  t.view.labelShown.fill(false);
  OfferWin(t);
}

void StepPlay(GameState& gs) {
  CasinoTable& t = gs.Casino;
  ++t.CasinoTick;
  const int p = t.PlayedCard;
  if (t.CasinoTick == kTopShownAt) {
    // Copied now, because DealInto overwrites this hand place at tick 3.
    t.TopSuit = t.CardSuit[p];
    t.TopRank = t.CardRank[p];
    t.view.pile = CardShow::Face;
  }
  if (t.CasinoTick != kReplacedAt) return;
  t.CasinoState = kCcPlaying;
  t.Tracker[t.TopRank][t.TopSuit] = kPlayed;
  DealInto(gs, p);
  // Raised before ShowFits, which would take a count of 0 as a free choice of card.
  t.CardsPlayed += 1;
  t.view.reachedRow = CardChangeRowOf(t.CardsPlayed);
  ShowFits(t);
  // Comes before the end test so that a bonus made by the last replacement is part of the win.
  EvaluateBonus(t);
  bool any = false;
  for (int q = 0; q < kTablePlaces; ++q) any = any || Fits(t, q);
  if (!any) EndRun(t);
}

void StepCardChangePayOut(GameState& gs, UiPort& ui) {
  CasinoTable& t = gs.Casino;
  if (++t.PayTick < 2 || t.CasinoWin < 1) return;
  int coins = 1;
  // A step comes on every second tick: from 150 coins ten at a time at 10 ms, from 50 one at 20
  // ms, below that one at 40 ms. Ten are asked for at 150 or more, so a step can't exceed the win.
  if (t.CasinoWin >= 150) {
    t.TimerMs = 10;
    coins = 10;
  } else {
    t.TimerMs = t.CasinoWin >= 50 ? 20 : 40;
  }
  t.PayTick = 0;
  if (PayOutStep(gs, ui, coins)) ShowGameOver(t);
}

// BonusBlink counts 1 to 10 and starts over: the name is shown from 1 and hidden from 6, five
// ticks each. At 0 the blinking is off.
void StepBonusBlink(CasinoTable& t) {
  if (t.BonusBlink < 1 || t.BonusRow < 1) return;
  const int line = BonusTableLine(t.BonusRow);
  if (t.BonusBlink == 1) t.view.bonusHidden[line] = false;
  if (t.BonusBlink == 6) t.view.bonusHidden[line] = true;
  if (++t.BonusBlink >= 11) t.BonusBlink = 1;
}

// Clears the hidden marks as well as the counter, or a name stopped in its dark half would stay
// out of sight.
void ShowBonusNames(CasinoTable& t) {
  t.BonusBlink = 0;
  t.view.bonusHidden.fill(false);
}

}  // namespace

// Takes the last row whose start is reached, so the table must stay in ascending order: 19 cards
// pass 10, 14 and 17 but not 20, giving row 2.
int CardChangeRowOf(int cards) {
  int row = -1;
  for (int i = 0; i < kCardChangeRows; ++i)
    if (cards >= kCardChangeTable[i].fromCards) row = i;
  return row;
}

// Higher hands are tested later and overwrite lower codes. Ranks 4, 4, 4, 9, 9 give one count of 3
// and one of 2, hence code 6; a pair, three of a kind or plain straight keeps 0. Ranks index the
// arrays, so they must lie in 0 to kCardRanks - 1.
int CardChangeBonusHand(const std::array<int, kTablePlaces>& suit, const std::array<int, kTablePlaces>& rank) {
  std::array<int, kCardRanks> count{}, present{};
  for (int r : rank) {
    count[r] += 1;
    present[r] = 1;
  }
  bool flush = true, three = false, two = false, four = false;
  for (int s : suit) flush = flush && s == suit[0];
  for (int c : count) {
    three = three || c == 3;
    two = two || c == 2;
    four = four || c == 4;
  }
  int code = 0;
  if (flush) code = 5;
  if (three && two) code = 6;
  if (four) code = 7;
  if (flush && HasStraight(present)) code = 8;
  return code;
}

void OpenCardChange(GameState& gs) {
  std::array<int64_t, kCardChangeRows> pay{};
  for (int i = 0; i < kCardChangeRows; ++i) pay[i] = kCardChangeTable[i].multiplier;
  OpenCasinoTable(gs, pay, kCardChangeTimerMs);
  gs.Casino.view.labelShown.fill(false);
}

CommandResult CardChangeBet(GameState& gs, UiPort& ui) {
  CasinoTable& t = gs.Casino;
  if (t.CasinoState != kCcIdle) return CommandResult::Refused(kNotNow);
  CommandResult r = TakeOneCoin(gs, ui);
  if (!r) return r;
  // Once the coin is taken, the traces of the last run go; a refused coin leaves them in place.
  t.HandCode = 0;
  ShowBonusNames(t);
  t.BonusCoins = 0;
  t.view.reachedRow = -1;
  t.CardHold.fill(0);
  t.view.label.fill("CHANGE");
  t.view.labelShown.fill(false);
  t.view.card.fill(CardShow::Back);
  t.view.pile = CardShow::Back;
  return r;
}

CommandResult CardChangeDeal(GameState& gs) {
  CasinoTable& t = gs.Casino;
  if (t.CasinoState != kCcIdle || t.CasinoBet < 1) return CommandResult::Refused(kNotNow);
  for (auto& rank : t.Tracker) rank.fill(kInDeck);
  t.view.quitEnabled = t.view.betEnabled = t.view.decideEnabled = false;
  t.CasinoState = kCcPlaying;
  t.CasinoTick = 0;
  t.HandCode = 0;
  t.CardsPlayed = 0;
  t.BonusCoins = 0;
  t.view.reachedRow = -1;
  ResetDeck(t);
  t.view.label.fill("CHANGE");
  for (int p = 0; p < kTablePlaces; ++p) DealInto(gs, p);
  ShowFits(t);
  // The dealt hand may earn a bonus before any card is played.
  EvaluateBonus(t);
  t.view.pile = CardShow::Back;
  return CommandResult::Done();
}

CommandResult CardChangePlay(GameState& gs, UiPort& ui, int place) {
  CasinoTable& t = gs.Casino;
  if (t.CasinoState == kDoubleUpDeal) return TakeDoubleUpCard(gs, place);
  if (t.CasinoState != kCcPlaying) return CommandResult::Refused(kNotNow);
  if (place < 0 || place >= kTablePlaces || !t.CardPresent[place])
    return CommandResult::Refused("そのカードはありません。");
  ui.PlaySoundCode(gs, kSoundRise);
  if (t.CardsPlayed == 0) {
    t.view.pile = CardShow::Hidden;
    ShowBonusNames(t);
  } else if (!Fits(t, place)) {
    return CommandResult::Refused("そのカードは出せません。");
  }
  // StepPlay counts its ticks from 0, so the counter restarts with the state.
  t.CasinoTick = 0;
  t.CasinoState = kCcPlayingCard;
  t.PlayedCard = place;
  return CommandResult::Done();
}

CommandResult CardChangeCollect(GameState& gs) {
  CasinoTable& t = gs.Casino;
  if (!CardChangeWinWaits(t)) return CommandResult::Refused(kNotNow);
  t.CasinoState = kCcPayOut;
  t.QuestionBlink = 0;
  t.HandCode = 0;
  t.view.betEnabled = t.view.decideEnabled = t.view.quitEnabled = false;
  t.view.question = false;
  ShowBonusNames(t);
  return CommandResult::Done();
}

CommandResult CardChangeDoubleUp(GameState& gs) {
  if (!CardChangeWinWaits(gs.Casino)) return CommandResult::Refused(kNotNow);
  return StartDoubleUp(gs);
}

CommandResult CardChangeLeave(GameState& gs) { return LeaveCasinoTable(gs); }

void CardChangeHowTo(GameState& gs, UiPort& ui) {
  ShowConversation(gs, ui, kCardChangeHowTo, "秘書", SpeakerSecretary, "", true);
}

CommandResult CardChangeLeftButton(GameState& gs, UiPort& ui) {
  if (!gs.Casino.view.betEnabled) return CommandResult::Refused(kNotNow);
  return CardChangeWinWaits(gs.Casino) ? CardChangeCollect(gs) : CardChangeBet(gs, ui);
}

CommandResult CardChangeRightButton(GameState& gs) {
  if (!gs.Casino.view.decideEnabled) return CommandResult::Refused(kNotNow);
  return CardChangeWinWaits(gs.Casino) ? CardChangeDoubleUp(gs) : CardChangeDeal(gs);
}

void CardChangeTick(GameState& gs, UiPort& ui) {
  CasinoTable& t = gs.Casino;
  switch (t.CasinoState) {
    case kCcPlayingCard: StepPlay(gs); break;
    case kCcPayOut: StepCardChangePayOut(gs, ui); break;
    case kDoubleUpDeal:
    case kDoubleUpReveal: StepDoubleUp(gs, ui, false); break;
    default: break;
  }
  // The flashes and the question advance two steps a tick, the bonus name below just one.
  for (int twice = 0; twice < 2; ++twice) {
    StepFlash(t.WinFlash, t.WinFlashTick, t.view);
    StepFlash(t.DoubleFlash, t.DoubleFlashTick, t.view);
    StepQuestionBlink(t);
  }
  StepBonusBlink(t);
}

}  // namespace hk
