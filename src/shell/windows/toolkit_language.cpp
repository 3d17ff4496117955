// Qt's own translations for the interface language.
#include "shell/windows/toolkit_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace hk {

bool LoadToolkitTranslations() {
  auto* translator = new QTranslator(QCoreApplication::instance());
  const QLocale japanese(QLocale::Japanese, QLocale::Japan);  // every text of the game is Japanese
  if (!translator->load(japanese, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace hk
