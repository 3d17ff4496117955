// Planning a title: the plan's figures, the meeting's weights and lines, the money rule of the
// proposal, the sequel's carried-over values, and stopping a development.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>

#include "common/seeded_game.h"
#include "development/desk.h"
#include "development/planning.h"
#include "staff/hiring.h"
#include "start/new_game.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

// The plan's figures are calculated here for console 0 and tier 0. A test that changes a choice
// has to call KaihatuCostKeisan again before it reads PlanCost.
std::unique_ptr<GameState> Game(uint64_t seed = 9) {
  auto gs = test::SeededNewGame(seed);
  gs->ChosenConsole = 0;
  gs->ChosenTier = 0;
  KaihatuCostKeisan(*gs);
  return gs;
}

TEST(Planning, PlanFiguresComeFromConsoleTierAndManga) {
  auto gs = Game();
  gs->ChosenConsole = 1;
  gs->ChosenTier = 2;
  // A manga is chosen, but its fee does not count yet. Only the second calculation, with DevKind
  // at 2, adds it to the cost.
  gs->ChosenManga = 0;
  KaihatuCostKeisan(*gs);
  const int64_t cost = gs->Hardware[1].devCost + gs->UserTier[2].devCost;
  EXPECT_EQ(gs->PlanCost, cost);
  EXPECT_EQ(gs->PlanPoints, gs->Hardware[1].devPoints + gs->UserTier[2].devPoints);
  gs->DevKind = 2;
  KaihatuCostKeisan(*gs);
  EXPECT_EQ(gs->PlanCost, cost + gs->Manga[0].fee);
}

TEST(Planning, MeetingWeightsAlwaysSumTo100) {
  // The remainder is shared out at random, so the sum is checked for 300 seeds and all seven
  // choices, 2100 draws in total.
  for (uint64_t seed = 1; seed <= 300; ++seed) {
    Rng rng(seed);
    for (int choice = 0; choice < 7; ++choice) {
      // This is a copy that DistributeRemainder fills up in place. The table's own weights stay as
      // lower bounds for the checks below.
      std::array<int, 4> w = MeetingChoiceOf(choice).weights;
      DistributeRemainder(rng, w);
      ASSERT_EQ(std::accumulate(w.begin(), w.end(), 0), 100) << "seed " << seed << " choice " << choice;
      for (int i = 0; i < 4; ++i) {
        EXPECT_GE(w[i], MeetingChoiceOf(choice).weights[i]);
        // For choices 5 and 6 the random share is narrow: no weight may rise more than 2 above its
        // table value.
        if (choice >= 5) { EXPECT_LE(w[i], MeetingChoiceOf(choice).weights[i] + 2); }
      }
    }
  }
}

TEST(Planning, MeetingLinesFollowTheTitlesShipped) {
  struct Case {
    int titles, choice;
    size_t lines;
    bool firstLine;
  };
  // Experience shortens the meeting in two steps. For choice 0 there are 4 lines up to two titles,
  // 3 lines at three titles, and 2 lines at four, where the opening hardware line is gone too.
  // Choice 3 runs 6, 5, 4 in the same way.
  const Case cases[] = {
      {0, 0, 4, true}, {2, 0, 4, true}, {3, 0, 3, true}, {4, 0, 2, false},
      {2, 3, 6, true}, {3, 3, 5, true}, {9, 3, 4, false}, {9, 6, 4, false},
  };
  auto gs = Game();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "titles " << c.titles << " choice " << c.choice);
    gs->OwnTitleCount = c.titles;
    const auto lines = MeetingLines(*gs, c.choice);
    ASSERT_EQ(lines.size(), c.lines);
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(lines.front().rfind("ハードウェアが", 0) == 0, c.firstLine);
    if (c.choice == 3) { EXPECT_EQ(lines.back(), "売れないかもしれないな・・・。"); }
    if (c.choice == 6) { EXPECT_EQ(lines.back(), "んーでもやっぱり面白さや独創性が重要では・・・"); }
  }
}

TEST(Planning, MeetingSaysItsLinesAndSetsThePlannedRoom) {
  auto gs = Game();
  ScriptedPort ui;
  gs->PlannedRoom = 1;
  gs->OwnTitleCount = 0;
  const int choice = RunPlanningMeeting(*gs, ui);
  const auto said = ui.EventsOfKind("conversation");
  ASSERT_EQ(said.size(), MeetingLines(*gs, choice).size());
  EXPECT_EQ(said.front().caption, "秘書");
  const hk::DevRoom& r = gs->DevRoom[1];
  // The meeting writes its weights into the planned room at once, before the plan is accepted.
  EXPECT_EQ(r.focusFun + r.focusOriginality + r.focusGraphics + r.focusMusic, 100);
}

