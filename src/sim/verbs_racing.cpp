// Action-script verbs of the race track. Each verb is one whole visit, so no frame runs while the
// company is at the track: go there, stake on one ticket, run the race, collect, go back.
//   race-win POST YEN            a win ticket on post 1..8
//   race-exacta FIRST SECOND YEN an exacta ticket on FIRST-SECOND (posts 1..8, in that order)
#include <string>

#include "minigames/race_stakes.h"
#include "minigames/race_track.h"
#include "sim/script_verbs.h"
#include "state/game_state.h"

namespace hk {

namespace {

constexpr IntRange kPosts{1, 8, "posts are 1 to 8"};

// The posts as written (from 1) are checked before the visit; the stake's own rules check the rest.
CommandResult Visit(GameState& gs, BetPanel panel, int first, int second, long long yen) {
  CommandResult r = EnterRaceTrack(gs);
  if (!r) return r;
  r = PlaceStake(gs, panel, first, second, yen);
  if (r) r = RunWholeRace(gs);
  LeaveRaceTrack(gs);
  return r;
}

CommandResult RaceWin(GameState& gs, UiPort&, const VerbArgs& args) {
  int post = 0;
  if (CommandResult r = VerbNumbered(args, 0, kPosts, post); !r) return r;
  return Visit(gs, BetPanel::Win, post, 0, VerbInt(args, 1));
}

CommandResult RaceExacta(GameState& gs, UiPort&, const VerbArgs& args) {
  int first = 0, second = 0;
  if (CommandResult r = VerbNumbered(args, 0, kPosts, first); !r) return r;
  if (CommandResult r = VerbNumbered(args, 1, kPosts, second); !r) return r;
  return Visit(gs, BetPanel::Exacta, first, second, VerbInt(args, 2));
}

}  // namespace

std::vector<ScriptVerb> RacingVerbs() {
  return {
      {"race-win", {VerbArg::Int, VerbArg::Int}, &RaceWin},
      {"race-exacta", {VerbArg::Int, VerbArg::Int, VerbArg::Int}, &RaceExacta},
  };
}

}  // namespace hk
