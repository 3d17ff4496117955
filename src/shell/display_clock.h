// The 100 ms display clock's rules: the status strip's message counter.
#pragma once

#include <string>

namespace hk {

struct GameState;

// Any rule shows a short message in the status strip this way.
void ShowStatus(GameState& gs, const std::string& text);

struct StatusStrip {
  bool visible = false;
  std::string text;
};
// One tick of the strip: shown at count 1, hidden and cleared at count 25 (about 2.4 s).
// Returns the strip's new look, or nothing new when `changed` is false.
StatusStrip StatusTick(GameState& gs, bool& changed);

// A side game has closed and asked for the main window to come to the front: true once, and the
// request is taken.
bool TakeReturnFromOuting(GameState& gs);

}  // namespace hk
