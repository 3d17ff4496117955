// The per-frame steps of the loop, each owned by the rules of its own area.
#pragma once

namespace hk {

struct GameState;
class UiPort;

// The secretary raises production power by herself late in the week.
void AutoProductionBoost(GameState& gs, UiPort& ui);
// Random office events, secretary comments, and the sales step every 20 frames.
void OfficeEventsAndSales(GameState& gs, UiPort& ui);
// The office events that come before and after the sales step in a frame.
void OfficeEventsBeforeSales(GameState& gs, UiPort& ui);
void OfficeEventsAfterSales(GameState& gs, UiPort& ui);
// Every office person in table order: behaviour and stress, desk work, walking and animation.
void UpdateOfficePersons(GameState& gs, UiPort& ui);
// At bankruptcy: some employees say goodbye.
void StaffFarewells(GameState& gs, UiPort& ui);

}  // namespace hk
