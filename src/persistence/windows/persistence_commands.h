// Hooks saving, loading and the two ranking windows to the main window's menus and tool bar,
// and lets the main window and the office view keep their placements for the save file.
#pragma once

namespace hk {
class WindowHost;
void InstallPersistenceCommands(WindowHost& main);
}  // namespace hk
