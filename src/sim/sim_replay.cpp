// Recording simulated games and running their replays.
#include "sim/sim_replay.h"

#include <filesystem>
#include <memory>

#include "frame/main_loop.h"
#include "frame/session_commands.h"
#include "persistence/replay_file.h"
#include "persistence/replay_record.h"
#include "persistence/save_file.h"
#include "persistence/state_digest.h"
#include "sim/action_script.h"
#include "sim/scripted_port.h"
#include "sim/sim_autoplay.h"
#include "sim/sim_options.h"
#include "sim/sim_shipping.h"
#include "state/game_state.h"

namespace hk {

namespace {

namespace fs = std::filesystem;

// Checksum of a save's bytes as hex text, the form in which a session and a replay's end record
// it, so checksums are compared as strings.
std::string SaveSum(const std::string& bytes) { return HexText(HashBytes(bytes)); }

// The save a replay's first session loaded: where it was, else the same name beside the replay.
bool FindStartSave(const ReplaySession& s, const std::string& replayPath, std::string& path, std::string& why) {
  // A save recorded as `old/a.PK2` with the replay at `new/r` is looked for as `old/a.PK2`, then
  // as `new/a.PK2`.
  const std::string candidates[] = {s.name, (fs::path(replayPath).parent_path() / fs::path(s.name).filename()).string()};
  for (const std::string& c : candidates) {
    std::string bytes;
    // The name alone is not enough: a file overwritten since the recording has another checksum
    // and is passed over for the next candidate.
    if (ReadSaveFileBytes(c, bytes) && SaveSum(bytes) == s.saveSum) {
      path = c;
      return true;
    }
  }
  why = "the save the game was loaded from (" + s.name + ", checksum " + s.saveSum + ") is not found";
  return false;
}

// The date of the game and the frame, for the messages of a replay that parts.
std::string WhereText(const GameState& gs) {
  return "year " + std::to_string(gs.Year.get()) + " month " + std::to_string(gs.Month.get()) + " week " +
         std::to_string(gs.Week.get()) + ", frame " + std::to_string(ReplayFrame(gs));
}

// Plays a recording again on `gs_`, which records itself as it runs; the weeks of that new log are
// compared with those of `rf_`. Call Start once, and Run only if it succeeded. `rf_` is a
// reference, so the ReplayFile must outlive this object.
class Replayer {
 public:
  Replayer(GameState& gs, const ReplayFile& rf, std::FILE* out) : gs_(gs), rf_(rf), out_(out) {}

  bool Start(const std::string& replayPath, std::string& why) {
    const ReplaySession& s = rf_.log.sessions.front();
    std::string savePath;
    if (s.kind == ReplaySessionKind::Load && !FindStartSave(s, replayPath, savePath, why)) return false;
    // The recorded session was taken before its game began, so its generator state and frame count
    // are put back before the load or new game, not after.
    gs_.run.rng.SetState(s.generator);
    gs_.run.FramesRun = s.framesRun;
    const CommandResult r = s.kind == ReplaySessionKind::Load ? LoadSavedGame(gs_, savePath) : StartNewGame(gs_, s.name);
    if (!r) {
      why = r.reason;
      return false;
    }
    // Recording starts once the game stands, and the player comes last because the autoplay's
    // start already acts on the game through the port.
    BeginReplay(gs_, s);
    NewPlayer(s.player);
    return true;
  }

  // Runs to the recording's end; the exit status.
  int Run(std::vector<ScriptLine> inputs, std::FILE* err) {
    ActionScript script(std::move(inputs));
    // Stops at the recorded last frame even if the game could go on; EndMatches then judges the
    // state reached there.
    while (gs_.run.LoopActive && ReplayFrame(gs_) < rf_.end.frame) {
      // A session change comes before the inputs of its frame, so they act on the reloaded game
      // with the new session's player.
      if (next_ < rf_.log.sessions.size() && rf_.log.sessions[next_].frame <= ReplayFrame(gs_) && !Reload())
        return kReplayParted;
      // Script, autoplay, shipping, then the tick: the same order as in RunSimulation. Another
      // order would change what each of them finds and make the game part from its recording.
      script.BetweenFrames(gs_, *port_, err);
      if (player_ == kAutoplayPlayer) {
        autoplay_->BetweenFrames(gs_, *port_);
        shipping_.BetweenFrames(gs_, *port_);
      }
      const TickOutcome t = DriveTick(gs_, *port_, port_->openWindows > 0);
      // Compared before the loop can be left, so a week finished by the very last tick is checked
      // too.
      if (!WeeksMatch()) return kReplayParted;
      if (t == TickOutcome::GameEnded || t == TickOutcome::LoopEnded) break;
    }
    // A game that ended early also arrives here and fails, since its frame is not the recorded
    // one.
    return EndMatches() ? 0 : kReplayParted;
  }

