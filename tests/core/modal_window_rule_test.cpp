// The modal-window rule, carried out by the port for every window it shows: the clock stops, no
// frame runs while the window is open, and afterwards the clock is as it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ground/clock.h"
#include "frame/main_loop.h"
#include "state/game_state.h"
#include "common/null_port.h"
#include "common/running_game.h"
#include "port/port.h"

namespace hk {

namespace {

// A port whose every window looks at the game while it is open.
class CheckingPort : public NullPort {
 public:
  std::function<void(GameState&)> whileOpen;
  int shown = 0;

 protected:
  void ShowConversationWindow(GameState& gs, const std::vector<ConversationLine>&) override { Open(gs); }
  bool ShowAnswerWindow(GameState& gs, const std::string&) override {
    Open(gs);
    return true;
  }
  void ShowMessageBox(GameState& gs, const std::string&, MessageIcon, const std::string&) override { Open(gs); }
  void ShowAlphaMeetingWindow(GameState& gs, int) override { Open(gs); }
  // A window that opens another one, as the planning windows open their meeting's conversation.
  void ShowPlanningWindows(GameState& gs, int room) override {
    Open(gs);
    ShowConversationLines(gs, {ConversationLine{"inner", "", "", 0, false}});
    Open(gs);
  }

 private:
  void Open(GameState& gs) {
    ++shown;
    if (whileOpen) whileOpen(gs);
  }
};

}  // namespace

TEST(ModalWindowRule, TheClockStopsTheFrameWaitsAndTheClockIsAsBeforeAfterwards) {
  struct Case {
    const char* window;
    std::function<void(GameState&, UiPort&)> open;
    int windows;
  };
  const Case cases[] = {
      {"conversation", [](GameState& gs, UiPort& ui) { ui.ShowConversationLines(gs, {}); }, 1},
      {"message box", [](GameState& gs, UiPort& ui) { ui.MessageBox(gs, "m", MessageIcon::Information); }, 1},
      {"alpha meeting", [](GameState& gs, UiPort& ui) { ui.AlphaMeetingWindow(gs, 0); }, 1},
      {"window over a window", [](GameState& gs, UiPort& ui) { ui.PlanningWindows(gs, 0); }, 3},
  };
  for (const Case& c : cases) {
    for (bool runningBefore : {true, false}) {
      SCOPED_TRACE(std::string(c.window) + (runningBefore ? ", clock running" : ", clock stopped"));
      auto gs = test::RunningGame();
      CheckingPort ui;
      ASSERT_EQ(DriveTick(*gs, ui, false), TickOutcome::FrameRan);
      if (!runningBefore) StopClock(*gs);
      const int64_t frames = gs->run.FramesRun;
      ui.whileOpen = [&](GameState& g) {
        EXPECT_FALSE(g.run.MainClock);
        EXPECT_GT(g.run.ModalWindows, 0);
        // The frame timer keeps firing while the window is open; no frame may run, and the loop
        // must not end on the stopped clock.
        EXPECT_EQ(DriveTick(g, ui, false), TickOutcome::Idle);
        EXPECT_EQ(g.run.FramesRun, frames);
        EXPECT_TRUE(g.run.LoopActive);
      };
      c.open(*gs, ui);
      EXPECT_EQ(ui.shown, c.windows);
      EXPECT_EQ(gs->run.MainClock, runningBefore);
      EXPECT_EQ(gs->run.ModalWindows, 0);
      ui.whileOpen = nullptr;
      EXPECT_EQ(DriveTick(*gs, ui, false), runningBefore ? TickOutcome::FrameRan : TickOutcome::LoopEnded);
    }
  }
}

TEST(ModalWindowRule, TheAnswerWindowAlwaysLeavesTheClockRunning) {
  for (bool runningBefore : {true, false}) {
    auto gs = test::RunningGame();
    CheckingPort ui;
    if (!runningBefore) StopClock(*gs);
    bool stoppedInside = false;
    ui.whileOpen = [&](GameState& g) { stoppedInside = !g.run.MainClock && g.run.ModalWindows == 1; };
    EXPECT_TRUE(ui.AskYesNo(*gs, "q"));
    EXPECT_TRUE(stoppedInside);
    EXPECT_TRUE(gs->run.MainClock) << "running before: " << runningBefore;
    EXPECT_EQ(gs->run.ModalWindows, 0);
  }
}

}  // namespace hk
