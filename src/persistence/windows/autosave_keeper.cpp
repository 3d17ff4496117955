// The monthly autosave of the running game and its switch in the 設定 menu.
#include "persistence/windows/autosave_keeper.h"

#include <QAction>
#include <QSettings>

#include "persistence/history_file.h"
#include "persistence/windows/game_save_folders.h"
#include "widgets/window_place_keeper.h"
#include "state/game_state.h"
#include "shell/display_clock.h"
#include "widgets/display_services.h"
#include "widgets/window_host.h"

namespace hk {

AutoSaveKeeper::AutoSaveKeeper(WindowHost& main, std::string dir) : QObject(&main), main_(main), dir_(std::move(dir)) {
  setObjectName("AutoSaveKeeper");
  // A new or loaded game enters the screen with unloadGameWindows: its month is not a new one.
  connect(&main, &WindowHost::unloadGameWindows, this, [this] { clock_.Reset(main_.State()); });
  connect(&main, &WindowHost::frameDone, this, [this] { AfterFrames(); });
}

bool AutoSaveKeeper::Enabled() const { return QSettings().value(kAutoSaveSettingKey, true).toBool(); }

void AutoSaveKeeper::SetEnabled(bool on) {
  QSettings().setValue(kAutoSaveSettingKey, on);
  main_.Action("autosave")->setChecked(on);
}

void AutoSaveKeeper::AfterFrames() {
  GameState& gs = main_.State();
  if (!clock_.Due(gs) || !Enabled() || !gs.run.LoopActive) return;
  RecordWindowPlaces(main_);  // a load puts the windows back where they were, as after a save
  const std::string said = report_.After(WriteSaveWithHistory(gs, AutoSavePath(dir_)));
  if (!said.empty()) ShowStatus(gs, said);
}

void InstallAutoSave(WindowHost& main) {
  auto* keeper = new AutoSaveKeeper(main, WriteFolder(GameSaveFolders()));
  QAction* item = main.Action("autosave");
  item->setCheckable(true);
  item->setChecked(keeper->Enabled());
  main.SetCommand("autosave", [keeper] { keeper->SetEnabled(!keeper->Enabled()); });
}

AutoSaveKeeper* FindAutoSaveKeeper(WindowHost& main) { return main.findChild<AutoSaveKeeper*>("AutoSaveKeeper"); }

}  // namespace hk
