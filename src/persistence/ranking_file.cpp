// The ranking file: seven lines of six items, item j of every line belonging to record j.
#include "persistence/ranking_file.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "persistence/save_items.h"
#include "persistence/sjis.h"
#include "state/game_state.h"
#include "ui/port.h"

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

// Line `line` (0-based) of the file into the records.
bool TakeLine(int line, const std::vector<SaveItem>& items, ArrivalRecords& r) {
  if (items.size() != kArrivalRecordCount) return false;
  for (size_t j = 0; j < kArrivalRecordCount; ++j) {
    bool ok = true;
    switch (line) {
      case 0:
        ok = items[j].kind == SaveItem::Kind::Whole && (items[j].whole == -1 || items[j].whole == 1);
        if (ok) r[j].flag = items[j].whole;
        break;
      case 1: ok = TakeText(items[j], r[j].company); break;
      case 2: ok = TakeText(items[j], r[j].dateText); break;
      case 3: ok = TakeText(items[j], r[j].realDate); break;
      case 4: ok = TakeWhole(items[j], r[j].year); break;
      case 5: ok = TakeWhole(items[j], r[j].month); break;
      case 6: ok = TakeWhole(items[j], r[j].week); break;
    }
    if (!ok) return false;
  }
  return true;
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
  return true;
}

}  // namespace

RankingReadResult ParseRankingBytes(std::string_view bytes, ArrivalRecords& records) {
  ArrivalRecords scratch{};
  SaveLineSource src(bytes);
  std::string line, error;
  std::vector<SaveItem> items;
  for (int i = 0; i < kRankingLines; ++i) {
    if (src.Next(line, error) != SaveLineSource::Status::Line) return RankingReadResult::Damaged;
    if (!SplitSaveLine(line, items, error) || !TakeLine(i, items, scratch)) return RankingReadResult::Damaged;
  }
  // A record is taken only when all seven lines were read: a set flag without its date would
  // be a record nobody could ever beat.
  records = scratch;
  return RankingReadResult::Read;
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
  if (r != RankingReadResult::Read) ui.MessageBox(gs, kRankingReadError, MessageIcon::Warning);
  return r;
}

bool WriteRankingFile(GameState& gs, UiPort& ui) {
  if (gs.run.RankingFilePath.empty()) return true;  // a run without a ranking file (the simulator)
  if (WriteWholeFile(gs.run.RankingFilePath, RankingFileBytes(gs.run.Arrivals))) return true;
  ui.MessageBox(gs, kRankingWriteError, MessageIcon::Warning);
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
