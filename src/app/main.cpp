// harukaze: the game.
#include <QApplication>
#include <memory>

#include "persistence/ranking_file.h"
#include "state/game_state.h"
#include "ui/windows/display_services.h"
#include "ui/windows/main_window.h"
#include "ui/windows/qt_port.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The user's settings (game speed, autosave) live under these names.
  QApplication::setOrganizationName("Harukaze");
  QApplication::setApplicationName("harukaze");
  app.setQuitOnLastWindowClosed(false);  // the quit question decides
  auto gs = std::make_unique<hk::GameState>();
  hk::MainWindow w(*gs);
  // The arrival records kept across games; a first start without the file is no error.
  hk::ReadRankingFile(*gs, w.Port(), hk::S(hk::ProgramFile(hk::kRankingFileName)));
  w.show();
  return app.exec();
}
