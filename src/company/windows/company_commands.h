// The main window's menu items and tool-bar buttons for the company's spending: PCs, the backup
// device, licences, technologies, the bank and the weekly expansion.
#pragma once

namespace hk {

class MainWindow;

void InstallCompanyCommands(MainWindow& main);

}  // namespace hk
