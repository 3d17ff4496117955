// A rival company trying to lure one of our employees away. Until the negotiation window exists
// the attempt ends as it does when the player makes no offer: the rival's donations win and the
// employee leaves.
#pragma once

#include <cstdint>

namespace hk {

struct GameState;
class UiPort;

enum class HeadhuntOutcome { Kept, RivalWon };

HeadhuntOutcome DefendAgainstRival(GameState& gs, UiPort& ui, int64_t staff);

}  // namespace hk
