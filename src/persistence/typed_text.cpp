// Typed-text rule, on top of the code-page filter.
#include "persistence/typed_text.h"

#include "persistence/sjis.h"

namespace hk {

std::string SanitizeTypedText(std::string_view text) { return CleanTypedText(text); }

bool IsTypedTextAllowed(std::string_view text) { return CleanTypedText(text) == text; }

}  // namespace hk
