// The race card: the draw of horses and jockeys, the tipsters' scores and ranks, the odds.
#include "minigames/race_card.h"

#include <array>

#include "state/game_state.h"

namespace hk {

namespace {

// Odds by the first tipster's rank, in tenths.
constexpr std::array<int64_t, kRacePosts> kWinOddsByRank = {21, 45, 57, 75, 89, 110, 286, 477};
constexpr std::array<const char*, 4> kMarks = {"◎", "○", "△", "▲"};

// Draws eight different rows of a catalogue of `count` rows, marking them as picked.
template <class Table>
void DrawDistinct(Rng& rng, Table& table, int64_t count, std::array<int64_t, kRacePosts>& into) {
  // Ends only if eight rows are still unpicked, which KeibaReset ensures by checking the counts
  // and clearing the marks first.
  int k = 0;
  while (k < kRacePosts) {
    const int64_t h = rng.Draw(count);
    if (table[h].picked == 0) {
      table[h].picked = 1;
      into[k++] = h;
    }
  }
}

// The picked marks live in the catalogues and outlast the card, so without this the rows of
// earlier races would stay shut out.
void ClearPicks(GameState& gs) {
  for (int64_t i = 0; i < gs.HorseCount && i < static_cast<int64_t>(gs.RaceHorse.size()); ++i) gs.RaceHorse[i].picked = 0;
  for (int64_t i = 0; i < gs.JockeyCount && i < static_cast<int64_t>(gs.Jockey.size()); ++i) gs.Jockey[i].picked = 0;
}

void DrawTipsters(GameState& gs) {
  RaceTrack& r = gs.Race;
  for (int t = 0; t < kTipsters; ++t)
    for (int p = 0; p < kRacePosts; ++p)
      r.PredictScore[p][t] = RoundHalfEven(gs.RaceHorse[r.Runner[p]].rating + static_cast<double>(gs.run.rng.Draw(3)));
  // Rank = how many other posts score as well or better: equal scores share the worse rank.
  for (int t = 0; t < kTipsters; ++t)
    for (int p = 0; p < kRacePosts; ++p) {
      // Scores of 80, 80 and 75 give ranks 1, 1 and 2: with a tie at the top no post holds rank 0.
      int64_t rank = 0;
      for (int q = 0; q < kRacePosts; ++q)
        if (q != p && r.PredictScore[q][t] >= r.PredictScore[p][t]) ++rank;
      r.PredictRank[p][t] = rank;
    }
}

void DrawWeightChanges(GameState& gs) {
  for (int p = 0; p < kRacePosts; ++p) {
    const bool minus = gs.run.rng.Draw(2) != 0;
    // The change is 1 to 8 kg either way, so a drawn weight change is never zero.
    const int kg = static_cast<int>(gs.run.rng.Draw(8)) + 1;
    gs.Race.WeightChange[p] = minus ? -kg : kg;
  }
}

void SetOdds(RaceTrack& r) {
  // Posts that tie get equal odds: two sharing the top both have rank 1 and pay 4.5, and no post
  // pays 2.1.
  for (int p = 0; p < kRacePosts; ++p) r.WinOdds[p] = WinOddsForRank(r.PredictRank[p][0]);
  for (int f = 0; f < kRacePosts; ++f)
    for (int row = 0; row < kExactaRows; ++row) r.ExactaOdds[row][f] = ExactaOddsOf(r.WinOdds[f], r.WinOdds[ExactaSecond(row, f)]);
}

}  // namespace

bool KeibaReset(GameState& gs) {
  // Checked before anything changes, so a refused reset leaves the old card whole.
  if (gs.HorseCount < kRacePosts || gs.JockeyCount < kRacePosts ||
      gs.HorseCount > static_cast<int64_t>(gs.RaceHorse.size()) || gs.JockeyCount > static_cast<int64_t>(gs.Jockey.size()))
    return false;
  ClearPicks(gs);
  // The phase is carried over the clearing, which leaves phase changes to the callers.
  const RacePhase phase = gs.Race.phase;
  gs.Race = RaceTrack{};
  gs.Race.phase = phase;
  // A working copy of the money; Money itself is brought into line with it in StartRace.
  gs.Race.RaceFunds = gs.Money;
  DrawDistinct(gs.run.rng, gs.RaceHorse, gs.HorseCount, gs.Race.Runner);
  DrawDistinct(gs.run.rng, gs.Jockey, gs.JockeyCount, gs.Race.RunnerJockey);
  // The order is fixed: scores need the drawn horses, and odds need the ranks.
  DrawTipsters(gs);
  DrawWeightChanges(gs);
  SetOdds(gs.Race);
  return true;
}

// Steps over the first post itself: for first post 3, rows 0 to 2 are posts 0 to 2 and rows 3 to 6
// are posts 4 to 7.
int ExactaSecond(int row, int first) { return row < first ? row : row + 1; }

// The inverse of ExactaSecond: first 3 and second 5 give row 4, which leads back to post 5.
int ExactaRowOf(int first, int second) {
  if (first == second) return -1;
  return second < first ? second : second - 1;
}

int64_t WinOddsForRank(int64_t rank) {
  // Ranks outside the table are clamped to its ends, so the lookup stays in range.
  if (rank < 0) rank = 0;
  if (rank >= kRacePosts) rank = kRacePosts - 1;
  return kWinOddsByRank[rank];
}

// a/10 x b/10 / 2.4 = a x b / 240, which is a x b / 24 tenths; halves round up.
int64_t ExactaOddsOf(int64_t winA, int64_t winB) { return (winA * winB + 12) / 24; }

std::string RaceHeading(const GameState& gs) { return "第" + std::to_string(gs.RaceNumber.get()) + "R"; }
const char* RaceDistanceText() { return "芝 3200m"; }

const char* TipsterMark(int64_t rank) { return rank >= 0 && rank < 4 ? kMarks[rank] : "・"; }

std::string OddsText(int64_t tenths) {
  // Below 1.0 the leading zero is left out: 5 gives ".5", where PlainOddsText gives "0.5".
  const std::string whole = tenths >= 10 ? std::to_string(tenths / 10) : "";
  return whole + "." + std::to_string(tenths % 10);
}

std::string PlainOddsText(int64_t tenths) {
  if (tenths % 10 == 0) return std::to_string(tenths / 10);
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

std::string HorseAgeText(const GameState& gs, int post) {
  return "牡" + std::to_string(gs.RaceHorse[gs.Race.Runner[post]].age.get());
}

std::string HorseWeightText(const GameState& gs, int post) {
  return std::to_string(gs.RaceHorse[gs.Race.Runner[post]].weight.get()) + "kg";
}

std::string WeightChangeText(const GameState& gs, int post) {
  // The sign is written apart from the amount so that gains also show one.
  const int c = gs.Race.WeightChange[post];
  return (c < 0 ? "-" : "+") + std::to_string(c < 0 ? -c : c) + "kg";
}

}  // namespace hk
