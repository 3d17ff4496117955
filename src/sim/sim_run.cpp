#include "sim/sim_run.h"

#include "engine/main_loop.h"
#include "sim/sim_autoplay.h"
#include "sim/sim_report.h"
#include "state/game_state.h"
#include "state/new_game.h"
#include "ui/scripted_port.h"

namespace hk {


int RunSimulation(GameState& gs, ScriptedPort& port, const SimOptions& opt, std::FILE* out) {
  gs.run.rng.Seed(opt.seed);
  BeginNewGame(gs, opt.newGameName);
  Autoplay player;
  if (opt.autoplay) player.Start(gs, port);
  YearReport report;
  EnterGameLoop(gs);
  const int64_t frameLimit = opt.frames >= 0 ? opt.frames : opt.weeks * 100 * gs.TimeScale;
  while (gs.run.FramesRun < frameLimit && gs.run.LoopActive) {
    if (opt.autoplay) player.BetweenFrames(gs, port);
    TickOutcome t = DriveTick(gs, port, port.openWindows > 0);
    if (opt.report) report.AfterFrame(gs, out);
    if (t == TickOutcome::GameEnded || t == TickOutcome::LoopEnded) {
      std::fprintf(out, "game ended\n");
      return 0;
    }
  }
  return 0;
}

}  // namespace hk
