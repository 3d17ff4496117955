// A technology's name as the player reads it: the catalogue pads some names with spaces so that
// their level marks lined up in a fixed-width font; shown texts drop the padding.
#pragma once

#include <cstdint>
#include <string>

namespace hk {

struct GameState;

// The name without its trailing padding (half- and full-width spaces).
std::string ShownTechnologyName(const std::string& name);
// Technology `t`'s shown name; empty outside the table.
std::string TechnologyName(const GameState& gs, int64_t t);
// The name with a level: "容量圧縮 Lv.2".
std::string TechnologyLevelName(const GameState& gs, int64_t t, int64_t level);

}  // namespace hk
