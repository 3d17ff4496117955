#include "persistence/history_file.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <vector>

#include "state/game_state.h"

namespace hk {

namespace {

constexpr const char* kHeader = "HarukazeHistory 1";

// The lines of a text, each split into its fields; stops at the first malformed line.
class Lines {
 public:
  explicit Lines(std::string_view text) : text_(text) {}
  // The next line's fields; false at the end.
  bool Next(std::vector<std::string_view>& fields) {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end + 1;
    fields.clear();
    size_t at = 0;
    while (at <= line.size()) {
      size_t space = line.find(' ', at);
      if (space == std::string_view::npos) space = line.size();
      fields.push_back(line.substr(at, space - at));
      at = space + 1;
    }
    return true;
  }

 private:
  std::string_view text_;
  size_t pos_ = 0;
};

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
  if (f.size() < 8 || f[0] != "w" || !Number(f[7], consoles, 0, kHistoryMaxConsoles)) return false;
  if (f.size() != 8 + static_cast<size_t>(consoles)) return false;
  bool ok = Number(f[1], w.year, 0, 100000) && Number(f[2], w.month, 1, 12) && Number(f[3], w.week, 1, 5) &&
            Number(f[4], w.money) && Number(f[5], w.profitMonth) && Number(f[6], w.profitYear);
  w.installedBase.resize(static_cast<size_t>(consoles));
  for (size_t i = 0; ok && i < w.installedBase.size(); ++i) ok = Number(f[8 + i], w.installedBase[i], 0);
  return ok;
}

bool ParseTitle(const std::vector<std::string_view>& f, int64_t weeks, int64_t titles, CompanyHistory& h) {
  int64_t index = 0, first = 0, count = 0;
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

std::optional<std::string> ReadWhole(const std::string& path, size_t limit) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return std::nullopt;
  std::string out;
  char buf[65536];
  size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, f.get())) > 0) {
    out.append(buf, n);
    if (out.size() > limit) return std::nullopt;
  }
  if (std::ferror(f.get())) return std::nullopt;
  return out;
}

std::string Hex(uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

}  // namespace

std::string HistoryPathFor(const std::string& savePath) {
  const size_t slash = savePath.find_last_of('/');
  const size_t dot = savePath.find_last_of('.');
  const bool hasExt = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  return (hasExt ? savePath.substr(0, dot) : savePath) + ".hist";
}

uint64_t SaveFingerprint(std::string_view bytes) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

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

std::optional<CompanyHistory> ParseHistory(std::string_view text, uint64_t fingerprint) {
  if (text.size() > kMaxHistoryFileBytes) return std::nullopt;
  Lines lines(text);
  std::vector<std::string_view> f;
  if (!lines.Next(f) || f.size() != 2 || f[0] != "HarukazeHistory" || f[1] != "1") return std::nullopt;
  if (!lines.Next(f) || f.size() != 2 || f[0] != "save" || f[1] != Hex(fingerprint)) return std::nullopt;
  CompanyHistory h;
  int64_t weeks = 0, titles = 0;
  if (!lines.Next(f) || !Count(f, "weeks", kHistoryMaxWeeks, weeks)) return std::nullopt;
  h.weeks.resize(static_cast<size_t>(weeks));
  for (HistoryWeek& w : h.weeks)
    if (!lines.Next(f) || !ParseWeek(f, w)) return std::nullopt;
  if (!lines.Next(f) || !Count(f, "titles", kHistoryMaxTitles, titles)) return std::nullopt;
  h.titles.resize(static_cast<size_t>(titles));
  for (int64_t j = 0; j < titles; ++j)
    if (!lines.Next(f) || !ParseTitle(f, weeks, titles, h)) return std::nullopt;
  if (!lines.Next(f) || f.size() != 1 || f[0] != "end") return std::nullopt;
  if (lines.Next(f)) return std::nullopt;  // nothing after the end
  return h;
}

SaveResult WriteSaveWithHistory(const GameState& gs, const std::string& savePath) {
  const std::string bytes = SaveFileBytes(gs);
  if (bytes.empty()) return SaveResult{false, "the state does not encode"};
  SaveResult saved = WriteFileAtomically(savePath, bytes);
  if (saved) WriteFileAtomically(HistoryPathFor(savePath), HistoryText(gs.run.History, SaveFingerprint(bytes)));
  return saved;
}

CompanyHistory ReadHistoryFor(const std::string& savePath) {
  const auto save = ReadWhole(savePath, kMaxSaveFileBytes);
  const auto text = ReadWhole(HistoryPathFor(savePath), kMaxHistoryFileBytes);
  if (!save || !text) return {};
  return ParseHistory(*text, SaveFingerprint(*save)).value_or(CompanyHistory{});
}

}  // namespace hk
