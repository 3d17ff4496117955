// The office view: composing the office picture, presenting it, scroll bars and the mouse.
#include "office/windows/office_view.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "office/office_furnish.h"
#include "persistence/window_places.h"
#include "widgets/window_place_keeper.h"
#include "office/office_mouse.h"
#include "office/sprites.h"
#include "widgets/window_host.h"
#include "port/port.h"
#include "widgets/child_place.h"

namespace hk {

namespace {
// Shows the office through a back buffer and keeps the scroll position in the game state. Frames,
// scrolling and mouse input lead to DrawOffice, which compares the new sprite list with the last
// one, composes the difference into the buffer and requests a repaint; paintEvent then only copies
// from the buffer. LayOut must set the scroll bar flags before ViewArea is used, since the visible
// area is computed from them. The free functions find, open or replace the MDI subwindow, which is
// recognised by this object name.
constexpr char kViewName[] = "fMainVisual";
}  // namespace

OfficeView::OfficeView(GameState& gs, WindowHost& main, QWidget* parent) : QWidget(parent), gs_(gs), main_(main) {
  setObjectName("OfficeViewCanvas");
  setMouseTracking(true);
  // Qt no longer clears the background first, so paintEvent and the scroll bars must together
  // cover the whole widget.
  setAttribute(Qt::WA_OpaquePaintEvent);
  h_ = new QScrollBar(Qt::Horizontal, this);
  v_ = new QScrollBar(Qt::Vertical, this);
  for (QScrollBar* b : {h_, v_}) {
    // Bar values are office pixels, so one step moves the picture 8 screen pixels at 1x and 16
    // when doubled.
    b->setSingleStep(8);
    b->setPageStep(16);
    connect(b, &QScrollBar::valueChanged, this, &OfficeView::OnScroll);
  }
  setMinimumSize(67, 67);
  back_ = QImage(kOfficeViewW, kOfficeViewH, QImage::Format_RGB32);
}

QSize OfficeView::LargestInnerSize() const {
  return Doubled() ? QSize(2 * kOfficeViewW, 2 * kOfficeViewH) : QSize(kOfficeViewW, kOfficeViewH);
}

// The result is in widget pixels, not yet divided by the scale.
QSize OfficeView::ViewArea() const {
  return QSize(width() - (gs_.VisualHasVScroll == 1 ? kScrollBarExtent : 0),
               height() - (gs_.VisualHasHScroll == 1 ? kScrollBarExtent : 0));
}

void OfficeView::LayOut() {
  const QSize limit = LargestInnerSize();
  setMaximumSize(limit);
  const int w = width(), h = height(), scale = Doubled() ? 2 : 1;
  const bool hasV = h < limit.height(), hasH = w < limit.width();
  gs_.VisualHasVScroll = hasV ? 1 : 0;
  gs_.VisualHasHScroll = hasH ? 1 : 0;
  const int e = kScrollBarExtent;
  v_->setVisible(hasV);
  h_->setVisible(hasH);
  if (hasV) {
    v_->setGeometry(w - e, 0, e, h - (hasH ? e : 0));
    // The horizontal bar covers the bottom rows, so its height is added to the range. Without it,
    // a height of 200 against a limit of 280 gives 80, and 400 against 560 when doubled also gives
    // 80.
    v_->setMaximum(std::max(0, (limit.height() - h + (hasH ? e : 0)) / scale));
  } else {
    v_->setValue(0);
  }
  if (hasH) {
    h_->setGeometry(0, h - e, w - (hasV ? e : 0), e);
    h_->setMaximum(std::max(0, (limit.width() - w + (hasV ? e : 0)) / scale));
  } else {
    h_->setValue(0);
  }
  // The bars signal only when a value changes, so a resize that leaves both values alone still
  // needs this call to redraw.
  OnScroll();
}

// Does not redraw when the bars already stand at zero; the layout handler therefore calls LayOut
// afterwards.
void OfficeView::ResetScroll() {
  h_->setValue(0);
  v_->setValue(0);
  gs_.VisualScrollX = 0;
  gs_.VisualScrollY = 0;
}

void OfficeView::OnScroll() {
  // A hidden bar counts as zero whatever value it holds.
  gs_.VisualScrollX = h_->isVisible() ? h_->value() : 0;
  gs_.VisualScrollY = v_->isVisible() ? v_->value() : 0;
  DrawOffice();
}

void OfficeView::DrawOffice() {
  const QSize area = ViewArea();
  const int scale = Doubled() ? 2 : 1;
  // The size is rounded up so that a partly visible office pixel is composed too: doubled, 301
  // widget pixels need 151 office pixels.
  const Composed now{static_cast<int>(gs_.VisualScrollX), static_cast<int>(gs_.VisualScrollY),
                     (area.width() + scale - 1) / scale, (area.height() + scale - 1) / scale, scale};
  if (now.w <= 0 || now.h <= 0) return;
  OfficeDrawList sprites = ListOfficeSprites(gs_, now.scrollX, now.scrollY, now.w, now.h);
  const QRect view(0, 0, now.w, now.h);
  QRegion changed;
  // The buffer and the old list are in view pixels, so they can be compared only while scroll
  // position, size and scale are unchanged.
  if (now == composed_) {
    // ChangedArea can return a region far larger than the view, hence the cut.
    changed = ChangedArea(drawn_, sprites) & view;
  } else {  // scrolled, resized or enlarged: all of it
    changed = view;
    composed_ = now;
    if (back_.width() < now.w || back_.height() < now.h)
      back_ = QImage(std::max(now.w, kOfficeViewW), std::max(now.h, kOfficeViewH), QImage::Format_RGB32);
  }
  // The list is stored even when nothing changed, and before composing, which reads it from here.
  drawn_ = std::move(sprites);
  if (changed.isEmpty()) return;
  ComposeOfficeArea(OfficeArt::Get(), drawn_, back_, now.scrollX, now.scrollY, changed);
  QRegion shown;
  // Changed areas go from office to widget pixels: doubled, a 20 x 8 area at (10, 5) becomes 40 x
  // 16 at (20, 10).
  for (const QRect& r : changed) shown += QRect(r.topLeft() * scale, r.size() * scale);
  update(shown & QRect(QPoint(0, 0), area));
}

// Inverse of the drawing transform. Doubled and scrolled 30 to the right, widget point (100, 40)
// is office point (80, 20).
QPointF OfficeView::OfficePoint(QPointF at) const {
  const double scale = Doubled() ? 2.0 : 1.0;
  return {at.x() / scale + static_cast<double>(gs_.VisualScrollX), at.y() / scale + static_cast<double>(gs_.VisualScrollY)};
}

void OfficeView::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  const QRect area(QPoint(0, 0), ViewArea());
  const int scale = Doubled() ? 2 : 1;
  // Rectangle by rectangle: a plain rectangular clip keeps the copy on Qt's fast path.
  for (const QRect& r : e->region()) {
    const QRect part = r & area;
    if (part.isEmpty()) continue;
    // When doubled, the copy is widened to whole office pixels and could spill past the part
    // without this clip.
    p.setClipRect(part);
    PresentOfficeArea(p, back_, part, scale);
  }
  if (h_->isVisible() && v_->isVisible()) {
    // The corner between the two bars lies outside the picture area, so the last clip would cut
    // this fill away.
    p.setClipping(false);
    p.fillRect(QRect(width() - kScrollBarExtent, height() - kScrollBarExtent, kScrollBarExtent, kScrollBarExtent),
               palette().window());
  }
}

