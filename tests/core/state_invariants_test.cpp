// The state checks of long runs: a played game passes them, each kind of damage is named, and the
// simulator stops with status 3 at the first broken rule.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "ground/money.h"
#include "persistence/save_file.h"
#include "sim/sim_options.h"
#include "sim/sim_run.h"
#include "sim/state_invariants.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"
#include "common/seeded_game.h"
#include "core/sim_process.h"

namespace hk {
namespace {

// Six years of the scripted player with the checks on: titles shipped, staff hired and seated. The
// company starts from a save with ample funds, so that the played years never end in bankruptcy.
std::unique_ptr<GameState> PlayedGame() {
  // A file of this process: ctest runs the tests of this file side by side.
  const std::string start = ::testing::TempDir() + "rich_start_" + std::to_string(::getpid()) + ".PK2";
  {
    std::unique_ptr<GameState> fresh = test::SeededNewGame(4);
    fresh->Money = 3'000'000'000;
    EXPECT_TRUE(WriteSaveFile(*fresh, start).ok);
  }
  auto gs = std::make_unique<GameState>();
  ScriptedPort port;
  SimOptions opt;
  opt.seed = 4;
  opt.loadPath = start;
  opt.autoplay = true;
  opt.check = true;
  opt.weeks = 6 * 48;
  std::FILE* sink = std::fopen("/dev/null", "w");
  const int rc = RunSimulation(*gs, port, opt, sink, {}, stderr);
  std::fclose(sink);
  std::remove(start.c_str());
  EXPECT_EQ(rc, 0);
  return gs;
}

int64_t EmployedStaff(const GameState& gs) {
  for (int64_t s = 0; s < gs.StaffCount; ++s)
    if (gs.Staff[static_cast<size_t>(s)].Employed == 1) return s;
  return -1;
}

TEST(StateInvariants, EachKindOfDamageIsNamed) {
  const std::unique_ptr<GameState> played = PlayedGame();
  ASSERT_EQ(FirstBrokenInvariant(*played), "");
  ASSERT_GE(played->OwnTitleCount, 2);
  ASSERT_GE(played->RankingCount, 3);
  ASSERT_GE(EmployedStaff(*played), 0);

  struct Damage {
    const char* expected;
    std::function<void(GameState&)> apply;
  };
  const Damage cases[] = {
      {"RankingOrder is not a permutation", [](GameState& gs) { gs.RankingOrder[1] = gs.RankingOrder[0].get(); }},
      {"RankingOrder is not sorted by sales",
       [](GameState& gs) { gs.RankingEntry[gs.RankingOrder[gs.RankingCount - 1]].sales = gs.RankingEntry[gs.RankingOrder[0]].sales + 1; }},
      {"own title's ranking row belongs to another", [](GameState& gs) { gs.RankingEntry[gs.OwnTitle[0].rankIndex].name = "別のゲーム"; }},
      {"two own titles share a ranking row", [](GameState& gs) {
         gs.OwnTitle[1].rankIndex = gs.OwnTitle[0].rankIndex.get();
         gs.OwnTitle[1].name = gs.OwnTitle[0].name.str();
       }},
      {"value out of range", [](GameState& gs) { gs.OwnTitle[0].rankIndex = gs.RankingCount.get(); }},
      {"employee's office person shows someone else",
       [](GameState& gs) { gs.CharacterStaff[static_cast<size_t>(gs.Staff[EmployedStaff(gs)].Figure.get())] = -1; }},
      {"office person shows someone who is not employed there",
       [](GameState& gs) { gs.Staff[static_cast<size_t>(EmployedStaff(gs))].Employed = 0; }},
      {"rest spot marked used without its person", [](GameState& gs) {
         for (size_t k = 0; k < 12; ++k) gs.RestSeatUsed[k] = 1;
       }},
  };
  for (const Damage& d : cases) {
    auto gs = std::make_unique<GameState>(*played);
    d.apply(*gs);
    EXPECT_NE(FirstBrokenInvariant(*gs).find(d.expected), std::string::npos)
        << "expected: " << d.expected << "\ngot: " << FirstBrokenInvariant(*gs);
  }
}

TEST(StateInvariants, MoneyFollowsBookingsAndNothingElse) {
  auto gs = test::SeededNewGame(3);
  InvariantChecker checker(*gs);
  AddMoney(*gs, -700);
  MoveMoneyOutsideProfits(*gs, 250);
  EXPECT_EQ(checker.Check(*gs), "");
  gs->Money += 1;  // moved without being booked
  EXPECT_NE(checker.Check(*gs).find("money changed by 1"), std::string::npos);
  gs->ProfitThisYear += 5;  // a profit figure moved without the money
  EXPECT_NE(checker.Check(*gs).find("the year's profit"), std::string::npos);
}

TEST(StateInvariants, TheSimulatorStopsWithStatusThreeNamingTheRule) {
  std::unique_ptr<GameState> gs = PlayedGame();
  const int64_t s = EmployedStaff(*gs);
  gs->CharacterStaff[static_cast<size_t>(gs->Staff[static_cast<size_t>(s)].Figure.get())] = -1;
  const std::string path = ::testing::TempDir() + "broken_office.PK2";
  ASSERT_TRUE(WriteSaveFile(*gs, path).ok);
  std::string out;
  const int status = test::RunSim("--load " + path + " --check --weeks 2", out);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3) << out;
  EXPECT_NE(out.find("check failed at year"), std::string::npos) << out;
  EXPECT_NE(out.find("office person"), std::string::npos) << out;
  std::remove(path.c_str());
}

}  // namespace
}  // namespace hk
