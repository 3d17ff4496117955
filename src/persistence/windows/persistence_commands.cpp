// Saving, loading and the ranking windows on the main window's menus and tool bar.
#include "persistence/windows/persistence_commands.h"

#include "development/windows/desk_window.h"
#include "persistence/window_places.h"
#include "persistence/windows/arrival_rank_window.h"
#include "persistence/windows/autosave_keeper.h"
#include "persistence/windows/game_load_window.h"
#include "persistence/windows/game_save_window.h"
#include "persistence/windows/rank100_window.h"
#include "widgets/window_place_keeper.h"
#include "widgets/window_host.h"
#include "office/windows/office_view.h"

namespace hk {

// Binds four named commands to functions acting on the main window, then registers how two placed
// windows are opened and installs the autosave. The command lambdas hold the window by reference,
// so it must outlive them. A registered opener returns the window's frame: OpenRank100 does so
// itself, while the office view is opened first and then looked up by its place key.
void InstallPersistenceCommands(WindowHost& main) {
  main.SetCommand("save", [&main] { RunSaveCommand(main); });
  main.SetCommand("load", [&main] { RunLoadCommand(main); });
  main.SetCommand("toggle_rank100", [&main] { ToggleRank100(main); });
  main.SetCommand("arrival_ranking", [&main] { RunArrivalRankingCommand(main); });
  KeepMainPlaceState(main);
  RegisterPlacedWindow(kPlaceOfficeView, [](WindowHost& m) {
    OpenOfficeView(m);
    return FindPlacedWindow(m, kPlaceOfficeView);
  });
  RegisterPlacedWindow(kPlaceSalesRanking, OpenRank100);
  RegisterDesksForLoad();
  InstallAutoSave(main);
}

}  // namespace hk
