// The load window fGMGameLoad and the load command: the chosen file is read into a game of its
// own first, so a damaged file leaves the running game (or the title screen) as it was; a good
// one takes the running game's place, and the one frame driver goes on with it.
#pragma once

#include <QPushButton>
#include <string>

#include "persistence/windows/slot_window.h"

namespace hk {

class WindowHost;

class GameLoadWindow : public SlotWindow {
 public:
  GameLoadWindow(GameState& gs, SaveFolders folders, QWidget* parent = nullptr);
  // Lists the files, then runs modally; Accepted when "読み込み" chose a file.
  int exec() override;
  // The slot of the chosen file, -1 when none was chosen (or the autosave).
  int ChosenSlot() const { return chosen_; }
  // The chosen file (a slot's or the autosave), empty when none was chosen.
  const std::string& ChosenPath() const { return chosenPath_; }
  // The autosave is listed as the first row when its file exists.
  bool ListsAutoSave() const { return autoSaveRow_; }

  QPushButton* LoadButton() const { return action_; }

 private:
  // 読み込み: the chosen row's file.
  void Act() override;

  int chosen_ = -1;
  std::string chosenPath_;
  bool autoSaveRow_ = false;
};

// The menu command ゲームの読込 over the game's save folders (or the given ones).
void RunLoadCommand(WindowHost& main);
void RunLoadCommand(WindowHost& main, const SaveFolders& folders);
// Loads a file in place of the running game with its windows where they were saved. False
// after a read error (its message box shown, nothing changed).
bool LoadGameFile(WindowHost& main, const std::string& path);

}  // namespace hk
