// The office events around the sales step of a frame; the events themselves live in
// office_events.cpp, the sales in sales.cpp.
#include "engine/frame_steps.h"

#include "engine/sales.h"
#include "state/game_state.h"
#include "ui/port.h"

namespace hk {

void OfficeEventsAndSales(GameState& gs, UiPort& ui) {
  OfficeEventsBeforeSales(gs, ui);
  SalesAndRanking(gs, ui);
  OfficeEventsAfterSales(gs, ui);
}

}  // namespace hk
