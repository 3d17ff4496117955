#include "sim/sim_run.h"

#include "engine/main_loop.h"
#include "engine/session_commands.h"
#include "persistence/save_file.h"
#include "sim/sim_autoplay.h"
#include "sim/sim_report.h"
#include "sim/sim_shipping.h"
#include "state/game_state.h"
#include "ui/scripted_port.h"

namespace hk {

namespace {

bool SaveForSimulation(const GameState& gs, const std::string& path, std::FILE* out) {
  const SaveResult r = WriteSaveFile(gs, path);
  if (!r) std::fprintf(out, "%s (%s: %s)\n", kWriteErrorMessage, path.c_str(), r.detail.c_str());
  return r.ok;
}
}  // namespace

int RunSimulation(GameState& gs, ScriptedPort& port, const SimOptions& opt, std::FILE* out,
                  std::vector<ScriptLine> scriptLines, std::FILE* err) {
  gs.run.rng.Seed(opt.seed);
  // A load or a new game as the windows start them.
  const CommandResult started =
      opt.loadPath.empty() ? StartNewGame(gs, opt.newGameName) : LoadSavedGame(gs, opt.loadPath);
  if (!started) {
    std::fprintf(out, "%s\n", started.reason.c_str());
    return 1;
  }
  ActionScript script(std::move(scriptLines));
  Autoplay player;
  if (opt.autoplay) player.Start(gs, port);
  else if (!script.Empty()) player.AnswerMeetings(port);  // the windows its commands lead to
  ShippingPolicy shipping;  // completed titles are shipped, sold-out ones reshipped
  YearReport report;
  port.exhibitRefused = [err](const std::string& why) {
    std::fprintf(err, "refused: exhibit at the show: %s\n", why.c_str());
  };
  size_t showsReported = port.showVisitors.size();
  const int64_t frameLimit = opt.frames >= 0 ? opt.frames : opt.weeks * 100 * gs.TimeScale;
  while (gs.run.FramesRun < frameLimit && gs.run.LoopActive) {
    script.BetweenFrames(gs, port, err);
    if (opt.autoplay) player.BetweenFrames(gs, port);
    if (opt.autoplay) shipping.BetweenFrames(gs, port);
    TickOutcome t = DriveTick(gs, port, port.openWindows > 0);
    for (; showsReported < port.showVisitors.size(); ++showsReported)
      report.NoteTradeShow(port.showVisitors[showsReported]);
    if (opt.report) report.AfterFrame(gs, out);
    if (t == TickOutcome::GameEnded || t == TickOutcome::LoopEnded) {
      std::fprintf(out, "game ended\n");
      break;
    }
  }
  script.ReportNotRun(err);
  return opt.savePath.empty() || SaveForSimulation(gs, opt.savePath, out) ? 0 : 1;
}

}  // namespace hk
