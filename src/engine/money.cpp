/*
 * Adds one signed amount to four totals, so a cost is booked as a negative amount.
 */
#include "engine/money.h"

#include "state/game_state.h"

namespace hk {
void AddMoney(GameState& gs, int64_t amount) {
  gs.Money += amount;
  gs.ProfitThisWeek += amount;
  gs.ProfitThisMonth += amount;
  gs.ProfitThisYear += amount;
}
}  // namespace hk
