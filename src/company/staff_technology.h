// An employee and the company's technologies: learning the next level at a workstation (the
// 習得 button and the learning window) and using a learned one at a development desk (使う).
#pragma once

#include <cstdint>
#include <vector>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

// Character.Activity of a person learning a technology at a workstation.
inline constexpr int kLearningActivity = 2;

// Technologies the employee can learn next, in table order: bought beyond his level, below 3.
std::vector<int> LearnableTechnologies(const GameState& gs, int staff);
// Technologies the employee has learned (level 1 or more), in table order.
int LearnedTechnologyCount(const GameState& gs, int staff);

// The 習得 button's check before the learning window opens: the employee must sit at a
// workstation and not be learning already. Selects him for the window.
CommandResult RequestLearning(GameState& gs, UiPort& ui, int staff);
// 習得させる for one technology of the list: the experience it costs, the employee's limit of
// technologies, and no second learning while one runs. Starts the learning at the workstation.
CommandResult StartLearning(GameState& gs, UiPort& ui, int staff, int technology);

// 使う: the employee's learned technology in his development room, after a yes. Refused outside a
// room, in a free or broken room, without the experience, or while another technology he used is
// still pending.
CommandResult UseTechnology(GameState& gs, UiPort& ui, int staff, int technology);

}  // namespace hk
