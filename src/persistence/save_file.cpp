// Writing a save slot file atomically and reading it back into a fresh state.
#include "persistence/save_file.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <unistd.h>
#include <vector>

#include "persistence/folder_sync.h"
#include "persistence/save_checks.h"
#include "persistence/save_items.h"
#include "persistence/save_layout.h"
#include "ground/sjis.h"
#include "state/game_state.h"
#include "start/new_game.h"

namespace hk {

namespace {

// Builds the file as UTF-8; every text goes through FileSafeText, so the whole encodes.
class Writer {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  void Signature() { Line(std::string(kSaveSignature)); }
  template <class... F>
  void Line(const F&... f) {
    // Separate puts a comma before every item but the first, and an unset field passes through it
    // too, so its place stays visible: 5, unset, 7 becomes 5,,7 and an unset last field leaves a
    // trailing comma.
    first_ = true;
    (Put(f), ...);
    out_ += "\r\n";
  }
  // Runs past a fixed table's end are written as unset records (Slot), up to one past the end.
  int64_t Run(const IntField& count, size_t capacity) {
    // The result is a last index, not a row count: the layout loops while i <= n, so a count of 3
    // gives records 0 to 3. Capacity 0 marks a growable table, which has no fixed size to bound
    // the run.
    const int64_t limit = capacity == 0 ? kMaxGrowableRows : static_cast<int64_t>(capacity);
    return count < limit ? count.get() : limit;
  }

 private:
  void Separate() {
    if (!first_) out_ += ',';
    first_ = false;
  }
  void Put(const IntField& v) {
    Separate();
    if (v.isSet()) out_ += FormatWholeItem(v.get());
  }
  void Put(const RealField& v) {
    Separate();
    if (v.isSet()) out_ += FormatRealItem(v.get());
  }
  void Put(const TextField& v) {
    Separate();
    if (v.isSet()) out_ += FormatTextItem(v.str());
  }
  void Put(const std::string& v) {
    // A plain string has no unset state, so it always gets its quotes, where an unset TextField
    // leaves nothing between the commas.
    Separate();
    out_ += FormatTextItem(v);
  }
  std::string& out_;
  bool first_ = true;
};

// Reads the lines in layout order; after the first error every call does nothing.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : src_(bytes) {}
  void Signature() {
    std::string line;
    NextLine(line);
  }
  template <class... F>
  void Line(F&... f) {
    std::string line;
    if (!NextLine(line)) return;
    if (!SplitSaveLine(line, items_, error_)) return Fail(error_);
    if (items_.size() != sizeof...(F))
      return Fail(std::to_string(sizeof...(F)) + " items expected, " + std::to_string(items_.size()) + " found");
    size_t i = 0;
    // The fold runs left to right and stops at the first item that does not fit. i has already
    // moved on by then, so the message counts from 1: a bad third item reports "item 3". The
    // fields before it stay assigned, one reason why ReadSaveBytes reads into a scratch state.
    if (!(Take(items_[i++], f) && ...)) Fail("item " + std::to_string(i) + " is of the wrong kind");
  }
  int64_t Run(const IntField& count, size_t capacity) {
    // A full fixed table has its trailing record one past the end; it is read into a throwaway.
    const int64_t last = capacity == 0 ? kMaxGrowableRows : static_cast<int64_t>(capacity);
    // With -1 the layout's loops (i = 0; i <= n) run no round at all, so a failed read does not
    // walk a table by a count that was never read.
    if (failed_) return -1;
    if (count < 0 || count > last) {
      Fail("count " + std::to_string(count.get()) + " outside 0.." + std::to_string(last));
      return -1;
    }
    return count;
  }
  void ExpectEnd() {
    std::string line;
    if (failed_) return;
    auto s = src_.Next(line, error_);
    // A line left over means that file and layout disagree, even though every item so far had the
    // right kind.
    if (s != SaveLineSource::Status::End) Fail(s == SaveLineSource::Status::Error ? error_ : "more lines than the layout");
  }
  bool failed() const { return failed_; }
  const std::string& error() const { return error_; }

