// Action-script verbs of the company's spending: purchases, technologies, the bank and the
// weekly expansion, each through the command its window calls.
#include <cstdlib>

#include "company/bank.h"
#include "company/expansion.h"
#include "company/purchases.h"
#include "company/staff_technology.h"
#include "sim/script_verbs.h"

namespace hk {

namespace {

using Args = std::vector<std::string>;

// Arguments arrive checked as whole numbers; anything outside int is out of every table.
int Arg(const Args& args, size_t i) {
  const long long v = std::strtoll(args[i].c_str(), nullptr, 10);
  return v < -1'000'000'000LL || v > 1'000'000'000LL ? -1 : static_cast<int>(v);
}

CommandResult ExpandVerb(GameState& gs, UiPort& ui, const Args& args) {
  const std::string& kind = args[0];
  ExpansionKind k = kExpandFame;
  if (kind == "genre") k = kExpandGenre;
  else if (kind == "production") k = kExpandProduction;
  else if (kind != "fame") return CommandResult::Refused("expand takes fame, genre or production");
  if (CommandResult open = OpenExpansion(gs, ui); !open) return open;
  return Expand(gs, ui, k);
}

}  // namespace

std::vector<ScriptVerb> CompanyVerbs() {
  using enum VerbArg;
  return {
      {"buy-pc", {Int}, [](GameState& gs, UiPort& ui, const Args& a) { return BuyDevMachine(gs, ui, Arg(a, 0)); }},
      {"buy-backup", {}, [](GameState& gs, UiPort& ui, const Args&) { return BuyBackupDevice(gs, ui); }},
      {"licence", {Int}, [](GameState& gs, UiPort& ui, const Args& a) { return NegotiateLicence(gs, ui, Arg(a, 0)); }},
      {"buy-tech", {Int}, [](GameState& gs, UiPort& ui, const Args& a) { return BuyTechnology(gs, ui, Arg(a, 0)); }},
      {"learn", {Int, Int},
       [](GameState& gs, UiPort& ui, const Args& a) { return StartLearning(gs, ui, Arg(a, 0), Arg(a, 1)); }},
      {"use-tech", {Int, Int},
       [](GameState& gs, UiPort& ui, const Args& a) { return UseTechnology(gs, ui, Arg(a, 0), Arg(a, 1)); }},
      {"borrow", {Int}, [](GameState& gs, UiPort& ui, const Args& a) { return Borrow(gs, ui, Arg(a, 0)); }},
      {"expand", {Text}, ExpandVerb},
  };
}

}  // namespace hk
