// The Qt port's windows that are not built yet, all in one place: each says so in the log when a
// rule reaches it and shows nothing (the rule has already made the changes that do not depend on
// the player). A window that gets built moves from here to qt_port.cpp.
#include <QtGlobal>

#include "ui/windows/qt_port.h"

namespace hk {

void QtPort::WindowNotBuilt(const char* window) { qWarning("the %s window is not built yet", window); }

void QtPort::ShowConsoleReleaseWindow(GameState&, int) { WindowNotBuilt("console-release"); }
void QtPort::ShowOwnConsoleShippingWindow(GameState&, int) { WindowNotBuilt("own-console release"); }
void QtPort::ToggleConsoleDesk(GameState&, int) { WindowNotBuilt("console-desk"); }

}  // namespace hk
