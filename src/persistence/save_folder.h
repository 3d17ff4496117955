// Where the saves, their history files, the autosave and the ranking file live: beside the
// program while its folder is writable (a build or a portable copy), else in the user's data
// folder. An installed game (the install rules put kInstalledMarker beside the program) always
// uses the data folder, even run by the superuser, so that removing the package leaves no file
// behind. Reading takes a file from the folder written to when it has one, else the one beside
// the program, so files left beside an installed program are still found.
#pragma once

#include <string>
#include <vector>

namespace hk {

struct SaveFolders {
  SaveFolders() = default;
  // One folder for reading and writing (tests, a folder chosen by the caller).
  SaveFolders(std::string dir) : program(std::move(dir)) {}  // NOLINT: a folder is a SaveFolders
  SaveFolders(std::string programDir, std::string dataDir, bool writable)
      : program(std::move(programDir)), data(std::move(dataDir)), programWritable(writable) {}

  std::string program;  // the program's own folder
  std::string data;     // the user's data folder
  bool programWritable = true;
};

inline constexpr const char* kInstalledMarker = "harukaze.installed";

// True when the program's folder holds kInstalledMarker.
bool InstalledProgram(const std::string& program);
// Decides the folders: an installed program's folder is never written to; any other is tested
// by creating and removing a file in it.
SaveFolders MakeSaveFolders(const std::string& program, const std::string& data);
// True when a file can be created in dir.
bool FolderWritable(const std::string& dir);

// The folder files are written to (the data folder is created when it is chosen).
std::string WriteFolder(const SaveFolders& f);
// The folders searched when reading, in order (one when they are the same).
std::vector<std::string> ReadFolders(const SaveFolders& f);
// The path a file of this name is read from: the first folder of ReadFolders holding it, else
// its path in the write folder.
std::string ReadPath(const SaveFolders& f, const std::string& name);

}  // namespace hk
