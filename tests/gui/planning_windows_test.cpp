// The planning windows with real clicks: the selection window's greyed consoles and figures,
// the meeting window that runs its scenario once even with its own conversations open, the
// proposal's money rule, and the desk's refresh and closing when the room is freed.
#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "common/seeded_game.h"
#include "development/office_scenes.h"
#include "development/planning.h"
#include "development/windows/desk_window.h"
#include "development/windows/planning_windows.h"
#include "start/new_game.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

std::unique_ptr<GameState> Game() {
  return test::SeededNewGame(17);
}

TEST(PlanningWindows, SelectionShowsUnlicensedConsolesGreyAndComputesThePlan) {
  auto gs = Game();
  ScriptedPort ui;
  const auto consoles = PlanConsoles(*gs);
  ASSERT_GE(consoles.size(), 2u);
  gs->Hardware[consoles[1]].licensed = 0;
  SelectionWindow w(*gs, ui);
  EXPECT_TRUE(w.MeetingButton()->isEnabled());  // the first console is licensed
  EXPECT_EQ(gs->ChosenConsole, consoles[0]);
  w.ClickConsoleRow(1);
  EXPECT_EQ(gs->ChosenConsole, consoles[0]);  // the grey row changes nothing
  EXPECT_EQ(w.Consoles()->item(1, 0)->foreground().color(), QColor(0xC0, 0xC0, 0xC0));
  w.ClickTierRow(1);
  EXPECT_EQ(w.PointsText(), QString::number(gs->Hardware[consoles[0]].devPoints + gs->UserTier[1].devPoints) + "ﾎﾟｲﾝﾄ");

  gs->Money = gs->PlanCost;
  QTest::mouseClick(w.MeetingButton(), Qt::LeftButton);
  EXPECT_TRUE(w.MeetingRequested());
  EXPECT_EQ(gs->Money, gs->PlanCost);
}

TEST(PlanningWindows, WithTheFirstConsoleUnlicensedTheSelectionShowsNoPlanUntilAConsoleIsChosen) {
  auto gs = Game();
  ScriptedPort ui;
  const auto consoles = PlanConsoles(*gs);
  ASSERT_GE(consoles.size(), 2u);
  gs->Hardware[consoles[0]].licensed = 0;
  gs->Hardware[consoles[1]].licensed = 1;
  gs->ChosenConsole = 99;  // left by an earlier plan: not in the list
  SelectionWindow w(*gs, ui);
  w.show();
  QTest::qWait(10);
  EXPECT_TRUE(w.Consoles()->selectedItems().isEmpty());
  EXPECT_FALSE(w.MeetingButton()->isEnabled());
  EXPECT_EQ(w.PointsText(), QString());
  w.ClickTierRow(1);  // a user tier alone makes no plan
  EXPECT_EQ(w.PointsText(), QString());
  EXPECT_FALSE(w.MeetingButton()->isEnabled());
  // The player's click on the licensed console: its plan, and the grey row keeps it.
  for (int row : {1, 0}) {
    QTest::mouseClick(w.Consoles()->viewport(), Qt::LeftButton, {},
                      w.Consoles()->visualItemRect(w.Consoles()->item(row, 0)).center());
    EXPECT_EQ(gs->ChosenConsole, consoles[1]) << row;
    ASSERT_FALSE(w.Consoles()->selectedItems().isEmpty()) << row;
    EXPECT_EQ(w.Consoles()->selectedItems().front()->row(), 1) << row;
    EXPECT_TRUE(w.MeetingButton()->isEnabled()) << row;
    EXPECT_EQ(w.PointsText(),
              QString::number(gs->Hardware[consoles[1]].devPoints + gs->UserTier[1].devPoints) + "ﾎﾟｲﾝﾄ") << row;
  }
}

TEST(PlanningWindows, MeetingRunsItsScenarioOnceAndStoresTheWeights) {
  auto gs = Game();
  ScriptedPort ui;
  MeetingWindow* seen = nullptr;
  // Every conversation of the meeting spins the event loop, as a modal window would.
  ui.whileOpen = [&](GameState&) { QTest::qWait(250); };
  MeetingWindow w(*gs, ui, kScenePlanning);
  seen = &w;
  w.exec();
  EXPECT_EQ(seen->Runs(), 1);
  EXPECT_EQ(gs->MeetingTick, 1);
  const hk::DevRoom& r = gs->DevRoom[gs->PlannedRoom];
  EXPECT_EQ(r.focusFun + r.focusOriginality + r.focusGraphics + r.focusMusic, 100);
}

TEST(PlanningWindows, ProposalShowsTheWeightsAndDeskFollowsTheRoom) {
  auto gs = Game();
  ScriptedPort ui;
  gs->ChosenConsole = 0;
  gs->ChosenTier = 0;
  KaihatuCostKeisan(*gs);
  RunPlanningMeeting(*gs, ui);
  ProposalWindow p(*gs);
  EXPECT_EQ(p.WeightText(0), QString::number(gs->DevRoom[0].focusFun.get()) + "%");
  gs->Money = gs->PlanCost;
  AcceptPlan(*gs, ui);
  EXPECT_EQ(gs->Money, 0);

  ShowDevelopmentDesk(*gs, ui, 0);
  DevDeskWindow* desk = OpenDesk(0);
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(desk->windowTitle(), "第１開発室-α版へ向けて開発中");
  EXPECT_EQ(desk->Text("genre"), "-未定-");
  gs->DevRoom[0].progressPoints = gs->DevRoom[0].requiredPoints / 4.0;
  desk->Refresh();
  EXPECT_EQ(desk->Text("percent"), "25%");
  gs->DevRoom[0].state = 0;
  QTest::qWait(120);  // the refresh finds the room free and closes the desk
  EXPECT_EQ(OpenDesk(0), nullptr);
}

TEST(PlanningWindows, DeskStopButtonAsksTwiceThenFreesTheRoomAndCloses) {
  auto gs = Game();
  ScriptedPort ui;
  gs->ChosenConsole = 0;
  gs->ChosenTier = 0;
  gs->PlannedRoom = 1;
  KaihatuCostKeisan(*gs);
  gs->Money = gs->PlanCost;
  RunPlanningMeeting(*gs, ui);
  AcceptPlan(*gs, ui);
  ShowDevelopmentDesk(*gs, ui, 1);
  DevDeskWindow* desk = OpenDesk(1);
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(desk->windowTitle(), "第２開発室-α版へ向けて開発中");
  EXPECT_EQ(gs->WindowOpen[1], 1);

  ui.yesNoAnswers = {false};
  QTest::mouseClick(desk->StopButton(), Qt::LeftButton);
  EXPECT_EQ(gs->DevRoom[1].state, 1);
  ASSERT_NE(OpenDesk(1), nullptr);

  QTest::mouseClick(desk->StopButton(), Qt::LeftButton);
  EXPECT_EQ(gs->DevRoom[1].state, 0);
  QTest::qWait(20);
  EXPECT_EQ(OpenDesk(1), nullptr);
  EXPECT_EQ(gs->WindowOpen[1], 0);
  EXPECT_EQ(ui.EventsOfKind("yesno").size(), 2u);
}

}  // namespace
}  // namespace hk
