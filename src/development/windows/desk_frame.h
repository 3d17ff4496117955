// The frame every development desk lives in (the game desks and the console desk): a fixed-size
// child window of the main window at the desks' place, toggled by clicks on its room.
#pragma once

#include <functional>

class QMdiSubWindow;
class QWidget;

namespace hk {

struct GameState;
class WindowHost;

// The desk's frame in the main window, or null when it has none.
QMdiSubWindow* DeskFrame(QWidget* desk);
// Closes the frame (or the desk itself when it has none).
void CloseDeskFrame(QWidget* desk);
// Shows an open desk in front, restored from minimised; returns its frame.
QMdiSubWindow* BringDeskForward(QWidget* desk);
// A click on the room: restores a minimised desk, minimises the desk in front, else brings it forward.
void ToggleDeskFrame(QMdiSubWindow* frame);
// Puts a new desk into a frame of the main window at the desks' place, keeps the frame's place
// state in `placeIndex` and closes the desk (`close`) when the game windows are unloaded. The
// desk filters its frame's events to notice the frame closing. Without a main window the desk
// shows on its own and null is returned.
QMdiSubWindow* InstallDesk(QWidget* desk, GameState& gs, int placeIndex, const std::function<void()>& close);

}  // namespace hk
