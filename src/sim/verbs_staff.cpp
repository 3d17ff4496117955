// The action script's staff verbs: levelling up, firing and the programming challenge, each
// through the same core command as the tool window and the challenge window.
#include <cstdlib>
#include <string>

#include "sim/script_verbs.h"
#include "staff/challenge.h"
#include "staff/firing.h"
#include "staff/level_up.h"

namespace hk {

namespace {
// The parser has already checked that the argument is a whole number.
long long Arg(const std::vector<std::string>& args, size_t i) { return std::strtoll(args[i].c_str(), nullptr, 10); }
}  // namespace

std::vector<ScriptVerb> StaffVerbs() {
  return {
      // levelup S: the tool window's level-up button for employee S.
      {"levelup", {VerbArg::Int},
       [](GameState& gs, UiPort& ui, const std::vector<std::string>& a) { return LevelUp(gs, ui, Arg(a, 0)); }},
      // fire S: the fire button for employee S; the scripted player answers the question.
      {"fire", {VerbArg::Int},
       [](GameState& gs, UiPort& ui, const std::vector<std::string>& a) { return FireStaff(gs, ui, Arg(a, 0)); }},
      // challenge S SLOT: employee S, seated in a developing room, takes the programming challenge
      // and presses ストップ when the highlight reaches SLOT (0..9).
      {"challenge", {VerbArg::Int, VerbArg::Int},
       [](GameState& gs, UiPort& ui, const std::vector<std::string>& a) {
         return ChallengeCommand(gs, ui, Arg(a, 0), static_cast<int>(Arg(a, 1)));
       }},
  };
}

}  // namespace hk
