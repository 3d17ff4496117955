// Learning technologies at a workstation and using them at a development desk.
#include <gtest/gtest.h>

#include "company/staff_technology.h"
#include "company_fixture.h"
#include "work/desk_work.h"
#include "state/game_state.h"

namespace hk {
namespace {

using company_test::FreshGame;
using company_test::LastSaid;
using company_test::Seat;

constexpr int kStaff = 11;

// One attempt to learn: where the person sits, what he has and already knows, and which technology
// he asks for.
struct LearnCase {
  const char* what;
  int place;
  int64_t techLimit;
  double experience;
  std::vector<int> known;  // technologies already at level 1
  int learn;
  const char* line;  // nullptr: the learning starts
};

// The second and third cases fix an order: with limit 0 and too little experience the complaint is
// about experience, and the limit is named only once the experience suffices. The fourth and fifth
// show that the limit counts technologies, not levels: at three known, a fourth is refused while
// raising a known one is allowed.
TEST(Learning, TheWindowsChecksComeInTheirOrder) {
  const std::string name = "NAME";
  const LearnCase cases[] = {
      {"not at a workstation", 6, 3, 1000, {}, 0, "テクノロジーを習得するには、ワークステーションに座らせてください。"},
      {"limit 0 without the experience", 1, 0, 10, {}, 0, "経験値がたりません！"},
      {"limit 0 with the experience", 1, 0, 1000, {}, 0, "NAMEさんはﾃｸﾉﾛｼﾞｰの習得ができません。"},
      {"limit 3 knowing three starts no fourth", 2, 3, 1000, {0, 1, 2}, 3, "NAMEさんは最大3つのテクノロジーしか習得できません。"},
      {"limit 3 knowing three raises one of them", 2, 3, 1000, {0, 1, 2}, 1, nullptr},
      {"experience exactly the cost", 5, 1, 150, {}, 0, nullptr},
  };
  for (const LearnCase& c : cases) {
    SCOPED_TRACE(c.what);
    auto gs = FreshGame();
    ScriptedPort ui;
    // Every technology is bought, so no case can be refused for lack of ownership.
    for (auto& t : gs->Technology) t.owned = 3;
    const int64_t p = Seat(*gs, kStaff, c.place);
    Staff& s = gs->Staff[kStaff];
    s.Name = name;
    s.TechLimit = c.techLimit;
    s.Experience = c.experience;
    for (int t : c.known) gs->TechLevel[t][kStaff] = 1;
    const CommandResult r = StartLearning(*gs, ui, kStaff, c.learn);
    const Character& person = gs->Character[p];
    if (c.line) {
      EXPECT_EQ(r.reason, c.line);
      // A refusal gives the same line twice, as the command's reason and as the last thing said,
      // and takes no experience.
      EXPECT_EQ(LastSaid(ui), c.line);
      EXPECT_EQ(s.Experience, c.experience);
      EXPECT_NE(person.Activity, 2);
      continue;
    }
    ASSERT_TRUE(r) << r.reason;
    // The level aimed at is one above the present one, and starting does not raise it yet.
    // Technology 1 at level 1 is therefore charged learnExperience[2].
    const int64_t level = gs->TechLevel[c.learn][kStaff] + 1;
    // The cost is taken when the learning starts, not when it ends. Experience equal to the cost
    // is enough and leaves 0.
    EXPECT_EQ(s.Experience, c.experience - gs->Technology[c.learn].learnExperience[level]);
    EXPECT_EQ(person.Activity, 2);  // the study screen and the bar show while this holds
    EXPECT_EQ(person.LearningTech, c.learn);
    EXPECT_EQ(person.LearnProgress, 0);
  }
}

TEST(Learning, ASecondLearningWhileOneRunsIsRefusedAndChargesNothing) {
  auto gs = FreshGame();
  ScriptedPort ui;
  gs->Technology[0].owned = 3;
  gs->Technology[1].owned = 3;
  const int64_t p = Seat(*gs, kStaff, 3);
  Staff& s = gs->Staff[kStaff];
  s.TechLimit = 3;
  s.Experience = 1000;
  ASSERT_TRUE(StartLearning(*gs, ui, kStaff, 0));
  // A half-done progress shows that the refused attempt neither restarts the running learning nor
  // replaces its technology.
  gs->Character[p].LearnProgress = 40;
  const double left = s.Experience;
  const std::string line = s.Name.str() + "さんは今テクノロジーを習得中です。習得が終わるまでお待ちください。";
  // Both ways in are guarded, the window's start and the button that opens the window, and they
  // give the same line.
  EXPECT_EQ(StartLearning(*gs, ui, kStaff, 1).reason, line);
  EXPECT_EQ(RequestLearning(*gs, ui, kStaff).reason, line);  // the button does not open the window
  EXPECT_EQ(s.Experience, left);
  EXPECT_EQ(gs->Character[p].LearningTech, 0);
  EXPECT_EQ(gs->Character[p].LearnProgress, 40);
}

TEST(Learning, TheListHoldsBoughtTechnologiesBelowLevelThreeAndTheButtonSelectsTheEmployee) {
  auto gs = FreshGame();
  ScriptedPort ui;
  Seat(*gs, kStaff, 4);
  // Nothing has been bought yet, so there is nothing to learn.
  EXPECT_TRUE(LearnableTechnologies(*gs, kStaff).empty());
  gs->Technology[1].owned = 3;
  gs->Technology[4].owned = 3;
  gs->Technology[6].owned = 3;
  gs->TechLevel[4][kStaff] = 3;  // learned to the top: no longer listed
  gs->TechLevel[6][kStaff] = 2;
  // Technology 4 is bought but already at level 3; 6 at level 2 still has one level to go. The
  // list holds indices in rising order.
  EXPECT_EQ(LearnableTechnologies(*gs, kStaff), (std::vector<int>{1, 6}));
  ASSERT_TRUE(RequestLearning(*gs, ui, kStaff));
  EXPECT_EQ(gs->SelectedStaff, kStaff);
  EXPECT_EQ(gs->SelectedCharacter, gs->Staff[kStaff].Figure);
}

struct UseSetup {
  int64_t p;
  int tech;
};

// Sets up everything a use needs: a desk in the second room, a game in development there, the
// technology learned and plenty of experience. A test can then spoil one condition and know which
// check answers.
UseSetup ReadyToUse(GameState& gs, int tech, int level) {
  const int64_t p = Seat(gs, kStaff, 12);  // a desk of room 2
  gs.DevRoom[1].state = 1;
  gs.TechLevel[tech][kStaff] = level;
  gs.Staff[kStaff].Experience = 1000;
  return {p, tech};
}

TEST(UsingTechnology, RefusalsLeaveTheExperienceAndThePendingTechnologyAlone) {
  struct Case {
    const char* what;
    std::function<void(GameState&, int64_t)> arrange;
    const char* line;
  };
  const Case cases[] = {
      {"not at a development desk", [](GameState& g, int64_t p) { g.Character[p].Seat = 2; },
       "開発室に座らせてから使用してください。"},
      {"the room is free", [](GameState& g, int64_t) { g.DevRoom[1].state = 0; }, "第2開発室で開発をしていません。"},
      {"short of experience", [](GameState& g, int64_t) { g.Staff[kStaff].Experience = 199; }, "NAMEさんの経験値が足りません。"},
      {"the room is broken", [](GameState& g, int64_t) { g.DevRoom[1].broken = 1; },
       "ただいま開発室は故障中ですので使用できません。"},
      {"another one still pending",
       [](GameState& g, int64_t p) {
         // Three fields describe a technology still waiting to take effect. The odd count of 17
         // would show if a refused use restarted it.
         g.Character[p].TechActive = 1;
         g.Character[p].ActiveTech = 0;
         g.Character[p].GreatPoints = 17;
       },
       "NAMEさんが使ったテクノロジーはまだ発揮されていません。発揮されるまでお待ちください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto gs = FreshGame();
    ScriptedPort ui;
    const UseSetup u = ReadyToUse(*gs, 1, 2);
    gs->Staff[kStaff].Name = "NAME";
    // The arrangement comes before the copies below, so they hold the spoilt state that the
    // refusal must leave as it is.
    c.arrange(*gs, u.p);
    const double experience = gs->Staff[kStaff].Experience;
    const Character before = gs->Character[u.p];
    EXPECT_EQ(UseTechnology(*gs, ui, kStaff, u.tech).reason, c.line);
    // The checks run before the question, so the player is never asked to confirm a use that
    // cannot happen.
    EXPECT_TRUE(ui.EventsOfKind("yesno").empty());
    EXPECT_EQ(gs->Staff[kStaff].Experience, experience);
    // Compares the whole person, so the pending technology, the seat and the activity are covered
    // together.
    EXPECT_EQ(gs->Character[u.p], before);
  }
}

TEST(UsingTechnology, EachKindTakesItsEffectAfterAYes) {
  auto gs = FreshGame();
  ScriptedPort ui;
  // A room technology: the countdown of its level.
  UseSetup u = ReadyToUse(*gs, 1, 2);
  // A single No is queued. The first use is called off and sets nothing; afterwards the queue is
  // empty and the port answers Yes, also for the other games below that share it.
  ui.yesNoAnswers = {false};
  EXPECT_FALSE(UseTechnology(*gs, ui, kStaff, 1));
  EXPECT_EQ(gs->Character[u.p].TechActive, 0);
  ASSERT_TRUE(UseTechnology(*gs, ui, kStaff, 1));
  EXPECT_EQ(ui.EventsOfKind("yesno").back().text, "「ｸﾞﾗﾌｨｯｸｱｯﾌﾟ」テクノロジーを使用します。");
  EXPECT_EQ(gs->Character[u.p].TechActive, 1);
  EXPECT_EQ(gs->Character[u.p].ActiveTech, 1);
  // Level 2 of this technology counts down from 35 and costs 200. The 1000 shrinks only once, so
  // the use that was called off was free.
  EXPECT_EQ(gs->Character[u.p].GreatPoints, 35);
  EXPECT_EQ(gs->Staff[kStaff].Experience, 1000 - 200);

  // Speed: frames of the level; stress: at once, and nothing pending.
  auto speed = FreshGame();
  u = ReadyToUse(*speed, 4, 3);
  ASSERT_TRUE(UseTechnology(*speed, ui, kStaff, 4));
  // Speed is held as a number of frames, 150 at level 3, and also marks a technology as active.
  EXPECT_EQ(speed->Character[u.p].SpeedFrames, 150);
  EXPECT_EQ(speed->Character[u.p].TechActive, 1);

  // The stress left is a whole number even when it started as 79.5, and level 3 takes 88.8 all the
  // way to 0.
  struct StressCase {
    int level;
    double before, after;
  };
  for (const StressCase& c : {StressCase{1, 79.5, 39}, StressCase{2, 50, 10}, StressCase{3, 88.8, 0}}) {
    auto stress = FreshGame();
    u = ReadyToUse(*stress, 5, c.level);
    // This kind works at once and has nothing to wait for, so the pending mark does not refuse it.
    // ActiveTech must stay 0 and not become 5.
    stress->Character[u.p].TechActive = 1;  // a pending room technology is not overwritten by this kind
    stress->Staff[kStaff].Stress = c.before;
    ASSERT_TRUE(UseTechnology(*stress, ui, kStaff, 5));
    EXPECT_EQ(stress->Staff[kStaff].Stress, c.after);
    EXPECT_EQ(stress->Character[u.p].ActiveTech, 0);
  }
}

}  // namespace
}  // namespace hk
