// The action script's verbs of the tenant floors and of people changing companies: renting and
// closing a floor, each facility's service, luring a rival's famous developer and answering the
// game school's graduates, each through the command its window calls.
#include <string>
#include <vector>

#include "company/tenants.h"
#include "sim/script_verbs.h"
#include "staff/headhunt.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"

namespace hk {

namespace {

// rent FLOOR TYPE: floor 1 to 3 as the tool window names them (テナント1..3), type a table index.
CommandResult Rent(GameState& gs, UiPort& ui, const VerbArgs& a) {
  int floor = 0, type = 0;
  if (CommandResult r = VerbNumbered(a, 0, kFloorNumbers, floor); !r) return r;
  if (CommandResult r = VerbIntIn(a, 1, kTableIndex, type); !r) return r;
  return RentTenant(gs, ui, floor, type);
}

// close FLOOR (1 to 3).
CommandResult Close(GameState& gs, UiPort& ui, const VerbArgs& a) {
  int floor = 0;
  if (CommandResult r = VerbNumbered(a, 0, kFloorNumbers, floor); !r) return r;
  return CloseTenant(gs, ui, floor);
}

// lawyer retailer|carrier
CommandResult Lawyer(GameState& gs, UiPort& ui, const VerbArgs& a) {
  if (a[0] != "retailer" && a[0] != "carrier") return CommandResult::Refused("lawyer takes retailer or carrier");
  return LawyerNegotiation(gs, ui, a[0] == "retailer");
}

// techschool S: the school window, then the list with employee S.
CommandResult TechSchool(GameState& gs, UiPort& ui, const VerbArgs& a) {
  int staff = 0;
  if (CommandResult r = VerbIntIn(a, 0, kTableIndex, staff); !r) return r;
  if (CommandResult open = TechSchoolMayOpen(gs, ui); !open) return open;
  return TrainTechnology(gs, ui, staff);
}

// headhunt S: the chooser's 引き抜き交渉 for S; the scripted player outbids the rival's last offer.
CommandResult Headhunt(GameState& gs, UiPort& ui, const VerbArgs& a) {
  auto* scripted = dynamic_cast<ScriptedPort*>(&ui);
  if (!scripted) return CommandResult::Refused("the negotiation needs the scripted player");
  int staff = 0;
  if (CommandResult r = VerbIntIn(a, 0, kTableIndex, staff); !r) return r;
  auto before = scripted->headhuntBidding;
  scripted->headhuntBidding = OutbidAfterRivalsLastOffer;
  const CommandResult r = BeginHeadhunt(gs, ui, staff);
  scripted->headhuntBidding = before;
  if (r && gs.Staff[staff].Employed != 1) return CommandResult::Refused("the rival kept the developer");
  return r;
}

// graduate S yes|no: the answer given when S's contract window opens (this April).
CommandResult Graduate(GameState& gs, UiPort& ui, const VerbArgs& a) {
  auto* scripted = dynamic_cast<ScriptedPort*>(&ui);
  if (!scripted) return CommandResult::Refused("the answer needs the scripted player");
  if (a[1] != "yes" && a[1] != "no") return CommandResult::Refused("graduate takes yes or no");
  int s = 0;
  if (CommandResult r = VerbIntIn(a, 0, kTableIndex, s); !r) return r;
  if (s < gs.RecruitPoolSize || s > gs.SchoolLastIndex || s >= static_cast<int>(kStaffSize))
    return CommandResult::Refused("not a student of the game school");
  if (FloorOfTenant(gs, kTenantGameSchool) < 0) return CommandResult::Refused("no floor holds the game school");
  scripted->graduateAnswers[s] = a[1] == "yes";
  return CommandResult::Done();
}

}  // namespace

std::vector<ScriptVerb> TenantVerbs() {
  using enum VerbArg;
  return {
      {"rent", {Int, Int}, Rent},
      {"close", {Int}, Close},
      {"hotspring", {}, [](GameState& gs, UiPort& ui, const VerbArgs&) { return HotSpringStay(gs, ui); }},
      {"recycle", {}, [](GameState& gs, UiPort& ui, const VerbArgs&) { return RecycleStock(gs, ui); }},
      {"techschool", {Int}, TechSchool},
      {"coins", {}, [](GameState& gs, UiPort& ui, const VerbArgs&) { return BuyCasinoCoins(gs, ui); }},
      {"lawyer", {Text}, Lawyer},
      {"nazo", {}, [](GameState& gs, UiPort& ui, const VerbArgs&) { return StartMysteryLab(gs, ui); }},
      {"plant", {}, [](GameState& gs, UiPort& ui, const VerbArgs&) { return BoostProductionPower(gs, ui); }},
      {"headhunt", {Int}, Headhunt},
      {"graduate", {Int, Text}, Graduate},
  };
}

}  // namespace hk
