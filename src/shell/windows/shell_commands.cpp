// The shell's own commands: help, about, the tool window and the next other window.
#include "shell/windows/shell_commands.h"

#include <QDesktopServices>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "widgets/window_place_keeper.h"
#include "persistence/save_folder.h"
#include "persistence/windows/game_save_folders.h"
#include "state/window_index.h"
#include "shell/display_clock.h"
#include "shell/windows/about_window.h"
#include "shell/windows/help_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/tool_window.h"

namespace hk {

void ShowNextOtherWindow(MainWindow& main) {
  const QMdiSubWindow* office = FindPlacedWindow(main, kPlaceOfficeView);
  const QMdiSubWindow* tool = FindPlacedWindow(main, kPlaceToolWindow);
  // Creation order, so that repeating the command visits every window once.
  QList<QMdiSubWindow*> others;
  for (QMdiSubWindow* w : main.Mdi()->subWindowList(QMdiArea::CreationOrder))
    if (w != office && w != tool && !w->isHidden()) others.push_back(w);
  if (others.isEmpty()) {
    ShowStatus(main.State(), kNoOtherWindowText);
    return;
  }
  const qsizetype at = others.indexOf(main.Mdi()->activeSubWindow());
  QMdiSubWindow* next = others[(at + 1) % others.size()];
  if (next->isMinimized()) next->showNormal();
  main.Mdi()->setActiveSubWindow(next);
}

QUrl SaveFolderUrl() { return QUrl::fromLocalFile(QString::fromStdString(WriteFolder(GameSaveFolders()))); }

void OpenSaveFolder(MainWindow& main) {
  // The folder for a bug report's save and replay; the desktop's file manager shows it.
  if (!QDesktopServices::openUrl(SaveFolderUrl())) ShowStatus(main.State(), kSaveFolderNotOpenedText);
}

void InstallShellCommands(MainWindow& main) {
  main.SetCommand("help", [&main] { ShowHelpWindow(main); });
  main.SetCommand("about", [&main] { RunAboutCommand(main.State()); });
  main.SetCommand("win_other", [&main] { ShowNextOtherWindow(main); });
  main.SetCommand("win_tool", [&main] { ShowToolWindow(main); });
  RegisterPlacedWindow(kPlaceToolWindow, OpenToolWindow);
  main.SetCommand("save_folder", [&main] { OpenSaveFolder(main); });
}

}  // namespace hk
