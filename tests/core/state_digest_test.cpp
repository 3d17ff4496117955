// The state digest: a game and its save agree, the display's values, the settings and the window
// places do not count, and a change in the game names the part of the state it is in.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>

#include "common/seeded_game.h"
#include "persistence/save_file.h"
#include "persistence/state_digest.h"
#include "sim_process.h"

namespace hk {
namespace {

namespace fs = std::filesystem;

// One row is an edit to a new game and its expected effect on the digest. A non-null part is
// compared letter by letter with the name PartsThatDiffer returns, so renaming a part there means
// changing it here.
struct Change {
  const char* what;
  std::function<void(GameState&)> apply;
  const char* part;  // nullptr: the digest stays
};

TEST(StateDigest, OnlyTheGameCountsAndAChangeNamesItsPart) {
  const Change changes[] = {
      {"title-bar face", [](GameState& g) { g.IconAnimeKind = 3; g.IconAnimeFrame = 17; }, nullptr},
      {"status strip", [](GameState& g) { g.StatusTicks = 9; g.StatusText = "保存"; }, nullptr},
      {"settings", [](GameState& g) { g.NumberStyle = 1; g.GraphicEnlarged = 1; }, nullptr},
      {"window place", [](GameState& g) { g.WindowPlace[2].Left = 310.5; g.WindowOpen[1] = 1; }, nullptr},
      {"scroll", [](GameState& g) { g.VisualScrollX = 40; g.VisualHasHScroll = 1; }, nullptr},
      {"money", [](GameState& g) { g.Money += 1; }, "calendar, company and loans"},
      {"week frame", [](GameState& g) { g.WeekFrame += 1; }, "calendar, company and loans"},
      {"tenant floor", [](GameState& g) { g.FloorTenant[1] = 2; }, "manga, tenants and contest"},
      {"a staff's stress", [](GameState& g) { g.Staff[0].Stress = g.Staff[0].Stress + 0.5; },
       "secretaries, machines and staff"},
      {"a console's licence fee", [](GameState& g) { g.Hardware[0].licenceFee += 100; }, "consoles"},
      {"an office person's step", [](GameState& g) { g.Character[0].StepCounter += 1; },
       "office places, sprites and persons"},
  };
  auto base = test::SeededNewGame(4);
  const StateDigest before = DigestOf(*base);
  // Each row edits its own game built from seed 4, the seed of the base game, so edits do not add
  // up and the row's edit is the sole difference that can show.
  for (const Change& c : changes) {
    auto gs = test::SeededNewGame(4);
    c.apply(*gs);
    const std::vector<std::string> parts = PartsThatDiffer(before, DigestOf(*gs));
    if (!c.part) {
      EXPECT_TRUE(parts.empty()) << c.what;
      EXPECT_EQ(DigestOf(*gs).Text(), before.Text()) << c.what;
    } else {
      // The whole list is compared, so an edit that also shows in a second part fails as well.
      EXPECT_EQ(parts, std::vector<std::string>{c.part}) << c.what;
      EXPECT_NE(DigestOf(*gs).Text(), before.Text()) << c.what;
    }
  }
}

TEST(StateDigest, ASaveReadBackHasTheDigestOfTheGame) {
  auto gs = test::SeededNewGame(12);
  gs->Money = 123456789;
  gs->Staff[0].Stress = 1.0 / 3.0;  // a value the file writes in its own way
  // The target starts as a different game, from seed 99. Whatever counts in the digest and is not
  // replaced by the load would make the two texts differ.
  auto loaded = test::SeededNewGame(99);
  ASSERT_TRUE(ReadSaveBytes(*loaded, SaveFileBytes(*gs)));
  EXPECT_EQ(DigestOf(*loaded).Text(), DigestOf(*gs).Text());
}

TEST(StateDigest, TheSimulatorPrintsTheDigestOfASave) {
  // The process id in the folder name keeps test processes that run at the same time from sharing
  // a save.
  const fs::path dir = fs::temp_directory_path() / ("hk_digest_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string save = (dir / "a.PK2").string();
  std::string played, loaded, other;
  ASSERT_EQ(test::RunSim("--seed 5 --years 2 --autoplay --digest --save " + save, played), 0) << played;
  // No frame runs: the digest is the save's, whatever the seed.
  ASSERT_EQ(test::RunSim("--seed 9 --load " + save + " --digest", loaded), 0) << loaded;
  ASSERT_EQ(test::RunSim("--seed 6 --years 2 --autoplay --digest", other), 0) << other;
  auto digestLine = [](const std::string& out) {
    for (const std::string& l : test::Lines(out))
      if (l.rfind("digest=", 0) == 0) return l;
    return std::string("(none)");
  };
  // The line is "digest=" (7 characters) and 16 characters of digest, 23 in all. This also guards
  // the next check: if both runs printed no digest, both would give "(none)", 6 characters long,
  // and compare equal.
  EXPECT_EQ(digestLine(played).size(), 7u + 16u);
  EXPECT_EQ(digestLine(loaded), digestLine(played));
  // Another seed played for the same two years must give another digest, which rules out a line
  // that is the same for every game.
  EXPECT_NE(digestLine(other), digestLine(played));
  EXPECT_NE(loaded.find("frames=0"), std::string::npos) << loaded;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace hk
