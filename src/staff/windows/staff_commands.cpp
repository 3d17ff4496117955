#include "staff/windows/staff_commands.h"

#include "persistence/window_places.h"
#include "persistence/windows/window_place_keeper.h"
#include "staff/windows/roster_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/tool_window.h"

namespace hk {

void InstallStaffWindows(MainWindow& main) {
  main.SetCommand("toggle_staff", [&main] { ToggleRoster(main); });
  main.SetCommand("win_tool", [&main] { ToggleToolWindow(main); });
  RegisterPlacedWindow(kPlaceToolWindow, OpenToolWindow);
  RegisterPlacedWindow(kPlaceStaffRoster, OpenRoster);
}

void OpenStaffWindows(MainWindow& main) {
  OpenToolWindow(main);
  OpenRoster(main);
}

}  // namespace hk
