// A button drawn with two pictures: the normal one, and the pressed one while the left mouse
// button holds it down or while it is checked (when the window allows the pressed look at all).
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <functional>

namespace hk {

class PictureButton : public QPushButton {
 public:
  // Pictures by resource name: ":/art/buttons/<name>_normal.png" and "..._pressed.png".
  PictureButton(const QString& name, const QString& text, QWidget* parent = nullptr);
  // Pictures given directly (the text is kept for tests and for a build without art).
  PictureButton(const QPixmap& normal, const QPixmap& pressed, QWidget* parent = nullptr);

  // Asked at every press: false keeps the normal picture while the button is held.
  void SetPressedLookAllowed(std::function<bool()> allowed) { allowed_ = std::move(allowed); }
  bool ShowsPressed() const { return (isDown() || isChecked()) && (!allowed_ || allowed_()); }

  QSize sizeHint() const override { return size(); }
  QSize minimumSizeHint() const override { return size(); }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void Fix();

  QPixmap normal_, pressed_;
  std::function<bool()> allowed_;
};

}  // namespace hk
