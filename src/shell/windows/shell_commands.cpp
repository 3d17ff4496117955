// The shell's own commands: help, about, the tool window and the next other window.
#include "shell/windows/shell_commands.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "widgets/window_place_keeper.h"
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

void InstallShellCommands(MainWindow& main) {
  main.SetCommand("help", [&main] { ShowHelpWindow(main); });
  main.SetCommand("about", [&main] { RunAboutCommand(main.State()); });
  main.SetCommand("win_other", [&main] { ShowNextOtherWindow(main); });
  main.SetCommand("win_tool", [&main] { ShowToolWindow(main); });
  RegisterPlacedWindow(kPlaceToolWindow, OpenToolWindow);
}

}  // namespace hk
