// The weekly tick, in its fixed order. The market and date-bound events hook in at their steps.
#include "engine/weekly_tick.h"

#include "state/game_state.h"
#include "ui/port.h"

namespace hk {

namespace {
void RollCalendar(GameState& gs) {
  if (gs.Week < 5) return;
  gs.Week = 1;
  gs.Month += 1;
  gs.ProfitThisMonth = 0;
  if (gs.Month >= 13) {
    gs.Month = 1;
    gs.Year += 1;
    gs.ProfitThisYear = 0;
  }
}
}  // namespace

void WeeklyTick(GameState& gs, UiPort& ui) {
  gs.ShippedThisWeek = 0;
  gs.ExpansionDoneThisWeek = 0;
  gs.Week += 1;
  gs.ProfitThisWeek = 0;
  RollCalendar(gs);
}

}  // namespace hk
