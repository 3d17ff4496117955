// Setters for refreshing windows: each changes a widget only when the value differs, so that a
// window refreshed many times a second does no work (no shaping, no relayout, no repaint) while
// nothing changes. Each returns true when it changed something.
#pragma once

#include <QString>

class QAbstractButton;
class QLabel;
class QProgressBar;
class QWidget;

namespace hk {

// A label of fixed size inside a layout keeps the layout still when its text changes; it is made
// wider only when a new text would not fit, so nothing is ever cut off.
bool SetTextIfChanged(QLabel* label, const QString& text);
bool SetTextIfChanged(QAbstractButton* button, const QString& text);
bool SetTitleIfChanged(QWidget* window, const QString& title);
bool SetStyleIfChanged(QWidget* widget, const QString& styleSheet);
bool SetValueIfChanged(QProgressBar* bar, int value);
// Fixes the label at its present size hint, widened to `leastWidth`: later texts of no greater
// width change nothing but the label itself.
void KeepLabelSize(QLabel* label, int leastWidth = 0);

}  // namespace hk
