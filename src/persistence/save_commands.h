// The rules behind the save and load windows: which slot files the lists show, where
// "新しく保存" goes, and what a load does to the game once its file has been read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "persistence/save_file.h"
#include "state/records_history.h"

namespace hk {

struct GameState;
class UiPort;

inline constexpr const char* kNewSaveRow = "新しく保存";
// With this many files listed the lists no longer offer "新しく保存" (one slot may still be free).
inline constexpr int kNewSaveLimit = 99;

// One listed file: its slot and lines 2 and 3 (what was read before an error, when damaged).
struct SlotListEntry {
  int Number = 0;
  SaveHead head;
  bool Damaged() const { return !head.result.ok; }
};

struct SlotList {
  std::vector<SlotListEntry> entries;
  std::vector<std::string> paths;  // the file read for each entry (the slots may lie in two folders)
  int FirstFreeSlot = -1;  // lowest slot without a file, -1 when every slot has one

  int Count() const { return static_cast<int>(entries.size()); }
  // The save window's extra row after the last file.
  bool OffersNewSave() const { return Count() < kNewSaveLimit; }
  // Rows the save window shows (the load window shows Count()).
  int SaveRows() const { return Count() + (OffersNewSave() ? 1 : 0); }
};

// Every existing slot file of `dir`, in slot order, with its head.
SlotList ScanSlots(const std::string& dir);
// The same over several folders: a slot's file is taken from the first folder that holds it.
SlotList ScanSlots(const std::vector<std::string>& dirs);

// The three texts of a file's row: company, "Y年M月W週" and the money with "円".
std::string SlotRowDate(const SlotListEntry& e);
std::string SlotRowMoney(const SlotListEntry& e, int numberStyle);

// The slot "保存" writes for a selected row of the save window: the first free slot for the
// "新しく保存" row, else the row's file. -1 when the row is neither.
int SaveSlotForRow(const SlotList& list, int row);

// Saving is refused while the beginner tutorial runs: the secretary says so. True when refused.
bool RefuseSaveInBeginnerMode(GameState& gs, UiPort& ui);

// Reads a slot file and its history companion for a load into a game of its own; the running
// game is not touched, so a damaged file leaves the player where they were.
struct LoadedGame {
  SaveResult result;
  std::unique_ptr<GameState> state;  // the complete game, only when result is ok
  CompanyHistory history;            // empty when the companion is missing or does not fit
};
LoadedGame ReadGameForLoad(const GameState& current, const std::string& path);

// Puts a read game in place of the running one (after its windows were unloaded): keeps the
// program run, marks the sales ranking for re-sorting and makes it a normal game.
void TakeLoadedGame(GameState& gs, GameState&& loaded);

}  // namespace hk
