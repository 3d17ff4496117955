// A clickable line of text with its own hand pointers: one while the pointer is over it, another
// while the mouse button is held on it (help topics, the back line, the home-page link).
#pragma once

#include <QCursor>
#include <QLabel>
#include <functional>

namespace hk {

class HandLink : public QLabel {
 public:
  // `over` and `down` are resource pictures (16 x 16) with their hot spots.
  HandLink(const QString& text, const QString& over, QPoint overHot, const QString& down, QPoint downHot,
           QWidget* parent = nullptr);
  void OnClick(std::function<void()> fn) { clicked_ = std::move(fn); }
  // Acts as a click does (for tests and the keyboard).
  void Click();
  bool Held() const { return held_; }

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QCursor over_, down_;
  std::function<void()> clicked_;
  bool held_ = false;
};

}  // namespace hk
