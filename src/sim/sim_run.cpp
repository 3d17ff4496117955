#include "sim/sim_run.h"

#include "engine/main_loop.h"
#include "state/game_state.h"
#include "ui/scripted_port.h"

namespace hk {

namespace {
// The calendar and purse of a fresh company, for runs that need no catalogues.
void StartBareGame(GameState& gs) {
  gs.Year = 1;
  gs.Month = 4;
  gs.Week = 1;
  gs.Money = 450000000;
  gs.CompanyName = "シミュレーション";
}
}  // namespace

int RunSimulation(GameState& gs, ScriptedPort& port, const SimOptions& opt, std::FILE* out) {
  gs.run.rng.Seed(opt.seed);
  StartBareGame(gs);
  EnterGameLoop(gs);
  const int64_t frameLimit = opt.frames >= 0 ? opt.frames : opt.weeks * 100 * gs.TimeScale;
  while (gs.run.FramesRun < frameLimit && gs.run.LoopActive) {
    TickOutcome t = DriveTick(gs, port, port.openWindows > 0);
    if (t == TickOutcome::GameEnded || t == TickOutcome::LoopEnded) {
      std::fprintf(out, "game ended\n");
      return 0;
    }
  }
  return 0;
}

}  // namespace hk
