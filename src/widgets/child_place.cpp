// Opening child windows wholly inside the main window's client area.
#include "widgets/child_place.h"

#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <algorithm>

namespace hk {

namespace {
// The main window holds one MDI area, the client area its children open in.
QSize ClientSize(QMainWindow& main) { return main.findChild<QMdiArea*>()->viewport()->size(); }
}  // namespace

void GrowMainWindowFor(QMainWindow& main, QSize client) {
  if (main.isMaximized() || main.isFullScreen() || main.isMinimized()) return;
  const QSize now = ClientSize(main);
  const QSize more = client.expandedTo(now) - now;
  if (more.width() == 0 && more.height() == 0) return;
  QSize size = main.size() + more;
  QRect frame = main.frameGeometry();
  if (QScreen* s = main.screen()) {
    const QRect screen = s->availableGeometry();
    const QSize chrome = frame.size() - main.size();  // title bar and borders of the window manager
    size = size.boundedTo(screen.size() - chrome);
    frame.setSize(size + chrome);
    if (frame.right() > screen.right()) frame.moveRight(screen.right());
    if (frame.bottom() > screen.bottom()) frame.moveBottom(screen.bottom());
    frame.moveTopLeft(QPoint(std::max(frame.left(), screen.left()), std::max(frame.top(), screen.top())));
  }
  if (size == main.size()) return;
  main.move(frame.topLeft());
  main.resize(size);
  if (QLayout* l = main.centralWidget()->layout()) l->activate();  // the client area as it is now
}

void PlaceInClientArea(QMainWindow& main, QMdiSubWindow* sub, QPoint wanted) {
  if (sub->isMinimized() || sub->isMaximized()) return;
  GrowMainWindowFor(main, sub->size());
  const QSize area = ClientSize(main);
  QSize size = sub->size();
  if (size.width() > area.width() || size.height() > area.height()) {
    size = size.boundedTo(area).expandedTo(sub->minimumSize());
    if (size != sub->size()) sub->resize(size);
  }
  const int x = std::clamp(wanted.x(), 0, std::max(0, area.width() - size.width()));
  const int y = std::clamp(wanted.y(), 0, std::max(0, area.height() - size.height()));
  sub->move(x, y);
}

}  // namespace hk