 private:
  bool NextLine(std::string& line) {
    if (failed_) return false;
    switch (src_.Next(line, error_)) {
      case SaveLineSource::Status::Line: return true;
      case SaveLineSource::Status::End: Fail("the file ends early"); return false;
      case SaveLineSource::Status::Error: Fail(error_); return false;
    }
    return false;
  }
  void Fail(const std::string& why) {
    if (failed_) return;
    failed_ = true;
    error_ = "line " + std::to_string(src_.lineNumber()) + ": " + why;
  }
  static bool Take(const SaveItem& item, IntField& v) {
    if (item.kind == SaveItem::Kind::Empty) v.unset();
    else if (item.kind == SaveItem::Kind::Whole) v = item.whole;
    else return false;
    return true;
  }
  static bool Take(const SaveItem& item, RealField& v) {
    if (item.kind == SaveItem::Kind::Empty) v.unset();
    else if (item.kind == SaveItem::Kind::Whole) v = static_cast<double>(item.whole);
    else if (item.kind == SaveItem::Kind::Real) v = item.real;
    else return false;
    return true;
  }
  static bool Take(const SaveItem& item, TextField& v) {
    if (item.kind == SaveItem::Kind::Empty) v.unset();
    else if (item.kind == SaveItem::Kind::Text) v = item.text;
    else return false;
    return true;
  }
  static bool Take(const SaveItem& item, std::string& v) {
    if (item.kind == SaveItem::Kind::Empty) v.clear();
    else if (item.kind == SaveItem::Kind::Text) v = item.text;
    else return false;
    return true;
  }

  SaveLineSource src_;
  std::vector<SaveItem> items_;
  std::string error_;
  bool failed_ = false;
};

SaveResult Fail(std::string why) { return SaveResult{false, std::move(why)}; }

// Reads at most `limit` bytes; with `whole`, a longer file is an error.
SaveResult ReadBytes(const std::string& path, size_t limit, bool whole, std::string& out) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!f) return Fail("cannot open " + path);
  out.clear();
  char buf[65536];
  // Reading goes on until the size passes the limit or a short read ends the file, so a size above
  // the limit proves the file is longer. A file of exactly `limit` bytes is accepted.
  while (out.size() <= limit) {
    const size_t n = std::fread(buf, 1, sizeof buf, f.get());
    out.append(buf, n);
    if (n < sizeof buf) break;
  }
  // A short read ends the loop at the end of the file and on an error alike; only ferror tells
  // them apart.
  if (std::ferror(f.get())) return Fail("cannot read " + path);
  if (out.size() > limit) {
    if (whole) return Fail("file too large");
    out.resize(limit);
  }
  return SaveResult{true, {}};
}

bool EncodeFile(const GameState& gs, std::string& bytes) {
  std::string text;
  text.reserve(1 << 20);
  Writer w(text);
  save_layout::WholeFile(w, gs);
  // The conversion runs once over the finished text. When it fails, WriteSaveFile returns before
  // it has touched the disk.
  return Utf8ToCp932(text, bytes);
}

// Writes and flushes the bytes to the disk; false on any error on the way.
bool WriteDurably(const std::string& path, const std::string& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  // fflush hands the stdio buffer to the system before fsync asks for it to reach the disk; the
  // other way round fsync would miss buffered bytes. Each call stands left of && so that it runs
  // even after a failure, and the file is closed in every case.
  ok = std::fflush(f) == 0 && ok;
  ok = ::fsync(fileno(f)) == 0 && ok;
  return std::fclose(f) == 0 && ok;
}

}  // namespace

std::string SlotFilePath(const std::string& dir, int n) { return dir + "/GameSave" + std::to_string(n) + ".PK2"; }

