// The placements of the game windows kept in WindowPlace (index 0 the main window, 1..10 the
// child windows): which fields each window records, what a load reopens, and the toggle rule of
// the information windows.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace hk {

struct GameState;

enum WindowIndex : int {
  kPlaceMain = 0,
  kPlaceOfficeView = 1,
  kPlaceOwnTitles = 2,
  kPlaceToolWindow = 3,
  kPlaceStaffRoster = 4,
  kPlaceDevDesk1 = 5,
  kPlaceDevDesk2 = 6,
  kPlaceConsoleDesk = 7,
  kPlaceConsoleInfo = 8,
  kPlaceSalesRanking = 9,
  kPlaceTitleDetails = 10,
};
inline constexpr int kPlacedWindows = 11;  // 11..15 of the table stay unset

// WindowPlace.State of a child window.
inline constexpr int kPlaceClosed = 0, kPlaceNormal = 1, kPlaceMinimised = 2;
// WindowPlace.State of the main window.
inline constexpr int kMainNormal = 0, kMainMaximised = 2;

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

// What a load does with a child window.
struct WindowRestore {
  int index = 0;
  bool minimised = false;
  bool hasPlace = false;  // position (and size, when kept) from the entry; else where it opens
  PixelRect place;        // size fields are 0 when the window does not keep its size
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

// The information windows' toggle (tool-bar buttons 18, 21, 24 and their menu items).
enum class ToggleAction { Open, Minimise, Restore, Focus };
ToggleAction WindowToggle(bool open, bool active, bool minimised);

}  // namespace hk
