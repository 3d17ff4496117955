#include "ui/windows/picture_button.h"

#include <QPainter>

namespace hk {

PictureButton::PictureButton(const QString& name, const QString& text, QWidget* parent)
    : QPushButton(text, parent),
      normal_(":/art/buttons/" + name + "_normal.png"),
      pressed_(":/art/buttons/" + name + "_pressed.png") {
  setFixedSize(normal_.isNull() ? QPushButton::sizeHint() : normal_.size());
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
}

void PictureButton::paintEvent(QPaintEvent* e) {
  if (normal_.isNull()) {  // without the pictures (a build without art) it stays a usable button
    QPushButton::paintEvent(e);
    return;
  }
  QPainter p(this);
  p.drawPixmap(0, 0, ShowsPressed() ? pressed_ : normal_);
}

}  // namespace hk