bool SlotFileExists(const std::string& dir, int n) {
  std::FILE* f = std::fopen(SlotFilePath(dir, n).c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

std::string SaveFileBytes(const GameState& gs) {
  std::string bytes;
  // An empty result means that encoding failed; an encoded state has at least its line ends.
  return EncodeFile(gs, bytes) ? bytes : std::string();
}

SaveResult WriteSaveFile(const GameState& gs, const std::string& path) {
  std::string bytes;
  if (!EncodeFile(gs, bytes)) return Fail("the state does not encode");
  return WriteFileAtomically(path, bytes);
}

SaveResult WriteFileAtomically(const std::string& path, const std::string& bytes) {
  // The temporary file lies in the same folder, hence normally on the same file system, which a
  // rename needs to replace the target in one step.
  const std::string temp = path + ".tmp";
  if (!WriteDurably(temp, bytes)) {
    std::remove(temp.c_str());
    return Fail("cannot write " + temp);
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::remove(temp.c_str());
    return Fail("cannot replace " + path + ": " + ec.message());
  }
  // This has to follow the rename, which changes the folder's entries. No result is taken from it:
  // the new file is already in place.
  SyncFolderOf(path);
  return SaveResult{true, {}};
}

SaveResult ReadSaveBytes(GameState& gs, std::string_view bytes) {
  if (bytes.size() > kMaxSaveFileBytes) return Fail("file too large");
  auto scratch = std::make_unique<GameState>();
  // The run values go in before the set-up, which draws from their generator, and they return to
  // `gs` with the final move. The file is read last, over the new-game values.
  scratch->run = gs.run;
  ClearGameState(*scratch);
  SetUpNewGame(*scratch);
  Reader reader(bytes);
  save_layout::WholeFile(reader, *scratch);
  reader.ExpectEnd();
  if (reader.failed()) return Fail(reader.error());
  std::string why;
  // The reader checks item kinds and run lengths only, so the values themselves are checked here,
  // before the single assignment that changes `gs`.
  if (!CheckLoadedState(*scratch, why)) return Fail(why);
  gs = std::move(*scratch);
  return SaveResult{true, {}};
}

SaveResult ReadSaveFileBytes(const std::string& path, std::string& bytes) {
  return ReadBytes(path, kMaxSaveFileBytes, true, bytes);
}

SaveResult ReadSaveFile(GameState& gs, const std::string& path) {
  std::string bytes;
  if (auto r = ReadSaveFileBytes(path, bytes); !r) return r;
  return ReadSaveBytes(gs, bytes);
}

SaveHead ReadSaveHeadBytes(std::string_view bytes) {
  SaveHead h;
  SaveLineSource src(bytes);
  std::string line, error;
  std::vector<SaveItem> items;
  using K = SaveItem::Kind;
  auto next = [&](size_t count) {
    if (src.Next(line, error) != SaveLineSource::Status::Line) return false;
    if (!SplitSaveLine(line, items, error)) return false;
    return items.size() == count;
  };
  auto text = [&](size_t i, std::string& out) {
    // An empty item passes as an empty text, and in `whole` below as 0, because a fresh SaveItem
    // holds these values.
    if (items[i].kind != K::Text && items[i].kind != K::Empty) return false;
    out = items[i].text;
    return true;
  };
  auto whole = [&](size_t i, int64_t& out) {
    if (items[i].kind != K::Whole && items[i].kind != K::Empty) return false;
    out = items[i].whole;
    return true;
  };
  if (src.Next(line, error) != SaveLineSource::Status::Line) {
    h.result = Fail("no signature line");
    return h;
  }
  if (!next(2) || !text(0, h.Version) || !text(1, h.TitleText)) {
    h.result = Fail("line 2 unreadable");
    return h;
  }
  // The checks run left to right and stop at the first bad item: an unreadable Year leaves Money
  // and CompanyName filled, and Year, Month and Week at 0.
  if (!next(5) || !whole(0, h.Money) || !text(1, h.CompanyName) || !whole(2, h.Year) || !whole(3, h.Month) ||
      !whole(4, h.Week)) {
    h.result = Fail("line 3 unreadable");
    return h;
  }
  h.result = SaveResult{true, {}};
  return h;
}

SaveHead ReadSaveHead(const std::string& path) {
  // A longer file is cut here, not refused (`whole` is false). A cut inside a later line does no
  // harm, since only the first three lines are looked at.
  std::string bytes;
  // Three lines of the longest length the reader takes, each with its line end.
  if (auto r = ReadBytes(path, 3 * (kMaxSaveLineBytes + 2), false, bytes); !r) {
    SaveHead h;
    h.result = r;
    return h;
  }
  return ReadSaveHeadBytes(bytes);
}

}  // namespace hk
