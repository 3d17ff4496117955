// Writing and reading the replay file (the format is described in replay_file.h).
#include "persistence/replay_file.h"

#include <fstream>
#include <vector>
#include <sstream>

#include "persistence/replay_record.h"
#include "persistence/state_digest.h"
#include "state/game_state.h"
#include "state/rng.h"

namespace hk {

namespace {

// Converts a replay log to line records and back, each line's first word naming its kind. Writing
// puts the sessions with their generator states first, then inputs, weekly sums and one end
// record. Reading checks the first line and hands the others to a Parser, which appends to the
// caller's ReplayFile while tracking frame order and the end; Finish then demands a session and an
// end record. The output is filled as lines arrive, so after an error it can hold part of a
// replay.
constexpr const char* kFirstLine = "harukaze-replay 1";
constexpr size_t kMaxReplayBytes = 64u * 1024 * 1024;

// A placeholder keeps the number of words on a session line fixed; Session turns it back into an
// empty name. The pointer may refer into the argument, which must outlive its use.
const char* PlayerWord(const std::string& p) { return p.empty() ? "none" : p.c_str(); }

void WriteSession(std::string& out, const ReplaySession& s) {
  const bool load = s.kind == ReplaySessionKind::Load;
  out += std::string("session ") + (load ? "load " : "new ") + std::to_string(s.frame) + " " +
         std::to_string(s.framesRun) + " " + PlayerWord(s.player) + " ";
  // The name goes last because it is read as the rest of the line and may therefore contain
  // spaces.
  out += (load ? s.saveSum + " " : "") + s.name + "\n";
  out += "generator " + s.generator + "\n";
}

// Reads the rest of a line after `n` words; false when there are fewer.
bool SplitWords(const std::string& line, size_t n, std::vector<std::string>& words, std::string& rest) {
  std::istringstream in(line);
  words.clear();
  for (size_t i = 0; i < n; ++i) {
    std::string w;
    if (!(in >> w)) return false;
    words.push_back(w);
  }
  // When the words used up the line, getline fails and leaves rest untouched, so callers pass in a
  // fresh string.
  std::getline(in, rest);
  // Removes just the one separating space; further leading spaces belong to the text.
  if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
  return true;
}

bool Number(const std::string& w, int64_t& v) {
  try {
    size_t used = 0;
    v = std::stoll(w, &used);
    // Refuses trailing characters such as in "12x" as well as negative values. Text that is no
    // number or is out of range makes stoll throw, which ends in false too.
    return used == w.size() && v >= 0;
  } catch (...) {
    return false;
  }
}

class Parser {
 public:
  explicit Parser(ReplayFile& out) : out_(out) {}
  // One line after the first; false with the reason.
  bool Line(const std::string& line, std::string& why) {
    std::vector<std::string> w;
    std::string rest;
    if (!SplitWords(line, 1, w, rest)) return Fail(why, "an empty line");
    const std::string& kind = w[0];
    // A generator state is passed on as the rest of the line; the other kinds get the full line,
    // because they split it again with their own word count.
    if (kind == "generator") return Generator(rest, why);
    if (kind == "session") return Session(line, why);
    if (kind == "input") return Input(line, why);
    if (kind == "week" || kind == "end") return Sums(kind, line, why);
    return Fail(why, "no such record");
  }
  bool Finish(std::string& why) const {
    if (out_.log.sessions.empty()) return Fail(why, "no session");
    if (!ended_) return Fail(why, "no end record");
    return true;
  }

