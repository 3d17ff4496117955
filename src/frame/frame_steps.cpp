// The office events around the sales step of a frame (the events themselves live in
// office_events.cpp, the sales in sales.cpp) and every office person's rules, work and walk.
#include "frame/frame_steps.h"

#include "market/sales.h"
#include "office/office_walk.h"
#include "staff/staff_behaviour.h"
#include "work/desk_work.h"
#include "state/game_state.h"
#include "port/port.h"

namespace hk {

void OfficeEventsAndSales(GameState& gs, UiPort& ui) {
  OfficeEventsBeforeSales(gs, ui);
  SalesAndRanking(gs, ui);
  OfficeEventsAfterSales(gs, ui);
}

void UpdateOfficePersons(GameState& gs, UiPort& ui) {
  for (int64_t p = 0; p < gs.CharacterCount; ++p) {
    if (gs.Character[p].State == kPersonAbsent) continue;
    PersonRules(gs, ui, p);
    if (gs.Character[p].State == kPersonAbsent) continue;
    StaffWork(gs, ui, p);
    if (gs.Character[p].State == kPersonAbsent) continue;
    MovePerson(gs, p);
  }
  PlaceSelectionMarker(gs);
}

}  // namespace hk
