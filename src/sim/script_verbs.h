// The verbs of the simulator's action script (`WEEK VERB ARG...`): each one carries out a player
// command through the same core function as its window. Each area lists its verbs in a file of
// its own; AllScriptVerbs gathers them.
#pragma once

#include <string>
#include <vector>

#include "engine/command.h"

namespace hk {

struct GameState;
class UiPort;

// TextList, only as the last argument: one or more texts.
enum class VerbArg { Int, Text, TextList };

struct ScriptVerb {
  std::string name;
  std::vector<VerbArg> args;  // checked before the run: count, and whole numbers where Int
  // Carries the verb out on the running game; arguments arrive as written, already checked
  // against `args`. Ranges depend on the state, so they are checked here and refused.
  CommandResult (*run)(GameState& gs, UiPort& ui, const std::vector<std::string>& args);
};

// An Int argument already checked by the parser.
long long VerbInt(const std::vector<std::string>& args, size_t i);

// The verbs of each area.
std::vector<ScriptVerb> FirstRoadVerbs();  // hire, seat, plan, ship, reship, stop
std::vector<ScriptVerb> CompanyVerbs();  // buy-pc, buy-backup, licence, buy-tech, learn, use-tech, borrow, expand
std::vector<ScriptVerb> TitleVerbs();      // sequel, manga, advertise, exhibit
std::vector<ScriptVerb> RacingVerbs();     // race-win, race-exacta
std::vector<ScriptVerb> CasinoVerbs();     // poker, blackjack, cardchange
std::vector<ScriptVerb> StaffVerbs();      // levelup, fire, challenge
std::vector<ScriptVerb> OfficeVerbs();     // secretary, orders
std::vector<ScriptVerb> TenantVerbs();     // rent, close, hotspring, recycle, techschool, coins, lawyer, nazo, plant, headhunt, graduate
std::vector<ScriptVerb> ConsoleVerbs();    // console-design, console-release

// Every verb, in a fixed order; the name is unique.
const std::vector<ScriptVerb>& AllScriptVerbs();

}  // namespace hk
