// The development desks fGMDevW1 and fGMDevW2: one child window of the main window per room,
// refreshed every 50 ms from the room's record, with the ship, advertise and stop buttons.
#pragma once

#include <QWidget>

#include "widgets/picture_button.h"

class QMdiSubWindow;
class QPushButton;
class QTimer;

namespace hk {

struct GameState;
class WindowHost;
class RoomFiguresPanel;
class UiPort;

class DevDeskWindow : public QWidget {
 public:
  DevDeskWindow(GameState& gs, UiPort& ui, int room, QWidget* parent = nullptr);
  int Room() const { return room_; }
  void Refresh();
  QString Text(const char* field) const;  // a figure by name, for tests: "progress", "percent", ...
  RoomFiguresPanel* Figures() { return figures_; }
  PictureButton* ShipButton() { return ship_; }
  PictureButton* StopButton() { return stop_; }
  // Closes the desk (its frame too); the room goes on without it.
  void CloseDesk();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Closed();

  GameState& gs_;
  UiPort& ui_;
  int room_;
  bool closed_ = false;
  QTimer* timer_ = nullptr;
  RoomFiguresPanel* figures_ = nullptr;
  PictureButton* ship_ = nullptr;
  PictureButton* advertise_ = nullptr;
  PictureButton* stop_ = nullptr;
};

// Opens the room's desk at its fixed place, or brings it forward when it is open; the desk's
// frame (null when there is no main window to hold it).
QMdiSubWindow* ShowDevelopmentDesk(GameState& gs, UiPort& ui, int room);
// The office click on a developing room: open; active -> minimise; minimised -> restore.
void ToggleDevelopmentDesk(GameState& gs, UiPort& ui, int room);
// The room's desk window when open, else null.
DevDeskWindow* OpenDesk(int room);
// A load opens the desks it saved open, while their rooms still develop a game.
void RegisterDesksForLoad();

}  // namespace hk
