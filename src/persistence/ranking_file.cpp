// The ranking file: seven lines of six items, item j of every line belonging to record j.
#include "persistence/ranking_file.h"

#include <array>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "persistence/folder_sync.h"
#include "persistence/save_items.h"
#include "ground/sjis.h"
#include "state/game_state.h"
#include "port/port.h"

#if defined(__unix__) || defined(__APPLE__)
#include <unistd.h>
#endif

namespace hk {

namespace {

constexpr int kRankingLines = 7;

bool TakeWhole(const SaveItem& it, IntField& out) {
  if (it.kind == SaveItem::Kind::Empty) return true;  // stays unset
  if (it.kind != SaveItem::Kind::Whole) return false;
  out = it.whole;
  return true;
}

bool TakeText(const SaveItem& it, TextField& out) {
  if (it.kind == SaveItem::Kind::Empty) return true;
  if (it.kind != SaveItem::Kind::Text) return false;
  out = it.text;
  return true;
}

// Item `line` (0-based) of one record.
bool TakeItem(int line, const SaveItem& item, ArrivalRecord& r) {
  switch (line) {
    case 0:
      if (item.kind != SaveItem::Kind::Whole || (item.whole != -1 && item.whole != 1)) return false;
      r.flag = item.whole;
      return true;
    case 1: return TakeText(item, r.company);
    case 2: return TakeText(item, r.dateText);
    case 3: return TakeText(item, r.realDate);
    case 4: return TakeWhole(item, r.year);
    case 5: return TakeWhole(item, r.month);
    default: return TakeWhole(item, r.week);
  }
}

// A set record carries the game date it is compared by; without one nobody could ever beat it.
bool PlausibleRecord(const ArrivalRecord& r) {
  if (r.flag != 1) return true;
  return r.year.isSet() && r.month.isSet() && r.week.isSet() && r.year >= 1 && r.year <= 9999 && r.month >= 1 &&
         r.month <= 12 && r.week >= 1 && r.week <= 5;
}

std::string WholeOrEmpty(const IntField& v) { return v.isSet() ? FormatWholeItem(v) : std::string(); }
std::string TextOrEmpty(const TextField& t) { return t.isSet() ? FormatTextItem(t.str()) : std::string(); }

std::string ItemOf(int line, const ArrivalRecord& r) {
  switch (line) {
    case 0: return FormatWholeItem(r.flag.isSet() ? r.flag.get() : -1);
    case 1: return TextOrEmpty(r.company);
    case 2: return TextOrEmpty(r.dateText);
    case 3: return TextOrEmpty(r.realDate);
    case 4: return WholeOrEmpty(r.year);
    case 5: return WholeOrEmpty(r.month);
    default: return WholeOrEmpty(r.week);
  }
}

// Writes beside the target, flushes to disk, then renames over it: the old file stays whole
// until the new one is.
bool WriteWholeFile(const std::string& path, const std::string& bytes) {
  const std::string tmp = path + ".tmp";
  std::FILE* f = std::fopen(tmp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size() && std::fflush(f) == 0;
#if defined(__unix__) || defined(__APPLE__)
  ok = ok && ::fsync(fileno(f)) == 0;
#endif
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) std::filesystem::rename(tmp, path, ec);
  if (!ok || ec) {
    std::filesystem::remove(tmp, ec);
    return false;
  }
  SyncFolderOf(path);
  return true;
}

}  // namespace

RankingReadResult ParseRankingBytes(std::string_view bytes, ArrivalRecords& records) {
  // Items come line by line, record by record within a line; `taken[j]` counts the items of
  // record j read before the first damage, so a record is whole when it reached all seven.
  ArrivalRecords scratch{};
  std::array<int, kArrivalRecordCount> taken{};
  std::string cut;
  if (!bytes.empty() && bytes.back() != '\n') {
    cut = std::string(bytes) + "\r\n";  // a cut last line still gives the items it holds
    bytes = cut;
  }
  bool damaged = !cut.empty();
  SaveLineSource src(bytes);
  std::string line, error;
  std::vector<SaveItem> items;
  for (int i = 0; i < kRankingLines; ++i) {
    if (src.Next(line, error) != SaveLineSource::Status::Line) {
      damaged = true;
      break;
    }
    // A malformed item ends the line's good items.
    const bool split = SplitSaveLine(line, items, error);
    const size_t good = split ? items.size() : items.size() - 1;
    size_t j = 0;
    while (j < kArrivalRecordCount && j < good && TakeItem(i, items[j], scratch[j])) ++taken[j++];
    if (!split || j < kArrivalRecordCount || items.size() != kArrivalRecordCount) {
      damaged = true;
      break;
    }
  }
  for (size_t j = 0; j < kArrivalRecordCount; ++j) {
    const bool whole = taken[j] == kRankingLines && PlausibleRecord(scratch[j]);
    damaged = damaged || !whole;
    records[j] = whole ? scratch[j] : ArrivalRecord{};
  }
  return damaged ? RankingReadResult::Damaged : RankingReadResult::Read;
}

std::string RankingFileBytes(const ArrivalRecords& records) {
  std::string out;
  for (int line = 0; line < kRankingLines; ++line) {
    std::string utf8;
    for (size_t j = 0; j < kArrivalRecordCount; ++j) {
      if (j) utf8 += ',';
      utf8 += ItemOf(line, records[j]);
    }
    std::string cp;
    Utf8ToCp932(utf8, cp);  // every text item is file-safe, so this cannot fail
    out += cp;
    out += "\r\n";
  }
  return out;
}

RankingReadResult ReadRankingFile(GameState& gs, UiPort& ui, const std::string& path) {
  gs.run.RankingFilePath = path;
  gs.run.Arrivals = ArrivalRecords{};
  std::error_code ec;
  if (!std::filesystem::exists(path, ec) && !ec) return RankingReadResult::Missing;
  // The file is seven short lines; anything far larger is not ours.
  constexpr uintmax_t kMaxBytes = 64 * 1024;
  RankingReadResult r = RankingReadResult::Damaged;
  const uintmax_t size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (!ec && size <= kMaxBytes && in) {
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.bad()) r = ParseRankingBytes(bytes, gs.run.Arrivals);
  }
  if (r != RankingReadResult::Read) ui.MessageBox(gs, kRankingReadError, MessageIcon::Warning, kRankingReadErrorTitle);
  return r;
}

