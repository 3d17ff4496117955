// The console desk fGMDevH: a child window of the main window showing the room that develops the
// own console, refreshed every 50 ms: its form and medium, the four values with their technology
// switches, and the progress. It has no buttons; it closes itself once no room develops a console.
#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QMdiSubWindow;
class QProgressBar;
class QTimer;

namespace hk {

struct GameState;
class UiPort;

class ConsoleDeskWindow : public QWidget {
 public:
  ConsoleDeskWindow(GameState& gs, QWidget* parent = nullptr);
  void Refresh();
  // A figure by name, for tests: "form", "medium", "fun", "originality", "graphics", "music",
  // "fun_tech" .. "music_tech", "progress".
  QString Text(const char* field) const;
  int BarPercent() const;
  void CloseDesk();

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void Closed();

  GameState& gs_;
  bool closed_ = false;
  QTimer* timer_ = nullptr;
  QLabel* form_ = nullptr;
  QLabel* medium_ = nullptr;
  std::array<QLabel*, 4> values_{};
  std::array<QLabel*, 4> switches_{};
  QLabel* progress_ = nullptr;
  QProgressBar* bar_ = nullptr;
};

// Opens the desk at its place, or brings it forward when it is open; its frame (null without a
// main window to hold it).
QMdiSubWindow* ShowConsoleDesk(GameState& gs, UiPort& ui, int room);
// The office click on the console room: open; active -> minimise; minimised -> restore. A console
// that is finished but not yet released opens its release window instead.
void ToggleConsoleDesk(GameState& gs, UiPort& ui, int room);
ConsoleDeskWindow* OpenConsoleDesk();
void CloseConsoleDesk();
// A load opens the desk it saved open while a room still develops the console.
void RegisterConsoleDeskForLoad();

}  // namespace hk
