// The entries of the window-placement table WindowPlace: which window each index is, and the
// states the windows keep in them; and the entries of WindowOpen.
#pragma once

namespace hk {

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

// The entries of WindowOpen: which of the kept windows are open (saved with the game).
enum WindowOpenEntry : int {
  kOpenRanking100 = 0,
  kOpenDevelopmentDesk = 1,
  kOpenOwnTitles = 3,
  kOpenStaffRoster = 4,
  kOpenConsoleDesk = 5,
};

// WindowPlace.State of a child window.
inline constexpr int kPlaceClosed = 0, kPlaceNormal = 1, kPlaceMinimised = 2;
// WindowPlace.State of the main window.
inline constexpr int kMainNormal = 0, kMainMaximised = 2;

}  // namespace hk
