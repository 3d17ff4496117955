// The save window: the slots, a new save in the first free one, and overwriting with a question.
#include "persistence/windows/game_save_window.h"

#include <QMessageBox>

#include "persistence/history_file.h"
#include "persistence/windows/game_save_folders.h"
#include "widgets/window_place_keeper.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "widgets/window_host.h"
#include "port/port.h"

namespace hk {

GameSaveWindow::GameSaveWindow(GameState& gs, UiPort& ui, SaveFolders folders, std::function<void()> recordPlaces,
                               QWidget* parent)
    : SlotWindow(gs, std::move(folders), "fGMGameSave", "ゲームを保存", "保存", parent),
      ui_(ui),
      recordPlaces_(std::move(recordPlaces)) {}

int GameSaveWindow::exec() {
  ScanFolders();
  auto rows = FileRows(slots_, static_cast<int>(gs_.NumberStyle.get()));
  if (slots_.OffersNewSave()) rows.push_back({kNewSaveRow, QString(), QString()});
  list_->SetRows(rows);
  list_->Select(0);
  return ExecWithReadErrors();
}

bool GameSaveWindow::AskOverwrite() {
  QMessageBox box(QMessageBox::Question, Q(gs_.run.GameTitleText), kOverwriteQuestion,
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void GameSaveWindow::Act() {
  const int slot = SaveSlotForRow(slots_, list_->Selection());
  if (slot >= 0) {
    if (recordPlaces_) recordPlaces_();
    bool exists = false;  // beside the program or in the data folder
    for (const SlotListEntry& e : slots_.entries) exists = exists || e.Number == slot;
    if (!exists || AskOverwrite()) {
      if (WriteSaveWithHistory(gs_, SlotFilePath(WriteFolder(folders_), slot))) {
        SecretarySays(gs_, ui_, kSaveDoneMessage);
      } else {
        // The file of the slot is the one it was before: the write never reached it.
        QMessageBox box(QMessageBox::Warning, QString(), kWriteErrorMessage, QMessageBox::Ok, this);
        box.exec();
      }
    }
  }
  accept();
}

void RunSaveCommand(WindowHost& main, const SaveFolders& folders) {
  GameState& gs = main.State();
  if (RefuseSaveInBeginnerMode(gs, main.Port())) return;
  GameSaveWindow w(gs, main.Port(), folders, [&main] { RecordWindowPlaces(main); });
  w.exec();
}

void RunSaveCommand(WindowHost& main) { RunSaveCommand(main, GameSaveFolders()); }

}  // namespace hk
