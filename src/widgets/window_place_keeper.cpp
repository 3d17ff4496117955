// Following the windows' places and states for the save file, and reopening them after a load.
#include "widgets/window_place_keeper.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QScreen>
#include <array>
#include <map>

#include "persistence/window_places.h"
#include "widgets/window_host.h"

namespace hk {

namespace {

// The window names of the WindowPlace indexes; a child window carries its name on its frame or
// on the widget inside it.
constexpr std::array<const char*, kPlacedWindows> kPlacedNames = {
    "MDIForm1", "fMainVisual", "fGMZisha", "fGMInfo", "fGMSyain",  "fGMDevW1",
    "fGMDevW2", "fGMDevH",     "fGMGameHardInfo", "fGMRank100", "fGMZishaKW"};

std::map<int, PlacedWindowOpener>& Openers() {
  static std::map<int, PlacedWindowOpener> openers;
  return openers;
}

// Calls `note` on every resize and change of window state, and `closed` once at the window's close.
class StateKeeper : public QObject {
 public:
  StateKeeper(QWidget* w, std::function<void(QWidget*)> note, std::function<void()> closed = {})
      : QObject(w), note_(std::move(note)), closed_(std::move(closed)) {
    w->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (done_) return false;
    if (e->type() == QEvent::WindowStateChange || e->type() == QEvent::Resize) note_(static_cast<QWidget*>(o));
    if (e->type() == QEvent::Close && closed_) {
      done_ = true;  // a window waiting to be deleted may be told to close again: it speaks once
      closed_();
    }
    return false;
  }

 private:
  std::function<void(QWidget*)> note_;
  std::function<void()> closed_;
  bool done_ = false;
};

PixelRect ToRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Some screen shows the rectangle's title bar (with no screen to ask, any place will do).
bool OnSomeScreen(const PixelRect& r) {
  const QList<QScreen*> screens = QGuiApplication::screens();
  if (screens.isEmpty()) return true;
  for (QScreen* s : screens)
    if (PlaceReachable(r, ToRect(s->availableGeometry()))) return true;
  return false;
}

void PlaceMainWindow(WindowHost& main, const MainRestore& m) {
  if (m.maximised) {
    main.showMaximized();
    return;
  }
  if (main.isMaximized() || main.isMinimized()) main.showNormal();
  // Without a usable place the main window stays as the game screen opened it.
  if (!m.hasPlace || !OnSomeScreen(m.place)) return;
  const QSize frame = main.frameGeometry().size() - main.size();
  main.move(m.place.left, m.place.top);
  main.resize(std::max(1, m.place.width - frame.width()), std::max(1, m.place.height - frame.height()));
}

// A child window as its opener placed it, moved and sized by the entry where the entry is
// usable: a size only when the window keeps one, a position only where the player can reach it.
void PlaceChildWindow(WindowHost& main, QMdiSubWindow* w, const WindowRestore& r) {
  if (r.minimised) {
    w->showMinimized();
    return;
  }
  QRect g = w->geometry();
  if (r.hasSize) g.setSize(QSize(r.place.width, r.place.height).expandedTo(w->minimumSizeHint()));
  const QRect moved(QPoint(r.place.left, r.place.top), g.size());
  if (r.hasPosition && PlaceReachable(ToRect(moved), ToRect(main.Mdi()->viewport()->rect()))) g = moved;
  w->setGeometry(g);
}

}  // namespace

QMdiSubWindow* FindPlacedWindow(WindowHost& main, int index) {
  if (index <= kPlaceMain || index >= kPlacedWindows) return nullptr;
  const QString name = kPlacedNames[static_cast<size_t>(index)];
  for (QMdiSubWindow* w : main.Mdi()->subWindowList()) {
    if (w->isHidden()) continue;  // closed, waiting to be deleted
    if (w->objectName() == name || (w->widget() && w->widget()->objectName() == name)) return w;
  }
  return nullptr;
}

void TogglePlacedWindow(WindowHost& main, int index, const std::function<void(WindowHost&)>& open) {
  QMdiSubWindow* sub = FindPlacedWindow(main, index);
  const bool active = sub && main.Mdi()->activeSubWindow() == sub;
  switch (WindowToggle(sub != nullptr, active, sub && sub->isMinimized())) {
    case ToggleAction::Open: open(main); break;
    case ToggleAction::Minimise: sub->showMinimized(); break;
    case ToggleAction::Restore:
      sub->showNormal();
      main.Mdi()->setActiveSubWindow(sub);
      break;
    case ToggleAction::Focus: main.Mdi()->setActiveSubWindow(sub); break;
  }
}

void ShowPlacedWindow(WindowHost& main, int index, const std::function<void(WindowHost&)>& open) {
  QMdiSubWindow* sub = FindPlacedWindow(main, index);
  if (!sub) {
    open(main);
    sub = FindPlacedWindow(main, index);
    if (!sub) return;
  }
  if (sub->isMinimized()) sub->showNormal();
  main.Mdi()->setActiveSubWindow(sub);
  sub->raise();
}

void KeepPlaceState(QMdiSubWindow* window, GameState& gs, int index) {
  IntField& state = gs.WindowPlace[static_cast<size_t>(index)].State;
  state = window->isMinimized() ? kPlaceMinimised : kPlaceNormal;
  new StateKeeper(
      window,
      [&state](QWidget* w) {
        if (!w->isHidden()) state = w->isMinimized() ? kPlaceMinimised : kPlaceNormal;
      },
      [&state] { state = kPlaceClosed; });
}

void KeepMainPlaceState(WindowHost& main) {
  new StateKeeper(&main, [&main](QWidget* w) {
    if (w->isMinimized()) return;
    main.State().WindowPlace[kPlaceMain].State = w->isMaximized() ? kMainMaximised : kMainNormal;
  });
}

void RecordWindowPlaces(WindowHost& main) {
  GameState& gs = main.State();
  for (int index : PlacesToRecord(gs)) {
    if (index == kPlaceMain) {
      RecordPlace(gs, index, ToRect(main.frameGeometry()));
    } else if (QMdiSubWindow* w = FindPlacedWindow(main, index)) {
      RecordPlace(gs, index, ToRect(w->geometry()));
    }
  }
}

void RegisterPlacedWindow(int index, PlacedWindowOpener open) { Openers()[index] = std::move(open); }

void RestoreWindowPlaces(WindowHost& main, const decltype(GameState::WindowPlace)& places) {
  GameState& gs = main.State();
  gs.WindowPlace = places;
  PlaceMainWindow(main, MainWindowRestore(gs));
  if (QLayout* l = main.centralWidget()->layout()) l->activate();  // the client area as it is now
  std::vector<int> notOpened;
  for (const WindowRestore& r : WindowsToRestore(gs)) {
    auto it = Openers().find(r.index);
    if (it == Openers().end()) continue;
    if (QMdiSubWindow* w = it->second(main)) PlaceChildWindow(main, w, r);
    else notOpened.push_back(r.index);  // e.g. the desk of a room whose development has ended
  }
  gs.WindowPlace = places;  // opening and placing noted states and sizes the file already holds
  for (int index : notOpened) gs.WindowPlace[static_cast<size_t>(index)].State = kPlaceClosed;
}

}  // namespace hk
