// The two-picture button shared by the desks, the meetings, the title details and the race track.
#include "widgets/picture_button.h"

#include <QPainter>

namespace hk {

PictureButton::PictureButton(const QString& name, const QString& text, QWidget* parent)
    : QPushButton(text, parent),
      normal_(":/art/buttons/" + name + "_normal.png"),
      pressed_(":/art/buttons/" + name + "_pressed.png") {
  Fix();
}

PictureButton::PictureButton(const QPixmap& normal, const QPixmap& pressed, QWidget* parent)
    : QPushButton(parent), normal_(normal), pressed_(pressed) {
  Fix();
}

void PictureButton::Fix() {
  setFixedSize(normal_.isNull() ? QPushButton::sizeHint() : normal_.deviceIndependentSize().toSize());
  setFocusPolicy(Qt::NoFocus);
  setCursor(Qt::PointingHandCursor);
}

void PictureButton::paintEvent(QPaintEvent* e) {
  if (normal_.isNull()) {  // without the pictures (a build without art) it stays a usable button
    QPushButton::paintEvent(e);
    return;
  }
  QPainter p(this);
  p.drawPixmap(0, 0, ShowsPressed() && !pressed_.isNull() ? pressed_ : normal_);
  if (!isEnabled()) p.fillRect(rect(), QColor(255, 255, 255, 110));  // greyed, still recognisable
}

}  // namespace hk
