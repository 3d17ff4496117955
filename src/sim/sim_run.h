// The simulator's run: a game started without windows, driven frame by frame.
#pragma once

#include <cstdio>
#include <vector>

#include "sim/action_script.h"
#include "sim/sim_options.h"

namespace hk {

struct GameState;
class ScriptedPort;

// Runs the game as the options say, with the action script's lines carried out on the way.
// Reports go to `out`, refused script lines to `err`. Returns the exit status.
int RunSimulation(GameState& gs, ScriptedPort& port, const SimOptions& opt, std::FILE* out,
                  std::vector<ScriptLine> script = {}, std::FILE* err = stderr);

}  // namespace hk
