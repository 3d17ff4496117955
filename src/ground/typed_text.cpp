// Typed-text rule, on top of the code-page filter.
#include "ground/typed_text.h"

#include "ground/sjis.h"

namespace hk {

std::string SanitizeTypedText(std::string_view text) { return CleanTypedText(text); }

bool IsTypedTextAllowed(std::string_view text) { return CleanTypedText(text) == text; }

}  // namespace hk
