// Recording a game for its replay: sessions, inputs and the sums at every week's end.
#include "persistence/replay_record.h"

#include <sstream>
#include <utility>
#include <vector>

#include "persistence/state_digest.h"
#include "state/game_state.h"

namespace hk {

namespace {
std::vector<std::string> Words(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> w;
  for (std::string x; in >> x;) w.push_back(x);
  return w;
}
}  // namespace

// frameBase is the program's frame counter minus the game's own frames, so the difference goes on
// counting across loads.
int64_t ReplayFrame(const GameState& gs) { return gs.run.FramesRun - gs.run.Replay.frameBase; }

// Leaves `frame` to BeginReplay or ContinueReplay. Call it before the session's start step draws
// random numbers or advances FramesRun.
ReplaySession SessionBefore(const GameState& gs, ReplaySessionKind kind) {
  ReplaySession s;
  s.kind = kind;
  s.generator = gs.run.rng.State();
  s.framesRun = gs.run.FramesRun;
  return s;
}

void BeginReplay(GameState& gs, ReplaySession session) {
  ReplayLog& log = gs.run.Replay;
  log = ReplayLog{};
  log.recording = true;
  log.frameBase = session.framesRun;
  session.frame = 0;
  log.sessions.push_back(std::move(session));
}

void ContinueReplay(GameState& gs, ReplayLog log, int64_t endFrame, ReplaySession session) {
  log.recording = true;
  // Chosen so that ReplayFrame resumes at endFrame: with framesRun 500 and endFrame 2000 the base
  // is -1500, and 500 + 1500 gives 2000. A negative base is normal.
  log.frameBase = session.framesRun - endFrame;
  session.frame = endFrame;
  // What the old game recorded after its save is not part of this game's history.
  std::erase_if(log.inputs, [endFrame](const ReplayInput& i) { return i.frame > endFrame; });
  // Records at exactly endFrame stay, since they belong to the state that was saved.
  std::erase_if(log.weeks, [endFrame](const ReplayWeek& w) { return w.frame > endFrame; });
  log.sessions.push_back(std::move(session));
  gs.run.Replay = std::move(log);
}

void StopReplay(GameState& gs) { gs.run.Replay = ReplayLog{}; }

void RecordInput(GameState& gs, const std::string& line) {
  if (!gs.run.Replay.recording) return;
  gs.run.Replay.inputs.push_back({ReplayFrame(gs), line});
}

void RecordWeekEnd(GameState& gs) {
  if (!gs.run.Replay.recording) return;
  gs.run.Replay.weeks.push_back({ReplayFrame(gs), WeekSums(gs)});
}

// SumsThatDiffer finds the sums by position, so the order here must stay whole digest, generator,
// then parts in DigestPart order.
std::string WeekSums(const GameState& gs) {
  const StateDigest d = DigestOf(gs);
  std::string s = d.Text() + " " + HexText(HashBytes(gs.run.rng.State()));
  for (uint64_t p : d.parts) s += " " + HexText(p);
  return s;
}

// An empty result means that the generator and every part agree.
std::string SumsThatDiffer(const std::string& a, const std::string& b) {
  const std::vector<std::string> x = Words(a), y = Words(b);
  std::string names;
  auto add = [&names](const char* n) { names += (names.empty() ? "" : ", ") + std::string(n); };
  // Both texts must hold the two leading sums plus one per part; this also keeps the indexing
  // below in bounds.
  if (x.size() != y.size() || x.size() != 2 + kDigestPartCount) return "the sums cannot be compared";
  if (x[1] != y[1]) add("generator");
  for (size_t i = 0; i < kDigestPartCount; ++i)
    if (x[2 + i] != y[2 + i]) add(DigestPartName(static_cast<DigestPart>(i)));
  return names;
}

}  // namespace hk
