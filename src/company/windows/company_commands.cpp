#include "company/windows/company_commands.h"

#include "company/expansion.h"
#include "company/purchases.h"
#include "company/windows/bank_expansion_windows.h"
#include "company/windows/management_charts_window.h"
#include "company/windows/purchase_windows.h"
#include "ui/windows/main_window.h"
#include "ui/windows/qt_port.h"

namespace hk {

void InstallCompanyCommands(MainWindow& main) {
  InstallManagementChartsCommand(main);
  main.SetCommand("buy_pc", [&main] { RunPcWindow(main.State(), main.Port()); });
  main.SetCommand("buy_backup", [&main] { BuyBackupDevice(main.State(), main.Port()); });
  main.SetCommand("licence", [&main] { RunLicenceWindow(main.State(), main.Port()); });
  main.SetCommand("buy_tech", [&main] { RunTechShopWindow(main.State(), main.Port()); });
  main.SetCommand("bank", [&main] { RunBankWindow(main.State(), main.Port()); });
  main.SetCommand("expand_fame", [&main] { RunExpansionCommand(main.State(), main.Port(), kExpandFame); });
  main.SetCommand("expand_genre", [&main] { RunExpansionCommand(main.State(), main.Port(), kExpandGenre); });
  main.SetCommand("expand_production", [&main] { RunExpansionCommand(main.State(), main.Port(), kExpandProduction); });
}

}  // namespace hk
