// Where saves go: beside the program, or in the user's data folder.
#include "persistence/windows/game_save_folders.h"

#include <QStandardPaths>

#include "widgets/display_services.h"

namespace hk {

const SaveFolders& GameSaveFolders() {
  static const SaveFolders folders =
      MakeSaveFolders(S(ProgramDir()), S(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)));
  return folders;
}

}  // namespace hk
