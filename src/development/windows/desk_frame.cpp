// The development desks' frame in the main window.
#include "development/windows/desk_frame.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPoint>
#include <QTimer>
#include <algorithm>

#include "widgets/window_place_keeper.h"
#include "widgets/window_host.h"
#include "widgets/child_place.h"

namespace hk {

namespace {

// The desks' fixed place in the main window's client area: 5700 and 3270 twips.
constexpr QPoint kDeskPlace(5700 / 15, 3270 / 15);

}  // namespace

QMdiSubWindow* DeskFrame(QWidget* desk) {
  return desk ? qobject_cast<QMdiSubWindow*>(desk->parentWidget()) : nullptr;
}

void CloseDeskFrame(QWidget* desk) {
  if (QMdiSubWindow* f = DeskFrame(desk)) f->close();
  else if (desk) desk->close();
}

QMdiSubWindow* BringDeskForward(QWidget* desk) {
  QMdiSubWindow* f = DeskFrame(desk);
  QWidget* w = f ? static_cast<QWidget*>(f) : desk;
  w->showNormal();
  w->raise();
  if (f && f->mdiArea()) f->mdiArea()->setActiveSubWindow(f);
  return f;
}

void ToggleDeskFrame(QMdiSubWindow* f) {
  if (f->isMinimized()) f->showNormal();
  else if (f->mdiArea() && f->mdiArea()->activeSubWindow() == f) f->showMinimized();
  else {
    f->showNormal();
    if (f->mdiArea()) f->mdiArea()->setActiveSubWindow(f);
  }
}

QMdiSubWindow* InstallDesk(QWidget* desk, GameState& gs, int placeIndex, const std::function<void()>& close) {
  WindowHost* main = TheWindowHost();
  if (!main) {
    desk->setAttribute(Qt::WA_DeleteOnClose);
    desk->show();
    return nullptr;
  }
  QMdiSubWindow* sub = main->Mdi()->addSubWindow(desk);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  sub->installEventFilter(desk);
  QObject::connect(main, &WindowHost::unloadGameWindows, desk, close);
  desk->setFixedSize(desk->sizeHint());  // the frame may still be minimised and restored
  sub->show();
  sub->adjustSize();
  // The fixed place, moved in as far as needed for the whole desk to show in the main window.
  PlaceInClientArea(*main, sub, kDeskPlace);
  KeepPlaceState(sub, gs, placeIndex);
  main->Mdi()->setActiveSubWindow(sub);
  // A desk opened by a click in the office stays in front of the office view, which the same
  // click activates after this returns.
  QTimer::singleShot(0, sub, [sub] {
    if (sub->isVisible() && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
  });
  return sub;
}

}  // namespace hk