bool WriteRankingFile(GameState& gs, UiPort& ui) {
  if (gs.run.RankingFilePath.empty()) return true;  // a run without a ranking file (the simulator)
  if (WriteWholeFile(gs.run.RankingFilePath, RankingFileBytes(gs.run.Arrivals))) return true;
  ui.MessageBox(gs, kRankingWriteError, MessageIcon::Warning, "");  // no caption of the game's own
  return false;
}

bool BeatsArrival(const ArrivalRecord& r, int64_t year, int64_t month, int64_t week) {
  if (r.flag == -1) return true;
  if (r.year > year) return true;
  if (r.year >= year && r.month > month) return true;
  return r.year >= year && r.month >= month && r.week > week;
}

std::string TodayText() {
  std::time_t now = std::time(nullptr);
  std::tm t{};
#if defined(_WIN32)
  localtime_s(&t, &now);
#else
  localtime_r(&now, &t);
#endif
  return std::to_string(t.tm_year + 1900) + "/" + std::to_string(t.tm_mon + 1) + "/" + std::to_string(t.tm_mday);
}

bool RecordArrival(GameState& gs, UiPort& ui, Arrival which) { return RecordArrival(gs, ui, which, TodayText()); }

bool RecordArrival(GameState& gs, UiPort& ui, Arrival which, const std::string& today) {
  ArrivalRecord& r = gs.run.Arrivals[static_cast<size_t>(which)];
  if (!BeatsArrival(r, gs.Year, gs.Month, gs.Week)) return false;
  r.flag = 1;
  r.company = gs.CompanyName.str();
  r.dateText = std::to_string(gs.Year.get()) + "年" + std::to_string(gs.Month.get()) + "月" +
               std::to_string(gs.Week.get()) + "週";
  r.realDate = today;
  r.year = gs.Year.get();
  r.month = gs.Month.get();
  r.week = gs.Week.get();
  WriteRankingFile(gs, ui);
  return true;
}

}  // namespace hk
