// The action script's verbs of the own console: its design in the hardware laboratory and its
// release under a name, through the commands its windows call.
#include <string>
#include <vector>

#include "company/own_console.h"
#include "sim/script_verbs.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"

namespace hk {

namespace {

// console-design R home|handheld cartridge|cdrom: ハード開発, then 開発決定 with these rows.
CommandResult Design(GameState& gs, UiPort& ui, const VerbArgs& a) {
  if (a[1] != "home" && a[1] != "handheld") return CommandResult::Refused("the form is home or handheld");
  if (a[2] != "cartridge" && a[2] != "cdrom") return CommandResult::Refused("the medium is cartridge or cdrom");
  int room = 0;
  if (CommandResult r = VerbNumbered(a, 0, kRoomNumbers, room); !r) return r;
  const ConsoleForm form = a[1] == "home" ? ConsoleForm::Home : ConsoleForm::Handheld;
  const ConsoleMedium medium = a[2] == "cartridge" ? ConsoleMedium::Cartridge : ConsoleMedium::CdRom;
  return StartConsoleDesign(gs, ui, room, form, medium);
}

// console-release R NAME: 決定 in the release window. A console still in development is released
// under the name as soon as it is finished.
CommandResult Release(GameState& gs, UiPort& ui, const VerbArgs& a) {
  int room = 0;
  if (CommandResult r = VerbNumbered(a, 0, kRoomNumbers, room); !r) return r;
  if (gs.DevRoom[room].state != kConsoleRoomState) return CommandResult::Refused("the room develops no console");
  if (gs.DevRoom[room].phase == kConsoleCompletePhase) return ReleaseOwnConsole(gs, ui, room, a[1]);
  auto* scripted = dynamic_cast<ScriptedPort*>(&ui);
  if (!scripted) return CommandResult::Refused("the answer needs the scripted player");
  scripted->ownConsoleName = a[1];
  return CommandResult::Done();
}

}  // namespace

std::vector<ScriptVerb> ConsoleVerbs() {
  using enum VerbArg;
  return {
      {"console-design", {Int, Text, Text}, Design},
      {"console-release", {Int, Text}, Release},
  };
}

}  // namespace hk
