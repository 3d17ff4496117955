// The placements of the game windows kept in WindowPlace (index 0 the main window, 1..10 the
// child windows): which fields each window records, what a load reopens, and the toggle rule of
// the information windows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "state/window_index.h"

namespace hk {

struct GameState;

inline constexpr double kTwipsPerPixel = 15.0;

// A window's rectangle in pixels (children: inside the main window's client area).
struct PixelRect {
  int left = 0, top = 0, width = 0, height = 0;
};

// True when the window keeps its size as well as its position (false: only Top and Left).
bool PlaceKeepsSize(int index);

// Stores the window's rectangle into its entry in twips, the fields the window keeps.
void RecordPlace(GameState& gs, int index, const PixelRect& r);
// The main window and every open or minimised child window to record before a save.
std::vector<int> PlacesToRecord(const GameState& gs);

// What a load does with a child window. A position or size the entry does not hold usably
// (unset, zero or absurd) is left to the window: it opens where and as large as it always does.
struct WindowRestore {
  int index = 0;
  bool minimised = false;
  bool hasPosition = false;  // left and top from the entry
  bool hasSize = false;      // width and height from the entry (only windows that keep their size)
  PixelRect place;
};
// The child windows to reopen, in index order (state 1 opened, state 2 opened and minimised).
std::vector<WindowRestore> WindowsToRestore(const GameState& gs);

// The main window after a load: maximised, or at the saved rectangle when it has one.
struct MainRestore {
  bool maximised = false;
  bool hasPlace = false;
  PixelRect place;
};
MainRestore MainWindowRestore(const GameState& gs);

// True when the player can reach the window at `r` inside `area` (the main window's client
// area for a child, a screen for the main window): its title bar lies within the area and
// enough of it shows to be grabbed. A place off the area is as good as none.
bool PlaceReachable(const PixelRect& r, const PixelRect& area);

// The information windows' toggle (tool-bar buttons 18, 21, 24 and their menu items).
enum class ToggleAction { Open, Minimise, Restore, Focus };
ToggleAction WindowToggle(bool open, bool active, bool minimised);

}  // namespace hk
