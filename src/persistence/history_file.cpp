// Writing and reading a save's history companion (.hist), bounded against hostile files.
#include "persistence/history_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "state/game_state.h"

namespace hk {

namespace {

// Turns a company's history into line-based text and back. Writing stores the save first and then
// a companion that carries the hash of the same bytes; reading runs a file or a text through one
// parser, which splits each line into fields and accepts the records in one fixed order. The
// fields are views into the line source, so a record must be used up before the next line is
// fetched. Parse compares the two words of this header separately, so a new format version has to
// be changed there as well.
constexpr const char* kHeader = "HarukazeHistory 1";

// Hands out the lines of a history one at a time, none longer than kMaxHistoryLineBytes, so
// that a hostile file is given up after at most one line's worth of memory.
class LineSource {
 public:
  virtual ~LineSource() = default;
  // The next line without its LF (valid until the next call); false at the end, after a read
  // error, or at a line that is too long (the rest of the source is then ignored).
  virtual bool Next(std::string_view& line) = 0;
};

class TextLines final : public LineSource {
 public:
  explicit TextLines(std::string_view text) : text_(text) {}
  bool Next(std::string_view& line) override {
    // Tested with >= because the position can lie one past the text: for "a" without LF the line
    // ends at 1 and the position becomes 2.
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    if (end - pos_ > kMaxHistoryLineBytes) {
      pos_ = text_.size();
      return false;
    }
    line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    return true;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

// A file read in blocks; at most kMaxHistoryFileBytes of it.
class FileLines final : public LineSource {
 public:
  explicit FileLines(std::FILE* f) : f_(f) {}
  bool Next(std::string_view& line) override {
    line_.clear();
    for (;;) {
      // An empty block is refilled inside the loop, so a line that straddles two blocks is
      // gathered in line_ piece by piece.
      if (at_ == got_ && !Refill()) {
        if (failed_ || line_.empty()) return false;  // the end, after a line that ended in LF
        break;                                       // a last line without LF
      }
      const char* begin = block_.data() + at_;
      const auto* lf = static_cast<const char*>(std::memchr(begin, '\n', got_ - at_));
      const size_t take = lf ? static_cast<size_t>(lf - begin) : got_ - at_;
      // Checked before the append, so line_ never grows past the limit even when no LF ever comes.
      if (line_.size() + take > kMaxHistoryLineBytes) return Stop();
      line_.append(begin, take);
      at_ += take;
      if (lf) {
        // Skips the LF itself, which was not part of the bytes taken.
        ++at_;
        break;
      }
    }
    line = line_;
    return true;
  }

 private:
  bool Refill() {
    if (ended_ || failed_) return false;
    got_ = std::fread(block_.data(), 1, block_.size(), f_);
    at_ = 0;
    // The block just read is counted before the limit is tested, so the block that crosses the
    // limit is dropped whole and none of its lines are handed out.
    total_ += got_;
    if (std::ferror(f_) || total_ > kMaxHistoryFileBytes) return Stop();
    ended_ = got_ == 0;
    return !ended_;
  }
  // Gives up the rest of the file.
  bool Stop() {
    // Unlike a normal end, this flag keeps Next from passing on a half-gathered line as a last
    // line without LF.
    failed_ = true;
    at_ = got_ = 0;
    line_.clear();
    return false;
  }

  std::FILE* f_;
  std::array<char, 65536> block_{};
  size_t at_ = 0, got_ = 0, total_ = 0;
  bool ended_ = false, failed_ = false;
  std::string line_;
};

// A line split at single spaces; false when it has more fields than any record.
bool SplitFields(std::string_view line, std::vector<std::string_view>& fields) {
  fields.clear();
  size_t at = 0;
  // With <= a trailing space still yields an empty last field: "a " gives "a" and "", and an empty
  // line gives one empty field. The record checks then refuse them instead of overlooking stray
  // spaces.
  while (at <= line.size()) {
    if (fields.size() == kMaxHistoryFields) return false;
    size_t space = line.find(' ', at);
    if (space == std::string_view::npos) space = line.size();
    fields.push_back(line.substr(at, space - at));
    at = space + 1;
  }
  return true;
}

// Accepts a field only when the conversion uses it up, so "12x" and an empty field fail, as does a
// value too large for int64. The caller's variable may already be changed when the result is
// false.
bool Number(std::string_view s, int64_t& v, int64_t lo = INT64_MIN, int64_t hi = INT64_MAX) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && end == s.data() + s.size() && v >= lo && v <= hi;
}

bool Count(const std::vector<std::string_view>& f, const char* tag, int64_t max, int64_t& n) {
  return f.size() == 2 && f[0] == tag && Number(f[1], n, 0, max);
}

bool ParseWeek(const std::vector<std::string_view>& f, HistoryWeek& w) {
  int64_t consoles = 0;
  // The size test comes first because it guards the access to f[7], and the console count is
  // bounded before anything is sized by it.
  if (f.size() < 8 || f[0] != "w" || !Number(f[7], consoles, 0, kHistoryMaxConsoles)) return false;
  // The fixed part has 8 fields, so a week with 3 consoles must have exactly 11.
  if (f.size() != 8 + static_cast<size_t>(consoles)) return false;
  bool ok = Number(f[1], w.year, 0, 100000) && Number(f[2], w.month, 1, 12) && Number(f[3], w.week, 1, 5) &&
            Number(f[4], w.money) && Number(f[5], w.profitMonth) && Number(f[6], w.profitYear);
  w.installedBase.resize(static_cast<size_t>(consoles));
  for (size_t i = 0; ok && i < w.installedBase.size(); ++i) ok = Number(f[8 + i], w.installedBase[i], 0);
  return ok;
}

bool ParseTitle(const std::vector<std::string_view>& f, int64_t weeks, int64_t titles, CompanyHistory& h) {
  int64_t index = 0, first = 0, count = 0;
  // A title that never sold has first week -1 and may have no sales. Otherwise its sales must fit
  // between the first week and the last: with 10 weeks and first week 7, at most 3 values.
  if (f.size() < 4 || f[0] != "t" || !Number(f[1], index, 0, titles - 1) || !Number(f[2], first, -1, weeks - 1) ||
      !Number(f[3], count, 0, first < 0 ? 0 : weeks - first))
    return false;
  if (f.size() != 4 + static_cast<size_t>(count)) return false;
  TitleSalesHistory& t = h.titles[static_cast<size_t>(index)];
  if (t.firstWeek >= 0 || !t.sales.empty()) return false;  // each title once
  t.firstWeek = first;
  t.sales.resize(static_cast<size_t>(count));
  for (size_t i = 0; i < t.sales.size(); ++i)
    if (!Number(f[4 + i], t.sales[i], 0)) return false;
  return true;
}

// Fixed at 16 lower-case digits with leading zeros, because the fingerprint is compared as text;
// the 17th byte holds the terminator.
std::string Hex(uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

// Reads a whole history from its lines; nullopt at the first thing out of place.
class HistoryParser {
 public:
  explicit HistoryParser(LineSource& lines) : lines_(lines) {}
  std::optional<CompanyHistory> Parse(uint64_t fingerprint, int64_t maxTitles) {
    if (!Next() || f_.size() != 2 || f_[0] != "HarukazeHistory" || f_[1] != "1") return std::nullopt;
    if (!Next() || f_.size() != 2 || f_[0] != "save" || f_[1] != Hex(fingerprint)) return std::nullopt;
    CompanyHistory h;
    int64_t weeks = 0, titles = 0;
    if (!Next() || !Count(f_, "weeks", kHistoryMaxWeeks, weeks)) return std::nullopt;
    // Sized from the count before the records are read, which is affordable only because Count has
    // already bounded it.
    h.weeks.resize(static_cast<size_t>(weeks));
    for (HistoryWeek& w : h.weeks)
      if (!Next() || !ParseWeek(f_, w)) return std::nullopt;
    // The clamp holds the limit between zero and the general maximum, so a negative maxTitles
    // allows only a history without titles.
    if (!Next() || !Count(f_, "titles", std::clamp<int64_t>(maxTitles, 0, kHistoryMaxTitles), titles))
      return std::nullopt;
    h.titles.resize(static_cast<size_t>(titles));
    for (int64_t j = 0; j < titles; ++j)
      if (!Next() || !ParseTitle(f_, weeks, titles, h)) return std::nullopt;
    if (!Next() || f_.size() != 1 || f_[0] != "end") return std::nullopt;
    std::string_view rest;
    if (lines_.Next(rest)) return std::nullopt;  // nothing after the end
    return h;
  }

 private:
  bool Next() {
    std::string_view line;
    // f_ points into the line just delivered and is replaced by the next call, so the record
    // parsers convert their fields to numbers at once.
    return lines_.Next(line) && SplitFields(line, f_);
  }

  LineSource& lines_;
  std::vector<std::string_view> f_;
};

}  // namespace

// A dot counts as the start of an extension only after the last slash: "my.dir/GameSave3" becomes
// "my.dir/GameSave3.hist" and is not cut inside the folder name.
std::string HistoryPathFor(const std::string& savePath) {
  const size_t slash = savePath.find_last_of('/');
  const size_t dot = savePath.find_last_of('.');
  const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExt ? savePath.substr(0, dot) : savePath) + ".hist";
}

uint64_t SaveFingerprint(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;
  // The bytes must be unsigned: a signed char of 0x80 or more would be sign-extended and flip the
  // upper bits of the hash as well.
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// The order of the fields and the counts in front of each list must stay in step with ParseWeek
// and ParseTitle, which check the exact number of fields.
std::string HistoryText(const CompanyHistory& h, uint64_t fingerprint) {
  std::string s = std::string(kHeader) + "\nsave " + Hex(fingerprint) + "\nweeks " + std::to_string(h.weeks.size()) + "\n";
  for (const HistoryWeek& w : h.weeks) {
    s += "w " + std::to_string(w.year) + " " + std::to_string(w.month) + " " + std::to_string(w.week) + " " +
         std::to_string(w.money) + " " + std::to_string(w.profitMonth) + " " + std::to_string(w.profitYear) + " " +
         std::to_string(w.installedBase.size());
    for (int64_t b : w.installedBase) s += " " + std::to_string(b);
    s += "\n";
  }
  s += "titles " + std::to_string(h.titles.size()) + "\n";
  for (size_t j = 0; j < h.titles.size(); ++j) {
    const TitleSalesHistory& t = h.titles[j];
    s += "t " + std::to_string(j) + " " + std::to_string(t.firstWeek) + " " + std::to_string(t.sales.size());
    for (int64_t v : t.sales) s += " " + std::to_string(v);
    s += "\n";
  }
  return s + "end\n";
}

SaveResult WriteSaveWithHistory(const GameState& gs, const std::string& savePath) {
  // Encoded once and used for both the file and its fingerprint, so the companion refers to
  // exactly the bytes that were written.
  const std::string bytes = SaveFileBytes(gs);
  if (bytes.empty()) return SaveResult{false, "the state does not encode"};
  SaveResult saved = WriteFileAtomically(savePath, bytes);
  if (saved) WriteFileAtomically(HistoryPathFor(savePath), HistoryText(gs.run.History, SaveFingerprint(bytes)));
  return saved;
}

std::optional<CompanyHistory> ParseHistory(std::string_view text, uint64_t fingerprint, int64_t maxTitles) {
  if (text.size() > kMaxHistoryFileBytes) return std::nullopt;
  TextLines lines(text);
  return HistoryParser(lines).Parse(fingerprint, maxTitles);
}

CompanyHistory ReadHistoryFor(const std::string& savePath, uint64_t saveFingerprint, int64_t saveTitles) {
  // The smart pointer closes the file on each way out, also when an allocation fails during
  // parsing.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(HistoryPathFor(savePath).c_str(), "rb"), &std::fclose);
  if (!f) return {};
  try {
    FileLines lines(f.get());
    return HistoryParser(lines).Parse(saveFingerprint, saveTitles).value_or(CompanyHistory{});
  } catch (const std::bad_alloc&) {  // the charts begin at the load, as without a companion
    return {};
  }
}

}  // namespace hk
