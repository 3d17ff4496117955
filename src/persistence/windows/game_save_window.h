// The save window fGMGameSave: the slot files with company, date and money, "新しく保存" in
// the first free slot, and "保存" with the overwrite question.
#pragma once

#include <QPushButton>
#include <functional>
#include <string>

#include "persistence/save_commands.h"
#include "persistence/save_folder.h"
#include "persistence/windows/slot_list_view.h"
#include "widgets/display_services.h"

namespace hk {

class WindowHost;
class UiPort;

class GameSaveWindow : public GameDialog {
 public:
  // `recordPlaces` takes the window placements just before the file is written.
  GameSaveWindow(GameState& gs, UiPort& ui, SaveFolders folders, std::function<void()> recordPlaces,
                 QWidget* parent = nullptr);
  // Lists the files, then runs modally (files that cannot be read give their message box).
  int exec() override;

  SlotListView* List() const { return list_; }
  QPushButton* SaveButton() const { return save_; }
  QPushButton* CancelButton() const { return cancel_; }
  const SlotList& Slots() const { return slots_; }

 private:
  void Save();
  bool AskOverwrite();

  UiPort& ui_;
  SaveFolders folders_;
  std::function<void()> recordPlaces_;
  SlotList slots_;
  SlotListView* list_ = nullptr;
  QPushButton* save_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// The menu command ゲームの保存: refused in the beginner mode, else the save window over the
// game's save folders (or the given ones).
void RunSaveCommand(WindowHost& main);
void RunSaveCommand(WindowHost& main, const SaveFolders& folders);

}  // namespace hk
