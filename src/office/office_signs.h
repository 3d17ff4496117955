// The office's signs, plates and gauges that follow the game each frame.
#pragma once

namespace hk {

struct GameState;

// Signs and progress bars of the two development rooms.
void DevRoomSigns(GameState& gs);
// A paused frame: the room signs and tenant floors follow what the player's commands changed
// (a stopped development, a floor rented or closed), with nothing moving or blinking on.
void OfficeSignsWhilePaused(GameState& gs);
// Month and week plates on the office wall.
void CalendarPlates(GameState& gs);

}  // namespace hk