TEST(Planning, MoneyEqualToTheCostIsEnoughAndIsChargedOnlyOnAccept) {
  auto gs = Game();
  ScriptedPort ui;
  gs->Money = gs->PlanCost - 1;
  EXPECT_FALSE(RequestPlanningMeeting(*gs, ui));
  EXPECT_EQ(ui.events.back().text, "お金がたりません！");
  gs->Money = gs->PlanCost;
  // Being allowed to hold a meeting takes no money. Two meetings with a replan between them leave
  // the funds whole, and AcceptPlan alone takes the cost, down to exactly 0.
  EXPECT_TRUE(RequestPlanningMeeting(*gs, ui));
  RunPlanningMeeting(*gs, ui);
  ReplanMessage(*gs, ui);
  RunPlanningMeeting(*gs, ui);
  EXPECT_EQ(gs->Money, gs->PlanCost);  // meetings cost nothing
  AcceptPlan(*gs, ui);
  EXPECT_EQ(gs->Money, 0);
  const hk::DevRoom& r = gs->DevRoom[gs->PlannedRoom];
  EXPECT_EQ(r.state, 1);
  EXPECT_EQ(r.phase, 0);
  EXPECT_EQ(r.requiredPoints, gs->PlanPoints);
  // Genre and content are -1 until they are decided; the desk shows such a genre as -未定-.
  EXPECT_EQ(r.genre, -1);
  EXPECT_EQ(r.content, -1);
}

TEST(Planning, TooWeakADevelopmentComputerRefuses) {
  auto gs = Game();
  ScriptedPort ui;
  // The funds just cover the plan, so the refusal can come only from the computer, which is one
  // bit short.
  gs->Money = gs->PlanCost;
  gs->DevMachine[gs->CurrentDevMachine].bits = gs->Hardware[0].bits - 1;
  EXPECT_FALSE(RequestPlanningMeeting(*gs, ui));
  const auto said = ui.EventsOfKind("conversation");
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(said[0].text, "開発パソコンのビット数が足りません。");
}

TEST(Planning, ASequelStartsWith30PercentOfThePrequel) {
  auto gs = Game();
  ScriptedPort ui;
  gs->OwnTitleCount = 1;
  hk::OwnTitle& pre = gs->OwnTitle[0];
  pre.name = "春風物語";
  pre.fun = 101;
  pre.originality = 99;
  pre.graphics = 10;
  pre.music = 3;
  pre.popularity = 77;
  gs->DevKind = 1;
  gs->ChosenPrequel = 0;
  gs->Money = gs->PlanCost;
  AcceptPlan(*gs, ui);
  const hk::DevRoom& r = gs->DevRoom[gs->PlannedRoom];
  // The 30 percent is cut to a whole number, not rounded: 101 gives 30.3 and so 30, 99 gives 29.7
  // and so 29, 3 gives 0.9 and so 0, and 77 gives 23.1 and so 23.
  EXPECT_EQ(r.fun, 30);
  EXPECT_EQ(r.originality, 29);
  EXPECT_EQ(r.graphics, 3);
  EXPECT_EQ(r.music, 0);
  EXPECT_EQ(r.popularity, 23);
  EXPECT_EQ(r.kind, 1);
  EXPECT_EQ(r.source, 0);
  EXPECT_EQ(DeskKindLine(*gs, gs->PlannedRoom), "「春風物語」の続編");
}

TEST(Planning, StoppingFreesTheRoomAndStressesItsPeopleUpTo99) {
  auto gs = Game();
  ScriptedPort ui;
  gs->Money = gs->PlanCost;
  AcceptPlan(*gs, ui);
  ASSERT_TRUE(HireStaff(*gs, 0));
  // The search has no upper bound. It ends because the hire asserted above has given staff member
  // 0 a character.
  int64_t p = 0;
  while (gs->CharacterStaff[p] != 0) ++p;
  gs->Character[p].State = kPersonSeated;
  gs->Character[p].Seat = 6;
  // Starting at 95 leaves room for only 4 more, so a result of exactly 99 shows the cap at work
  // and not the plain increase.
  gs->Staff[0].Stress = 95.0;

  // One answer is queued and the first call uses it up. The second call finds none left and is
  // answered yes, so the room is freed.
  ui.yesNoAnswers = {false};
  EXPECT_FALSE(StopDevelopment(*gs, ui, 0));
  EXPECT_EQ(gs->DevRoom[0].state, 1);
  EXPECT_DOUBLE_EQ(gs->Staff[0].Stress, 95.0);

  EXPECT_TRUE(StopDevelopment(*gs, ui, 0));
  EXPECT_EQ(gs->DevRoom[0].state, 0);
  EXPECT_DOUBLE_EQ(gs->Staff[0].Stress, 99.0);
  EXPECT_EQ(ui.events.back().text, "第1開発室のゲームを破棄しました。");
}

TEST(Planning, DeskRefusesShippingBeforeCompletionAndAdvertisingBeforeAlpha) {
  auto gs = Game();
  ScriptedPort ui;
  gs->Money = gs->PlanCost;
  AcceptPlan(*gs, ui);
  EXPECT_FALSE(RequestAdvertising(*gs, ui, 0));
  EXPECT_FALSE(RequestShipping(*gs, ui, 0));
  EXPECT_EQ(DeskGenreText(*gs, 0), "-未定-");
  EXPECT_EQ(DeskCaption(*gs, 0), "第１開発室-α版へ向けて開発中");
  // Phase 3 is completion. Moving the room there is enough for the shipping refused above to be
  // allowed and for the caption to change.
  gs->DevRoom[0].phase = 3;
  EXPECT_TRUE(RequestShipping(*gs, ui, 0));
  EXPECT_EQ(DeskCaption(*gs, 0), "第１開発室-完成　バグチェック中");
}

}  // namespace
}  // namespace hk
