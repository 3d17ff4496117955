// The company's spending commands on the main window's menus and tool bar.
#include "company/windows/company_commands.h"

#include "company/expansion.h"
#include "company/purchases.h"
#include "company/windows/bank_expansion_windows.h"
#include "company/windows/console_desk_window.h"
#include "company/windows/console_list_window.h"
#include "company/windows/management_charts_window.h"
#include "company/windows/own_console_windows.h"
#include "company/windows/purchase_windows.h"
#include "widgets/window_place_keeper.h"
#include "state/window_index.h"
#include "widgets/window_host.h"
#include "port/port.h"

namespace hk {

// Binds the company's command names to lambdas that open a window or carry out a purchase, so a
// menu item or button reaches its code by name alone. The lambdas hold the host by reference, so
// it must outlive them, and they ask it for state and port when they run, not at installation. The
// three expansion commands share one function and differ only in the kind they pass.
void InstallCompanyCommands(WindowHost& main) {
  InstallManagementChartsCommand(main);
  main.SetCommand("buy_pc", [&main] { RunPcWindow(main.State(), main.Port()); });
  main.SetCommand("buy_backup", [&main] { BuyBackupDevice(main.State(), main.Port()); });
  main.SetCommand("licence", [&main] { RunLicenceWindow(main.State(), main.Port()); });
  main.SetCommand("buy_tech", [&main] { RunTechShopWindow(main.State(), main.Port()); });
  main.SetCommand("bank", [&main] { RunBankWindow(main.State(), main.Port()); });
  main.SetCommand("expand_fame", [&main] { RunExpansionCommand(main.State(), main.Port(), kExpandFame); });
  main.SetCommand("expand_genre", [&main] { RunExpansionCommand(main.State(), main.Port(), kExpandGenre); });
  main.SetCommand("expand_production", [&main] { RunExpansionCommand(main.State(), main.Port(), kExpandProduction); });
  main.SetCommand("info_consoles", [&main] { ShowConsoleList(main); });
  main.SetCommand("info_own_console", [&main] { RunOwnConsoleCommand(main); });
  // Openers rather than commands: through these two registrations a load can bring back the
  // console list and the desk.
  RegisterPlacedWindow(kPlaceConsoleInfo, OpenConsoleList);
  RegisterConsoleDeskForLoad();
}

}  // namespace hk
