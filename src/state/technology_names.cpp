// Shown technology names: the catalogue's padding dropped, the level after one space.
#include "state/technology_names.h"

#include "state/game_state.h"

namespace hk {

std::string ShownTechnologyName(const std::string& name) {
  static const std::string kWideSpace = "\u3000";
  std::string out = name;
  for (;;) {
    // Each pass drops one space of either kind, so mixed runs go too; a name of padding alone ends
    // empty.
    if (!out.empty() && out.back() == ' ') {
      out.pop_back();
    } else if (out.size() >= kWideSpace.size() && out.ends_with(kWideSpace)) {
      // The wide space takes three bytes in UTF-8, so it is cut off whole.
      out.resize(out.size() - kWideSpace.size());
    } else {
      return out;
    }
  }
}

std::string TechnologyName(const GameState& gs, int64_t t) {
  if (t < 0 || t >= gs.TechnologyCount || t >= static_cast<int64_t>(kTechnologySize)) return {};
  return ShownTechnologyName(gs.Technology[static_cast<size_t>(t)].name.str());
}

std::string TechnologyLevelName(const GameState& gs, int64_t t, int64_t level) {
  // Level is printed unchecked; with t outside the table only the suffix remains, such as " Lv.2".
  return TechnologyName(gs, t) + " Lv." + std::to_string(level);
}

}  // namespace hk
