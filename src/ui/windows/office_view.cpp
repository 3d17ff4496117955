// The office view: composing the office picture, presenting it, scroll bars and the mouse.
#include "ui/windows/office_view.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "ui/office_furnish.h"
#include "persistence/window_places.h"
#include "persistence/windows/window_place_keeper.h"
#include "ui/office_mouse.h"
#include "ui/sprites.h"
#include "ui/windows/main_window.h"
#include "ui/windows/qt_port.h"

namespace hk {

namespace {
// Draws the office into an off-screen image and copies that to the widget, at twice the size when
// doubling is on. LayOut decides which scroll bars are needed, OnScroll stores their values in the
// game state, DrawOffice composes the visible part from there, and paintEvent only copies the
// result. Mouse positions go back through the same scale and scroll before the office rules see
// them. OpenOfficeView wraps the view in an MDI subwindow and ties it to the main window's
// signals; FindOfficeView looks it up by this object name.
constexpr char kViewName[] = "fMainVisual";
const QColor kOutside(0x20, 0x24, 0x30);
}  // namespace

const OfficeArt& OfficeArt::Get() {
  static const OfficeArt art = [] {
    OfficeArt a;
    a.background = QImage(":/art/office/background.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    a.sheet = QImage(":/art/office/sheet.png").convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return a;
  }();
  return art;
}

void ComposeOffice(GameState& gs, const OfficeArt& art, QImage& back, int scrollX, int scrollY, int w, int h) {
  // Replaced only when too small, so the image may be larger than w by h and just its top-left
  // part is fresh. This has to happen before the painter opens on it.
  if (back.width() < w || back.height() < h) back = QImage(std::max(w, 932), std::max(h, 560), QImage::Format_ARGB32_Premultiplied);
  const int n = SortDrawOrder(gs);
  QPainter p(&back);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(0, 0, w, h, kOutside);
  p.drawImage(QPoint(0, 0), art.background, QRect(scrollX, scrollY, w, h));
  // Sprites need blending again, or the transparent pixels of the sheet would overwrite the
  // background.
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const QRect view(0, 0, w, h);
  for (int k = 0; k < n; ++k) {
    // Slot k holds the number of the sprite to draw at turn k, not something about sprite k
    // itself; later sprites cover earlier ones.
    const int64_t i = gs.Sprite[k].OrderIndex;
    const hk::Sprite& s = gs.Sprite[i];
    const SpriteOffset off = DrawOffset(gs, i);
    const QRect to(static_cast<int>(s.X + off.x - scrollX), static_cast<int>(s.Y + off.y - scrollY),
                   static_cast<int>(s.Width), static_cast<int>(s.Height));
    if (!to.intersects(view)) continue;
    p.drawImage(to.topLeft(), art.sheet, QRect(static_cast<int>(s.SrcX), static_cast<int>(s.SrcY), to.width(), to.height()));
  }
}

void PresentOffice(QPainter& p, const QImage& back, int w, int h, bool doubled) {
  p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  if (doubled)
    p.drawImage(QRect(0, 0, w * 2, h * 2), back, QRect(0, 0, w, h));
  else
    p.drawImage(QPoint(0, 0), back, QRect(0, 0, w, h));
}

OfficeView::OfficeView(GameState& gs, MainWindow& main, QWidget* parent) : QWidget(parent), gs_(gs), main_(main) {
  setObjectName("OfficeViewCanvas");
  setMouseTracking(true);
  // Qt does not erase the widget before painting, so paintEvent has to cover what the scroll bars
  // leave free, including the corner between them.
  setAttribute(Qt::WA_OpaquePaintEvent);
  h_ = new QScrollBar(Qt::Horizontal, this);
  v_ = new QScrollBar(Qt::Vertical, this);
  for (QScrollBar* b : {h_, v_}) {
    b->setSingleStep(8);
    b->setPageStep(16);
    connect(b, &QScrollBar::valueChanged, this, &OfficeView::OnScroll);
  }
  setMinimumSize(67, 67);
  back_ = QImage(932, 560, QImage::Format_ARGB32_Premultiplied);
}

QSize OfficeView::LargestInnerSize() const {
  return Doubled() ? QSize(2 * kOfficeViewW, 2 * kOfficeViewH) : QSize(kOfficeViewW, kOfficeViewH);
}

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
    // The range counts office pixels: the hidden height plus what the horizontal bar covers,
    // divided by the scale. With 100 screen pixels hidden, no horizontal bar and doubling on, the
    // maximum is 50.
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
  // The bars signal only when their value changes, so a new size with the same scroll position
  // would otherwise not be composed again.
  OnScroll();
}

void OfficeView::ResetScroll() {
  h_->setValue(0);
  v_->setValue(0);
  gs_.VisualScrollX = 0;
  gs_.VisualScrollY = 0;
}

void OfficeView::OnScroll() {
  gs_.VisualScrollX = h_->isVisible() ? h_->value() : 0;
  gs_.VisualScrollY = v_->isVisible() ? v_->value() : 0;
  DrawOffice();
}

void OfficeView::DrawOffice() {
  const QSize area = ViewArea();
  const int scale = Doubled() ? 2 : 1;
  // Rounded up so that an odd size leaves no gap: 401 pixels doubled need 201 office columns, and
  // the clip in paintEvent cuts the surplus half.
  const int w = (area.width() + scale - 1) / scale, h = (area.height() + scale - 1) / scale;
  if (w <= 0 || h <= 0) return;
  ComposeOffice(gs_, OfficeArt::Get(), back_, static_cast<int>(gs_.VisualScrollX), static_cast<int>(gs_.VisualScrollY), w,
                h);
  update(QRect(QPoint(0, 0), area));
}

QPointF OfficeView::OfficePoint(QPointF at) const {
  const double scale = Doubled() ? 2.0 : 1.0;
  // Undoes the doubling first, then adds the scroll, which is in office pixels: x = 101 doubled at
  // scroll 40 gives 50.5 + 40 = 90.5.
  return {at.x() / scale + static_cast<double>(gs_.VisualScrollX), at.y() / scale + static_cast<double>(gs_.VisualScrollY)};
}

void OfficeView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QSize area = ViewArea();
  p.setClipRect(QRect(QPoint(0, 0), area));
  const int scale = Doubled() ? 2 : 1;
  PresentOffice(p, back_, (area.width() + scale - 1) / scale, (area.height() + scale - 1) / scale, Doubled());
  if (h_->isVisible() && v_->isVisible()) {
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

OfficeView* FindOfficeView(MainWindow& main) {
  for (QMdiSubWindow* w : main.Mdi()->subWindowList())
    if (w->objectName() == kViewName) return qobject_cast<OfficeView*>(w->widget());
  return nullptr;
}

void ShowOfficeView(MainWindow& main) {
  QMdiSubWindow* sub = FindPlacedWindow(main, kPlaceOfficeView);
  if (!sub) {
    OpenOfficeView(main);
    sub = FindPlacedWindow(main, kPlaceOfficeView);
    if (!sub) return;
  }
  if (sub->isMinimized()) sub->showNormal();
  main.Mdi()->setActiveSubWindow(sub);
}

OfficeView* OpenOfficeView(MainWindow& main) {
  for (QMdiSubWindow* w : main.Mdi()->subWindowList())
    if (w->objectName() == kViewName) {
      // Removing takes the window out of the area but leaves it alive, so it is deleted
      // separately. The loop runs over a copy of the list, which the removal does not disturb.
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
  QObject::connect(&main, &MainWindow::frameDone, view, &OfficeView::DrawOffice);
  QObject::connect(&main, &MainWindow::officeLayoutChanged, view, [view, sub] {
    view->ResetScroll();
    // The frame is what the subwindow adds around the view. The maximum is set before the resize,
    // or a change to the doubled size would stop at the old limit.
    const QSize frame = sub->size() - view->size();
    sub->setMaximumSize(view->LargestInnerSize() + frame);
    sub->resize(view->LargestInnerSize() + frame);
    view->LayOut();
  });
  // Closing also destroys the window and the view inside it, through WA_DeleteOnClose, and the
  // view's connections end with it.
  QObject::connect(&main, &MainWindow::unloadGameWindows, sub, [sub] { sub->close(); });
  sub->show();
  KeepPlaceState(sub, gs, kPlaceOfficeView);  // normal or minimised, for the save file
  sub->move(0, 0);
  const QSize frame = sub->size() - view->size();
  sub->setMaximumSize(view->LargestInnerSize() + frame);
  sub->resize(view->LargestInnerSize() + frame);
  // Called directly because a resize to the size the view already has sends no resize event.
  view->LayOut();
  return view;
}

}  // namespace hk
