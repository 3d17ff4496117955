// A new game runs: 36 weekly ticks take it to January of year 2, in process and in the simulator.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "common/seeded_game.h"
#include "frame/weekly_tick.h"
#include "sim_process.h"
#include "start/new_game.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

TEST(NewGameCalendar, ThirtySixWeeksLaterItIsJanuaryOfYearTwo) {
  auto gs = test::SeededNewGame(5, "暦");
  ScriptedPort port;
  for (int i = 0; i < 36; ++i) WeeklyTick(*gs, port);
  EXPECT_EQ(gs->Year.get(), 2);
  EXPECT_EQ(gs->Month.get(), 1);
  EXPECT_EQ(gs->Week.get(), 1);
}

TEST(Simulator, StartsANamedNewGame) {
  std::string out;
  EXPECT_EQ(test::RunSim("--seed 3 --weeks 36 --new-game 'テスト会社'", out), 0) << out;
  EXPECT_NE(out.find("year=2 month=1 week=1 "), std::string::npos) << out;

  std::string refused;
  EXPECT_NE(test::RunSim("--new-game", refused), 0);
  EXPECT_NE(refused.find("company name"), std::string::npos) << refused;
}

}  // namespace
}  // namespace hk
