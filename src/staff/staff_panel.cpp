// The staff detail panel's contents.
#include "staff/staff_panel.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/technology_names.h"

namespace hk {

// Turns one person's record into what the detail panel draws: radar values, chart corners, level
// text, technology rows and bar lengths. Nothing is stored between calls, and staff must be a
// valid index into gs.Staff. The values come back in axis order, so element i belongs with
// kRadarStep[i].
std::array<int64_t, kRadarAxes> RadarValues(const GameState& gs, int64_t staff) {
  const auto& s = gs.Staff[static_cast<size_t>(staff)];
  return {s.Fun, s.Creativity, s.Accuracy, s.Music, s.Graphics};
}

PanelPoint RadarVertex(int axis, double value) {
  const PanelPoint& d = kRadarStep[static_cast<size_t>(axis)];
  // Axis 2 at value 50 gives x = 136 + 50 * 0.16 = 144 and y = 56 + 50 * 0.24 = 68.
  return {kRadarCentre.x + value * d.x, kRadarCentre.y + value * d.y};
}

std::string PanelLevelText(const GameState& gs, int64_t staff) {
  return "Lv. " + std::to_string(gs.Staff[static_cast<size_t>(staff)].Level.get()) + "/10";
}

std::vector<std::string> PanelTechRows(const GameState& gs, int64_t staff) {
  std::vector<std::string> rows;
  const int64_t techs = std::min<int64_t>(gs.TechnologyCount, static_cast<int64_t>(kTechnologySize));
  for (int64_t t = 0; t < techs; ++t) {
    int64_t level = gs.TechLevel[static_cast<size_t>(t)][static_cast<size_t>(staff)];
    if (level > 0) rows.push_back(TechnologyLevelName(gs, t, level));
  }
  const int64_t limit = gs.Staff[static_cast<size_t>(staff)].TechLimit;
  while (static_cast<int64_t>(rows.size()) < limit) rows.emplace_back("なし");
  return rows;
}

int PanelBarLength(int64_t value) {
  // Multiplies before the integer division, so 50 gives 50 * 57 / 100 = 28; anything above 100
  // fills the frame at 57.
  return static_cast<int>(std::clamp<int64_t>(value, 0, 100) * kPanelBarFrame / 100);
}

}  // namespace hk
