// Texts the player types (company, title and console names) enter the state only in a form the
// save and ranking files can hold: no double quote, no control character, nothing code page 932
// lacks. The filter itself lives with the code page (CleanTypedText).
#pragma once

#include <string>
#include <string_view>

namespace hk {

// The text with every character the files cannot hold dropped.
std::string SanitizeTypedText(std::string_view text);
// True when the text holds no such character (a window can refuse instead of filtering).
bool IsTypedTextAllowed(std::string_view text);

}  // namespace hk
