// The simulator's run: a game started without windows, driven frame by frame.
#pragma once

#include <cstdio>

#include "sim/sim_options.h"

namespace hk {

struct GameState;
class ScriptedPort;

int RunSimulation(GameState& gs, ScriptedPort& port, const SimOptions& opt, std::FILE* out);

}  // namespace hk
