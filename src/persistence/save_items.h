// The item grammar of the save file: quoted texts, whole numbers, reals, empty items for unset
// values, items separated by commas, lines ending in CR LF. Formatting for the writer and a
// strict, bounded tokenizer for the reader (a bad line is an error, never a crash).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hk {

// A line longer than this (in file bytes) makes the file unreadable; the longest line a game
// writes is a few hundred bytes.
inline constexpr size_t kMaxSaveLineBytes = 16 * 1024;

std::string FormatWholeItem(int64_t v);
// At most 15 significant digits, no trailing zeros, no 0 before the point (.5, -.25), whole
// values as digits below 10^15, exponent form from there (1.5E+16) and for tiny values (1E-05).
// A value that is not finite is written as 0: the grammar has no form for it.
std::string FormatRealItem(double v);
// The text between double quotes, made file-safe (FileSafeText). UTF-8.
std::string FormatTextItem(std::string_view utf8);

struct SaveItem {
  enum class Kind { Empty, Whole, Real, Text };
  Kind kind = Kind::Empty;
  int64_t whole = 0;
  double real = 0;
  std::string text;  // UTF-8
};

// One number item (no quotes). False when it is not a number of the grammar or out of range.
bool ParseNumberItem(std::string_view s, SaveItem& out);

// Splits one decoded line (UTF-8, without its line end) into items; a line always holds at least
// one item. False with a reason on a malformed item, which is then the last of `items`, after the
// good items before it.
bool SplitSaveLine(std::string_view line, std::vector<SaveItem>& items, std::string& error);

// Hands out the lines of a file held in memory (code page 932 bytes), decoded to UTF-8.
// Every line ends in CR LF (a bare LF is taken too); a last line without its end (a cut file),
// a line over kMaxSaveLineBytes and bytes that are not code page 932 are errors.
class SaveLineSource {
 public:
  explicit SaveLineSource(std::string_view bytes) : rest_(bytes) {}
  enum class Status { Line, End, Error };
  Status Next(std::string& utf8Line, std::string& error);
  int lineNumber() const { return lineNumber_; }

 private:
  std::string_view rest_;
  int lineNumber_ = 0;
};

}  // namespace hk
