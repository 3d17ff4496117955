// The save window fGMGameSave: the slot files with company, date and money, "新しく保存" in
// the first free slot, and "保存" with the overwrite question.
#pragma once

#include <QPushButton>
#include <functional>
#include <string>

#include "persistence/windows/slot_window.h"

namespace hk {

class WindowHost;
class UiPort;

class GameSaveWindow : public SlotWindow {
 public:
  // `recordPlaces` takes the window placements just before the file is written.
  GameSaveWindow(GameState& gs, UiPort& ui, SaveFolders folders, std::function<void()> recordPlaces,
                 QWidget* parent = nullptr);
  // Lists the files, then runs modally (files that cannot be read give their message box).
  int exec() override;

  QPushButton* SaveButton() const { return action_; }

 private:
  // 保存: into the chosen row's slot.
  void Act() override;
  bool AskOverwrite();

  UiPort& ui_;
  std::function<void()> recordPlaces_;
};

// The menu command ゲームの保存: refused in the beginner mode, else the save window over the
// game's save folders (or the given ones).
void RunSaveCommand(WindowHost& main);
void RunSaveCommand(WindowHost& main, const SaveFolders& folders);

}  // namespace hk
