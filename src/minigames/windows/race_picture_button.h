// A button that is only its picture: the released face, or the pressed face while held down or
// chosen (the stake buttons and the exacta panel's first-post buttons).
#pragma once

#include <QAbstractButton>
#include <QPainter>
#include <QPixmap>

namespace hk {

class RacePictureButton : public QAbstractButton {
 public:
  RacePictureButton(const QString& up, const QString& down, QWidget* parent = nullptr)
      : QAbstractButton(parent), up_(up), down_(down) {
    setFixedSize(up_.isNull() ? QSize(16, 16) : up_.size());
    setFocusPolicy(Qt::NoFocus);
  }
  QSize sizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    const QPixmap& face = (isDown() || isChecked()) ? down_ : up_;
    if (!face.isNull()) {
      p.drawPixmap(0, 0, face);
    } else {  // no picture: a plain bevel so the button is still seen
      p.fillRect(rect(), isDown() || isChecked() ? Qt::gray : Qt::lightGray);
      p.drawText(rect(), Qt::AlignCenter, text());
    }
    if (!isEnabled()) p.fillRect(rect(), QColor(255, 255, 255, 110));
  }

 private:
  QPixmap up_, down_;
};

}  // namespace hk
