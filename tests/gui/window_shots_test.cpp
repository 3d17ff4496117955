// Every window of the road from founding to shipping, opened as the player meets it, checked for
// anything cut off (texts, columns, buttons, horizontal scroll bars). With HK_SHOT_DIR set, each
// window's picture is saved there as <window>_<scale>x.png; run once more with QT_SCALE_FACTOR=2
// for the doubled pictures.
#include <QApplication>
#include <QDir>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "cut_off_check.h"
#include "gui/window_shot.h"
#include "development/office_scenes.h"
#include "development/planning.h"
#include "development/shipping.h"
#include "development/windows/desk_window.h"
#include "development/windows/milestone_meeting_windows.h"
#include "development/windows/planning_windows.h"
#include "development/windows/review_windows.h"
#include "development/windows/shipping_windows.h"
#include "persistence/save_file.h"
#include "persistence/window_places.h"
#include "persistence/windows/arrival_rank_window.h"
#include "persistence/windows/game_load_window.h"
#include "persistence/windows/game_save_window.h"
#include "persistence/windows/rank100_window.h"
#include "widgets/window_place_keeper.h"
#include "staff/hiring.h"
#include "staff/recruiting.h"
#include "staff/windows/recruit_window.h"
#include "staff/windows/renewal_window.h"
#include "state/game_state.h"
#include "start/new_game.h"
#include "start/windows/game_start_window.h"
#include "start/windows/new_game_window.h"
#include "sim/scripted_port.h"
#include "conversation/tutorial.h"
#include "conversation/windows/answer_window.h"
#include "conversation/windows/conversation_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/new_game_command.h"
#include "office/windows/office_view.h"
#include "shell/windows/qt_port.h"
#include "conversation/windows/tutorial_window.h"

namespace hk {
namespace {

// Drives a real game state through founding, hiring, planning and shipping, and checks each window
// on the way. The fixture gives each test a fresh state and a shown main window; StartCompany and
// PlanRoom bring the state forward by calling the game's own functions. Windows then reach Take,
// directly or through TakeModal when exec() would block. Within a test all steps share gs, so a
// window depends on what the lines above it left there and the order of the steps matters.
class WindowShots : public testing::Test {
 protected:
  void SetUp() override {
    // The fixed seed comes before anything draws from run.rng, so the random draws repeat from run
    // to run.
    gs->run.rng.Seed(21);
    main = std::make_unique<MainWindow>(*gs);
    main->show();
  }
  void TearDown() override {
    if (!dir.isEmpty()) std::printf("window pictures in %s\n", qPrintable(dir));
  }

  // Checks the widget for cut-off parts and keeps its picture.
  void Take(QWidget* w, const QString& name) {
    // Pending layout and paint events must run first, or the picture and the check could meet a
    // half-arranged window.
    QApplication::processEvents();
    // Saved before the check, so a window with findings has its picture too.
    test::KeepShot(w, name);
    // ADD_FAILURE does not leave the function: every finding is reported, and TakeModal still gets
    // to close its dialog.
    for (const std::string& f : test::CutOffFindings(w)) ADD_FAILURE() << name.toStdString() << ": " << f;
  }

