// Code page 932 through iconv. glibc's CP932 maps a few characters one way only ("〜" U+301C is
// written as 0x8160 but read back as "～" U+FF5E, "¥" as 0x5C read back as "\"), so a text
// counts as encodable only when it comes back unchanged.
#include "ground/sjis.h"

#include <cerrno>
#include <iconv.h>

namespace hk {

namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Run(std::string_view in, std::string& out) {
    out.clear();
    if (!ok()) return false;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inp = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char buf[4096];
    while (inLeft > 0) {
      char* outp = buf;
      size_t outLeft = sizeof buf;
      size_t r = iconv(cd_, &inp, &inLeft, &outp, &outLeft);
      out.append(buf, static_cast<size_t>(outp - buf));
      if (r == static_cast<size_t>(-1) && errno != E2BIG) return false;  // EILSEQ or EINVAL
    }
    char* outp = buf;
    size_t outLeft = sizeof buf;
    if (iconv(cd_, nullptr, nullptr, &outp, &outLeft) == static_cast<size_t>(-1)) return false;
    out.append(buf, static_cast<size_t>(outp - buf));
    return true;
  }

 private:
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

Converter& Encoder() {
  thread_local Converter c("CP932", "UTF-8");
  return c;
}
Converter& Decoder() {
  thread_local Converter c("UTF-8", "CP932");
  return c;
}

// Length of the UTF-8 sequence at s[0] (1 for a stray byte), and whether it is well formed.
size_t SequenceLength(std::string_view s, bool& valid) {
  const auto lead = static_cast<unsigned char>(s[0]);
  size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  valid = n != 0 && n <= s.size();
  for (size_t i = 1; valid && i < n; ++i) valid = (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80;
  return valid ? n : 1;
}

bool IsControl(std::string_view ch) {
  return ch.size() == 1 && (static_cast<unsigned char>(ch[0]) < 0x20 || ch[0] == 0x7F);
}

// Calls f(character, valid) for every character of the text.
template <class F>
void ForEachCharacter(std::string_view s, F f) {
  while (!s.empty()) {
    bool valid = false;
    size_t n = SequenceLength(s, valid);
    f(s.substr(0, n), valid);
    s.remove_prefix(n);
  }
}

bool NeedsNoCare(std::string_view utf8) {
  for (char c : utf8)
    if (c == '"' || IsControl(std::string_view(&c, 1))) return false;
  return CanEncodeCp932(utf8);
}

}  // namespace

bool Utf8ToCp932(std::string_view utf8, std::string& out) {
  std::string back;
  return Encoder().Run(utf8, out) && Decoder().Run(out, back) && back == utf8;
}

bool Cp932ToUtf8(std::string_view bytes, std::string& out) { return Decoder().Run(bytes, out); }

bool CanEncodeCp932(std::string_view utf8) {
  std::string bytes;
  return Utf8ToCp932(utf8, bytes);
}

std::string CleanTypedText(std::string_view utf8) {
  if (NeedsNoCare(utf8)) return std::string(utf8);
  std::string out;
  ForEachCharacter(utf8, [&](std::string_view ch, bool valid) {
    if (valid && ch != "\"" && !IsControl(ch) && CanEncodeCp932(ch)) out += ch;
  });
  return out;
}

std::string FileSafeText(std::string_view utf8) {
  if (NeedsNoCare(utf8)) return std::string(utf8);
  std::string out;
  ForEachCharacter(utf8, [&](std::string_view ch, bool valid) {
    if (ch == "\"")
      out += "＂";
    else if (IsControl(ch))
      out += ' ';
    else if (valid && CanEncodeCp932(ch))
      out += ch;
    else
      out += "？";
  });
  return out;
}

}  // namespace hk
