// Game speeds: a seeded year played at ×1, ×2, ×4 and ×8 reaches byte-identical saves, and so does
// one whose display clock ticks more or less often between frames; a tick stops early for a modal
// window and for the end of the game.
#include <gtest/gtest.h>

#include <memory>

#include "frame/game_speed.h"
#include "frame/session_commands.h"
#include "persistence/save_file.h"
#include "sim/sim_autoplay.h"
#include "sim/sim_shipping.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"
#include "shell/display_clock.h"
#include "shell/icon_anime.h"

namespace hk {

namespace {

constexpr int64_t kYearFrames = 36 * 200;
constexpr int kPlayerEvery = 8;  // the player acts between ticks of the fastest speed

// What the display clock does between frames: the status strip and the title-bar face.
void DisplayTicks(GameState& gs, int ticks) {
  for (int i = 0; i < ticks; ++i) {
    bool changed = false;
    StatusTick(gs, changed);
    IconAnimeStep(gs, {0, 0}, {0, 0});
  }
}

// The save without what only the display clock writes.
std::string SaveWithoutDisplay(GameState& gs) {
  gs.IconAnimeKind = 0;
  gs.IconAnimeFrame = 0;
  gs.StatusTicks = 0;
  gs.StatusText = "";
  return SaveFileBytes(gs);
}

// A seeded new game played by the simulator's player for a year at `speed`; the player acts
// every eight frames at every speed, so only the speed differs between runs. The display clock
// ticks `displayTicks` times after each tick of the frame driver.
std::string SaveAfterAYearAt(GameSpeed speed, uint64_t seed, int displayTicks = 0) {
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(seed);
  EXPECT_TRUE(StartNewGame(*gs, "速度テスト"));
  ScriptedPort port;
  Autoplay player;
  player.Start(*gs, port);
  ShippingPolicy shipping;
  const auto modal = [&port] { return port.openWindows > 0; };
  while (gs->run.FramesRun < kYearFrames && gs->run.LoopActive) {
    player.BetweenFrames(*gs, port);
    shipping.BetweenFrames(*gs, port);
    for (int ticks = kPlayerEvery / FramesPerTick(speed); ticks > 0; --ticks) {
      const TickOutcome t = DriveTickAtSpeed(*gs, port, speed, modal);
      DisplayTicks(*gs, displayTicks);
      EXPECT_NE(t, TickOutcome::Idle);
      if (t != TickOutcome::FrameRan) break;
    }
  }
  EXPECT_TRUE(gs->run.LoopActive) << "the company should live through the year";
  EXPECT_GE(gs->Year, 2);
  return SaveWithoutDisplay(*gs);
}

}  // namespace

TEST(GameSpeed, AYearAtEverySpeedGivesTheSameSave) {
  for (uint64_t seed : {7u, 20261214u}) {
    const std::string atX1 = SaveAfterAYearAt(GameSpeed::X1, seed);
    ASSERT_FALSE(atX1.empty());
    for (GameSpeed s : {GameSpeed::X2, GameSpeed::X4, GameSpeed::X8})
      EXPECT_TRUE(SaveAfterAYearAt(s, seed) == atX1) << "seed " << seed << " at x" << FramesPerTick(s);
  }
}

TEST(GameSpeed, HowOftenTheDisplayRefreshesDoesNotChangeTheGame) {
  const std::string none = SaveAfterAYearAt(GameSpeed::X1, 11, 0);
  ASSERT_FALSE(none.empty());
  for (int displayTicks : {1, 3, 40}) {
    EXPECT_TRUE(SaveAfterAYearAt(GameSpeed::X1, 11, displayTicks) == none) << displayTicks << " display ticks";
    EXPECT_TRUE(SaveAfterAYearAt(GameSpeed::X8, 11, displayTicks) == none) << displayTicks << " display ticks at x8";
  }
}

TEST(GameSpeed, ATickStopsForAModalWindowAndAtTheEndOfTheGame) {
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(1);
  ASSERT_TRUE(StartNewGame(*gs, "速度テスト"));
  ScriptedPort port;
  int asked = 0;
  // The window opens after the third frame of the tick: the other five wait for the next tick.
  EXPECT_EQ(DriveTickAtSpeed(*gs, port, GameSpeed::X8, [&] { return ++asked > 3; }), TickOutcome::FrameRan);
  EXPECT_EQ(gs->run.FramesRun, 3);
  EXPECT_EQ(DriveTickAtSpeed(*gs, port, GameSpeed::X8, [] { return true; }), TickOutcome::Idle);
  EXPECT_EQ(gs->run.FramesRun, 3);
  gs->Money = -1;
  EXPECT_EQ(DriveTickAtSpeed(*gs, port, GameSpeed::X8, {}), TickOutcome::GameEnded);
  EXPECT_EQ(gs->run.FramesRun, 4) << "no frame runs after the one that ended the game";
  EXPECT_EQ(DriveTickAtSpeed(*gs, port, GameSpeed::X8, {}), TickOutcome::Idle);
}

TEST(GameSpeed, AStoredSettingThatIsNoSpeedIsTheNormalSpeed) {
  EXPECT_EQ(GameSpeedFromSetting(8), GameSpeed::X8);
  EXPECT_EQ(GameSpeedFromSetting(4), GameSpeed::X4);
  for (int bad : {0, 3, -8, 16, 1 << 30}) EXPECT_EQ(GameSpeedFromSetting(bad), GameSpeed::X1) << bad;
}

}  // namespace hk