  // `open` runs a modal window; it is checked once it is on top, then closed.
  void TakeModal(const QString& name, const std::function<void()>& open) {
    // open() blocks inside exec(), so the work is done by timers that run in the dialog's own
    // event loop.
    bool taken = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // The cast gives null both when no modal widget is up and when it is not a QDialog; polling
      // then goes on.
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!d || taken) return;
      // Set before the delayed shot, because the poll keeps firing every 20 ms during the 120 ms
      // wait and would otherwise queue more shots.
      taken = true;
      // d is the context object, so the shot is dropped if the dialog dies first. d and name are
      // captured by value because this tick's call has returned by the time the shot runs.
      QTimer::singleShot(120, d, [this, d, name] {  // after the first tick of windows that have one
        Take(d, name);
        // Ends exec(), which lets open() return below.
        d->done(QDialog::Rejected);
      });
    });
    poll.start();
    open();
    EXPECT_TRUE(taken) << name.toStdString() << " never opened";
  }

  // A founded company in its office, with a few staff and a title in room 1 at the given phase.
  void StartCompany() {
    StartNewGame(*main, "ハルカゼソフトウェア");  // the name box holds 10 characters
    for (int64_t s : DrawRecruitCandidates(*gs)) {
      // Checked before each hire; a negative answer ends the hiring even if candidates remain.
      if (FreeOfficePerson(*gs) < 0) break;
      HireStaff(*gs, s);
    }
    PlanRoom(0);
  }
  // Makes the choices a player would make, then runs costing, meeting and acceptance in that order
  // for the given room.
  void PlanRoom(int room) {
    gs->PlannedRoom = room;
    gs->ChosenConsole = 0;
    gs->ChosenTier = 1;
    KaihatuCostKeisan(*gs);
    RunPlanningMeeting(*gs, ui);
    AcceptPlan(*gs, ui);
    // Read after AcceptPlan, for the accepted title's requirement; 900 required points give 300
    // points of progress.
    gs->DevRoom[room].progressPoints = gs->DevRoom[room].requiredPoints / 3.0;
  }

  // Only TearDown's message uses this copy; KeepShot reads the variable itself.
  QString dir = qEnvironmentVariable("HK_SHOT_DIR");
  // Declared before main, so it is destroyed after the window built on it.
  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  std::unique_ptr<MainWindow> main;
  ScriptedPort ui;
};

TEST_F(WindowShots, TitleAndNewGameWindows) {
  Take(main.get(), "title_screen");
  TakeModal("game_start", [&] {
    GameStartWindow w(*gs);
    w.exec();
  });
  TakeModal("new_game", [&] {
    NewGameWindow w(*gs, ui);
    w.exec();
  });
}

TEST_F(WindowShots, OfficeAtBothEnlargementsWithTheDesks) {
  StartCompany();
  // StartCompany has planned room 0 already; this fills the second desk.
  PlanRoom(1);
  gs->DevRoom[1].phase = 2;
  gs->DevRoom[1].content = 2;
  gs->DevRoom[1].genre = 3;
  // The desks go through the main window's port rather than ui, since FindPlacedWindow looks for
  // them in main below.
  ShowDevelopmentDesk(*gs, main->Port(), 0);
  ShowDevelopmentDesk(*gs, main->Port(), 1);
  // Round 0 runs gfx_normal and saves main_office_gfx1, round 1 runs gfx_large and saves
  // main_office_gfx2. The windows after the loop are therefore taken with gfx_large in force.
  for (int enlarged = 0; enlarged < 2; ++enlarged) {
    main->RunAction(enlarged ? "gfx_large" : "gfx_normal");
    QTest::qWait(100);
    Take(main.get(), QString("main_office_gfx%1").arg(enlarged + 1));
  }
  Take(FindPlacedWindow(*main, kPlaceDevDesk1), "desk1");
  Take(FindPlacedWindow(*main, kPlaceDevDesk2), "desk2");
  Take(OpenRank100(*main), "ranking100");
  TakeModal("arrival_ranking", [&] {
    ArrivalRankWindow w(*gs);
    w.exec();
  });
}

TEST_F(WindowShots, StaffAndTalkWindows) {
  StartCompany();
  TakeModal("recruiting", [&] {
    RecruitWindow w(*gs, ui, DrawRecruitCandidates(*gs));
    w.exec();
  });
  TakeModal("renewal", [&] {
    RenewalWindow w(*gs, ui);
    w.exec();
  });
  const std::string longest = "んんん、ここまで作ってやめるとは、まあそれなりの事情があるのだろうが、、、そうですね、開発を中止するのも勇気ある決断でしょう。";
  TakeModal("conversation", [&] { RunConversationWindow(*gs, {{longest, "社員", "社員の山本さん", 1, false}}); });
  TakeModal("answer", [&] { RunAnswerWindow(*gs, "本当にこのゲームの開発を中止しますか？"); });
  gs->TutorialStep = 8;  // the longest text
  RestartTutorialText(*gs);
  TutorialWindow* t = ShowTutorialWindow(*gs);
  QTest::mouseClick(t, Qt::LeftButton);  // loads the text at the next tick; a click shows it whole
  QTest::qWait(50);
  QTest::mouseClick(t, Qt::LeftButton);
  // Makes sure the picture holds the whole text, not a part still being typed out.
  EXPECT_EQ(t->ShownText(), QString::fromUtf8(TutorialText(8)));
  Take(t, "tutorial");
  t->hide();
}