 private:
  // Port, autoplay and shipping policy are made anew, so that nothing they remember, such as the
  // weeks of bug fixing counted, passes from one session to the next.
  void NewPlayer(const std::string& player) {
    player_ = player;
    port_ = std::make_unique<ScriptedPort>();
    autoplay_ = std::make_unique<Autoplay>();
    shipping_ = ShippingPolicy{};
    StartPlayer(player, *autoplay_, gs_, *port_);
  }

  // A later session: the game was saved here and the save loaded, as the recorded game did.
  bool Reload() {
    // `next_` moves on at once, so each recorded session is entered one time.
    const ReplaySession& s = rf_.log.sessions[next_++];
    const std::string bytes = SaveFileBytes(gs_);
    // The state must encode to the very bytes that were saved in the recording; otherwise loading
    // them would carry on a different game.
    if (SaveSum(bytes) != s.saveSum) {
      std::fprintf(out_, "replay parts at the save loaded at %s: its checksum is %s, recorded %s\n",
                   WhereText(gs_).c_str(), SaveSum(bytes).c_str(), s.saveSum.c_str());
      return false;
    }
    // LoadSavedGame takes a path, so the bytes go through a temporary file, which is removed
    // whether or not the load succeeds.
    const fs::path tmp = fs::temp_directory_path() / ("harukaze-replay-" + SaveSum(bytes) + ".PK2");
    // Frame and log are taken before FramesRun is set and the save is loaded; ContinueReplay needs
    // them as they were at the end of the old session.
    const int64_t frame = ReplayFrame(gs_);
    ReplayLog log = gs_.run.Replay;
    gs_.run.rng.SetState(s.generator);
    gs_.run.FramesRun = s.framesRun;
    const bool loaded = WriteFileAtomically(tmp.string(), bytes) && LoadSavedGame(gs_, tmp.string());
    fs::remove(tmp);
    if (!loaded) {
      std::fprintf(out_, "replay stops: the save at %s could not be loaded again\n", WhereText(gs_).c_str());
      return false;
    }
    ContinueReplay(gs_, std::move(log), frame, s);
    NewPlayer(s.player);
    return true;
  }

  // Compares only the weeks added since the last call: `checked_` counts those that matched and
  // stays on the first that did not.
  bool WeeksMatch() {
    const std::vector<ReplayWeek>& mine = gs_.run.Replay.weeks;
    for (; checked_ < mine.size(); ++checked_) {
      const bool recorded = checked_ < rf_.log.weeks.size();
      const ReplayWeek& got = mine[checked_];
      if (recorded && rf_.log.weeks[checked_].frame == got.frame && rf_.log.weeks[checked_].sums == got.sums) continue;
      // Gives the first reason that applies: no such recorded week, another end frame, or the sums
      // that differ.
      const std::string what = !recorded ? "a week the recording does not have"
                               : rf_.log.weeks[checked_].frame != got.frame
                                   ? "the week ended at frame " + std::to_string(rf_.log.weeks[checked_].frame) +
                                         " in the recording"
                                   : SumsThatDiffer(got.sums, rf_.log.weeks[checked_].sums);
      // The index counts from 0 and the message from 1, so `checked_` 0 is reported as week 1.
      std::fprintf(out_, "replay parts at week %zu (%s): %s\n", checked_ + 1, WhereText(gs_).c_str(), what.c_str());
      return false;
    }
    return true;
  }

