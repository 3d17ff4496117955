// Stake buttons and their 100 ms steps. Funds are only tested for being above 0, so the last
// step can take them up to 99 yen below 0 when Money is not a multiple of 100.
#include "minigames/race_stakes.h"

#include "minigames/race_card.h"
#include "minigames/race_texts.h"
#include "state/game_state.h"

namespace hk {

namespace {
// Moves money between RaceFunds and the stakes on the card in steps of kStakeStep, and only while
// the phase is Betting. The panel, the exacta's first post and the pressed row are kept in
// gs.Race; FindStakeOfRow turns them into the one stake that a StakeTick changes. PlaceStake goes
// through the same button functions, so a whole stake meets the same limits as a held button. A
// step changes the stake and the funds by opposite amounts, so their sum stays the same.
CommandResult NotBetting() { return CommandResult::Refused(kRaceTextNoBetting); }
}  // namespace

CommandResult ShowStakePanel(GameState& gs, BetPanel panel) {
  if (gs.Race.phase != RacePhase::Betting) return NotBetting();
  gs.Race.BetMode = panel;
  return CommandResult::Done();
}

CommandResult ChooseExactaFirst(GameState& gs, int post) {
  if (gs.Race.phase != RacePhase::Betting) return NotBetting();
  if (post < 0 || post >= kRacePosts) return CommandResult::Refused(kRaceTextNoSuchPost);
  gs.Race.ExactaFirst = post;
  return CommandResult::Done();
}

CommandResult PressStakeButton(GameState& gs, StakeButtonHeld button, int row) {
  if (gs.Race.phase != RacePhase::Betting) return NotBetting();
  // Only tests that the row exists on the panel now shown. StakeTick looks the row up again, since
  // the panel or first post can change while the button is held.
  if (!FindStakeOfRow(gs, row)) return CommandResult::Refused(kRaceTextNoSuchPost);
  gs.Race.StakeButton = button;
  gs.Race.StakeRow = row;
  return CommandResult::Done();
}

void ReleaseStakeButton(GameState& gs) { gs.Race.StakeButton = StakeButtonHeld::None; }

int64_t* FindStakeOfRow(GameState& gs, int row) {
  RaceTrack& r = gs.Race;
  if (r.BetMode == BetPanel::Win) return row >= 0 && row < kWinRows ? &r.WinStake[row] : nullptr;
  if (row < kWinRows || row >= kStakeRows || r.ExactaFirst < 0 || r.ExactaFirst >= kRacePosts) return nullptr;
  // Row 8 is exacta row 0, so the argument runs from 0 to 6: the posts left once the first post is
  // taken out.
  return &r.ExactaStake[r.ExactaFirst][ExactaSecond(row - kWinRows, r.ExactaFirst)];
}

int64_t StakeOfRow(const GameState& gs, int row) {
  // The cast lets this reader share the lookup; nothing is written through the pointer.
  const int64_t* s = FindStakeOfRow(const_cast<GameState&>(gs), row);
  return s ? *s : 0;
}

CommandResult StakeTick(GameState& gs) {
  RaceTrack& r = gs.Race;
  if (r.phase != RacePhase::Betting) return NotBetting();
  int64_t* stake = FindStakeOfRow(gs, r.StakeRow);
  if (!stake) return CommandResult::Refused(kRaceTextNoSuchPost);
  switch (r.StakeButton) {
    case StakeButtonHeld::Plus:
      if (r.RaceFunds <= 0) return CommandResult::Refused(kRaceTextNoFunds);
      if (*stake >= kStakeLimit) return CommandResult::Refused(kRaceTextStakeLimit);
      *stake += kStakeStep;
      r.RaceFunds -= kStakeStep;
      return CommandResult::Done();
    case StakeButtonHeld::Minus:
      if (*stake <= 0) return CommandResult::Refused(kRaceTextNoStake);
      *stake -= kStakeStep;
      r.RaceFunds += kStakeStep;
      return CommandResult::Done();
    case StakeButtonHeld::None:
      break;
  }
  return CommandResult::Refused(kRaceTextNoButton);
}

CommandResult PlaceStake(GameState& gs, BetPanel panel, int first, int second, int64_t yen) {
  if (gs.Race.phase != RacePhase::Betting) return NotBetting();
  const bool exacta = panel == BetPanel::Exacta;
  if (first < 0 || first >= kRacePosts || (exacta && (second < 0 || second >= kRacePosts || second == first)))
    return CommandResult::Refused(kRaceTextNoSuchPost);
  // Makes the division in the loop below exact: 300 yen is three steps, while 250 is refused.
  if (yen <= 0 || yen % kStakeStep != 0) return CommandResult::Refused(kRaceTextStakeSteps);
  // The order matters: PressStakeButton finds the row through the panel and first post, so both
  // must be set before it.
  ShowStakePanel(gs, panel);
  if (exacta) ChooseExactaFirst(gs, first);
  const int row = exacta ? kWinRows + ExactaRowOf(first, second) : first;
  PressStakeButton(gs, StakeButtonHeld::Plus, row);
  CommandResult result = CommandResult::Done();
  int64_t taken = 0;
  // A refused step leaves the loop before the increment, so taken counts only the steps that moved
  // money.
  for (; taken < yen / kStakeStep; ++taken)
    if (!(result = StakeTick(gs))) break;
  // The row is still the pressed one, so this undoes exactly the steps taken here and leaves an
  // earlier stake on the ticket as it was. The panel and first post stay as chosen.
  if (!result) {  // take the steps back with the minus button
    gs.Race.StakeButton = StakeButtonHeld::Minus;
    for (int64_t i = 0; i < taken; ++i) StakeTick(gs);
  }
  ReleaseStakeButton(gs);
  return result;
}

int64_t StakesOnCard(const GameState& gs) {
  int64_t sum = 0;
  for (int64_t s : gs.Race.WinStake) sum += s;
  for (const auto& row : gs.Race.ExactaStake)
    for (int64_t s : row) sum += s;
  return sum;
}

}  // namespace hk
