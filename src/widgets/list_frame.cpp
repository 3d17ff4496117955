// The list windows' shared body: the white rows area and its bar, laid out under the headings.
#include "widgets/list_frame.h"

#include <QPalette>
#include <algorithm>

namespace hk {

ListFrame::ListFrame(QWidget* parent) : QWidget(parent) {
  viewport_ = new QWidget(this);
  viewport_->setAutoFillBackground(true);
  QPalette white = viewport_->palette();
  white.setColor(QPalette::Window, Qt::white);
  viewport_->setPalette(white);
  list_ = new QWidget(viewport_);
  scroll_ = new QScrollBar(Qt::Vertical, this);
}

int ListFrame::VisibleHeight() const { return std::max(0, height() - kHeaderH); }

void ListFrame::resizeEvent(QResizeEvent*) {
  const int visible = VisibleHeight();
  viewport_->setGeometry(0, kHeaderH, width() - kBarW, visible);
  scroll_->setGeometry(width() - kBarW, kHeaderH, kBarW, visible);
  SizeScrollBar();
}

}  // namespace hk
