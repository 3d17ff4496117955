// Choosing the folder of the saves: beside the program when writable, else the user's data folder.
#include "persistence/save_folder.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace hk {

namespace fs = std::filesystem;

bool FolderWritable(const std::string& dir) {
  std::error_code ec;
  if (dir.empty() || !fs::is_directory(dir, ec)) return false;
  const fs::path probe = fs::path(dir) / ".harukaze-write-test";
  bool ok = false;
  {
    // The inner block closes the probe before it is removed, as some systems refuse to delete an
    // open file. The flush makes a failed write show up in `ok`.
    std::ofstream out(probe, std::ios::binary | std::ios::trunc);
    ok = static_cast<bool>(out << 'x') && static_cast<bool>(out.flush());
  }
  fs::remove(probe, ec);
  return ok;
}

bool InstalledProgram(const std::string& program) {
  std::error_code ec;
  return !program.empty() && fs::exists(fs::path(program) / kInstalledMarker, ec);
}

SaveFolders MakeSaveFolders(const std::string& program, const std::string& data) {
  // The installed test comes first so that && skips the probe, and no test file is created beside
  // an installed program.
  return {program, data, !InstalledProgram(program) && FolderWritable(program)};
}

std::string WriteFolder(const SaveFolders& f) {
  // Without a data folder the program's folder is returned even when it is not writable; the error
  // then shows at the write.
  if (f.programWritable || f.data.empty()) return f.program;
  std::error_code ec;
  fs::create_directories(f.data, ec);  // a failure shows when the file is written
  return f.data;
}

std::vector<std::string> ReadFolders(const SaveFolders& f) {
  // Asking for the write folder may create the data folder, even when the caller only wants to
  // read.
  const std::string first = WriteFolder(f);
  if (first == f.program) return {first};
  return {first, f.program};
}

std::string ReadPath(const SaveFolders& f, const std::string& name) {
  std::error_code ec;
  for (const std::string& dir : ReadFolders(f))
    if (fs::exists(fs::path(dir) / name, ec)) return dir + "/" + name;
  return WriteFolder(f) + "/" + name;
}

}  // namespace hk
