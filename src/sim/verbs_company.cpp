// Action-script verbs of the company's spending: purchases, technologies, the bank and the
// weekly expansion, each through the command its window calls.
#include "company/bank.h"
#include "company/expansion.h"
#include "company/purchases.h"
#include "company/staff_technology.h"
#include "sim/script_verbs.h"

namespace hk {

namespace {

// Maps script words to the company's spending commands through a table of name, argument kinds and
// handler. A handler converts its written arguments, calls one command and hands that command's
// result back to the script, so refusals come from the commands themselves. Only expand has a
// longer path: it turns a word into a kind and must open the expansion before carrying it out.
CommandResult ExpandVerb(GameState& gs, UiPort& ui, const VerbArgs& args) {
  const std::string& kind = args[0];
  // The word fame needs no branch of its own: k already holds it, and the last test refuses other
  // unknown words before anything is opened.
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
      {"buy-pc", {Int},
       [](GameState& gs, UiPort& ui, const VerbArgs& a) {
         return WithIndexes<1>(a, [&](int pc) { return BuyDevMachine(gs, ui, pc); });
       }},
      {"buy-backup", {}, [](GameState& gs, UiPort& ui, const VerbArgs&) { return BuyBackupDevice(gs, ui); }},
      {"licence", {Int},
       [](GameState& gs, UiPort& ui, const VerbArgs& a) {
         return WithIndexes<1>(a, [&](int console) { return NegotiateLicence(gs, ui, console); });
       }},
      {"buy-tech", {Int},
       [](GameState& gs, UiPort& ui, const VerbArgs& a) {
         return WithIndexes<1>(a, [&](int tech) { return BuyTechnology(gs, ui, tech); });
       }},
      {"learn", {Int, Int},
       [](GameState& gs, UiPort& ui, const VerbArgs& a) {
         // The number given to WithIndexes must match both the Int entries listed for the verb and
         // the lambda's parameters, which follow the written order: staff first, then technology.
         return WithIndexes<2>(a, [&](int staff, int tech) { return StartLearning(gs, ui, staff, tech); });
       }},
      {"use-tech", {Int, Int},
       [](GameState& gs, UiPort& ui, const VerbArgs& a) {
         return WithIndexes<2>(a, [&](int staff, int tech) { return UseTechnology(gs, ui, staff, tech); });
       }},
      {"borrow", {Int},
       [](GameState& gs, UiPort& ui, const VerbArgs& a) {
         return WithIndexes<1>(a, [&](int code) { return Borrow(gs, ui, code); });
       }},
      {"expand", {Text}, ExpandVerb},
  };
}

}  // namespace hk