  // WeeksMatch finds surplus weeks; this finds missing ones, a wrong last frame, and a difference
  // that arose after the last full week.
  bool EndMatches() {
    if (checked_ < rf_.log.weeks.size() || ReplayFrame(gs_) != rf_.end.frame) {
      std::fprintf(out_, "replay parts at the end (%s): the recording ends at frame %lld\n", WhereText(gs_).c_str(),
                   static_cast<long long>(rf_.end.frame));
      return false;
    }
    const std::string sums = WeekSums(gs_);
    if (sums != rf_.end.sums) {
      std::fprintf(out_, "replay parts at the end (%s): %s\n", WhereText(gs_).c_str(),
                   SumsThatDiffer(sums, rf_.end.sums).c_str());
      return false;
    }
    std::fprintf(out_, "replay matches: %zu weeks, %lld frames\n", checked_, static_cast<long long>(rf_.end.frame));
    return true;
  }

  GameState& gs_;
  const ReplayFile& rf_;
  std::FILE* out_;
  std::unique_ptr<ScriptedPort> port_;
  std::unique_ptr<Autoplay> autoplay_;
  ShippingPolicy shipping_;
  std::string player_;
  // Session 0 is used up by Start, so reloading begins with session 1.
  size_t next_ = 1, checked_ = 0;
};

}  // namespace

// Any other name, "" included, starts nothing, and the game then runs on script lines alone.
void StartPlayer(const std::string& player, Autoplay& autoplay, GameState& gs, ScriptedPort& port) {
  if (player == kAutoplayPlayer) autoplay.Start(gs, port);
  else if (player == kMeetingsPlayer) autoplay.AnswerMeetings(port);
}

// A new game begins a fresh log. A load continues the log of the replay beside the save, but only
// if that replay ended with exactly these bytes; otherwise the recording starts at the load.
void RecordSimSession(GameState& gs, const SimOptions& opt, ReplaySession session) {
  if (session.kind == ReplaySessionKind::NewGame) {
    session.name = opt.newGameName;
    BeginReplay(gs, std::move(session));
    return;
  }
  std::string bytes, why;
  ReadSaveFileBytes(opt.loadPath, bytes);
  session.name = opt.loadPath;
  session.saveSum = SaveSum(bytes);
  ReplayFile before;
  if (ReadReplayFile(ReplayPathFor(opt.loadPath), before, why) && before.end.saveSum == session.saveSum)
    ContinueReplay(gs, std::move(before.log), before.end.frame, std::move(session));
  else
    BeginReplay(gs, std::move(session));
}

// The state is encoded once and the same bytes serve the save and its replay. The replay is
// written only after the save succeeded, and a failure of either gives false.
bool SaveWithReplay(const GameState& gs, const std::string& path, std::FILE* out) {
  const std::string bytes = SaveFileBytes(gs);
  SaveResult r = bytes.empty() ? SaveResult{false, "the state does not encode"} : WriteFileAtomically(path, bytes);
  if (r) r = WriteReplayBeside(gs, path, bytes);
  if (!r) std::fprintf(out, "%s (%s: %s)\n", kWriteErrorMessage, path.c_str(), r.detail.c_str());
  return r.ok;
}

int RunReplay(GameState& gs, const SimOptions& opt, std::FILE* out, std::FILE* err) {
  ReplayFile rf;
  std::string why;
  if (!ReadReplayFile(opt.replayPath, rf, why)) {
    std::fprintf(err, "harukaze-sim: %s: %s\n", opt.replayPath.c_str(), why.c_str());
    return 2;
  }
  std::vector<ScriptLine> inputs;
  // All inputs are parsed before the game starts, so an unreadable line gives status 2 and not a
  // replay broken off halfway.
  for (const ReplayInput& in : rf.log.inputs)
    if (!ParseRecordedInput(in.line, in.frame, inputs, why)) {
      std::fprintf(err, "harukaze-sim: %s: input \"%s\": %s\n", opt.replayPath.c_str(), in.line.c_str(), why.c_str());
      return 2;
    }
  Replayer replayer(gs, rf, out);
  if (!replayer.Start(opt.replayPath, why)) {
    std::fprintf(err, "harukaze-sim: %s: %s\n", opt.replayPath.c_str(), why.c_str());
    return 2;
  }
  const int rc = replayer.Run(std::move(inputs), err);
  // The game is saved only after a full match; a failed save turns the status into 1.
  if (rc == 0 && !opt.savePath.empty() && !SaveWithReplay(gs, opt.savePath, out)) return 1;
  return rc;
}

}  // namespace hk
