// Every verb of the action script, gathered from the areas' lists.
#include "sim/script_verbs.h"

#include <string>

namespace hk {

// Gathers the areas' verb lists into one table and gives the verbs their number arguments, checked
// against a range while still long long and only then narrowed to int.
long long VerbInt(const std::vector<std::string>& args, size_t i) { return std::stoll(args.at(i)); }

CommandResult VerbIntIn(const std::vector<std::string>& args, size_t i, IntRange range, int& out) {
  const long long v = VerbInt(args, i);
  if (v < range.lo || v > range.hi) return CommandResult::Refused(range.refusal);
  out = static_cast<int>(v);
  return CommandResult::Done();
}

CommandResult VerbNumbered(const std::vector<std::string>& args, size_t i, IntRange range, int& index) {
  CommandResult r = VerbIntIn(args, i, range, index);
  // Floor 3 as written becomes index 2; a refused number leaves index untouched.
  if (r) index -= 1;
  return r;
}

const std::vector<ScriptVerb>& AllScriptVerbs() {
  // Built once, on the first call, and never changed, so pointers to its entries stay valid.
  static const std::vector<ScriptVerb> verbs = [] {
    std::vector<ScriptVerb> all;
    for (auto area : {FirstRoadVerbs, CompanyVerbs, TitleVerbs, RacingVerbs, CasinoVerbs, StaffVerbs, OfficeVerbs,
                      HeadhuntVerbs, TenantVerbs, ConsoleVerbs}) {
      std::vector<ScriptVerb> v = area();
      all.insert(all.end(), v.begin(), v.end());
    }
    return all;
  }();
  return verbs;
}

}  // namespace hk
