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
// Signs and progress bars of the two development rooms.
void DevRoomSigns(GameState& gs);
// A paused frame: the room signs and tenant floors follow what the player's commands changed
// (a stopped development, a floor rented or closed), with nothing moving or blinking on.
void OfficeSignsWhilePaused(GameState& gs);
// Every office person in table order: behaviour and stress, desk work, walking and animation.
void UpdateOfficePersons(GameState& gs, UiPort& ui);
// Month and week plates on the office wall.
void CalendarPlates(GameState& gs);
// At bankruptcy: some employees say goodbye.
void StaffFarewells(GameState& gs, UiPort& ui);

}  // namespace hk
