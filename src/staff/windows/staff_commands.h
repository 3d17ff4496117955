// The staff windows in the main window: the roster (全スタッフ情報 and tool-bar button 18), the
// secretary's and the headhunt's commands, and the roster reopened by a load where it was saved.
#pragma once

namespace hk {

class WindowHost;

void InstallStaffWindows(WindowHost& main);
// A new game shows the roster beside the office view.
void OpenStaffWindows(WindowHost& main);

}  // namespace hk
