// The save window: the slots, a new save in the first free one, and overwriting with a question.
#include "persistence/windows/game_save_window.h"

#include <QMessageBox>
#include <QTimer>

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
    : GameDialog(gs, parent), ui_(ui), folders_(std::move(folders)), recordPlaces_(std::move(recordPlaces)) {
  setObjectName("fGMGameSave");
  setWindowTitle("ゲームを保存");
  list_ = new SlotListView(this);
  save_ = new QPushButton("保存", this);
  cancel_ = new QPushButton("キャンセル", this);
  PlaceSlotWindow(this, list_, save_, cancel_);
  connect(save_, &QPushButton::clicked, this, [this] { Save(); });
  connect(list_, &SlotListView::activated, this, [this] { Save(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

int GameSaveWindow::exec() {
  slots_ = ScanSlots(ReadFolders(folders_));
  auto rows = FileRows(slots_, static_cast<int>(gs_.NumberStyle.get()));
  if (slots_.OffersNewSave()) rows.push_back({kNewSaveRow, QString(), QString()});
  list_->SetRows(rows);
  list_->Select(0);
  QTimer::singleShot(0, this, [this] { ShowHeadReadErrors(this, slots_); });
  return GameDialog::exec();
}

bool GameSaveWindow::AskOverwrite() {
  QMessageBox box(QMessageBox::Question, Q(gs_.run.GameTitleText), kOverwriteQuestion,
                  QMessageBox::Yes | QMessageBox::No, this);
  box.setDefaultButton(QMessageBox::No);
  return box.exec() == QMessageBox::Yes;
}

void GameSaveWindow::Save() {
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
