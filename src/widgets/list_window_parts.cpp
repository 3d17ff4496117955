// Shadowed column headings and the fixed-width frame of the information list windows.
#include "widgets/list_window_parts.h"

#include <QEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <algorithm>

namespace hk {

namespace {

// Holds an MDI frame to one width by correcting its size after a resize, and paints column
// headings with a shadow. KeepFrameWidth creates a filter that is a child of the frame, so it
// needs no other owner and goes when the frame goes.
class FrameSizeKeeper : public QObject {
 public:
  FrameSizeKeeper(QMdiSubWindow* w, int width, int minHeight) : QObject(w), width_(width), minHeight_(minHeight) {
    w->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = static_cast<QMdiSubWindow*>(o);
    if (e->type() == QEvent::Resize && !w->isMinimized() && !w->isMaximized()) {
      const QSize want(width_, std::max(w->height(), minHeight_));
      // This resize sends a nested Resize event; there the size already equals `want`, so the
      // correction stops.
      if (w->size() != want) w->resize(want);
    }
    return false;
  }

 private:
  int width_, minHeight_;
};

}  // namespace

ShadowHeading::ShadowHeading(const QString& text, Qt::Alignment align, QWidget* parent)
    : QWidget(parent), text_(text), align_(align) {}

void ShadowHeading::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // One pixel is left free for the shadow.
  const QRect r = rect().adjusted(0, 0, -1, -1);
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawText(r.translated(1, 1), align_.toInt(), text_);
  p.setPen(Qt::black);
  p.drawText(r, align_.toInt(), text_);
}

void KeepFrameWidth(QMdiSubWindow* frame, int width, int minHeight) { new FrameSizeKeeper(frame, width, minHeight); }

}  // namespace hk
