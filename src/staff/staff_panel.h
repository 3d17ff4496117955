// What the staff detail panel shows of one person, worked out without any window: the radar
// chart of the five abilities, the level text and the rows of the technology list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace hk {

struct GameState;

struct PanelPoint {
  double x = 0, y = 0;
};

// The five axes in drawing order: Fun, Creativity, Accuracy, Music, Graphics.
inline constexpr int kRadarAxes = 5;
inline constexpr PanelPoint kRadarCentre{136, 56};
// Per-point steps of each axis, in drawing order.
inline constexpr std::array<PanelPoint, kRadarAxes> kRadarStep{
    {{0, -0.32}, {0.32, -0.08}, {0.16, 0.24}, {-0.16, 0.24}, {-0.32, -0.08}}};
// The labels at the corners, in drawing order.
inline constexpr std::array<const char*, kRadarAxes> kRadarLabels{"おもしろさ", "意外性", "正確性", "音楽性",
                                                                  "ｸﾞﾗﾌｨｯｸ"};

// The ability values of a person in drawing order.
std::array<int64_t, kRadarAxes> RadarValues(const GameState& gs, int64_t staff);
// The vertex of value v on an axis.
PanelPoint RadarVertex(int axis, double value);

// "Lv. n/10".
std::string PanelLevelText(const GameState& gs, int64_t staff);
// TechLimit rows: every learned technology in technology order as name + "Lv." + level,
// then "なし" for the rest. A person who knows more than the limit shows them all.
std::vector<std::string> PanelTechRows(const GameState& gs, int64_t staff);
// Length in pixels of the speed and inspiration bars (frame of 57 pixels).
inline constexpr int kPanelBarFrame = 57;
int PanelBarLength(int64_t value);

}  // namespace hk
