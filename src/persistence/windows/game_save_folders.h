// The game's save folders: the program's folder and the user's data folder of the desktop
// (QStandardPaths::AppDataLocation), decided once per run.
#pragma once

#include "persistence/save_folder.h"

namespace hk {

const SaveFolders& GameSaveFolders();

}  // namespace hk
