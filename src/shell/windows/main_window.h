// The main window MDIForm1: menus, tool-bar strip, money and year panel, status strip,
// the title screen, and the two clocks (the 40 ms frame driver and the 100 ms display clock).
#pragma once

#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "frame/game_speed.h"
#include "shell/windows/qt_port.h"
#include "state/game_state.h"
#include "widgets/window_host.h"

namespace hk {

class ToolbarStrip;

class MainWindow : public WindowHost {
  Q_OBJECT

 public:
  explicit MainWindow(GameState& gs, QWidget* parent = nullptr);
  ~MainWindow() override;

  GameState& State() override { return gs_; }
  QtPort& Port() override { return *port_; }
  QMdiArea* Mdi() override { return mdi_; }

  // A menu item or tool-bar action by key ("new_game", "save", "recruit", ...). Later windows
  // connect their commands to these keys.
  QAction* Action(const std::string& key) const override;
  void RunAction(const std::string& key);
  // The command of a menu item or tool-bar button (its key); the item is enabled from then on.
  void SetCommand(const std::string& key, std::function<void()> fn) override;
  bool HasCommand(const std::string& key) const;

  // The title screen (program start and the end of a game).
  void ShowTitleScreen();
  // Switches to the game screen and starts the loop; the state must be complete.
  void EnterGameScreen() override;
  bool OnTitleScreen() const { return onTitle_; }
  // Frames per tick of the frame driver, and the pause the space bar and the pause button share.
  void SetSpeed(GameSpeed s) { speed_ = s; }
  GameSpeed Speed() const { return speed_; }
  void TogglePause();
  // The game screen's size and place, kept in the user's settings for the next start (done on
  // quitting); the next run opens there.
  void KeepPlaceForNextRun();

  // One tick of the frame driver and one of the display clock (public for tests).
  void FrameTick();
  void DisplayTick();
  QString StatusLabelText() const;
  bool StatusStripVisible() const;
  QString MoneyText() const;
  QString YearText() const;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void BuildMenus();
  void BuildStatusStrip();
  void ConnectSettings();
  void EnableSubmenus();
  void SetGameMenusEnabled(bool on);
  void SetBackground(const QString& picture);
  void ChangeSuzi(int style);
  void SetGraphicEnlarged(int on);
  void NewGameCommand();
  void UpdateIcon();

  GameState& gs_;
  std::unique_ptr<QtPort> port_;
  QMdiArea* mdi_ = nullptr;
  ToolbarStrip* strip_ = nullptr;
  QWidget* moneyPanel_ = nullptr;
  QLabel* moneyLabel_ = nullptr;
  QLabel* yearLabel_ = nullptr;
  QWidget* statusStrip_ = nullptr;  // Picture3
  QLabel* statusLabel_ = nullptr;   // LabelST
  QTimer frameTimer_;
  QTimer displayTimer_;
  bool onTitle_ = true;
  bool placeKept_ = false;  // opened where the last run left it
  GameSpeed speed_ = GameSpeed::X1;
  QString background_;
  int lastExpansionFlag_ = 0;
  int iconFrame_ = -1;          // the face shown in the title bar
  std::map<int, QIcon> faces_;  // each face read once
  std::map<std::string, QAction*> actions_;
  std::map<std::string, std::function<void()>> commands_;
  std::vector<QMenu*> gameMenus_;
};

// The program's main window once it exists, else null.
MainWindow* TheMainWindow();

}  // namespace hk
