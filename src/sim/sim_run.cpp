// Running a game headless: new game or loaded save, the scripted player, frame by frame.
#include "sim/sim_run.h"

#include "frame/main_loop.h"
#include "frame/session_commands.h"
#include "persistence/save_file.h"
#include "sim/sim_autoplay.h"
#include "persistence/replay_record.h"
#include "sim/sim_replay.h"
#include "sim/sim_report.h"
#include "sim/sim_shipping.h"
#include "sim/state_invariants.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"

namespace hk {

namespace {

// Runs the state checks whenever a new week has begun.
class WeeklyCheck {
 public:
  explicit WeeklyCheck(const GameState& gs) : checker_(gs), week_(WeekOf(gs)) {}
  bool AfterFrame(const GameState& gs, std::FILE* err) {
    if (WeekOf(gs) == week_) return true;
    week_ = WeekOf(gs);
    return Now(gs, err);
  }
  bool Now(const GameState& gs, std::FILE* err) {
    const std::string broken = checker_.Check(gs);
    if (broken.empty()) return true;
    std::fprintf(err, "check failed at year %lld month %lld week %lld: %s\n", (long long)gs.Year.get(),
                 (long long)gs.Month.get(), (long long)gs.Week.get(), broken.c_str());
    return false;
  }

 private:
  static int64_t WeekOf(const GameState& gs) { return (gs.Year * 12 + gs.Month) * 8 + gs.Week; }
  InvariantChecker checker_;
  int64_t week_;
};

}  // namespace

int RunSimulation(GameState& gs, ScriptedPort& port, const SimOptions& opt, std::FILE* out,
                  std::vector<ScriptLine> scriptLines, std::FILE* err) {
  if (!opt.replayPath.empty()) return RunReplay(gs, opt, out, err);
  gs.run.rng.Seed(opt.seed);
  ReplaySession session = SessionBefore(gs, opt.loadPath.empty() ? ReplaySessionKind::NewGame : ReplaySessionKind::Load);
  // A load or a new game as the windows start them.
  const CommandResult started =
      opt.loadPath.empty() ? StartNewGame(gs, opt.newGameName) : LoadSavedGame(gs, opt.loadPath);
  if (!started) {
    std::fprintf(out, "%s\n", started.reason.c_str());
    return 1;
  }
  ActionScript script(std::move(scriptLines));
  // Without the scripted player, the meetings its commands lead to are answered by its policy.
  session.player = opt.autoplay ? kAutoplayPlayer : script.Empty() ? "" : kMeetingsPlayer;
  Autoplay player;
  StartPlayer(session.player, player, gs, port);
  if (!opt.savePath.empty()) RecordSimSession(gs, opt, std::move(session));  // its replay goes beside the save
  ShippingPolicy shipping;  // completed titles are shipped, sold-out ones reshipped
  YearReport report;
  port.exhibitRefused = [err](const std::string& why) {
    std::fprintf(err, "refused: exhibit at the show: %s\n", why.c_str());
  };
  size_t showsReported = port.showVisitors.size();
  const int64_t frameLimit = opt.frames >= 0 ? opt.frames : opt.weeks * 100 * gs.TimeScale;
  WeeklyCheck check(gs);
  while (gs.run.FramesRun < frameLimit && gs.run.LoopActive) {
    script.BetweenFrames(gs, port, err);
    if (opt.autoplay) player.BetweenFrames(gs, port);
    if (opt.autoplay) shipping.BetweenFrames(gs, port);
    TickOutcome t = DriveTick(gs, port, port.openWindows > 0);
    for (; showsReported < port.showVisitors.size(); ++showsReported)
      report.NoteTradeShow(port.showVisitors[showsReported]);
    if (opt.report) report.AfterFrame(gs, out);
    if (opt.check && !check.AfterFrame(gs, err)) return 3;
    if (t == TickOutcome::GameEnded || t == TickOutcome::LoopEnded) {
      std::fprintf(out, "game ended\n");
      break;
    }
  }
  script.ReportNotRun(err);
  if (opt.check && !check.Now(gs, err)) return 3;
  return opt.savePath.empty() || SaveWithReplay(gs, opt.savePath, out) ? 0 : 1;
}

}  // namespace hk
