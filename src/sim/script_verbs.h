// The verbs of the simulator's action script (`WEEK VERB ARG...`): each one carries out a player
// command through the same core function as its window. Each area lists its verbs in a file of
// its own; AllScriptVerbs gathers them.
#pragma once

#include <array>
#include <string>
#include <tuple>
#include <vector>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

// A verb's arguments as written.
using VerbArgs = std::vector<std::string>;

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

// The range an Int argument must lie in before it is narrowed, and the refusal when it does not.
struct IntRange {
  long long lo, hi;
  const char* refusal;
};
// What the windows number from 1 is written from 1: rooms 第1・第2開発室, floors テナント1 to 3.
inline constexpr IntRange kRoomNumbers{1, 2, "rooms are 1 and 2"};
inline constexpr IntRange kFloorNumbers{1, 3, "floors are 1 to 3"};
// A table index: the command checks it against the table; only values no table holds stop here.
inline constexpr IntRange kTableIndex{0, 1'000'000, "no such entry"};

// Int argument i when its whole value lies in the range; refused with the range's text otherwise,
// so a value past int's range never wraps round to a valid one.
CommandResult VerbIntIn(const std::vector<std::string>& args, size_t i, IntRange range, int& out);
// A room or floor number as written (from 1), as the table index the commands take (from 0).
CommandResult VerbNumbered(const std::vector<std::string>& args, size_t i, IntRange range, int& index);

// Calls `command` with the first N Int arguments as table indexes once each lies in kTableIndex.
template <size_t N, typename Command>
CommandResult WithIndexes(const std::vector<std::string>& args, Command command) {
  std::array<int, N> v{};
  for (size_t i = 0; i < N; ++i)
    if (CommandResult r = VerbIntIn(args, i, kTableIndex, v[i]); !r) return r;
  return std::apply(command, v);
}

// The verbs of each area.
std::vector<ScriptVerb> FirstRoadVerbs();  // hire, seat, plan, ship, reship, stop
std::vector<ScriptVerb> CompanyVerbs();  // buy-pc, buy-backup, licence, buy-tech, learn, use-tech, borrow, expand
std::vector<ScriptVerb> TitleVerbs();      // sequel, manga, advertise, exhibit
std::vector<ScriptVerb> RacingVerbs();     // race-win, race-exacta
std::vector<ScriptVerb> CasinoVerbs();     // poker, blackjack, cardchange
std::vector<ScriptVerb> StaffVerbs();      // levelup, fire, challenge
std::vector<ScriptVerb> OfficeVerbs();     // secretary, orders, consult, repair
std::vector<ScriptVerb> HeadhuntVerbs();   // defend, raise-fee, donate
std::vector<ScriptVerb> TenantVerbs();     // rent, close, hotspring, recycle, techschool, coins, lawyer, nazo, plant, headhunt, graduate
std::vector<ScriptVerb> ConsoleVerbs();    // console-design, console-release

// Every verb, in a fixed order; the name is unique.
const std::vector<ScriptVerb>& AllScriptVerbs();

}  // namespace hk
