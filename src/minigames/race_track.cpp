// The visit to the track: arriving, results, payout, the next card and leaving.
#include "minigames/race_track.h"

#include "ground/money.h"
#include "minigames/race_card.h"
#include "minigames/race_run.h"
#include "minigames/race_texts.h"
#include "state/game_state.h"
#include "ground/format_money.h"

namespace hk {

namespace {

// Leads gs.Race through its phases: Betting on arrival, Running, Results, Payout if a ticket won,
// then Betting again with a new card. The window's ticks and the whole-race functions use the same
// RaceStep and ResultStep, so a race run at once settles like a watched one. Board texts and
// returns are worked out from the finish order, odds and stakes of the race just run, so they
// belong before NextCard.
constexpr int kCommaStyle = 1;
// Result ticks at which the board's six items light up, and the tick that ends the results.
constexpr int kBoardTicks[6] = {10, 20, 30, 40, 50, 60};
// The sixth item lights at tick 60, so the full board stands for another 40 ticks.
constexpr int kResultsEnd = 100;
constexpr int kLastRaceNumber = 12;
constexpr int kMostTicks = 100000;  // a race ends far sooner; only a guard against a broken state

int Winner(const GameState& gs) { return gs.Race.FinishOrder[0]; }
int Second(const GameState& gs) { return gs.Race.FinishOrder[1]; }
int64_t PairOdds(const GameState& gs) { return ExactaOddsOf(gs.Race.WinOdds[Winner(gs)], gs.Race.WinOdds[Second(gs)]); }
// The first index is the winner and the second the runner-up, so a stake on 3-5 does not win when
// 5 beats 3.
int64_t ExactaStakeOfPair(const GameState& gs) { return gs.Race.ExactaStake[Winner(gs)][Second(gs)]; }

std::string Yen(int64_t v) { return FormatMoney(v, kCommaStyle) + "円"; }

void NextCard(GameState& gs) {
  // Race numbers run from 1 to 12 and then start again at 1.
  gs.RaceNumber = gs.RaceNumber >= kLastRaceNumber ? 1 : gs.RaceNumber + 1;
  gs.Race.phase = RacePhase::Betting;
  KeibaReset(gs);
}

bool TicketWon(const GameState& gs) { return WinReturn(gs) > 0 || ExactaReturn(gs) > 0; }

}  // namespace

CommandResult EnterRaceTrack(GameState& gs) {
  if (gs.Race.phase != RacePhase::Closed) return CommandResult::Refused(kRaceTextAlreadyThere);
  gs.Race.RaceFunds = gs.Money;
  gs.Race.phase = RacePhase::Betting;
  if (!KeibaReset(gs)) {
    // Undoes the arrival, so that a later attempt is not refused as already there. Money has not
    // been touched.
    gs.Race.phase = RacePhase::Closed;
    return CommandResult::Refused(kRaceTextNoCard);
  }
  return CommandResult::Done();
}

CommandResult LeaveRaceTrack(GameState& gs) {
  if (gs.Race.phase == RacePhase::Closed) return CommandResult::Refused(kRaceTextNotThere);
  if (gs.Race.phase != RacePhase::Betting) return CommandResult::Refused(kRaceTextRunning);
  // RaceFunds is not written back to Money. Stakes on an unrun card came off the funds alone, and
  // the next arrival sets those from Money again.
  gs.Race.phase = RacePhase::Closed;
  gs.Race.StakeButton = StakeButtonHeld::None;
  gs.ReturnedFromOuting = 1;
  return CommandResult::Done();
}

void SettleRaceOnClosing(GameState& gs) {
  RaceTrack& r = gs.Race;
  // The steps follow the order of the phases, each starting where the one before may end. A phase
  // that does not apply is passed over.
  for (int i = 0; i < kMostTicks && r.phase == RacePhase::Running; ++i) RaceStep(gs);
  for (int i = 0; i < kMostTicks && r.phase == RacePhase::Results; ++i) ResultStep(gs);
  if (r.phase == RacePhase::Payout) CollectPayout(gs);
  // LeaveRaceTrack refuses any open phase but Betting, so the phase is forced here in case a loop
  // used up its ticks.
  if (r.phase != RacePhase::Closed) r.phase = RacePhase::Betting;
  LeaveRaceTrack(gs);
}

RaceBoard BoardTexts(const GameState& gs) {
  const int w = Winner(gs), s = Second(gs);
  // Posts count from 0 inside and from 1 on the board. Odds are in tenths, so 100 yen returns 10
  // times the stored figure: odds of 21 show as 210 yen.
  return {std::to_string(w + 1), std::to_string(w + 1) + "-" + std::to_string(s + 1),
          Yen(10 * gs.Race.WinOdds[w]), Yen(10 * PairOdds(gs))};
}

int BoardItemsShown(const GameState& gs) {
  if (gs.Race.phase != RacePhase::Results && gs.Race.phase != RacePhase::Payout) return 0;
  int n = 0;
  // Counts the thresholds already reached: at tick 35 three items are lit.
  for (int t : kBoardTicks)
    if (gs.Race.ResultTick >= t) ++n;
  return n;
}

ResultTickEvent ResultStep(GameState& gs) {
  RaceTrack& r = gs.Race;
  if (r.phase != RacePhase::Results) return ResultTickEvent::None;
  ++r.ResultTick;
  // Tests for equality, so each item is reported once, on the tick that lights it.
  for (int t : kBoardTicks)
    if (r.ResultTick == t) return ResultTickEvent::ItemShown;
  if (r.ResultTick < kResultsEnd) return ResultTickEvent::None;
  if (TicketWon(gs)) {
    r.phase = RacePhase::Payout;
    return ResultTickEvent::PayoutDue;
  }
  NextCard(gs);
  return ResultTickEvent::NextCard;
}

int64_t WinReturn(const GameState& gs) {
  const int64_t stake = gs.Race.WinStake[Winner(gs)];
  // Odds are in tenths: 300 yen at 21 gives 300 * 21 / 10 = 630. Stakes are multiples of 100, so
  // the division loses nothing.
  return stake > 0 ? stake * gs.Race.WinOdds[Winner(gs)] / 10 : 0;
}

int64_t ExactaReturn(const GameState& gs) {
  const int64_t stake = ExactaStakeOfPair(gs);
  return stake > 0 ? stake * PairOdds(gs) / 10 : 0;
}

std::vector<PayoutRow> PayoutRows(const GameState& gs) {
  std::vector<PayoutRow> rows;
  const int64_t win = gs.Race.WinStake[Winner(gs)], pair = ExactaStakeOfPair(gs);
  if (win > 0)
    rows.push_back({"単勝", FormatMoney(win, kCommaStyle), PlainOddsText(gs.Race.WinOdds[Winner(gs)]), Yen(WinReturn(gs))});
  if (pair > 0) rows.push_back({"連勝", FormatMoney(pair, kCommaStyle), OddsText(PairOdds(gs)), Yen(ExactaReturn(gs))});
  return rows;
}

CommandResult CollectPayout(GameState& gs) {
  if (gs.Race.phase != RacePhase::Payout) return CommandResult::Refused(kRaceTextNoPayout);
  // Both returns must be added up before NextCard, as they depend on the finished race's card.
  MoveMoneyOutsideProfits(gs, WinReturn(gs) + ExactaReturn(gs));
  NextCard(gs);
  return CommandResult::Done();
}

CommandResult RunWholeRace(GameState& gs) {
  CommandResult started = StartRace(gs);
  if (!started) return started;
  for (int i = 0; i < kMostTicks && gs.Race.phase == RacePhase::Running; ++i) RaceStep(gs);
  for (int i = 0; i < kMostTicks && gs.Race.phase == RacePhase::Results; ++i) ResultStep(gs);
  // Without a winning ticket ResultStep has already drawn the next card, so there is nothing to
  // collect.
  if (gs.Race.phase == RacePhase::Payout) CollectPayout(gs);
  return CommandResult::Done();
}

}  // namespace hk
