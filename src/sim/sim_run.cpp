#include "sim/sim_run.h"

#include "engine/main_loop.h"
#include "persistence/save_file.h"
#include "sim/sim_autoplay.h"
#include "sim/sim_report.h"
#include "sim/sim_shipping.h"
#include "staff/hiring.h"
#include "state/game_state.h"
#include "state/new_game.h"
#include "ui/scripted_port.h"

namespace hk {

namespace {
// A load as the load window does it: the file replaces the game, which is then a normal game
// whose ranking is sorted again at the next frame.
bool LoadForSimulation(GameState& gs, const std::string& path, std::FILE* out) {
  const SaveResult r = ReadSaveFile(gs, path);
  if (!r) {
    std::fprintf(out, "%s (%s: %s)\n", kReadErrorMessage, path.c_str(), r.detail.c_str());
    return false;
  }
  gs.RankingDirty = 1;
  gs.TutorialStep = -1;
  return true;
}

bool SaveForSimulation(const GameState& gs, const std::string& path, std::FILE* out) {
  const SaveResult r = WriteSaveFile(gs, path);
  if (!r) std::fprintf(out, "%s (%s: %s)\n", kWriteErrorMessage, path.c_str(), r.detail.c_str());
  return r.ok;
}
}  // namespace

int RunSimulation(GameState& gs, ScriptedPort& port, const SimOptions& opt, std::FILE* out) {
  gs.run.rng.Seed(opt.seed);
  if (!opt.loadPath.empty()) {
    if (!LoadForSimulation(gs, opt.loadPath, out)) return 1;
  } else {
    BeginNewGame(gs, opt.newGameName);
    HireFoundingEmployee(gs);
  }
  Autoplay player;
  if (opt.autoplay) player.Start(gs, port);
  ShippingPolicy shipping;  // completed titles are shipped, sold-out ones reshipped
  YearReport report;
  EnterGameLoop(gs);
  const int64_t frameLimit = opt.frames >= 0 ? opt.frames : opt.weeks * 100 * gs.TimeScale;
  while (gs.run.FramesRun < frameLimit && gs.run.LoopActive) {
    if (opt.autoplay) player.BetweenFrames(gs, port);
    if (opt.autoplay) shipping.BetweenFrames(gs, port);
    TickOutcome t = DriveTick(gs, port, port.openWindows > 0);
    if (opt.report) report.AfterFrame(gs, out);
    if (t == TickOutcome::GameEnded || t == TickOutcome::LoopEnded) {
      std::fprintf(out, "game ended\n");
      break;
    }
  }
  return opt.savePath.empty() || SaveForSimulation(gs, opt.savePath, out) ? 0 : 1;
}

}  // namespace hk
