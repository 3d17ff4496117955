// The development desks fGMDevW1 and fGMDevW2: one child window of the main window per room,
// refreshed every 50 ms from the room's record, with the ship, advertise and stop buttons.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
class QProgressBar;

namespace hk {

struct GameState;
class UiPort;

class DevDeskWindow : public QWidget {
 public:
  DevDeskWindow(GameState& gs, UiPort& ui, int room, QWidget* parent = nullptr);
  ~DevDeskWindow() override;
  int Room() const { return room_; }
  void Refresh();
  QString Text(const char* field) const;  // a figure by name, for tests: "progress", "percent", ...
  QPushButton* ShipButton() { return ship_; }
  QPushButton* AdvertiseButton() { return advertise_; }
  QPushButton* StopButton() { return stop_; }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  QLabel* AddFigure(const char* name, const QString& caption, int row, int col);
  void CloseDesk();

  GameState& gs_;
  UiPort& ui_;
  int room_;
  QTimer* timer_ = nullptr;
  QLabel* console_ = nullptr;
  QProgressBar* bar_ = nullptr;
  QPushButton* ship_ = nullptr;
  QPushButton* advertise_ = nullptr;
  QPushButton* stop_ = nullptr;
};

// Opens the room's desk, or brings it forward when it is open.
void ShowDevelopmentDesk(GameState& gs, UiPort& ui, int room);
// The office click on a developing room: open; active -> minimise; minimised -> restore.
void ToggleDevelopmentDesk(GameState& gs, UiPort& ui, int room);
// The room's desk window when open, else null.
DevDeskWindow* OpenDesk(int room);

}  // namespace hk
