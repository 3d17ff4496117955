// Keeping WindowPlace in step with the real windows: the main window's and each child window's
// state as the player resizes and minimises them, the placements taken just before a save, and
// the windows a load opens again where they were.
#pragma once

#include <QMdiSubWindow>
#include <functional>

#include "state/game_state.h"

namespace hk {

class WindowHost;

// The child window of a WindowPlace index when it is open (found by its window name), or null.
QMdiSubWindow* FindPlacedWindow(WindowHost& main, int index);

// The window menu's and tool bar's toggle of a placed child window: opens it (with `open`) when
// closed, minimises it when active, restores a minimised one, or brings it to the front.
void TogglePlacedWindow(WindowHost& main, int index, const std::function<void(WindowHost&)>& open);
// The window menu's "show": opens the window (with `open`) when closed, otherwise restores it
// when minimised; either way it comes to the front as the active child window.
void ShowPlacedWindow(WindowHost& main, int index, const std::function<void(WindowHost&)>& open);

// The entry of `index` follows the window from now on: 1 while it is normal, 2 while minimised,
// 0 once it has closed.
void KeepPlaceState(QMdiSubWindow* window, GameState& gs, int index);
// Entry 0 follows the main window: 0 when normal, 2 when maximised, unchanged while minimised.
void KeepMainPlaceState(WindowHost& main);

// Takes the placements of the main window and of every open or minimised child window.
void RecordWindowPlaces(WindowHost& main);

// How a load opens the window of an index; windows without an opener stay closed, their entries
// kept as they were read.
using PlacedWindowOpener = std::function<QMdiSubWindow*(WindowHost&)>;
void RegisterPlacedWindow(int index, PlacedWindowOpener open);

// After a load: the main window maximised or at its place, and the child windows of the entries
// opened (normal at their places, or minimised). The entries end as `places` held them.
void RestoreWindowPlaces(WindowHost& main, const decltype(GameState::WindowPlace)& places);

}  // namespace hk
