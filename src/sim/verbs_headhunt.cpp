// The action script's verbs for the headhunting negotiation: how the scripted player defends an
// employee against the rivals, and bids of its own in the next negotiation, pressed through the
// negotiation window's own commands when the negotiation's time reaches them.
//   defend auto|always|never  the answer to every later rival attempt
//   raise-fee MAN TIME        契約金変更: プラス MAN 万円 (1000, 2000, 5000, 10000) at TIME (0..99)
//   donate MAN TIME           献金する: MAN 万円 (500, 1000, 2000, 5000) at TIME (0..99)
#include <string>
#include <vector>

#include "sim/script_verbs.h"
#include "sim/sim_headhunt.h"
#include "staff/headhunt.h"
#include "sim/scripted_port.h"

namespace hk {

namespace {

constexpr int64_t kManYen = 10'000;
constexpr IntRange kNegotiationTime{0, 99, "the negotiation's time is 0 to 99"};

CommandResult Defend(GameState&, UiPort& ui, const VerbArgs& a) {
  auto* player = dynamic_cast<ScriptedPort*>(&ui);
  if (!player) return CommandResult::Refused("the answer needs the scripted player");
  if (a[0] == "auto") player->headhuntBidding = DefendWhenWorthIt;
  else if (a[0] == "always") player->headhuntBidding = DefendAlways;
  else if (a[0] == "never") player->headhuntBidding = nullptr;
  else return CommandResult::Refused("defend takes auto, always or never");
  return CommandResult::Done();
}

// The button whose amount is MAN 万円, kept for the next negotiation with its time.
CommandResult QueueBid(UiPort& ui, const VerbArgs& a, bool donation) {
  auto* player = dynamic_cast<ScriptedPort*>(&ui);
  if (!player) return CommandResult::Refused("the bid needs the scripted player");
  const int64_t(&amounts)[kBidOptions] = donation ? kDonations : kFeeRaises;
  int option = -1;
  for (int k = 0; k < kBidOptions; ++k)
    if (VerbInt(a, 0) == amounts[k] / kManYen) option = k;
  if (option < 0) return CommandResult::Refused(donation ? "donations are 500, 1000, 2000 or 5000 (万円)"
                                                         : "raises are 1000, 2000, 5000 or 10000 (万円)");
  int time = 0;
  if (CommandResult r = VerbIntIn(a, 1, kNegotiationTime, time); !r) return r;
  player->negotiationBids.push_back({donation, option, static_cast<double>(time)});
  return CommandResult::Done();
}

}  // namespace

std::vector<ScriptVerb> HeadhuntVerbs() {
  using enum VerbArg;
  return {
      {"defend", {Text}, Defend},
      {"raise-fee", {Int, Int}, [](GameState&, UiPort& ui, const VerbArgs& a) { return QueueBid(ui, a, false); }},
      {"donate", {Int, Int}, [](GameState&, UiPort& ui, const VerbArgs& a) { return QueueBid(ui, a, true); }},
  };
}

}  // namespace hk
