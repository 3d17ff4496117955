// Making a rename last: after a file was renamed into place, its folder is flushed to the disk
// too, or the new name could be lost with the power.
#pragma once

#include <string>

namespace hk {

void SyncFolderOf(const std::string& path);

}  // namespace hk
