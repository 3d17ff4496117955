// Reading and running the action script.
#include "sim/action_script.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "persistence/replay_record.h"
#include "sim/sim_options.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"

namespace hk {

namespace {

// Turns script and replay text into checked ScriptLine entries and carries them out on the running
// game between frames. A line is split into words, its verb looked up and its arguments matched to
// the kinds the verb lists, so a malformed line is refused at loading. ActionScript sorts the
// lines once and walks them with an index that only moves forward; a due line is recorded, run,
// and then its findings are printed. Replay inputs pass through the same parser but fall due by
// frame instead of by week.
bool IsWholeNumber(const std::string& s) {
  if (s.empty()) return false;
  // strtoll sets errno on overflow but never clears it, so an old error would otherwise fail a
  // good number.
  errno = 0;
  char* end = nullptr;
  std::strtoll(s.c_str(), &end, 10);
  // strtoll itself would skip leading blanks and take a plus sign, hence the extra search. "-5"
  // passes; "+5", "5x" and a number too big for long long do not, so std::stoll can later convert
  // an accepted word without throwing.
  return errno == 0 && *end == '\0' && end != s.c_str() && s.find_first_of(" \t+") == std::string::npos;
}

// Splits at blanks; a word in double quotes may hold blanks. False on an unclosed quote.
bool SplitWords(const std::string& line, std::vector<std::string>& words) {
  size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t' || line[i] == '\r') {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    std::string w;
    // A quote only counts at the start of a word: a"b c" gives the words a"b and c". Inside quotes
    // a # is ordinary text, and "" gives an empty word.
    if (line[i] == '"') {
      const size_t close = line.find('"', i + 1);
      if (close == std::string::npos) return false;
      w = line.substr(i + 1, close - i - 1);
      i = close + 1;
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') w += line[i++];
    }
    words.push_back(w);
  }
  return true;
}

// The pointer leads into the static verb table, so a ScriptLine can keep it for the whole run.
const ScriptVerb* FindVerb(const std::string& name) {
  for (const ScriptVerb& v : AllScriptVerbs())
    if (v.name == name) return &v;
  return nullptr;
}

std::string Usage(const ScriptVerb& v) {
  std::string u = v.name;
  for (VerbArg a : v.args) u += a == VerbArg::Int ? " NUMBER" : a == VerbArg::Text ? " TEXT" : " TEXT...";
  return u;
}

// What the scripted player learnt, as `report: LINE: TEXT` (or `report: TEXT` for what happened
// during the frames, such as a bid refused in a negotiation), then forgotten.
void PrintReport(UiPort& ui, const std::string& line, std::FILE* err) {
  // Only the scripted port collects reports; with another port nothing is printed.
  auto* player = dynamic_cast<ScriptedPort*>(&ui);
  if (!player) return;
  for (const std::string& text : player->report)
    std::fprintf(err, "report: %s%s%s\n", line.c_str(), line.empty() ? "" : ": ", text.c_str());
  player->report.clear();
}

// A replay's lines come in frame order already and before any line by week.
int64_t SortWeek(const ScriptLine& l) { return l.frame >= 0 ? -1 : l.week; }

// The serial number of the game week, to notice that a week has begun.
int64_t DateSerial(const GameState& gs) { return (gs.Year * 12 + gs.Month) * 8 + gs.Week; }

}  // namespace

bool ParseScriptLine(const std::string& text, std::vector<ScriptLine>& out, std::string& error) {
  std::vector<std::string> words;
  if (!SplitWords(text, words)) {
    error = "unclosed quote";
    return false;
  }
  if (words.empty()) return true;
  // IsWholeNumber lets a minus sign through for the arguments, so the week has to refuse it here.
  if (words.size() < 2 || !IsWholeNumber(words[0]) || words[0][0] == '-') {
    error = "a line is WEEK VERB ARG... with WEEK a number from 0";
    return false;
  }
  const ScriptVerb* verb = FindVerb(words[1]);
  if (!verb) {
    error = "unknown verb \"" + words[1] + "\"";
    return false;
  }
  std::vector<std::string> args(words.begin() + 2, words.end());
  // A closing TextList takes one or more words: with Int and TextList, "3 a b" fits and "3" alone
  // does not. Other verbs need the exact count.
  const bool listLast = !verb->args.empty() && verb->args.back() == VerbArg::TextList;
  bool ok = listLast ? args.size() >= verb->args.size() : args.size() == verb->args.size();
  for (size_t i = 0; ok && i < args.size() && i < verb->args.size(); ++i)
    ok = verb->args[i] != VerbArg::Int || IsWholeNumber(args[i]);
  if (!ok) {
    error = "expected " + Usage(*verb);
    return false;
  }
  const size_t hash = text.find_first_not_of(" \t");
  out.push_back({std::stoll(words[0]), verb, std::move(args), text.substr(hash == std::string::npos ? 0 : hash)});
  return true;
}

