// The beginner tutorial: each event moves only from its own step, the window's text follows the
// step, step 2 gives the beginner money, and the beginner choice's opening messages.
#include <gtest/gtest.h>

#include <memory>

#include "state/game_state.h"
#include "sim/scripted_port.h"
#include "conversation/tutorial.h"

namespace hk {

namespace {
// Ticks the tutorial window until its text is typed out; returns the text shown.
std::string TypeOut(GameState& gs, TutorialTyping& t) {
  for (int i = 0; i < 200; ++i) TutorialTick(gs, t);
  return t.tw.Visible();
}

// Every event of the tutorial, as the windows that reach them call it.
struct Event {
  int from, to;
};
const Event kEvents[] = {{1, 2},  {2, 3},   {3, 4},   {4, 5},   {5, 6},   {6, 7},   {7, 8},  {8, 9},
                         {9, 10}, {10, 11}, {11, 12}, {12, 13}, {12, 14}, {13, 14}, {14, 15}, {15, 16}};
}  // namespace

TEST(Tutorial, AnEventMovesOnlyFromItsOwnStep) {
  for (int step = -1; step <= kTutorialLastStep; ++step) {
    for (const auto& e : kEvents) {
      auto gs = std::make_unique<GameState>();
      gs->TutorialStep = step;
      uint64_t serial = gs->run.TutorialTextSerial;
      bool moved = AdvanceTutorial(*gs, e.from, e.to);
      EXPECT_EQ(moved, step == e.from) << step << ": " << e.from << "->" << e.to;
      EXPECT_EQ(gs->TutorialStep, moved ? e.to : step);
      EXPECT_EQ(gs->run.TutorialTextSerial, serial + (moved ? 1 : 0)) << "the text restarts only on a move";
    }
  }
}

TEST(Tutorial, TheWindowTypesTheTextOfTheStepItWasRestartedFor) {
  auto gs = std::make_unique<GameState>();
  gs->TutorialStep = 1;
  TutorialTyping t;
  EXPECT_EQ(TypeOut(*gs, t), "まずは自分の経営するゲーム会社の名前を決めてください。");
  // Setting the step without the event's restart leaves the text alone.
  gs->TutorialStep = 3;
  EXPECT_EQ(TypeOut(*gs, t), TutorialText(1));
  RestartTutorialText(*gs);
  TutorialTick(*gs, t);
  EXPECT_EQ(t.tw.Visible(), "社員") << "a restart types from the start, two characters on the loading tick";
  EXPECT_EQ(TypeOut(*gs, t), "社員を 3～4人雇いましょう。済んだら第 1開発室を左クリックしてください。");
  // A step outside 1..16 types the previous text again.
  gs->TutorialStep = -1;
  RestartTutorialText(*gs);
  TutorialTick(*gs, t);
  EXPECT_EQ(t.tw.Visible(), "社員");
  TutorialClick(t);
  EXPECT_EQ(t.tw.Visible(), TutorialText(3)) << "a click shows the text whole";
  EXPECT_EQ(TutorialText(0), nullptr);
  EXPECT_EQ(TutorialText(17), nullptr);
  EXPECT_STREQ(TutorialText(16), "以上のことが基本動作です。この説明はここで終わりますので詳しくはヘルプを見てください。めざせ100万本!!");
}

TEST(Tutorial, StepTwoGivesTheBeginnerMoneyWhenItsTextLoads) {
  auto gs = std::make_unique<GameState>();
  gs->TutorialStep = 1;
  gs->Money = 450000000;
  TutorialTyping t;
  TypeOut(*gs, t);
  EXPECT_EQ(gs->Money, 450000000);
  ASSERT_TRUE(AdvanceTutorial(*gs, 1, 2));
  EXPECT_EQ(gs->Money, 450000000) << "the money comes with the text, at the window's next tick";
  TutorialTick(*gs, t);
  EXPECT_EQ(gs->Money, kBeginnerMoney);
  gs->Money = 5;  // spent: typing on does not give it again
  TypeOut(*gs, t);
  EXPECT_EQ(gs->Money, 5);
  ASSERT_TRUE(AdvanceTutorial(*gs, 2, 3));
  TypeOut(*gs, t);
  EXPECT_EQ(gs->Money, 5);
}

TEST(Tutorial, NoEventChangesANormalGame) {
  auto gs = std::make_unique<GameState>();
  ASSERT_EQ(gs->TutorialStep, -1);
  gs->Money = 450000000;
  TutorialTyping t;
  for (const auto& e : kEvents) EXPECT_FALSE(AdvanceTutorial(*gs, e.from, e.to));
  TypeOut(*gs, t);
  EXPECT_EQ(gs->TutorialStep, -1);
  EXPECT_EQ(gs->Money, 450000000);
}

TEST(Tutorial, BeginnerChoiceShowsTheGuidesTwoMessagesThenStepOne) {
  auto gs = std::make_unique<GameState>();
  ScriptedPort ui;
  int stepWhileShown = -9;
  ui.whileOpen = [&](GameState& g) { stepWhileShown = g.TutorialStep; };
  BeginBeginnerMode(*gs, ui);
  auto shown = ui.EventsOfKind("conversation");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0].text, "初心者モードは各操作について説明があります。");
  EXPECT_EQ(shown[1].text, "資金が通常より多いですが、セーブすることができません。また、３年目までしかプレイできません。");
  for (const auto& e : shown) {
    EXPECT_EQ(e.caption, "初心者モード");
    EXPECT_EQ(e.label, "初心者モード");
    EXPECT_EQ(e.portrait, 3);
  }
  EXPECT_EQ(stepWhileShown, 0);
  EXPECT_EQ(gs->TutorialStep, 1);
  EXPECT_EQ(gs->run.TutorialTextSerial, 1u);
}

}  // namespace hk
