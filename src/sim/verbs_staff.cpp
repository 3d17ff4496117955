// The action script's staff verbs: levelling up, firing and the programming challenge, each
// through the same core command as the tool window and the challenge window.
#include <string>

#include "sim/script_verbs.h"
#include "staff/challenge.h"
#include "staff/firing.h"
#include "staff/level_up.h"

namespace hk {

std::vector<ScriptVerb> StaffVerbs() {
  return {
      // levelup S: the tool window's level-up button for employee S.
      {"levelup", {VerbArg::Int},
       [](GameState& gs, UiPort& ui, const std::vector<std::string>& a) { return LevelUp(gs, ui, VerbInt(a, 0)); }},
      // fire S: the fire button for employee S; the scripted player answers the question.
      {"fire", {VerbArg::Int},
       [](GameState& gs, UiPort& ui, const std::vector<std::string>& a) { return FireStaff(gs, ui, VerbInt(a, 0)); }},
      // challenge S SLOT: employee S, seated in a developing room, takes the programming challenge
      // and presses ストップ when the highlight reaches SLOT (0..9).
      {"challenge", {VerbArg::Int, VerbArg::Int},
       [](GameState& gs, UiPort& ui, const std::vector<std::string>& a) {
         int slot = 0;
         if (CommandResult r = VerbIntIn(a, 1, {0, 9, "slots are 0 to 9"}, slot); !r) return r;
         return ChallengeCommand(gs, ui, VerbInt(a, 0), slot);
       }},
  };
}

}  // namespace hk
