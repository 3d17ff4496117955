// Action-script verbs of the company's titles: a sequel or a manga game planned in a room, an
// advertising campaign for a title in development. Each goes through the windows' own commands.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "development/advertising.h"
#include "development/manga_licence.h"
#include "development/own_titles.h"
#include "development/planning.h"
#include "sim/script_verbs.h"
#include "state/game_state.h"

namespace hk {

namespace {

// Arguments declared Int arrive checked as whole numbers; one beyond any table reads as -1, which
// every command refuses, rather than wrapping round to a valid index.
int IntArg(const std::vector<std::string>& args, size_t i) {
  try {
    const long long v = std::stoll(args[i]);
    return v < 0 || v > 1000000 ? -1 : static_cast<int>(v);
  } catch (const std::exception&) {
    return -1;
  }
}

CommandResult FreeRoom(const GameState& gs, int room) {
  if (room < 0 || room > 1) return CommandResult::Refused("開発室は 0 か 1 です");
  if (gs.DevRoom[room].state != 0) return CommandResult::Refused("開発室は使用中です");
  return CommandResult::Done();
}

// The selection window, the meeting and the accepted proposal for the kind already chosen.
CommandResult PlanChosenKind(GameState& gs, UiPort& ui, int room, int console, int tier) {
  SelectionOpened(gs);
  const std::vector<int> consoles = PlanConsoles(gs);
  if (std::find(consoles.begin(), consoles.end(), console) == consoles.end() || !ConsoleSelectable(gs, console))
    return CommandResult::Refused("そのゲーム機では開発できません");
  if (tier < 0 || tier >= gs.UserTierCount) return CommandResult::Refused("その対象ユーザー層はありません");
  gs.PlannedRoom = room;
  gs.ChosenConsole = console;
  gs.ChosenTier = tier;
  KaihatuCostKeisan(gs);
  if (!RequestPlanningMeeting(gs, ui)) {
    const bool weakPc = gs.DevMachine[gs.CurrentDevMachine].bits < gs.Hardware[console].bits;
    return CommandResult::Refused(weakPc ? "開発パソコンのビット数が足りません。" : "お金がたりません！");
  }
  RunPlanningMeeting(gs, ui);
  AcceptPlan(gs, ui);
  return CommandResult::Done();
}

CommandResult SequelVerb(GameState& gs, UiPort& ui, const std::vector<std::string>& a) {
  const int room = IntArg(a, 0);
  if (CommandResult r = FreeRoom(gs, room); !r) return r;
  if (CommandResult r = ChoosePrequel(gs, ui, IntArg(a, 1)); !r) return r;
  return PlanChosenKind(gs, ui, room, IntArg(a, 2), IntArg(a, 3));
}

CommandResult MangaVerb(GameState& gs, UiPort& ui, const std::vector<std::string>& a) {
  const int room = IntArg(a, 0);
  if (CommandResult r = FreeRoom(gs, room); !r) return r;
  if (CommandResult r = LicenseManga(gs, ui, IntArg(a, 1)); !r) return r;
  return PlanChosenKind(gs, ui, room, IntArg(a, 2), IntArg(a, 3));
}

CommandResult AdvertiseVerb(GameState& gs, UiPort& ui, const std::vector<std::string>& a) {
  return Advertise(gs, ui, IntArg(a, 0), IntArg(a, 1));
}

}  // namespace

std::vector<ScriptVerb> TitleVerbs() {
  using A = VerbArg;
  return {
      {"sequel", {A::Int, A::Int, A::Int, A::Int}, SequelVerb},     // sequel ROOM TITLE CONSOLE TIER
      {"manga", {A::Int, A::Int, A::Int, A::Int}, MangaVerb},       // manga ROOM MANGA CONSOLE TIER
      {"advertise", {A::Int, A::Int}, AdvertiseVerb},               // advertise ROOM MEDIUM
  };
}

}  // namespace hk
