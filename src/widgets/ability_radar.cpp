// Painting the ability radar of the staff panels.
#include "widgets/ability_radar.h"

#include <QPolygonF>
#include <QString>

namespace hk {

namespace {
// The staff panel's geometry of an axis, moved to the radar's own centre.
QPointF Vertex(const AbilityRadar& radar, int axis, double value) {
  // Only the origin moves, the scale stays: a vertex 30 pixels right of kRadarCentre lands 30
  // pixels right of radar.centre.
  const PanelPoint v = RadarVertex(axis, value);
  return {v.x - kRadarCentre.x + radar.centre.x(), v.y - kRadarCentre.y + radar.centre.y()};
}
}  // namespace

void PaintAbilityRadar(QPainter& p, const AbilityRadar& radar, const std::array<int64_t, kRadarAxes>& values,
                       QFont font) {
  // The matching restore takes back the antialiasing, pen and brush of the chart. The font and
  // black pen set after it stay on the caller's painter.
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QPolygonF frame, chart;
  // Both polygons are filled in axis order, so frame[a] is the corner of axis a when the labels
  // are placed.
  for (int a = 0; a < kRadarAxes; ++a) {
    frame << Vertex(radar, a, 100);
    chart << Vertex(radar, a, static_cast<double>(values[static_cast<size_t>(a)]));
  }
  p.setPen(QColor(0xA0, 0xA0, 0xA0));
  p.setBrush(QColor(0xE4, 0xE4, 0xE4));
  p.drawPolygon(frame);
  // The spokes and the grey area come before the red outline, which would otherwise be covered.
  for (const QPointF& corner : frame) p.drawLine(radar.centre, corner);
  p.setPen(QPen(QColor(0xE0, 0x10, 0x10), 1.5));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(chart);
  p.restore();

  font.setPixelSize(10);
  p.setFont(font);
  p.setPen(Qt::black);
  for (int a = 0; a < kRadarAxes; ++a) {
    const RadarCornerLabel& c = radar.corners[static_cast<size_t>(a)];
    // Labels hang on the vertex at 100, not on the person's value, so they stand still when the
    // values change.
    const QPointF v = frame[a];
    const QString text = QString::fromUtf8(radar.names[static_cast<size_t>(a)]) + (c.twoLines ? "\n" : " ") +
                         QString::number(values[static_cast<size_t>(a)]);
    p.drawText(QRectF(v.x() + c.dx, v.y() + c.dy, c.w, c.h), c.align | Qt::AlignVCenter, text);
  }
}

}  // namespace hk
