// A rival company trying to lure one of our employees away: the negotiation window runs the other
// way round, and the employee stays or leaves by the offers when its time is up.
#pragma once

#include <cstdint>

namespace hk {

struct GameState;
class UiPort;

enum class HeadhuntOutcome { Kept, RivalWon };

// Opens the negotiation for an employee; anyone else is left alone (kept).
HeadhuntOutcome DefendAgainstRival(GameState& gs, UiPort& ui, int64_t staff);

}  // namespace hk
