// The shell's own menu commands: ヘルプ (also the tool-bar help button and F1), バージョン情報,
// ツールウィンドウ (reopened by a load where it was saved) and その他のウィンドウ, which brings
// the next open child window forward in turn.
#pragma once

namespace hk {

class MainWindow;

void InstallShellCommands(MainWindow& main);
// その他のウィンドウ: the open child windows other than the office view and the tool window come
// forward one after the other; with none open the status strip says so.
void ShowNextOtherWindow(MainWindow& main);
inline constexpr const char* kNoOtherWindowText = "ほかに開いているウィンドウはありません。";

}  // namespace hk