// Built from the parsed words, so a comment on the line is dropped. An empty argument, or one with
// a blank or #, is quoted because SplitWords would otherwise lose, split or cut it.
std::string RecordedInput(const ScriptLine& line) {
  std::string text = "do " + line.verb->name;
  for (const std::string& a : line.args)
    text += a.empty() || a.find_first_of(" \t#") != std::string::npos ? " \"" + a + "\"" : " " + a;
  return text;
}

bool ParseRecordedInput(const std::string& input, int64_t frame, std::vector<ScriptLine>& out, std::string& error) {
  if (input.rfind("do ", 0) != 0) {
    error = "not a command";
    return false;
  }
  const size_t before = out.size();
  // The week 0 only satisfies the parser; the frame set below decides when the line is due.
  if (!ParseScriptLine("0 " + input.substr(3), out, error)) return false;
  // "do # note" parses well but adds no line, and out.back() would then be an earlier line or none
  // at all.
  if (out.size() == before) {
    error = "no command";
    return false;
  }
  out.back().frame = frame;
  out.back().text = input;
  return true;
}

bool LoadActionScript(const SimOptions& opt, std::vector<ScriptLine>& out, std::string& error) {
  auto parse = [&](const std::string& line, const std::string& where) {
    std::string why;
    if (ParseScriptLine(line, out, why)) return true;
    error = where + ": \"" + line + "\": " + why;
    return false;
  };
  if (!opt.scriptPath.empty()) {
    std::ifstream in(opt.scriptPath);
    if (!in) {
      error = opt.scriptPath + ": cannot be read";
      return false;
    }
    int number = 0;
    for (std::string line; std::getline(in, line);)
      if (!parse(line, opt.scriptPath + ":" + std::to_string(++number))) return false;
  }
  // Added after the file's lines, so within the same week they run after them.
  for (const std::string& line : opt.doLines)
    if (!parse(line, "--do")) return false;
  return true;
}

ActionScript::ActionScript(std::vector<ScriptLine> lines) : lines_(std::move(lines)) {
  // BetweenFrames stops at the first line not yet due, so the order must follow the due time.
  // Replay lines sort as -1, ahead of week 0.
  std::stable_sort(lines_.begin(), lines_.end(),
                   [](const ScriptLine& a, const ScriptLine& b) { return SortWeek(a) < SortWeek(b); });
}

void ActionScript::BetweenFrames(GameState& gs, UiPort& ui, std::FILE* err) {
  const int64_t date = DateSerial(gs);
  // The first call only notes the date, so lines of week 0 are due at once.
  if (lastDate_ >= 0 && date != lastDate_) ++weeksRun_;
  lastDate_ = date;
  // Printed before any line runs, so what the frames left behind is not credited to a script line.
  PrintReport(ui, "", err);
  for (; next_ < lines_.size() && Due(lines_[next_], gs); ++next_) {
    const ScriptLine& l = lines_[next_];
    // Recorded before it runs, so a refused command is in the replay too.
    RecordInput(gs, RecordedInput(l));
    const CommandResult r = l.verb->run(gs, ui, l.args);
    if (!r) std::fprintf(err, "refused: %s: %s\n", l.text.c_str(), r.reason.c_str());
    PrintReport(ui, l.text, err);
  }
}

bool ActionScript::Due(const ScriptLine& l, const GameState& gs) const {
  // At or past the due time, not exactly on it, so a line whose moment was passed over still runs.
  return l.frame >= 0 ? l.frame <= ReplayFrame(gs) : l.week <= weeksRun_;
}

void ActionScript::ReportNotRun(std::FILE* err) const {
  for (size_t i = next_; i < lines_.size(); ++i)
    std::fprintf(err, "not run: %s: the run ended in week %lld\n", lines_[i].text.c_str(),
                 static_cast<long long>(weeksRun_));
}

}  // namespace hk
