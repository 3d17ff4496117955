// The save and load windows' rules: the slot lists, "新しく保存" and what a load does.
#include "persistence/save_commands.h"

#include "persistence/history_file.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"

namespace hk {

SlotList ScanSlots(const std::string& dir) { return ScanSlots(std::vector<std::string>{dir}); }

// For each slot the first directory in `dirs` that holds its file wins, and later copies are
// ignored. Slots are visited in ascending order, and entries[i] always pairs with paths[i].
SlotList ScanSlots(const std::vector<std::string>& dirs) {
  SlotList list;
  for (int n = 0; n < kSlotCount; ++n) {
    const std::string* found = nullptr;
    for (const std::string& dir : dirs)
      if (!found && SlotFileExists(dir, n)) found = &dir;
    if (!found) {
      if (list.FirstFreeSlot == -1) list.FirstFreeSlot = n;
      continue;
    }
    const std::string path = SlotFilePath(*found, n);
    // The slot is listed whatever ReadSaveHead returns, so an existing file never counts as free.
    list.entries.push_back({n, ReadSaveHead(path)});
    list.paths.push_back(path);
  }
  return list;
}

std::string SlotRowDate(const SlotListEntry& e) {
  return std::to_string(e.head.Year) + "年" + std::to_string(e.head.Month) + "月" + std::to_string(e.head.Week) + "週";
}

std::string SlotRowMoney(const SlotListEntry& e, int numberStyle) { return FormatMoney(e.head.Money, numberStyle) + "円"; }

// With files in slots 0 and 2, rows 0 and 1 give slots 0 and 2, and row 2, the new save, gives
// slot 1. Other rows give -1.
int SaveSlotForRow(const SlotList& list, int row) {
  if (row >= 0 && row < list.Count()) return list.entries[static_cast<size_t>(row)].Number;
  if (row == list.Count() && list.OffersNewSave()) return list.FirstFreeSlot;
  return -1;
}

bool RefuseSaveInBeginnerMode(GameState& gs, UiPort& ui) {
  if (gs.TutorialStep < 0) return false;
  SecretarySays(gs, ui, kBeginnerCannotSave);
  return true;
}

// Reads into a separate state, so a failed load leaves the running game untouched.
LoadedGame ReadGameForLoad(const GameState& current, const std::string& path) {
  LoadedGame g;
  std::string bytes;  // read once: the companion must belong to exactly these bytes
  g.result = ReadSaveFileBytes(path, bytes);
  if (!g.result) return g;
  g.state = std::make_unique<GameState>();
  g.state->run = current.run;
  g.result = ReadSaveBytes(*g.state, bytes);
  if (!g.result) {
    // Drops the partly read state, so a failed result carries none.
    g.state.reset();
    return g;
  }
  g.history = ReadHistoryFor(path, SaveFingerprint(bytes), g.state->OwnTitleCount);
  return g;
}

void TakeLoadedGame(GameState& gs, GameState&& loaded) {
  // The run is moved out first because assigning `loaded` overwrites gs.run.
  ProgramRun run = std::move(gs.run);
  run.VersionText = loaded.run.VersionText;  // line 2 of the file names the titles from now on
  run.GameTitleText = loaded.run.GameTitleText;
  gs = std::move(loaded);
  gs.run = std::move(run);
  gs.RankingDirty = 1;
  // A negative step also lets RefuseSaveInBeginnerMode pass, so the loaded game can be saved.
  gs.TutorialStep = -1;
}

}  // namespace hk
