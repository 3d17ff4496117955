// The rules that run for each office person before it walks: behaviour and stress, and
// the work at the desk. Their owners define them; the office pass only calls them.
#pragma once

#include <cstdint>

namespace hk {

struct GameState;
class UiPort;

// Stress, rest and the person's own decisions.
void PersonRules(GameState& gs, UiPort& ui, int64_t person);
// Work units at a desk or workstation and the progress they bring.
void StaffWork(GameState& gs, UiPort& ui, int64_t person);

}  // namespace hk