void OfficeView::resizeEvent(QResizeEvent*) { LayOut(); }

void OfficeView::mouseMoveEvent(QMouseEvent* e) {
  const QPointF at = OfficePoint(e->position());
  if (ShowCursorLabel(gs_, at.x(), at.y()))
    setCursor(Qt::BlankCursor);
  else
    unsetCursor();
  // Redrawing at once lets the label follow the mouse without waiting for the next frame.
  DrawOffice();
}

void OfficeView::leaveEvent(QEvent*) {
  HideCursorLabel(gs_);
  unsetCursor();
  DrawOffice();
}

void OfficeView::mousePressEvent(QMouseEvent* e) {
  const QPointF at = OfficePoint(e->position());
  if (e->button() == Qt::LeftButton) OfficeLeftClick(gs_, main_.Port(), at.x(), at.y());
  if (e->button() == Qt::RightButton) OfficeRightClick(gs_, main_.Port(), at.x(), at.y());
  DrawOffice();
}

// Returns null when no such subwindow is open or its widget is of another type.
OfficeView* FindOfficeView(WindowHost& main) {
  for (QMdiSubWindow* w : main.Mdi()->subWindowList())
    if (w->objectName() == kViewName) return qobject_cast<OfficeView*>(w->widget());
  return nullptr;
}

void ShowOfficeView(WindowHost& main) {
  ShowPlacedWindow(main, kPlaceOfficeView, [](WindowHost& m) { OpenOfficeView(m); });
}

OfficeView* OpenOfficeView(WindowHost& main) {
  for (QMdiSubWindow* w : main.Mdi()->subWindowList())
    if (w->objectName() == kViewName) {
      // Deletion is deferred, so the old window is taken out of the list now; otherwise a search
      // by name could still find it.
      main.Mdi()->removeSubWindow(w);
      w->deleteLater();
    }
  GameState& gs = main.State();
  FurnishOffice(gs);
  auto* view = new OfficeView(gs, main);
  auto* sub = new QMdiSubWindow;
  sub->setObjectName(kViewName);
  sub->setWidget(view);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle("ビジュアルウインドウ");
  main.Mdi()->addSubWindow(sub);
  // With the view as receiver, the connection ends when closing the window deletes it.
  QObject::connect(&main, &WindowHost::frameDone, view, &OfficeView::DrawOffice);
  QObject::connect(&main, &WindowHost::officeLayoutChanged, view, [view, sub] {
    view->ResetScroll();
    const QSize frame = sub->size() - view->size();
    // The maximum is raised before the resize, since the old limit would hold back a growing
    // window. The frame is the part of the subwindow around the view.
    sub->setMaximumSize(view->LargestInnerSize() + frame);
    sub->resize(view->LargestInnerSize() + frame);
    // A resize to the same size sends no resize event, so the layout is run explicitly.
    view->LayOut();
  });
  QObject::connect(&main, &WindowHost::unloadGameWindows, sub, [sub] { sub->close(); });
  sub->show();
  KeepPlaceState(sub, gs, kPlaceOfficeView);  // normal or minimised, for the save file
  // Measured after show, once the subwindow has laid out the view inside its frame.
  const QSize frame = sub->size() - view->size();
  sub->setMaximumSize(view->LargestInnerSize() + frame);
  sub->resize(view->LargestInnerSize() + frame);
  PlaceInClientArea(main, sub, QPoint(0, 0));  // enlarged, it shrinks to the area and scrolls
  view->LayOut();
  return view;
}

}  // namespace hk
