// Setters that change a widget only when the value differs.
#include "widgets/quiet_set.h"

#include <QAbstractButton>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

namespace hk {

namespace {
// Skips widget updates that would change nothing: each setter compares with the widget's present
// value, returns false when equal or when the pointer is null, and otherwise sets it and returns
// true. KeepLabelSize gives a label the equal minimum and maximum size by which SetTextIfChanged
// recognises it later.
bool FixedSize(const QWidget* w) { return w->minimumSize() == w->maximumSize(); }

// The width a one-line label needs for the text.
int NeededWidth(const QLabel* label, const QString& text) {
  return label->fontMetrics().horizontalAdvance(text) + 2 * label->margin() + 2 * label->frameWidth();
}
}  // namespace

bool SetTextIfChanged(QLabel* label, const QString& text) {
  if (!label || label->text() == text) return false;
  if (FixedSize(label) && !label->wordWrap() && label->parentWidget() && label->parentWidget()->layout()) {
    const int need = NeededWidth(label, text);
    // The width only grows, so a long text followed by a short one leaves the wider label: 80,
    // then 95 needed, then 60 stays at 95.
    if (need > label->width()) label->setFixedWidth(need);
  }
  label->setText(text);
  return true;
}

bool SetTextIfChanged(QAbstractButton* button, const QString& text) {
  if (!button || button->text() == text) return false;
  button->setText(text);
  return true;
}

bool SetTitleIfChanged(QWidget* window, const QString& title) {
  if (!window || window->windowTitle() == title) return false;
  window->setWindowTitle(title);
  return true;
}

bool SetStyleIfChanged(QWidget* widget, const QString& styleSheet) {
  if (!widget || widget->styleSheet() == styleSheet) return false;
  widget->setStyleSheet(styleSheet);
  return true;
}

bool SetValueIfChanged(QProgressBar* bar, int value) {
  if (!bar || bar->value() == value) return false;
  bar->setValue(value);
  return true;
}

void KeepLabelSize(QLabel* label, int leastWidth) {
  const QSize hint = label->sizeHint();
  // The height is at least one text line plus margins, whatever the hint gives.
  const int line = label->fontMetrics().height() + 2 * label->margin() + 2 * label->frameWidth();
  label->setFixedSize(std::max(hint.width(), leastWidth), std::max(hint.height(), line));
}

}  // namespace hk
