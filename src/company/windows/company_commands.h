// The main window's menu items and tool-bar buttons for the company's spending: PCs, the backup
// device, licences, technologies, the bank and the weekly expansion.
#pragma once

namespace hk {

class WindowHost;

void InstallCompanyCommands(WindowHost& main);

}  // namespace hk
