// The shell's own menu commands: ヘルプ (also the tool-bar help button and F1), 保存フォルダを開く,
// バージョン情報, ツールウィンドウ (reopened by a load where it was saved) and その他のウィンドウ,
// which brings the next open child window forward in turn.
#pragma once

#include <QUrl>

namespace hk {

class MainWindow;

void InstallShellCommands(MainWindow& main);
// その他のウィンドウ: the open child windows other than the office view and the tool window come
// forward one after the other; with none open the status strip says so.
void ShowNextOtherWindow(MainWindow& main);
inline constexpr const char* kNoOtherWindowText = "ほかに開いているウィンドウはありません。";
// 保存フォルダを開く: the folder the saves and their replays are written to, in the desktop's file
// manager (to attach them to a bug report); the status strip says when the desktop cannot.
QUrl SaveFolderUrl();
void OpenSaveFolder(MainWindow& main);
inline constexpr const char* kSaveFolderNotOpenedText = "保存フォルダを開けませんでした。";

}  // namespace hk
