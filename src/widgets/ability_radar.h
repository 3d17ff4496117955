// The five abilities as a radar chart: the grey pentagon at 100 with its spokes, the person's
// values in red, and at each corner its name and value.
#pragma once

#include <QFont>
#include <QPainter>
#include <QPointF>
#include <array>
#include <cstdint>

#include "staff/staff_panel.h"

namespace hk {

// Where a corner's label stands relative to its vertex at 100, its size and alignment; a label on
// two lines puts the value under the name.
struct RadarCornerLabel {
  int dx, dy, w, h;
  Qt::Alignment align;
  bool twoLines;
};

struct AbilityRadar {
  QPointF centre;
  std::array<const char*, kRadarAxes> names;
  std::array<RadarCornerLabel, kRadarAxes> corners;
};

// Paints the chart of `values` (0 to 100) around the radar's centre; labels in `font` at 10 pixels.
void PaintAbilityRadar(QPainter& p, const AbilityRadar& radar, const std::array<int64_t, kRadarAxes>& values,
                       QFont font);

}  // namespace hk
