// A beginner game walked through the windows as a player would, from the click on the first room
// to the shipping decision: each step of the guide moves where its event happens, and only there.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "development/alpha_beta.h"
#include "development/completion.h"
#include "development/desk.h"
#include "development/planning.h"
#include "frame/main_loop.h"
#include "staff/hiring.h"
#include "state/game_state.h"
#include "start/new_game.h"
#include "office/office_mouse.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"
#include "conversation/tutorial.h"

namespace hk {
namespace {

constexpr double kRoomOneSign[2] = {192.5, 147.75};
constexpr double kPlaceSix[2] = {200, 133.5};

// What the development windows do when the player uses them, step by step of the guide.
class BeginnerPlayer {
 public:
  explicit BeginnerPlayer(ScriptedPort& ui) {
    ui.developmentPlayer = [this](GameState& gs, UiPort& port, const std::string& window, int room) {
      if (window == "planning") Plan(gs, port, room);
      if (window == "alpha") {
        const std::vector<int> offered = OpenAlpha(gs, port, room);
        ASSERT_FALSE(offered.empty());
        ChooseContent(gs, port, room, offered.front());
      }
      if (window == "beta") {
        OpenBeta(gs, port, room);
        ChooseGenre(gs, port, room, GenreCandidates(gs).front());
      }
      if (window == "completion") {
        OpenCompletion(gs);
        steps.push_back(gs.TutorialStep);
        KeepRemovingBugs(gs);  // "バグを取り除く"
      }
    };
  }
  std::vector<int> steps;  // the step seen as each window opened

 private:
  // The kind window, the selection window (one refused meeting first), the meeting, the proposal.
  void Plan(GameState& gs, UiPort& ui, int room) {
    gs.PlannedRoom = room;
    gs.DevKind = 0;
    steps.push_back(gs.TutorialStep);
    SelectionOpened(gs);
    steps.push_back(gs.TutorialStep);
    gs.ChosenConsole = PlanConsoles(gs).front();
    gs.ChosenTier = 0;
    KaihatuCostKeisan(gs);
    const int64_t money = gs.Money;
    gs.Money = gs.PlanCost - 1;
    EXPECT_FALSE(RequestPlanningMeeting(gs, ui));
    steps.push_back(gs.TutorialStep);
    gs.Money = money;
    ASSERT_TRUE(RequestPlanningMeeting(gs, ui));
    steps.push_back(gs.TutorialStep);
    RunPlanningMeeting(gs, ui);
    steps.push_back(gs.TutorialStep);
    AcceptPlan(gs, ui);
    steps.push_back(gs.TutorialStep);
  }
};

TEST(TutorialWalk, FromTheFirstRoomToTheShippingDecision) {
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(11);
  BeginNewGame(*gs, "テスト");
  HireFoundingEmployee(*gs);
  for (int64_t s = 0; s < 3; ++s) ASSERT_TRUE(HireStaff(*gs, s));
  gs->TutorialStep = 3;
  gs->Money = kBeginnerMoney;
  ScriptedPort ui;
  BeginnerPlayer player(ui);

  // 3 → 4 as the selection window opens, 4 → 5 only when the meeting starts, 5 → 6 on acceptance.
  OfficeLeftClick(*gs, ui, kRoomOneSign[0], kRoomOneSign[1]);
  EXPECT_EQ(player.steps, (std::vector<int>{3, 4, 4, 5, 5, 6}));
  ASSERT_EQ(gs->DevRoom[0].state, 1);

  // The staff sit down round room 1; the first by the click the guide asks for (6 → 7).
  EnterGameLoop(*gs);
  std::vector<int64_t> people;
  for (int64_t p = 0; p < gs->CharacterCount; ++p)
    if (gs->Character[p].State != kPersonAbsent) people.push_back(p);
  ASSERT_GE(people.size(), 2u);
  gs->SelectedCharacter = people[0];
  OfficeRightClick(*gs, ui, kPlaceSix[0], kPlaceSix[1]);
  EXPECT_EQ(gs->TutorialStep, 7);
  for (size_t k = 1; k < people.size(); ++k) SendTo(*gs, people[k], 6 + static_cast<int64_t>(k));

  // Frames until the title is complete; the windows on the way move the guide to 13.
  player.steps.clear();
  for (int64_t f = 0; f < 400000 && gs->DevRoom[0].phase < 3 && gs->run.LoopActive; ++f)
    DriveTick(*gs, ui, ui.openWindows > 0);
  ASSERT_EQ(gs->DevRoom[0].phase, 3);
  EXPECT_EQ(player.steps, (std::vector<int>{12}));
  EXPECT_EQ(gs->TutorialStep, 13);

  // 13 → 14: "出荷決定" of development desk 1 for the finished title; desk 2's button does not.
  gs->DevRoom[1] = gs->DevRoom[0];
  ASSERT_TRUE(RequestShipping(*gs, ui, 1));
  EXPECT_EQ(gs->TutorialStep, 13);
  ASSERT_TRUE(RequestShipping(*gs, ui, 0));
  EXPECT_EQ(gs->TutorialStep, 14);
}

}  // namespace
}  // namespace hk
