// The Qt port's console windows: another maker's new console, the own console's desk and release.
#include "company/windows/console_desk_window.h"
#include "company/windows/console_news_window.h"
#include "company/windows/own_console_windows.h"
#include "shell/windows/main_window.h"
#include "shell/windows/qt_port.h"

namespace hk {

void QtPort::ShowConsoleReleaseWindow(GameState& gs, int hardware) { RunNewConsoleWindow(gs, *this, hardware, &main_); }

void QtPort::ShowOwnConsoleShippingWindow(GameState& gs, int room) { RunConsoleReleaseWindow(gs, *this, room, &main_); }

void QtPort::ToggleConsoleDesk(GameState& gs, int room) { hk::ToggleConsoleDesk(gs, *this, room); }

}  // namespace hk
