// The animated face in the title bar: now and then it blinks, looks around or follows the mouse.
#pragma once

namespace hk {

struct GameState;

struct IconPoint {
  int x = 0, y = 0;
};

// One tick of the display clock. Returns the frame (0..14) to show now, or -1 to leave the icon.
// `iconCentre` is the icon's centre on the screen and `cursor` the mouse position, in pixels.
int IconAnimeStep(GameState& gs, IconPoint iconCentre, IconPoint cursor);
// Whether the next step follows the cursor (else the points given to it are not read), so the
// pointer need not be asked of the window system on every tick.
bool IconAnimeFollowsCursor(const GameState& gs);
// The frame that looks toward the cursor (margin 75 pixels).
int IconLookFrame(IconPoint centre, IconPoint cursor);

}  // namespace hk
