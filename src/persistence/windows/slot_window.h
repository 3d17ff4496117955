// What the save and load windows share: the list of the slot files, the window's own button
// beside キャンセル under it, and the files that cannot be read said once the window is open.
#pragma once

#include <QPushButton>

#include "persistence/save_commands.h"
#include "persistence/save_folder.h"
#include "persistence/windows/slot_list_view.h"
#include "widgets/display_services.h"

namespace hk {

class SlotWindow : public GameDialog {
 public:
  SlotListView* List() const { return list_; }
  QPushButton* CancelButton() const { return cancel_; }
  const SlotList& Slots() const { return slots_; }

 protected:
  // `action` names the window's own button; it and a double click on a row run Act().
  SlotWindow(GameState& gs, SaveFolders folders, const char* name, const char* title, const char* action,
             QWidget* parent);
  virtual void Act() = 0;
  // Reads the slot files of the folders again.
  void ScanFolders();
  // Runs the window modally; a file that could not be read gives its message box over it.
  int ExecWithReadErrors();

  SaveFolders folders_;
  SlotList slots_;
  SlotListView* list_ = nullptr;
  QPushButton* action_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace hk
