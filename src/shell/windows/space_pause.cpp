// The space bar's pause, taken before any widget sees the key.
#include "shell/windows/space_pause.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "shell/windows/main_window.h"

namespace hk {

namespace {
// Text fields want the space; an open menu chooses its item with it.
bool KeyBelongsToFocus() {
  if (QApplication::activePopupWidget()) return true;
  const QWidget* focus = QApplication::focusWidget();
  return focus && focus->testAttribute(Qt::WA_InputMethodEnabled);
}
}  // namespace

SpacePause::SpacePause(MainWindow& main) : QObject(&main), main_(main) { qApp->installEventFilter(this); }

bool SpacePause::eventFilter(QObject*, QEvent* e) {
  const QEvent::Type t = e->type();
  if (t != QEvent::ShortcutOverride && t != QEvent::KeyPress && t != QEvent::KeyRelease) return false;
  auto* key = static_cast<QKeyEvent*>(e);
  if (key->key() != Qt::Key_Space || key->modifiers() != Qt::NoModifier || KeyBelongsToFocus()) return false;
  if (t == QEvent::ShortcutOverride) {
    key->accept();  // the key press comes here next, whatever the focus and whatever window is open
    return true;
  }
  // A question or any other modal window keeps the game stopped: the key does nothing there.
  if (t == QEvent::KeyPress && !key->isAutoRepeat() && !QApplication::activeModalWidget()) main_.RunAction("pause");
  return true;
}

}  // namespace hk
