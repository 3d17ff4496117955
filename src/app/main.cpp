// harukaze: the game.
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>
#include <memory>

#include "persistence/ranking_file.h"
#include "persistence/save_folder.h"
#include "persistence/windows/game_save_folders.h"
#include "state/game_state.h"
#include "widgets/display_services.h"
#include "shell/windows/main_window.h"
#include "shell/windows/qt_port.h"
#include "shell/windows/sample_game.h"
#include "shell/windows/toolkit_language.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The user's settings (game speed, autosave) live under these names.
  QApplication::setOrganizationName("Harukaze");
  QApplication::setApplicationName("harukaze");
  app.setQuitOnLastWindowClosed(false);  // the quit question decides
  hk::LoadToolkitTranslations();         // without them its question boxes answer in English
  // For measuring scripts (scripts/cpu.sh): straight into a seeded sample game.
  QCommandLineParser args;
  const QCommandLineOption sample("sample-game", "Starts a seeded sample game with staff at work.", "seed");
  const QCommandLineOption enlarged("enlarged", "The sample game's office view doubled.");
  args.addOptions({sample, enlarged});
  args.addHelpOption();
  args.process(app);

  auto gs = std::make_unique<hk::GameState>();
  hk::MainWindow w(*gs);
  // The arrival records kept across games; a first start without the file is no error.
  const hk::SaveFolders& folders = hk::GameSaveFolders();
  hk::ReadRankingFile(*gs, w.Port(), hk::ReadPath(folders, hk::kRankingFileName));
  // New records are written where the saves go, which may not be where the file was found.
  gs->run.RankingFilePath = hk::WriteFolder(folders) + "/" + hk::kRankingFileName;
  w.show();
  if (args.isSet(sample)) {
    const std::string refused = hk::StartSampleGame(w, args.value(sample).toULongLong(), args.isSet(enlarged));
    if (!refused.empty()) {
      std::fprintf(stderr, "the sample game could not start: %s\n", refused.c_str());
      return 1;
    }
  }
  return app.exec();
}
