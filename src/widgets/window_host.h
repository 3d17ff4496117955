// What the game's windows need of the main window, without knowing the program's shell: the
// state, the port, the child-window area, the menu commands and the signals that end or redraw
// the game's windows.
#pragma once

#include <QMainWindow>
#include <QMdiArea>
#include <functional>
#include <string>

namespace hk {

struct GameState;
class UiPort;

class WindowHost : public QMainWindow {
  Q_OBJECT

 public:
  // The host is the main window of the program: dialogs are placed over it (MainWindowWidget).
  explicit WindowHost(QWidget* parent = nullptr);
  ~WindowHost() override;

  virtual GameState& State() = 0;
  virtual UiPort& Port() = 0;
  virtual QMdiArea* Mdi() = 0;

  // A menu item or tool-bar action by key ("new_game", "save", "recruit", ...).
  virtual QAction* Action(const std::string& key) const = 0;
  // The command of a menu item or tool-bar button (its key); the item is enabled from then on.
  virtual void SetCommand(const std::string& key, std::function<void()> fn) = 0;
  // Switches to the game screen and starts the loop; the state must be complete.
  virtual void EnterGameScreen() = 0;

 signals:
  // Game windows left from an earlier game must close (new game, load, end of game).
  void unloadGameWindows();
  // A frame has run (or was paused): the office view redraws.
  void frameDone();
  // The office view must lay itself out again (enlargement changed).
  void officeLayoutChanged();
  // The weekly tick enabled the expansion commands again.
  void expansionReset();
};

// The program's main window once it exists, else null.
WindowHost* TheWindowHost();

}  // namespace hk
