// Window tests run in one QApplication on the offscreen platform.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "shell/windows/toolkit_language.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // User settings (game speed, autosave) in a folder of this run, removed at its end: every
  // test starts as a new install does and none touches the user's own.
  QTemporaryDir settings;
  qputenv("XDG_CONFIG_HOME", settings.path().toUtf8());
  QApplication app(argc, argv);
  QApplication::setOrganizationName("HarukazeTests");
  QApplication::setApplicationName("harukaze");
  hk::LoadToolkitTranslations();  // the toolkit speaks the game's language, as in the game
  // No test writes an autosave into the program's folder; the autosave's own tests turn it on.
  QSettings().setValue("game/autosave", false);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
