// The body the information list windows share (the sales ranking, the console list): their
// headings above, the rows on white under them, and a vertical bar at the right that moves them.
#pragma once

#include <QScrollBar>
#include <QWidget>

namespace hk {

class ListFrame : public QWidget {
 public:
  QScrollBar* ScrollBar() const { return scroll_; }
  // The height the rows are shown in under the headings.
  virtual int VisibleHeight() const;

 protected:
  explicit ListFrame(QWidget* parent);
  // The bar's range and page for the rows and the height they are shown in.
  virtual void SizeScrollBar() = 0;
  void resizeEvent(QResizeEvent* e) override;

  static constexpr int kHeaderH = 40;   // heading and column headings above the rows
  static constexpr int kFirstRowY = 2;  // offset of the first row inside the list
  static constexpr int kRowPitch = 15, kBarW = 17;

  QWidget* list_ = nullptr;  // the rows' parent, moved by the bar
  QScrollBar* scroll_ = nullptr;

 private:
  QWidget* viewport_ = nullptr;
};

}  // namespace hk
