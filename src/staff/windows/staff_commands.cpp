// The staff windows' menu commands and the roster's place among the windows a load reopens.
#include "staff/windows/staff_commands.h"

#include "persistence/window_places.h"
#include "port/port.h"
#include "staff/windows/headhunt_windows.h"
#include "staff/windows/roster_window.h"
#include "staff/windows/secretary_windows.h"
#include "widgets/window_host.h"
#include "widgets/window_place_keeper.h"

namespace hk {

void InstallStaffWindows(WindowHost& main) {
  main.SetCommand("toggle_staff", [&main] { ToggleRoster(main); });
  main.SetCommand("secretary", [&main] { RunSecretarySettingsWindow(main.State(), main.Port()); });
  main.SetCommand("headhunt", [&main] { RunHeadhuntCommand(main.State(), main.Port()); });
  main.SetCommand("secretary_change", [&main] { RunSecretaryHireWindow(main.State(), main.Port()); });
  RegisterPlacedWindow(kPlaceStaffRoster, OpenRoster);
}

void OpenStaffWindows(WindowHost& main) { OpenRoster(main); }

}  // namespace hk
