// Action-script verbs of the first road: hiring, seating, planning, shipping, reshipping and
// stopping a development. Rooms are written 1 and 2 as the game names them.
#include "development/development_commands.h"
#include "sim/script_verbs.h"
#include "staff/recruiting.h"
#include "office/office_mouse.h"

namespace hk {

namespace {

constexpr IntRange kPlaces{1, 20, "places are 1 to 20"};
constexpr IntRange kConsoles{0, 1'000'000, "no such console or user tier"};
constexpr IntRange kTitles{0, 1'000'000, "no such title on sale"};

CommandResult HireVerb(GameState& gs, UiPort& ui, const VerbArgs& a) { return HireFromPool(gs, ui, VerbInt(a, 0)); }

CommandResult SeatVerb(GameState& gs, UiPort&, const VerbArgs& a) {
  int place = 0;
  if (CommandResult r = VerbIntIn(a, 1, kPlaces, place); !r) return r;
  return SendEmployeeToPlace(gs, VerbInt(a, 0), place);
}

CommandResult PlanVerb(GameState& gs, UiPort& ui, const VerbArgs& a) {
  int room = 0, console = 0, tier = 0;
  if (CommandResult r = VerbNumbered(a, 0, kRoomNumbers, room); !r) return r;
  if (CommandResult r = VerbIntIn(a, 1, kConsoles, console); !r) return r;
  if (CommandResult r = VerbIntIn(a, 2, kConsoles, tier); !r) return r;
  return PlanOriginalTitle(gs, ui, room, console, tier);
}

CommandResult ShipVerb(GameState& gs, UiPort& ui, const VerbArgs& a) {
  int room = 0;
  if (CommandResult r = VerbNumbered(a, 0, kRoomNumbers, room); !r) return r;
  return ShipRoomTitle(gs, ui, room, a[1], VerbInt(a, 2), VerbInt(a, 3));
}

CommandResult ReshipVerb(GameState& gs, UiPort& ui, const VerbArgs& a) {
  int title = 0;
  if (CommandResult r = VerbIntIn(a, 0, kTitles, title); !r) return r;
  return ReshipOwnTitle(gs, ui, title, VerbInt(a, 1));
}

CommandResult StopVerb(GameState& gs, UiPort& ui, const VerbArgs& a) {
  int room = 0;
  if (CommandResult r = VerbNumbered(a, 0, kRoomNumbers, room); !r) return r;
  return StopRoomDevelopment(gs, ui, room);
}

}  // namespace

std::vector<ScriptVerb> FirstRoadVerbs() {
  using V = VerbArg;
  return {
      {"hire", {V::Int}, HireVerb},                        // hire STAFF
      {"seat", {V::Int, V::Int}, SeatVerb},                // seat STAFF PLACE
      {"plan", {V::Int, V::Int, V::Int}, PlanVerb},        // plan ROOM CONSOLE TIER
      {"ship", {V::Int, V::Text, V::Int, V::Int}, ShipVerb},  // ship ROOM NAME PRICE QUANTITY
      {"reship", {V::Int, V::Int}, ReshipVerb},            // reship TITLE QUANTITY
      {"stop", {V::Int}, StopVerb},                        // stop ROOM
  };
}

}  // namespace hk
