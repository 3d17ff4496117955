// The simulator's --save and --load: a game saved, loaded and saved again gives the same file,
// right after a new game and after years of play; a damaged file is refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "persistence/save_file.h"
#include "persistence/window_places.h"
#include "sim_process.h"
#include "state/game_state.h"

namespace {

namespace fs = std::filesystem;

using hk::test::RunSim;

std::string Contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class SimSave : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("hk_simsave_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string P(const char* name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(SimSave, SaveLoadSaveGivesTheSameFile) {
  struct Case {
    const char* run;  // how the first game is played before it is saved
  } cases[] = {{"--seed 3 --weeks 0"}, {"--seed 5 --years 3 --autoplay"}, {"--seed 8 --years 8 --autoplay"}};
  for (const auto& c : cases) {
    std::string out;
    ASSERT_EQ(RunSim(std::string(c.run) + " --save " + P("a.PK2"), out), 0) << out;
    // A different seed: everything the game continues from must come from the file.
    ASSERT_EQ(RunSim("--seed 11 --weeks 0 --load " + P("a.PK2") + " --save " + P("b.PK2"), out), 0) << out;
    const std::string a = Contents(P("a.PK2")), b = Contents(P("b.PK2"));
    EXPECT_GT(a.size(), 10000u) << c.run;
    EXPECT_TRUE(a == b) << c.run;
  }
}

TEST_F(SimSave, ASimulatedSaveOpensTheOfficeViewAsANewGameDoes) {
  std::string out;
  ASSERT_EQ(RunSim("--seed 6 --weeks 2 --save " + P("a.PK2"), out), 0) << out;
  hk::GameState gs;
  ASSERT_TRUE(hk::ReadSaveFile(gs, P("a.PK2")));
  const std::vector<hk::WindowRestore> open = hk::WindowsToRestore(gs);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0].index, hk::kPlaceOfficeView);
  EXPECT_FALSE(open[0].minimised);
  EXPECT_TRUE(open[0].hasPosition);  // the top left corner, where a new game opens it
  EXPECT_EQ(open[0].place.left, 0);
  EXPECT_EQ(open[0].place.top, 0);
  EXPECT_FALSE(open[0].hasSize);  // the window's own size
  EXPECT_EQ(gs.WindowPlace[hk::kPlaceMain].State, hk::kMainNormal);
}

TEST_F(SimSave, ALoadedGamePlaysOnFromTheSavedDate) {
  std::string out;
  ASSERT_EQ(RunSim("--seed 4 --weeks 40 --save " + P("a.PK2"), out), 0) << out;
  EXPECT_NE(out.find("year=2 month=2 week=1 "), std::string::npos) << out;
  ASSERT_EQ(RunSim("--seed 4 --weeks 4 --load " + P("a.PK2"), out), 0) << out;
  EXPECT_NE(out.find("year=2 month=3 week=1 "), std::string::npos) << out;
}

TEST_F(SimSave, ADamagedOrMissingFileIsRefused) {
  std::string out;
  ASSERT_EQ(RunSim("--seed 4 --weeks 0 --save " + P("a.PK2"), out), 0) << out;
  const std::string a = Contents(P("a.PK2"));
  std::ofstream(P("cut.PK2"), std::ios::binary) << a.substr(0, a.size() / 3);
  EXPECT_NE(RunSim("--weeks 1 --load " + P("cut.PK2"), out), 0);
  EXPECT_NE(out.find("ファイルの読み込みエラーが発生しました。"), std::string::npos) << out;
  EXPECT_NE(RunSim("--weeks 1 --load " + P("missing.PK2"), out), 0);
  EXPECT_NE(RunSim("--weeks 0 --save " + P("no/such/dir/x.PK2"), out), 0);
  EXPECT_NE(out.find("ファイルを閉じるときにエラーが発生しました。"), std::string::npos) << out;
  EXPECT_NE(RunSim("--load", out), 0);
}

}  // namespace
