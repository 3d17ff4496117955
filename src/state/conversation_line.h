// One message of the conversation window, with its speaker already resolved.
#pragma once

#include <string>

namespace hk {

struct ConversationLine {
  std::string text;
  std::string caption;  // window caption
  std::string label;    // speaker line under the portrait, e.g. "秘書の…さん"
  int portrait = 0;     // 0 = no face
  bool secretaryBadge = false;  // the 秘書 plate under the face
};

}  // namespace hk
