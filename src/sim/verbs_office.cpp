// Action-script verbs of the office: hiring another secretary, her standing orders, talking with
// her, and the answer to broken equipment.
#include "state/meeting_scene.h"
#include "sim/script_verbs.h"
#include "staff/secretary.h"
#include "sim/scripted_port.h"

namespace hk {

namespace {

// consult: 秘書と話す; her advice is reported to the script.
CommandResult Consult(GameState& gs, UiPort& ui, const VerbArgs&) {
  auto* player = dynamic_cast<ScriptedPort*>(&ui);
  if (!player) return CommandResult::Refused("the advice needs the scripted player");
  for (std::string& line : ConsultSecretary(gs, ui)) player->report.push_back(std::move(line));
  return CommandResult::Done();
}

// repair yes|no: the answer whenever development equipment breaks down from now on.
CommandResult Repair(GameState&, UiPort& ui, const VerbArgs& a) {
  auto* player = dynamic_cast<ScriptedPort*>(&ui);
  if (!player) return CommandResult::Refused("the answer needs the scripted player");
  if (a[0] != "yes" && a[0] != "no") return CommandResult::Refused("repair takes yes or no");
  player->sceneAnswers[kSceneBreakdown] = a[0] == "yes";
  return CommandResult::Done();
}

}  // namespace

std::vector<ScriptVerb> OfficeVerbs() {
  using enum VerbArg;
  return {
      {"secretary", {Int},
       [](GameState& gs, UiPort& ui, const VerbArgs& a) {
         return WithIndexes<1>(a, [&](int index) { return HireSecretary(gs, ui, index); });
       }},
      {"orders", {Int, Int, Int},
       [](GameState& gs, UiPort&, const VerbArgs& a) {
         return WithIndexes<3>(a, [&](int boost, int rest, int back) { return SetStandingOrders(gs, {boost, rest, back}); });
       }},
      {"consult", {}, Consult},
      {"repair", {Text}, Repair},
  };
}

}  // namespace hk
