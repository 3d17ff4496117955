// Flushing a folder after a rename so that the new name survives a power cut.
#include "persistence/folder_sync.h"

#include <filesystem>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

namespace hk {

void SyncFolderOf(const std::string& path) {
#if defined(__unix__) || defined(__APPLE__)
  const std::filesystem::path file(path);
  const auto dir = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
#endif
}

}  // namespace hk
