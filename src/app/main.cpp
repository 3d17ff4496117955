// harukaze: the game.
#include <QApplication>
#include <QIcon>
#include <memory>

#include "state/game_state.h"
#include "ui/windows/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);  // the quit question decides
  auto gs = std::make_unique<hk::GameState>();
  hk::MainWindow w(*gs);
  w.show();
  return app.exec();
}
