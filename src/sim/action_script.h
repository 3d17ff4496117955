// The simulator's action script: lines `WEEK VERB ARG...` read from a file and from --do, checked
// before the run, and carried out between frames at the first frame of their week.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/script_verbs.h"

namespace hk {

struct SimOptions;

struct ScriptLine {
  int64_t week = 0;  // weeks after the start of the run; 0 before the first frame
  const ScriptVerb* verb = nullptr;
  std::vector<std::string> args;
  std::string text;  // the line as written, for messages
  int64_t frame = -1;  // a replay's input: carried out after this many frames of the game instead
};

// The line as a replay's input records it: `do VERB ARG...`, a text with blanks in double quotes.
std::string RecordedInput(const ScriptLine& line);
// A replay's `do VERB ARG...` input as a line due after `frame` frames of the game.
bool ParseRecordedInput(const std::string& input, int64_t frame, std::vector<ScriptLine>& out, std::string& error);

// One line: false with `error` when it is malformed or its verb unknown. A blank line or a
// comment (from `#`) gives no line and true. A text argument may be written in double quotes.
bool ParseScriptLine(const std::string& text, std::vector<ScriptLine>& out, std::string& error);
// The file's lines, then the --do lines. The error names the line (file and number, or --do).
bool LoadActionScript(const SimOptions& opt, std::vector<ScriptLine>& out, std::string& error);

class ActionScript {
 public:
  explicit ActionScript(std::vector<ScriptLine> lines);
  bool Empty() const { return lines_.empty(); }
  // Between two frames: counts the week and carries out the lines due, in order, each recorded
  // for the game's replay. A refusal is
  // reported as `refused: LINE: REASON` on `err` and the run goes on; what a line found out (the
  // secretary's advice) follows as `report: LINE: TEXT`, what the player met during the frames
  // (a bid refused in a negotiation) as `report: TEXT`.
  void BetweenFrames(GameState& gs, UiPort& ui, std::FILE* err);
  // After the run: reports the lines whose week never came.
  void ReportNotRun(std::FILE* err) const;

 private:
  bool Due(const ScriptLine& l, const GameState& gs) const;
  std::vector<ScriptLine> lines_;  // sorted by week, the written order kept within a week
  size_t next_ = 0;
  int64_t weeksRun_ = 0;
  int64_t lastDate_ = -1;
};

}  // namespace hk
