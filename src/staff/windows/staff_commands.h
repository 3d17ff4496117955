// The staff windows in the main window: the roster (全スタッフ情報 and tool-bar button 18), the
// tool window (ツールウィンドウ(&T)), and both reopened by a load where they were saved.
#pragma once

namespace hk {

class MainWindow;

void InstallStaffWindows(MainWindow& main);
// A new game shows the tool window and the roster beside the office view.
void OpenStaffWindows(MainWindow& main);

}  // namespace hk
