// The game's one random generator; its state lives with the game state (state/rng.h), the clock
// seeding here.
#pragma once

#include "state/rng.h"
