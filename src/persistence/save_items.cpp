// Reading and writing the save file's items: quoted texts, numbers, empty items, CR LF lines.
#include "persistence/save_items.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "ground/sjis.h"

namespace hk {

std::string FormatWholeItem(int64_t v) { return std::to_string(v); }

std::string FormatRealItem(double v) {
  if (!std::isfinite(v) || v == 0) return "0";
  // Below 10^15 the cast to 64 bits is exact, so 250.0 becomes 250 and comes back as a whole item.
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) return FormatWholeItem(static_cast<int64_t>(v));
  char buf[40];
  // Fifteen digits do not hold every double exactly: 1.0/3 is written as .333333333333333 and may
  // differ in its last bits when read back.
  std::snprintf(buf, sizeof buf, "%.15G", v);
  std::string s = buf;
  // "0.5" -> ".5", "-0.25" -> "-.25"
  const size_t zero = s[0] == '-' ? 1 : 0;
  if (s.compare(zero, 2, "0.") == 0) s.erase(zero, 1);
  return s;
}

std::string FormatTextItem(std::string_view utf8) { return "\"" + FileSafeText(utf8) + "\""; }

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// -?digits with at most 19 digits; the value must fit 64 bits.
bool ParseWhole(std::string_view s, int64_t& v) {
  const size_t start = !s.empty() && s[0] == '-' ? 1 : 0;
  // The largest 64-bit value has 19 digits, but not every 19-digit number fits:
  // 9999999999999999999 passes this test and is refused by from_chars below.
  if (s.size() == start || s.size() - start > 19) return false;
  for (size_t i = start; i < s.size(); ++i)
    if (!IsDigit(s[i])) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// -?digits[.digits][E[+-]digits] with at least one mantissa digit and a point or an exponent.
bool ParseReal(std::string_view s, double& v) {
  if (s.size() > 40) return false;
  size_t i = !s.empty() && s[0] == '-' ? 1 : 0;
  size_t digits = 0;
  while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  bool point = false, exponent = false;
  if (i < s.size() && s[i] == '.') {
    point = true;
    ++i;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
  }
  // Digits on either side of the point count together, so .5 and 5. are accepted while a lone
  // point is not.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e')) {
    exponent = true;
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t expDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
    if (expDigits == 0 || expDigits > 4) return false;
  }
  // A plain run of digits is refused here, so a whole number too large for ParseWhole is an error
  // and does not quietly turn into a rounded real.
  if (i != s.size() || !(point || exponent)) return false;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}
}  // namespace

bool ParseNumberItem(std::string_view s, SaveItem& out) {
  out.text.clear();
  if (ParseWhole(s, out.whole)) {
    out.kind = SaveItem::Kind::Whole;
    return true;
  }
  if (ParseReal(s, out.real)) {
    out.kind = SaveItem::Kind::Real;
    return true;
  }
  return false;
}

bool SplitSaveLine(std::string_view line, std::vector<SaveItem>& items, std::string& error) {
  items.clear();
  size_t pos = 0;
  for (;;) {
    SaveItem& item = items.emplace_back();
    if (pos < line.size() && line[pos] == '"') {
      // The next quote closes the text, as the grammar has no escape for one; a comma between the
      // quotes belongs to the text.
      const size_t close = line.find('"', pos + 1);
      if (close == std::string_view::npos) {
        error = "unterminated text item";
        return false;
      }
      item.kind = SaveItem::Kind::Text;
      item.text = line.substr(pos + 1, close - pos - 1);
      pos = close + 1;
      if (pos < line.size() && line[pos] != ',') {
        error = "text item followed by more than a comma";
        return false;
      }
    } else {
      // Without a further comma the token reaches to the end of the line. An empty token leaves
      // the fresh item Empty, the form of an unset field.
      const size_t end = std::min(line.find(',', pos), line.size());
      const std::string_view token = line.substr(pos, end - pos);
      if (!token.empty() && !ParseNumberItem(token, item)) {
        error = "not a number: " + std::string(token.substr(0, 40));
        return false;
      }
      pos = end;
    }
    if (pos >= line.size()) return true;
    // After a trailing comma the loop runs once more at the line's end and adds an empty item:
    // "5," gives two items, as the writer meant when its last field was unset.
    ++pos;  // the comma
  }
}

SaveLineSource::Status SaveLineSource::Next(std::string& utf8Line, std::string& error) {
  if (rest_.empty()) return Status::End;
  ++lineNumber_;
  // Only as many bytes are searched as the longest line with CR LF can take: 16384 bytes of text
  // put the LF at index 16385, the last one in this window.
  const size_t lf = rest_.substr(0, kMaxSaveLineBytes + 2).find('\n');
  if (lf == std::string_view::npos) {
    error = rest_.size() > kMaxSaveLineBytes + 1 ? "line too long" : "no line end (the file is cut)";
    return Status::Error;
  }
  std::string_view raw = rest_.substr(0, lf);
  if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
  // A bare LF lets 16385 bytes of text through the window above, so the length is checked again
  // once the CR is off.
  if (raw.size() > kMaxSaveLineBytes) {
    error = "line too long";
    return Status::Error;
  }
  rest_.remove_prefix(lf + 1);
  if (!Cp932ToUtf8(raw, utf8Line)) {
    error = "not Shift-JIS text";
    return Status::Error;
  }
  return Status::Line;
}

}  // namespace hk