 private:
  static bool Fail(std::string& why, const char* text) {
    why = text;
    return false;
  }
  bool Frame(const std::string& w, int64_t& frame, std::string& why) {
    if (!Number(w, frame)) return Fail(why, "a frame that is no number");
    // Sessions, inputs and sums all have their frame read here, so this one test keeps them from
    // following the end record.
    if (ended_) return Fail(why, "a record after the end");
    return true;
  }
  bool Generator(const std::string& rest, std::string& why) {
    // The state belongs to the latest session and may be given once, so a second generator line is
    // refused.
    if (out_.log.sessions.empty() || !out_.log.sessions.back().generator.empty())
      return Fail(why, "a generator state not after its session");
    // The state is tried on a throwaway generator, so a bad one is reported at its line; only the
    // text is kept.
    Rng probe;
    if (!probe.SetState(rest)) return Fail(why, "a generator state that is none");
    out_.log.sessions.back().generator = rest;
    return true;
  }
  bool Session(const std::string& line, std::string& why) {
    std::vector<std::string> w;
    ReplaySession s;
    const bool load = line.rfind("session load ", 0) == 0;
    if (!load && line.rfind("session new ", 0) != 0) return Fail(why, "a session neither new nor load");
    // A load has one word more, the sum of its save. "session load 40 12 none ab Slot 3" gives
    // frame 40, 12 frames run, no player, sum "ab" and the name "Slot 3".
    if (!SplitWords(line, load ? 6 : 5, w, s.name)) return Fail(why, "a session line too short");
    if (!Frame(w[2], s.frame, why) || !Number(w[3], s.framesRun)) return Fail(why, "a session's numbers");
    // Only the first session may be a new game; later ones must be loads, with frames that do not
    // go back.
    if (!out_.log.sessions.empty() && (s.frame < last_ || !load)) return Fail(why, "a later session that is no load");
    s.kind = load ? ReplaySessionKind::Load : ReplaySessionKind::NewGame;
    s.player = w[4] == "none" ? "" : w[4];
    if (load) s.saveSum = w[5];
    last_ = s.frame;
    out_.log.sessions.push_back(std::move(s));
    return true;
  }
  bool Input(const std::string& line, std::string& why) {
    std::vector<std::string> w;
    ReplayInput in;
    if (!SplitWords(line, 2, w, in.line) || in.line.empty()) return Fail(why, "an input line too short");
    if (!Frame(w[1], in.frame, why)) return false;
    // Inputs are ordered among themselves and not against last_, since the file lists all sessions
    // before the first input.
    if (out_.log.sessions.empty() || in.frame < lastInput_) return Fail(why, "an input out of frame order");
    lastInput_ = in.frame;
    out_.log.inputs.push_back(std::move(in));
    return true;
  }
  bool Sums(const std::string& kind, const std::string& line, std::string& why) {
    const bool end = kind == "end";
    std::vector<std::string> w;
    std::string rest;
    // The end line has the save's sum between the frame and the digest, so its sums start at word
    // 3 instead of word 2.
    if (!SplitWords(line, (end ? 3 : 2) + 2 + kDigestPartCount, w, rest)) return Fail(why, "a sums line too short");
    int64_t frame = 0;
    if (!Frame(w[1], frame, why)) return false;
    if (out_.log.sessions.empty()) return Fail(why, "sums before the first session");
    std::string sums;
    for (size_t i = end ? 3 : 2; i < w.size(); ++i) sums += (sums.empty() ? "" : " ") + w[i];
    if (end) {
      // Positional: the struct takes the digest before the save's sum, while the line has them the
      // other way round.
      out_.end = {frame, sums, w[2]};
      ended_ = true;
    } else {
      out_.log.weeks.push_back({frame, sums});
    }
    return true;
  }
  ReplayFile& out_;
  int64_t last_ = 0, lastInput_ = 0;
  bool ended_ = false;
};

}  // namespace

// As with the history companion, only a dot behind the last slash starts an extension: "out.d/run"
// becomes "out.d/run.replay".
std::string ReplayPathFor(const std::string& savePath) {
  const size_t dot = savePath.rfind('.');
  const size_t slash = savePath.find_last_of('/');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExtension ? savePath.substr(0, dot) : savePath) + ".replay";
}

std::string ReplayText(const ReplayLog& log, const ReplayEnd& end) {
  std::string out = std::string(kFirstLine) + "\n";
  for (const ReplaySession& s : log.sessions) WriteSession(out, s);
  for (const ReplayInput& i : log.inputs) out += "input " + std::to_string(i.frame) + " " + i.line + "\n";
  for (const ReplayWeek& w : log.weeks) out += "week " + std::to_string(w.frame) + " " + w.sums + "\n";
  out += "end " + std::to_string(end.frame) + " " + end.saveSum + " " + end.sums + "\n";
  return out;
}

bool ParseReplay(std::string_view text, ReplayFile& out, std::string& error) {
  out = ReplayFile{};
  std::istringstream in{std::string(text)};
  std::string line;
  if (!std::getline(in, line) || line != kFirstLine) {
    error = "line 1: not a replay file";
    return false;
  }
  Parser p(out);
  std::string why;
  // Counting starts at 2 because the first line is already consumed, so messages give the line's
  // real place in the file.
  for (int n = 2; std::getline(in, line); ++n) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!p.Line(line, why)) {
      error = "line " + std::to_string(n) + ": " + why;
      return false;
    }
  }
  if (!p.Finish(why)) {
    error = why;
    return false;
  }
  return true;
}

bool ReadReplayFile(const std::string& path, ReplayFile& out, std::string& error) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    error = "cannot open " + path;
    return false;
  }
  std::ostringstream ss;
  ss << f.rdbuf();
  if (ss.str().size() > kMaxReplayBytes) {
    error = "too large for a replay";
    return false;
  }
  return ParseReplay(ss.str(), out, error);
}

SaveResult WriteReplayBeside(const GameState& gs, const std::string& savePath, const std::string& saveBytes) {
  // Without a recording there is nothing to write and that counts as success; a replay file
  // already at that path stays as it is.
  if (!gs.run.Replay.recording) return {true, {}};
  // The hash of the save's bytes ties the end of the replay to this very save.
  const ReplayEnd end{ReplayFrame(gs), WeekSums(gs), HexText(HashBytes(saveBytes))};
  return WriteFileAtomically(ReplayPathFor(savePath), ReplayText(gs.run.Replay, end));
}

}  // namespace hk
