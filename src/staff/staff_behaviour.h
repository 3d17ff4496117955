// The person rules of every frame: resting, quitting at the limit of stress, and the
// secretary sending tired people to the rest room and back.
#pragma once

#include <cstdint>

namespace hk {

struct GameState;
class UiPort;

// Stress at which the secretary sends a person to rest (AutoRestMode 1..3), and at which a
// person sent to rest comes back (ReturnMode 0..2).
double RestThreshold(int64_t autoRestMode);
double ReturnThreshold(int64_t returnMode);

// Stress, rest and the person's own decisions, before the person walks.
void PersonRules(GameState& gs, UiPort& ui, int64_t person);

}  // namespace hk
