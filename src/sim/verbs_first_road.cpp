// Action-script verbs of the first road: hiring, seating, planning, shipping, reshipping and
// stopping a development. Rooms are written 1 and 2 as the game names them.
#include <limits>

#include "development/development_commands.h"
#include "sim/script_verbs.h"
#include "staff/recruiting.h"
#include "ui/office_mouse.h"

namespace hk {

namespace {

using Args = const std::vector<std::string>&;

// An Int argument that must fit an int (indexes of the state's tables).
bool AsIndex(Args a, size_t i, int& out) {
  const long long v = VerbInt(a, i);
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
  out = static_cast<int>(v);
  return true;
}

CommandResult Room(Args a, size_t i, int& room) {
  if (!AsIndex(a, i, room) || room < 1 || room > 2) return CommandResult::Refused("rooms are 1 and 2");
  --room;
  return CommandResult::Done();
}

CommandResult HireVerb(GameState& gs, UiPort& ui, Args a) { return HireFromPool(gs, ui, VerbInt(a, 0)); }

CommandResult SeatVerb(GameState& gs, UiPort&, Args a) {
  int place = 0;
  if (!AsIndex(a, 1, place)) return CommandResult::Refused("places are 1 to 20");
  return SendEmployeeToPlace(gs, VerbInt(a, 0), place);
}

CommandResult PlanVerb(GameState& gs, UiPort& ui, Args a) {
  int room = 0, console = 0, tier = 0;
  if (CommandResult r = Room(a, 0, room); !r) return r;
  if (!AsIndex(a, 1, console) || !AsIndex(a, 2, tier)) return CommandResult::Refused("no such console or user tier");
  return PlanOriginalTitle(gs, ui, room, console, tier);
}

CommandResult ShipVerb(GameState& gs, UiPort& ui, Args a) {
  int room = 0;
  if (CommandResult r = Room(a, 0, room); !r) return r;
  return ShipRoomTitle(gs, ui, room, a[1], VerbInt(a, 2), VerbInt(a, 3));
}

CommandResult ReshipVerb(GameState& gs, UiPort& ui, Args a) {
  int title = 0;
  if (!AsIndex(a, 0, title)) return CommandResult::Refused("no such title on sale");
  return ReshipOwnTitle(gs, ui, title, VerbInt(a, 1));
}

CommandResult StopVerb(GameState& gs, UiPort& ui, Args a) {
  int room = 0;
  if (CommandResult r = Room(a, 0, room); !r) return r;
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
