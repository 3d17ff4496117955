// Frame steps whose rules arrive with their own areas; until then they leave the state alone.
#include "engine/frame_steps.h"

#include "state/game_state.h"
#include "ui/port.h"

namespace hk {

void AutoProductionBoost(GameState&, UiPort&) {}
void OfficeEventsAndSales(GameState&, UiPort&) {}
void DevRoomSigns(GameState&) {}
void UpdateOfficePersons(GameState&, UiPort&) {}
void CalendarPlates(GameState&) {}

}  // namespace hk
