// The clickable text line: its two hand pointers drawn once, and the click on release over it.
#include "widgets/hand_link.h"

#include <QMouseEvent>
#include <QPixmap>

namespace hk {

HandLink::HandLink(const QString& text, const QString& over, QPoint overHot, const QString& down, QPoint downHot,
                   QWidget* parent)
    : QLabel(text, parent),
      over_(QPixmap(over), overHot.x(), overHot.y()),
      down_(QPixmap(down), downHot.x(), downHot.y()) {
  setCursor(over_);
}

void HandLink::Click() {
  if (clicked_) clicked_();
}

void HandLink::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QLabel::mousePressEvent(e);
  held_ = true;
  setCursor(down_);
}

void HandLink::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !held_) return QLabel::mouseReleaseEvent(e);
  held_ = false;
  setCursor(over_);
  // Released away from the line: no click, as with a button.
  if (rect().contains(e->position().toPoint())) Click();
}

}  // namespace hk
