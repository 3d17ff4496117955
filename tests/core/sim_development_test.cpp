// The simulator's player takes a title from the plan to completion: with a fixed seed the room
// passes alpha, beta and completion in that order, and the desk work meanwhile stays within its
// limits.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/seeded_game.h"
#include "frame/main_loop.h"
#include "sim/sim_autoplay.h"
#include "staff/hiring.h"
#include "start/new_game.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

TEST(SimDevelopment, ATitleGoesFromPlanToCompletionWithItsMilestonesInOrder) {
  auto gs = test::SeededNewGame(21, "春風ソフト");
  ScriptedPort ui;
  HireFoundingEmployee(*gs);
  Autoplay player;
  player.Start(*gs, ui);
  EnterGameLoop(*gs);
  const int64_t money = gs->Money;
  bool planned = false;
  for (int frame = 0; frame < 200 * 48 * 3 && player.titlesCompleted == 0; ++frame) {
    player.BetweenFrames(*gs, ui);
    planned = planned || gs->DevRoom[0].state == 1;
    ASSERT_NE(DriveTick(*gs, ui, false), TickOutcome::GameEnded);
    for (int room = 0; room < 2; ++room) {
      const hk::DevRoom& r = gs->DevRoom[room];
      ASSERT_LE(r.progressPoints, static_cast<double>(r.requiredPoints));
      ASSERT_GE(r.bugs, 0);
    }
  }
  ASSERT_TRUE(planned);
  EXPECT_LT(gs->Money, money);  // the plan was paid for
  ASSERT_EQ(player.titlesCompleted, 1);

  // The milestones of the completed room, in the order their windows opened.
  int done = -1;
  for (const auto& e : ui.EventsOfKind("window"))
    if (e.text == "completion") done = e.code;
  ASSERT_GE(done, 0);
  std::vector<std::string> order;
  for (const auto& e : ui.EventsOfKind("window"))
    if (e.code == done && (e.text == "alpha" || e.text == "beta" || e.text == "completion")) order.push_back(e.text);
  EXPECT_EQ(order, (std::vector<std::string>{"alpha", "beta", "completion"}));
  const hk::DevRoom& r = gs->DevRoom[done];
  EXPECT_EQ(r.phase, 3);
  EXPECT_GE(r.genre, 0);
  EXPECT_GE(r.content, 0);
  EXPECT_GT(r.fun + r.originality + r.graphics + r.music, 0);
}

}  // namespace
}  // namespace hk
