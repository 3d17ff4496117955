// The frame loop: week length, pause, bankruptcy, and frames suspended by modal windows.
#include <gtest/gtest.h>

#include <memory>

#include "ground/clock.h"
#include "frame/main_loop.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "common/running_game.h"
#include "sim/scripted_port.h"

namespace hk {

TEST(MainLoop, AWeekIsExactly200UnpausedFrames) {
  auto gs = test::RunningGame();
  ScriptedPort ui;
  for (int i = 0; i < 199; ++i) ASSERT_EQ(DriveTick(*gs, ui, false), TickOutcome::FrameRan);
  EXPECT_EQ(gs->Week, 1);
  EXPECT_EQ(gs->WeekFrame, 199);
  DriveTick(*gs, ui, false);
  EXPECT_EQ(gs->Week, 2);
  EXPECT_EQ(gs->WeekFrame, 0);
}

TEST(MainLoop, ThirtySixWeeksLeadToJanuaryOfYearTwo) {
  auto gs = test::RunningGame();
  ScriptedPort ui;
  for (int i = 0; i < 36 * 200; ++i) DriveTick(*gs, ui, false);
  EXPECT_EQ(gs->Year, 2);
  EXPECT_EQ(gs->Month, 1);
  EXPECT_EQ(gs->Week, 1);
}

TEST(MainLoop, PauseStopsGameTime) {
  auto gs = test::RunningGame();
  ScriptedPort ui;
  for (int i = 0; i < 150; ++i) DriveTick(*gs, ui, false);
  gs->Paused = 1;
  for (int i = 0; i < 1000; ++i) EXPECT_EQ(DriveTick(*gs, ui, false), TickOutcome::FrameRan);
  EXPECT_EQ(gs->WeekFrame, 150);
  EXPECT_EQ(gs->Week, 1);
  gs->Paused = 0;
  for (int i = 0; i < 50; ++i) DriveTick(*gs, ui, false);
  EXPECT_EQ(gs->Week, 2);
}

TEST(MainLoop, BankruptcyAtMinusOneNotAtZero) {
  auto gs = test::RunningGame();
  ScriptedPort ui;
  gs->Money = 0;
  EXPECT_EQ(DriveTick(*gs, ui, false), TickOutcome::FrameRan);
  EXPECT_TRUE(gs->run.LoopActive);
  gs->Money = -1;
  EXPECT_EQ(DriveTick(*gs, ui, false), TickOutcome::GameEnded);
  EXPECT_FALSE(gs->run.LoopActive);
  EXPECT_FALSE(gs->run.MainClock);
  auto said = ui.EventsOfKind("conversation");
  ASSERT_GE(said.size(), 3u);
  EXPECT_EQ(said.front().text, "会社の資金がマイナスになってしまいました！");
  EXPECT_EQ(said.back().text, "社員も残念がっていますね。いままでお世話になりました。ごくろうさまでした。");
  EXPECT_EQ(ui.EventsOfKind("title").size(), 1u);
  // Once ended, no more frames run until a new game enters the loop.
  EXPECT_EQ(DriveTick(*gs, ui, false), TickOutcome::Idle);
}

TEST(MainLoop, AModalWindowInsideAFrameSuspendsItWithoutLosingOrRepeatingFrames) {
  auto gs = test::RunningGame();
  ScriptedPort ui;
  int nested = 0;
  // While the window is open, the timer keeps firing: none of those ticks may run a frame.
  ui.whileOpen = [&](GameState& g) {
    for (int i = 0; i < 5; ++i)
      if (DriveTick(g, ui, ui.openWindows > 0) != TickOutcome::Idle) ++nested;
  };
  for (int i = 0; i < 100; ++i) DriveTick(*gs, ui, false);
  // A rule opens a conversation in the middle of the week, as rules do from inside a frame.
  gs->run.FrameInProgress = true;
  SecretarySays(*gs, ui, "テスト");
  gs->run.FrameInProgress = false;
  EXPECT_EQ(nested, 0);
  EXPECT_TRUE(gs->run.MainClock) << "the conversation restarts the clock it stopped";
  for (int i = 0; i < 100; ++i) DriveTick(*gs, ui, false);
  EXPECT_EQ(gs->Week, 2);
  EXPECT_EQ(gs->WeekFrame, 0);
  EXPECT_EQ(gs->run.FramesRun, 200);
}

TEST(MainLoop, AWindowThatLeavesTheClockStoppedEndsTheLoopAtTheNextFrame) {
  auto gs = test::RunningGame();
  ScriptedPort ui;
  DriveTick(*gs, ui, false);
  StopClock(*gs);
  EXPECT_EQ(DriveTick(*gs, ui, true), TickOutcome::Idle) << "while a modal window is open nothing is decided";
  EXPECT_EQ(DriveTick(*gs, ui, false), TickOutcome::LoopEnded);
  StartClock(*gs);  // a later dialog on the title screen must not revive the old loop
  EXPECT_EQ(DriveTick(*gs, ui, false), TickOutcome::Idle);
}

}  // namespace hk

namespace hk {

TEST(MainLoop, BankruptcyFarewellsComeFromEmployeesInTableOrderWithTheirFaces) {
  auto gs = test::RunningGame();
  ScriptedPort ui;
  for (int i : {3, 7, 12}) {
    gs->Staff[i].Employed = 1;
    gs->Staff[i].Face = i % 10 + 1;
    gs->Staff[i].Name = "社員" + std::to_string(i);
  }
  // Across seeds, each employee speaks about half the time, always in table order.
  int spoken = 0;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    auto g = std::make_unique<GameState>(*gs);
    g->run.rng.Seed(seed);
    ScriptedPort port;
    g->Money = -1;
    DriveTick(*g, port, false);
    auto said = port.EventsOfKind("conversation");
    ASSERT_GE(said.size(), 3u);
    int last = -1;
    for (size_t k = 2; k + 1 < said.size(); ++k) {
      int who = std::stoi(said[k].label.substr(std::string("社員の社員").size()));
      EXPECT_GT(who, last);
      last = who;
      EXPECT_EQ(said[k].portrait, who % 10 + 1);
      ++spoken;
    }
  }
  EXPECT_GT(spoken, 30);
  EXPECT_LT(spoken, 90);
}

}  // namespace hk
