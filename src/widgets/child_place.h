// Where a child window of the main window opens: wholly inside the main window's client area,
// the main window growing for it when the screen has room. Every child window opens through it.
#pragma once

#include <QPoint>
#include <QSize>

class QMainWindow;
class QMdiSubWindow;

namespace hk {

// Shows `sub` at `wanted` (client-area coordinates) when it lies wholly inside the client area
// there, otherwise as near to it as it does. A window larger than the client area first lets the
// main window grow as far as its screen allows; one that still does not fit is made smaller when
// it may be, and otherwise shows its top-left part (title bar and first buttons).
void PlaceInClientArea(QMainWindow& main, QMdiSubWindow* sub, QPoint wanted);

// Grows the main window (never shrinks it) until its client area holds `client`, within the
// available area of its screen, moving it back onto the screen where it grew over an edge.
void GrowMainWindowFor(QMainWindow& main, QSize client);

}  // namespace hk
