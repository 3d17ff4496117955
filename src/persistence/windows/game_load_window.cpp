// The load window and the load command; a damaged file leaves the running game as it was.
#include "persistence/windows/game_load_window.h"

#include <QTimer>

#include "frame/session_commands.h"
#include "persistence/autosave.h"
#include "persistence/windows/game_save_folders.h"
#include "widgets/window_place_keeper.h"
#include "state/game_state.h"
#include "widgets/window_host.h"

namespace hk {

GameLoadWindow::GameLoadWindow(GameState& gs, SaveFolders folders, QWidget* parent)
    : GameDialog(gs, parent), folders_(std::move(folders)) {
  setObjectName("fGMGameLoad");
  setWindowTitle("ゲームを読込む");
  list_ = new SlotListView(this);
  load_ = new QPushButton("読み込み", this);
  cancel_ = new QPushButton("キャンセル", this);
  PlaceSlotWindow(this, list_, load_, cancel_);
  connect(load_, &QPushButton::clicked, this, [this] { Load(); });
  connect(list_, &SlotListView::activated, this, [this] { Load(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

int GameLoadWindow::exec() {
  slots_ = ScanSlots(ReadFolders(folders_));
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
    load_->setEnabled(false);
  }
  QTimer::singleShot(0, this, [this] { ShowHeadReadErrors(this, slots_); });
  return GameDialog::exec();
}

void GameLoadWindow::Load() {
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
