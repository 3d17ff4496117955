// Where saves and the ranking file go: beside the program while its folder takes files, else in
// the user's data folder; reading prefers the folder written to and falls back to the program's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "start/new_game.h"
#include "frame/session_commands.h"
#include "persistence/history_file.h"
#include "persistence/ranking_file.h"
#include "persistence/save_commands.h"
#include "persistence/save_folder.h"
#include "state/game_state.h"

namespace hk {
namespace {

namespace fs = std::filesystem;

// Checks, on real folders under the system's temporary directory, which folder the save code picks
// for writing and in what order it looks when reading. The folder pair comes either from
// MakeSaveFolders, which decides from the disk whether the program folder may be written, or from
// the SaveFolders constructor with that answer given as false. The pair then goes through
// WriteFolder, ReadFolders or ReadPath, and two tests carry a real game state on into a save file.
// The fixture creates the program folder but not the data folder, and the tests rely on that
// difference.
class SaveFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together keep tests that run at the same time out of one
    // another's folders.
    root_ = fs::temp_directory_path() / ("hk_folders_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a folder of the same name may be left from an earlier run and is
    // cleared first.
    fs::remove_all(root_);
    fs::create_directories(root_ / "program");
  }
  void TearDown() override {
    // A test may leave the program folder at mode 555, and entries cannot be deleted from a folder
    // without write permission, so the owner's rights are restored before the removal.
    fs::permissions(root_ / "program", fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
  }
  std::string Program() const { return (root_ / "program").string(); }
  std::string Data() const { return (root_ / "data" / "harukaze").string(); }
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // next call looks for it. ofstream makes no folders: the parent must exist already.
  static void Touch(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  fs::path root_;
};

TEST_F(SaveFolderTest, TheProgramFolderIsUsedOnlyWhileItTakesFiles) {
  EXPECT_TRUE(FolderWritable(Program()));
  EXPECT_TRUE(fs::is_empty(Program())) << "the test file is removed again";
  EXPECT_FALSE(FolderWritable((root_ / "missing").string()));
  Touch((root_ / "a_file").string(), "x");
  EXPECT_FALSE(FolderWritable((root_ / "a_file").string())) << "a file is no folder";
  const SaveFolders portable = MakeSaveFolders(Program(), Data());
  EXPECT_TRUE(portable.programWritable);
  EXPECT_EQ(WriteFolder(portable), Program());
  EXPECT_EQ(ReadFolders(portable), std::vector<std::string>{Program()});
  EXPECT_FALSE(fs::exists(Data())) << "the data folder is made only when it is used";
  if (::geteuid() != 0) {  // the superuser writes into any folder, whatever its mode
    fs::permissions(Program(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                   fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_FALSE(FolderWritable(Program())) << "a folder of mode 555";
    EXPECT_EQ(WriteFolder(MakeSaveFolders(Program(), Data())), Data());
  }

  // Passing false directly runs the installed case for the superuser too, with no marker or change
  // of mode.
  const SaveFolders installed(Program(), Data(), false);
  // By the time WriteFolder returns, both missing levels, data and data/harukaze, have been made.
  EXPECT_EQ(WriteFolder(installed), Data());
  EXPECT_TRUE(fs::is_directory(Data()));
  EXPECT_EQ(ReadFolders(installed), (std::vector<std::string>{Data(), Program()}));
}

// The install rules put the marker beside the program: its folder is then never written, even
// when it takes files (the superuser), so removing the package leaves nothing behind.
TEST_F(SaveFolderTest, AnInstalledGameWritesOnlyIntoTheUsersDataFolder) {
  // Shows that the folder itself takes files, so the false in programWritable further down can
  // come only from the marker.
  ASSERT_TRUE(FolderWritable(Program()));
  EXPECT_FALSE(InstalledProgram(Program()));
  Touch(Program() + "/" + kInstalledMarker, "installed\n");
  EXPECT_TRUE(InstalledProgram(Program()));
  const SaveFolders folders = MakeSaveFolders(Program(), Data());
  EXPECT_FALSE(folders.programWritable);
  EXPECT_EQ(WriteFolder(folders), Data());
  EXPECT_EQ(ReadFolders(folders), (std::vector<std::string>{Data(), Program()}));

  auto gs = std::make_unique<GameState>();
  BeginNewGame(*gs, "春風ソフト");
  ASSERT_TRUE(WriteSaveWithHistory(*gs, SlotFilePath(WriteFolder(folders), 1)));
  EXPECT_TRUE(fs::exists(SlotFilePath(Data(), 1)));
  std::vector<std::string> beside;
  for (const auto& e : fs::directory_iterator(Program())) beside.push_back(e.path().filename().string());
  EXPECT_EQ(beside, std::vector<std::string>{kInstalledMarker}) << "only the marker lies beside the program";

  // A folder elsewhere without the marker is still a portable copy.
  EXPECT_TRUE(MakeSaveFolders(Data(), Program()).programWritable);
}

TEST_F(SaveFolderTest, ReadingTakesTheWrittenCopyFirstAndFindsFilesLeftBesideTheProgram) {
  const SaveFolders installed(Program(), Data(), false);
  fs::create_directories(Data());
  const std::string name = kRankingFileName;
  EXPECT_EQ(ReadPath(installed, name), Data() + "/" + name) << "no file yet: where it will be written";
  Touch(Program() + "/" + name, "old");
  EXPECT_EQ(ReadPath(installed, name), Program() + "/" + name);
  Touch(Data() + "/" + name, "new");
  EXPECT_EQ(ReadPath(installed, name), Data() + "/" + name) << "what was written since wins";

  // The slot list: slot 0 only beside the program, slot 1 only in the data folder, slot 2 in both.
  Touch(SlotFilePath(Program(), 0), "p0");
  Touch(SlotFilePath(Data(), 1), "d1");
  Touch(SlotFilePath(Program(), 2), "p2");
  Touch(SlotFilePath(Data(), 2), "d2");
  // ScanSlots gets the folders in reading order, data folder first. Four files give three entries:
  // slot 2 is found twice but listed once, with the path from the data folder. Contents such as
  // "p0" are no real save, yet the slots are still listed.
  const SlotList list = ScanSlots(ReadFolders(installed));
  ASSERT_EQ(list.Count(), 3);
  EXPECT_EQ(list.paths[0], SlotFilePath(Program(), 0));
  EXPECT_EQ(list.paths[1], SlotFilePath(Data(), 1));
  EXPECT_EQ(list.paths[2], SlotFilePath(Data(), 2));
  EXPECT_EQ(list.FirstFreeSlot, 3);
}

TEST_F(SaveFolderTest, ASaveOfAnInstalledGameGoesToTheDataFolderAndLoadsBack) {
  const SaveFolders installed(Program(), Data(), false);
  auto gs = std::make_unique<GameState>();
  BeginNewGame(*gs, "データの会社");
  gs->Money = 987654321;
  const std::string path = SlotFilePath(WriteFolder(installed), 4);
  ASSERT_TRUE(WriteSaveWithHistory(*gs, path));
  EXPECT_TRUE(fs::exists(Data() + "/GameSave4.PK2"));
  EXPECT_TRUE(fs::exists(Data() + "/GameSave4.hist")) << "the charts' history goes beside its save";
  EXPECT_TRUE(fs::is_empty(Program())) << "nothing is written beside the program";

  const SlotList list = ScanSlots(ReadFolders(installed));
  ASSERT_EQ(list.Count(), 1);
  // The index is the place in the list, not the slot: the only save sits at index 0 and carries
  // the number 4.
  EXPECT_EQ(list.entries[0].Number, 4);
  EXPECT_FALSE(list.entries[0].Damaged());
  auto loaded = std::make_unique<GameState>();
  // The receiving state starts as a different company, so the name checked below can only have
  // come from the file.
  BeginNewGame(*loaded, "遊んでいる会社");
  ASSERT_TRUE(LoadSavedGame(*loaded, list.paths[0]).done);
  EXPECT_EQ(loaded->CompanyName, "データの会社");
  EXPECT_EQ(loaded->Money, 987654321);
}

}  // namespace
}  // namespace hk
