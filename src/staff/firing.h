// Firing an employee from the tool window: the secretary asks twice, the employee says goodbye,
// and he leaves the company through DismissStaff. Nothing is refunded.
#pragma once

#include <cstdint>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

// Refused (nothing changes) when the record is no employee or the player answers いいえ.
CommandResult FireStaff(GameState& gs, UiPort& ui, int64_t staff);

}  // namespace hk
