// Every verb of the action script, gathered from the areas' lists.
#include "sim/script_verbs.h"

#include <string>

namespace hk {

long long VerbInt(const std::vector<std::string>& args, size_t i) { return std::stoll(args.at(i)); }

const std::vector<ScriptVerb>& AllScriptVerbs() {
  static const std::vector<ScriptVerb> verbs = [] {
    std::vector<ScriptVerb> all;
    for (auto area : {FirstRoadVerbs, CompanyVerbs, TitleVerbs, RacingVerbs, CasinoVerbs, StaffVerbs, OfficeVerbs,
                      TenantVerbs, ConsoleVerbs}) {
      std::vector<ScriptVerb> v = area();
      all.insert(all.end(), v.begin(), v.end());
    }
    return all;
  }();
  return verbs;
}

}  // namespace hk
