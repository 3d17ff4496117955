// The light green of the game's windows: heading strips, the bar behind a chosen row, panels.
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

namespace hk {

inline const QColor kLightGreen(0xC0, 0xFF, 0xC0);
// Black text on the light green; a strip that needs more adds its own rules after it.
inline constexpr const char* kHeadingStyle = "background: #C0FFC0; color: black;";

// The centred heading strip over a window's list or figures.
QLabel* HeadingStrip(const QString& text, QWidget* parent);

}  // namespace hk
