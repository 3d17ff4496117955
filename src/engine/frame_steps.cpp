// Frame steps whose rules arrive with their own areas; until then they leave the state alone.
#include "engine/frame_steps.h"

#include "engine/sales.h"
#include "state/game_state.h"
#include "ui/port.h"

namespace hk {

void AutoProductionBoost(GameState&, UiPort&) {}
// Secretary comments, the start cheer, the tenant floors (the office events before the sales).
void OfficeEventsBeforeSales(GameState&, UiPort&) {}
// Magazine interviews, rival headhunting, the virus, the backup device (after the sales).
void OfficeEventsAfterSales(GameState&, UiPort&) {}
void OfficeEventsAndSales(GameState& gs, UiPort& ui) {
  OfficeEventsBeforeSales(gs, ui);
  SalesAndRanking(gs, ui);
  OfficeEventsAfterSales(gs, ui);
}

}  // namespace hk
