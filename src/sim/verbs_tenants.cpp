// The action script's verbs of the tenant floors and of people changing companies: renting and
// closing a floor, each facility's service, luring a rival's famous developer and answering the
// game school's graduates, each through the command its window calls.
#include <string>
#include <vector>

#include "company/tenants.h"
#include "sim/script_verbs.h"
#include "staff/headhunt.h"
#include "state/game_state.h"
#include "ui/scripted_port.h"

namespace hk {

namespace {

using Args = std::vector<std::string>;

int Arg(const Args& a, size_t i) {
  const long long v = VerbInt(a, i);
  return v < -1'000'000 || v > 1'000'000 ? -1 : static_cast<int>(v);
}

// lawyer retailer|carrier
CommandResult Lawyer(GameState& gs, UiPort& ui, const Args& a) {
  if (a[0] != "retailer" && a[0] != "carrier") return CommandResult::Refused("lawyer takes retailer or carrier");
  return LawyerNegotiation(gs, ui, a[0] == "retailer");
}

// techschool S: the school window, then the list with employee S.
CommandResult TechSchool(GameState& gs, UiPort& ui, const Args& a) {
  if (CommandResult open = TechSchoolMayOpen(gs, ui); !open) return open;
  return TrainTechnology(gs, ui, Arg(a, 0));
}

// headhunt S: the chooser's 引き抜き交渉 for S; the scripted player outbids the rival's last offer.
CommandResult Headhunt(GameState& gs, UiPort& ui, const Args& a) {
  auto* scripted = dynamic_cast<ScriptedPort*>(&ui);
  if (!scripted) return CommandResult::Refused("the negotiation needs the scripted player");
  auto before = scripted->headhuntBidding;
  scripted->headhuntBidding = OutbidAfterRivalsLastOffer;
  const CommandResult r = BeginHeadhunt(gs, ui, Arg(a, 0));
  scripted->headhuntBidding = before;
  if (r && gs.Staff[Arg(a, 0)].Employed != 1) return CommandResult::Refused("the rival kept the developer");
  return r;
}

// graduate S yes|no: the answer given when S's contract window opens (this April).
CommandResult Graduate(GameState& gs, UiPort& ui, const Args& a) {
  auto* scripted = dynamic_cast<ScriptedPort*>(&ui);
  if (!scripted) return CommandResult::Refused("the answer needs the scripted player");
  if (a[1] != "yes" && a[1] != "no") return CommandResult::Refused("graduate takes yes or no");
  const int s = Arg(a, 0);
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
      {"rent", {Int, Int}, [](GameState& gs, UiPort& ui, const Args& a) { return RentTenant(gs, ui, Arg(a, 0), Arg(a, 1)); }},
      {"close", {Int}, [](GameState& gs, UiPort& ui, const Args& a) { return CloseTenant(gs, ui, Arg(a, 0)); }},
      {"hotspring", {}, [](GameState& gs, UiPort& ui, const Args&) { return HotSpringStay(gs, ui); }},
      {"recycle", {}, [](GameState& gs, UiPort& ui, const Args&) { return RecycleStock(gs, ui); }},
      {"techschool", {Int}, TechSchool},
      {"coins", {}, [](GameState& gs, UiPort& ui, const Args&) { return BuyCasinoCoins(gs, ui); }},
      {"lawyer", {Text}, Lawyer},
      {"nazo", {}, [](GameState& gs, UiPort& ui, const Args&) { return StartMysteryLab(gs, ui); }},
      {"plant", {}, [](GameState& gs, UiPort& ui, const Args&) { return BoostProductionPower(gs, ui); }},
      {"headhunt", {Int}, Headhunt},
      {"graduate", {Int, Text}, Graduate},
  };
}

}  // namespace hk
