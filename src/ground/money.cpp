// The two ways money moves; both keep the run's running totals that the state checks compare.
#include "ground/money.h"

#include "state/game_state.h"

namespace hk {
void AddMoney(GameState& gs, int64_t amount) {
  gs.Money += amount;
  gs.ProfitThisWeek += amount;
  gs.ProfitThisMonth += amount;
  gs.ProfitThisYear += amount;
  gs.run.ProfitsBooked += amount;
}

void MoveMoneyOutsideProfits(GameState& gs, int64_t amount) {
  gs.Money += amount;
  gs.run.MovedOutsideProfits += amount;
}
}  // namespace hk
