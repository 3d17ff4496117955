// The sample game: the player's own commands, answered by the scripted player, then the windows.
#include "shell/windows/sample_game.h"

#include <QSize>
#include <algorithm>

#include "development/development_commands.h"
#include "development/windows/desk_window.h"
#include "office/desk_rooms.h"
#include "frame/session_commands.h"
#include "staff/recruiting.h"
#include "staff/roster.h"
#include "office/office_mouse.h"
#include "sim/scripted_port.h"
#include "shell/windows/main_window.h"
#include "shell/windows/new_game_command.h"
#include "shell/windows/qt_port.h"

namespace hk {

namespace {
constexpr size_t kHires = 3;  // beside the founding employee
constexpr QSize kEnlargedMainSize(1140, 720);  // the doubled office and the tool window beside it

int LicensedConsole(const GameState& gs) {
  for (int h = 0; h < gs.HardwareCount; ++h)
    if (gs.Hardware[h].onMarket == 1 && gs.Hardware[h].licensed == 1) return h;
  return -1;
}
}  // namespace

std::string StartSampleGame(MainWindow& main, uint64_t seed, bool enlarged) {
  GameState& gs = main.State();
  ScriptedPort player;
  gs.run.rng.Seed(seed);
  NewGameRoad road;
  if (!ChooseGameStart(gs, player, GameStartChoice::Normal, road)) return "game start";
  StartNewGame(main, "春風ソフト");
  if (main.OnTitleScreen()) return "new game";
  // The cheapest of the recruiting pool, so that the funds still pay for a title.
  std::vector<int64_t> pool = FreePoolMembers(gs);
  std::sort(pool.begin(), pool.end(), [&gs](int64_t a, int64_t b) { return gs.Staff[a].ContractFee < gs.Staff[b].ContractFee; });
  if (pool.size() > kHires) pool.resize(kHires);
  for (int64_t staff : pool)
    if (CommandResult r = HireFromPool(gs, player, staff); !r) return "hiring: " + r.reason;
  const int console = LicensedConsole(gs);
  if (console < 0) return "no licensed console";
  if (CommandResult r = PlanOriginalTitle(gs, player, 0, console, 0); !r) return "planning: " + r.reason;
  int place = 6;  // the first room's desks are places 6 to 11
  for (int64_t staff : EmployeeList(gs))
    if (RoomOfSeat(place) == 0 && SendEmployeeToPlace(gs, staff, place)) ++place;
  if (place == 6) return "seating";
  ShowDevelopmentDesk(gs, main.Port(), 0);
  if (enlarged) {
    main.RunAction("gfx_large");
    // The doubled office shows whole, with the tool window beside it.
    main.resize(main.size().expandedTo(kEnlargedMainSize));
  }
  return "";
}

}  // namespace hk
