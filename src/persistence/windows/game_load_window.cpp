// The load window and the load command; a damaged file leaves the running game as it was.
#include "persistence/windows/game_load_window.h"

#include "frame/session_commands.h"
#include "persistence/autosave.h"
#include "persistence/windows/game_save_folders.h"
#include "widgets/window_place_keeper.h"
#include "state/game_state.h"
#include "widgets/window_host.h"

namespace hk {

GameLoadWindow::GameLoadWindow(GameState& gs, SaveFolders folders, QWidget* parent)
    : SlotWindow(gs, std::move(folders), "fGMGameLoad", "ゲームを読込む", "読み込み", parent) {}

int GameLoadWindow::exec() {
  ScanFolders();
  chosen_ = -1;
  chosenPath_.clear();
  const int style = static_cast<int>(gs_.NumberStyle.get());
  auto rows = FileRows(slots_, style);
  const std::string autoSave = ReadPath(folders_, kAutoSaveFileName);
  autoSaveRow_ = FileExists(autoSave);
  if (autoSaveRow_) rows.insert(rows.begin(), AutoSaveRow(ReadSaveHead(autoSave), style));
  list_->SetRows(rows);
  if (!rows.empty()) {
    list_->Select(0);
  } else {
    list_->HideList();
    action_->setEnabled(false);
  }
  return ExecWithReadErrors();
}

void GameLoadWindow::Act() {
  const int row = list_->Selection() - (autoSaveRow_ ? 1 : 0);
  if (row == -1 && autoSaveRow_) {
    chosenPath_ = ReadPath(folders_, kAutoSaveFileName);
  } else {
    if (row < 0 || row >= slots_.Count()) return;
    chosen_ = slots_.entries[static_cast<size_t>(row)].Number;
    chosenPath_ = slots_.paths[static_cast<size_t>(row)];
  }
  accept();
}

bool LoadGameFile(WindowHost& main, const std::string& path) {
  GameState& gs = main.State();
  // The old game's windows close on the game they belong to, before it is replaced.
  if (!LoadSavedGame(gs, path, [&main] { emit main.unloadGameWindows(); })) {
    ShowReadError(&main);
    return false;
  }
  const auto places = gs.WindowPlace;
  main.EnterGameScreen();  // the frame driver runs the loaded game from its next tick
  RestoreWindowPlaces(main, places);
  return true;
}

void RunLoadCommand(WindowHost& main) { RunLoadCommand(main, GameSaveFolders()); }

void RunLoadCommand(WindowHost& main, const SaveFolders& folders) {
  GameLoadWindow w(main.State(), folders);
  if (w.exec() != QDialog::Accepted || w.ChosenPath().empty()) return;
  LoadGameFile(main, w.ChosenPath());
}

}  // namespace hk
