// Text conversion between UTF-8 (memory) and code page 932 (the game's files), and the rule
// that keeps texts writable: what a typed name may hold and what the writer does as a last guard.
#pragma once

#include <string>
#include <string_view>

namespace hk {

// UTF-8 to code page 932. False (out unspecified) when the text is not valid UTF-8 or holds a
// character that does not come back unchanged from code page 932.
bool Utf8ToCp932(std::string_view utf8, std::string& out);

// Code page 932 to UTF-8. False (out unspecified) on bytes that are not code page 932.
bool Cp932ToUtf8(std::string_view bytes, std::string& out);

// True when every character of the text survives a write to and a read from code page 932.
bool CanEncodeCp932(std::string_view utf8);

// The rule for text typed by the player (company, title and console names): double quotes,
// control characters (CR, LF, tab ...) and characters code page 932 cannot hold are dropped.
std::string CleanTypedText(std::string_view utf8);

// The writer's last guard, so that a text item always reads back as one item:
// '"' becomes "＂", a control character a space, any other character code page 932 lacks "？".
std::string FileSafeText(std::string_view utf8);

}  // namespace hk
