#include "staff/windows/staff_commands.h"

#include "persistence/window_places.h"
#include "persistence/windows/window_place_keeper.h"
#include "staff/windows/headhunt_windows.h"
#include "staff/windows/roster_window.h"
#include "staff/windows/secretary_windows.h"
#include "shell/windows/main_window.h"
#include "shell/windows/qt_port.h"
#include "shell/windows/tool_window.h"

namespace hk {

void InstallStaffWindows(MainWindow& main) {
  main.SetCommand("toggle_staff", [&main] { ToggleRoster(main); });
  main.SetCommand("win_tool", [&main] { ShowToolWindow(main); });
  main.SetCommand("secretary", [&main] { RunSecretarySettingsWindow(main.State(), main.Port()); });
  main.SetCommand("headhunt", [&main] { RunHeadhuntCommand(main.State(), main.Port()); });
  main.SetCommand("secretary_change", [&main] { RunSecretaryHireWindow(main.State(), main.Port()); });
  RegisterPlacedWindow(kPlaceToolWindow, OpenToolWindow);
  RegisterPlacedWindow(kPlaceStaffRoster, OpenRoster);
}

void OpenStaffWindows(MainWindow& main) {
  OpenToolWindow(main);
  OpenRoster(main);
}

}  // namespace hk