TEST_F(WindowShots, PlanningWindows) {
  StartCompany();
  TakeModal("planning_kind", [&] {
    KindWindow w(*gs);
    w.exec();
  });
  TakeModal("planning_selection", [&] {
    SelectionWindow w(*gs, ui);
    w.exec();
  });
  for (int s = kScenePlanning; s <= kSceneProgramTriumph; ++s) {
    MeetingWindow w(*gs, ui, s, nullptr, 2);
    w.show();  // taken before its first tick runs the scene
    // The number is padded to two digits, so scene 3 would become meeting_03.
    Take(&w, QString("meeting_%1").arg(s, 2, 10, QChar('0')));
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(MeetingCaption(s)));
  }
  // Room 0 holds an accepted plan, so room 1 is used. AcceptPlan is not called, as the proposal
  // window comes before acceptance.
  gs->PlannedRoom = 1;
  RunPlanningMeeting(*gs, ui);
  TakeModal("proposal", [&] {
    ProposalWindow w(*gs);
    w.exec();
  });
}

TEST_F(WindowShots, MilestoneAndShippingWindows) {
  StartCompany();
  TakeModal("alpha", [&] {
    MeetingChoiceWindow w(*gs, ui, 0, MeetingChoiceWindow::Kind::Alpha);
    w.exec();
  });
  gs->DevRoom[0].phase = 1;
  gs->DevRoom[0].content = 1;
  TakeModal("beta", [&] {
    MeetingChoiceWindow w(*gs, ui, 0, MeetingChoiceWindow::Kind::Beta);
    w.exec();
  });
  gs->DevRoom[0].phase = 3;
  gs->DevRoom[0].genre = 1;
  // Progress equal to the requirement makes the title finished for the completion and shipping
  // windows.
  gs->DevRoom[0].progressPoints = gs->DevRoom[0].requiredPoints.get();
  TakeModal("completion", [&] {
    CompletionWindow w(*gs, ui, 0);
    w.exec();
  });
  TakeModal("shipping", [&] {
    ShippingWindow w(*gs, ui, 0);
    w.exec();
  });
  TakeModal("media", [&] {
    MediaWindow w(*gs, 0, true);
    w.exec();
  });
  int title = -1;
  gs->Money = 2000000000;
  // ASSERT rather than EXPECT: without a shipped title, title could stay -1 and be used as an
  // index into OwnTitle below.
  ASSERT_EQ(ConfirmShipping(*gs, ui, 0, "春風の大冒険", &title), ShipResult::Shipped);
  TakeModal("cross_review", [&] {
    CrossReviewWindow w(*gs, ui, title);
    w.exec();
  });
  TakeModal("hall_of_fame", [&] {
    HallOfFameWindow w;
    w.exec();
  });
  TakeModal("sales_milestone", [&] {
    SalesMilestoneWindow w(*gs, title, 3);
    w.exec();
  });
  gs->ShippedThisWeek = 0;
  // Emptied after ConfirmShipping and before OpenReshipping, so the window opens for a title with
  // no stock.
  gs->OwnTitle[title].stock = 0;
  TakeModal("reshipping", [&] {
    OpenReshipping(*gs, title);
    ReshippingWindow w(*gs, ui, title);
    w.exec();
  });
}

TEST_F(WindowShots, SaveAndLoadLists) {
  StartCompany();
  // Deleted with its contents when the test ends, so no save outlives it.
  QTemporaryDir folder;
  const std::string saves = folder.path().toStdString();
  gs->TutorialStep = -1;
  // Eleven digits, more than 32 bits can hold, to try the lists with a wide amount.
  gs->Money = 98765432100;
  ASSERT_TRUE(WriteSaveFile(*gs, SlotFilePath(saves, 0)));
  // Changed between the two writes, so slots 0 and 1 show different names, both ten characters
  // long.
  gs->CompanyName = "長い名前のゲーム会社";
  ASSERT_TRUE(WriteSaveFile(*gs, SlotFilePath(saves, 1)));
  TakeModal("save_list", [&] {
    GameSaveWindow w(*gs, ui, saves, [] {});
    w.exec();
  });
  TakeModal("load_list", [&] {
    GameLoadWindow w(*gs, saves);
    w.exec();
  });
}

}  // namespace
}  // namespace hk
