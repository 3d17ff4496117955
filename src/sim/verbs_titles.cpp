// Action-script verbs of the company's titles: a sequel or a manga game planned in a room, an
// advertising campaign for a title in development, the exhibits of the coming trade show. Each
// goes through the windows' own commands.
#include <algorithm>
#include <string>
#include <vector>

#include "development/advertising.h"
#include "development/manga_licence.h"
#include "development/own_titles.h"
#include "development/planning.h"
#include "development/trade_show.h"
#include "sim/script_verbs.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "sim/scripted_port.h"

namespace hk {

namespace {

// The room as written (1 or 2), as its index, once it is free.
CommandResult FreeRoom(const GameState& gs, const std::vector<std::string>& a, int& room) {
  if (CommandResult r = VerbNumbered(a, 0, kRoomNumbers, room); !r) return r;
  if (gs.DevRoom[room].state != kRoomFree) return CommandResult::Refused("開発室は使用中です");
  return CommandResult::Done();
}

// The source (title or manga), console and tier of a sequel or a manga game, as table indexes.
CommandResult KindArgs(const std::vector<std::string>& a, int& source, int& console, int& tier) {
  if (CommandResult r = VerbIntIn(a, 1, kTableIndex, source); !r) return r;
  if (CommandResult r = VerbIntIn(a, 2, kTableIndex, console); !r) return r;
  return VerbIntIn(a, 3, kTableIndex, tier);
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
  int room = 0, prequel = 0, console = 0, tier = 0;
  if (CommandResult r = FreeRoom(gs, a, room); !r) return r;
  if (CommandResult r = KindArgs(a, prequel, console, tier); !r) return r;
  if (CommandResult r = ChoosePrequel(gs, ui, prequel); !r) return r;
  return PlanChosenKind(gs, ui, room, console, tier);
}

CommandResult MangaVerb(GameState& gs, UiPort& ui, const std::vector<std::string>& a) {
  int room = 0, manga = 0, console = 0, tier = 0;
  if (CommandResult r = FreeRoom(gs, a, room); !r) return r;
  if (CommandResult r = KindArgs(a, manga, console, tier); !r) return r;
  if (CommandResult r = LicenseManga(gs, ui, manga); !r) return r;
  return PlanChosenKind(gs, ui, room, console, tier);
}

CommandResult AdvertiseVerb(GameState& gs, UiPort& ui, const std::vector<std::string>& a) {
  int room = 0, medium = 0;
  if (CommandResult r = VerbNumbered(a, 0, kRoomNumbers, room); !r) return r;
  if (CommandResult r = VerbIntIn(a, 1, kTableIndex, medium); !r) return r;
  return Advertise(gs, ui, room, medium);
}

// `room:1`, `room:2` or `title:T` (an own-title index); false for anything else.
bool ParseExhibit(const std::string& item, int& exhibit) {
  const auto number = [&](size_t from) {
    if (from >= item.size() || item.size() - from > 6) return -1;
    for (size_t i = from; i < item.size(); ++i)
      if (item[i] < '0' || item[i] > '9') return -1;
    return std::stoi(item.substr(from));
  };
  if (item.rfind("room:", 0) == 0) {
    const int room = number(5);
    exhibit = ExhibitOfRoom(room - 1);
    return room == 1 || room == 2;
  }
  if (item.rfind("title:", 0) == 0) {
    exhibit = number(6);
    return exhibit >= 0;
  }
  return false;
}

// The choice is kept for the entry window that opens at the end of this week; the clicks are
// tried now on a window of their own, so that a choice the window would refuse is refused here.
CommandResult ExhibitVerb(GameState& gs, UiPort& ui, const std::vector<std::string>& a) {
  auto* player = dynamic_cast<ScriptedPort*>(&ui);
  if (!player) return CommandResult::Refused("only the scripted player answers the trade show");
  std::vector<int> exhibits;
  for (const std::string& item : a) {
    int x = 0;
    if (!ParseExhibit(item, x)) return CommandResult::Refused("\"" + item + "\": items are room:1, room:2 or title:T");
    exhibits.push_back(x);
  }
  if (!TradeShowOpensThisWeek(gs)) return CommandResult::Refused("no trade show opens at the end of this week");
  ScriptedPort trial;
  TradeShowEntry entry = OpenTradeShowEntry(gs);
  for (int x : exhibits)
    if (CommandResult r = ToggleExhibit(gs, trial, entry, x); !r) return r;
  if (entry.exhibits.empty()) return CommandResult::Refused("なにも選択されていませんよ。");
  if (gs.Money < entry.Cost()) return CommandResult::Refused("お金が足りませんよ。");
  player->exhibitAnswer = exhibits;
  return CommandResult::Done();
}

}  // namespace

std::vector<ScriptVerb> TitleVerbs() {
  using A = VerbArg;
  return {
      {"sequel", {A::Int, A::Int, A::Int, A::Int}, SequelVerb},  // sequel ROOM TITLE CONSOLE TIER
      {"manga", {A::Int, A::Int, A::Int, A::Int}, MangaVerb},    // manga ROOM MANGA CONSOLE TIER
      {"advertise", {A::Int, A::Int}, AdvertiseVerb},            // advertise ROOM MEDIUM
      {"exhibit", {A::TextList}, ExhibitVerb},                   // exhibit room:R|title:T...
  };
}

}  // namespace hk
