// The eight post colours of the race track (squares beside the numbers) and the ink on each.
#pragma once

#include <QColor>

namespace hk {

inline QColor PostColour(int post) {
  static const QRgb kColours[8] = {0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0x804000, 0x00C000, 0x800000, 0xFF8080};
  return QColor(kColours[post & 7]);
}
// Black on the white post, white on the others.
inline QColor PostInk(int post) { return post == 0 ? QColor(Qt::black) : QColor(Qt::white); }

}  // namespace hk
