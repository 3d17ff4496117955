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

long long ArgAt(const std::vector<std::string>& args, size_t i) { return std::stoll(args.at(i)); }

CommandResult Visit(GameState& gs, BetPanel panel, long long first, long long second, long long yen) {
  CommandResult r = EnterRaceTrack(gs);
  if (!r) return r;
  r = PlaceStake(gs, panel, static_cast<int>(first - 1), static_cast<int>(second - 1), yen);
  if (r) r = RunWholeRace(gs);
  LeaveRaceTrack(gs);
  return r;
}

CommandResult RaceWin(GameState& gs, UiPort&, const std::vector<std::string>& args) {
  return Visit(gs, BetPanel::Win, ArgAt(args, 0), 0, ArgAt(args, 1));
}

CommandResult RaceExacta(GameState& gs, UiPort&, const std::vector<std::string>& args) {
  return Visit(gs, BetPanel::Exacta, ArgAt(args, 0), ArgAt(args, 1), ArgAt(args, 2));
}

}  // namespace

std::vector<ScriptVerb> RacingVerbs() {
  return {
      {"race-win", {VerbArg::Int, VerbArg::Int}, &RaceWin},
      {"race-exacta", {VerbArg::Int, VerbArg::Int, VerbArg::Int}, &RaceExacta},
  };
}

}  // namespace hk
