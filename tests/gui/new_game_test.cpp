// Starting a game through the game-start and new-game windows: the game screen opens with the
// founding employee walking in; a running game is replaced; cancelling changes nothing.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "modal_script.h"
#include "state/game_state.h"
#include "start/windows/game_start_window.h"
#include "start/windows/new_game_window.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"
#include "shell/windows/main_window.h"

namespace hk {
namespace {

using test::ModalScript;

// Returns the indexes, in ascending order, of the records below StaffCount whose Employed is
// exactly 1, so a test can count the employees and also reach the first one's record.
std::vector<int64_t> Employed(const GameState& gs) {
  std::vector<int64_t> out;
  for (int64_t i = 0; i < gs.StaffCount; ++i)
    if (gs.Staff[i].Employed == 1) out.push_back(i);
  return out;
}

// Only queues a step: nothing is clicked until RunAction has opened the window and the script's
// timer finds it on top. Call these helpers before the action, in the order the windows will
// appear.
void ChooseMode(ModalScript& s, GameStartChoice c) {
  s.OnWindow("fGMGameKaishi", [c](QWidget* w) { ModalScript::Click(static_cast<GameStartWindow*>(w)->Button(c)); });
}

// The name is captured by value because the step runs after this function has returned. setText
// replaces what the box held, so an earlier refused attempt leaves nothing behind.
void NameCompany(ModalScript& s, const QString& name) {
  s.OnWindow("fGMGameNew", [name](QWidget* w) {
    auto* n = static_cast<NewGameWindow*>(w);
    n->NameBox()->setText(name);
    ModalScript::Click(n->ConfirmButton());
  });
}

TEST(NewGameWindows, ANormalGameOpensTheGameScreenWithTheFoundingEmployeeWalkingIn) {
  // Declared before the window, so the state is destroyed after the window that was given a
  // reference to it.
  auto gs = std::make_unique<GameState>();
  MainWindow w(*gs);
  w.show();
  ModalScript s;
  QString refusal;
  ChooseMode(s, GameStartChoice::Normal);
  // An empty name is refused and the window stays.
  s.OnWindow("fGMGameNew", [](QWidget* w) { ModalScript::Click(static_cast<NewGameWindow*>(w)->ConfirmButton()); });
  // The message box stands between two steps that match the same window; without it the second
  // would break the script's rule that consecutive steps match different windows.
  s.OnMessageBox(&refusal);
  NameCompany(s, "春風ソフトウェア株式");  // ten characters: the longest name
  // The modal windows run inside this call, with the script's timer polling in their event loops,
  // so Done() can be checked as soon as it returns.
  w.RunAction("new_game");
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_EQ(refusal, QString("会社の名前を決めてください"));

  EXPECT_FALSE(w.OnTitleScreen());
  EXPECT_EQ(gs->CompanyName, "春風ソフトウェア株式");
  EXPECT_EQ(gs->TutorialStep, -1);
  EXPECT_EQ(gs->Money, 450000000);
  std::vector<int64_t> staff = Employed(*gs);
  ASSERT_EQ(staff.size(), 1u);
  const Staff& founder = gs->Staff[staff[0]];
  EXPECT_LE(founder.ContractFee, 10000000);
  EXPECT_EQ(founder.Figure, 0);
  EXPECT_EQ(gs->Character[0].State, kPersonWalking);

  // The one frame driver runs the new game: the founder walks away from the entrance.
  const int64_t x = gs->Sprite[0].X, y = gs->Sprite[0].Y;
  EXPECT_TRUE(QTest::qWaitFor([&] { return gs->run.FramesRun >= 10; }, 3000)) << gs->run.FramesRun;
  EXPECT_TRUE(gs->Sprite[0].X != x || gs->Sprite[0].Y != y);
}

TEST(NewGameWindows, ANewGameReplacesTheRunningOneWithoutAQuestion) {
  auto gs = std::make_unique<GameState>();
  MainWindow w(*gs);
  w.show();
  {
    // The scope ends this script before the next one starts. A finished script goes on polling,
    // and after more than 400 polls it would close a dialog meant for the other.
    ModalScript s;
    ChooseMode(s, GameStartChoice::Normal);
    NameCompany(s, "一社目");
    w.RunAction("new_game");
    ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  }
  // Values no new game starts with, so the later checks for 450000000 and year 1 pass only if the
  // second start resets both.
  gs->Money = 7;
  gs->Year = 5;
  ASSERT_TRUE(QTest::qWaitFor([&] { return gs->run.FramesRun >= 3; }, 3000));
  {
    ModalScript s;
    ChooseMode(s, GameStartChoice::Normal);
    NameCompany(s, "二社目");
    w.RunAction("new_game");
    ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  }
  EXPECT_EQ(gs->CompanyName, "二社目");
  EXPECT_EQ(gs->Money, 450000000);
  EXPECT_EQ(gs->Year, 1);
  EXPECT_EQ(Employed(*gs).size(), 1u);
  // Read after the second start, so only frames run from here on count towards the three awaited
  // below.
  const int64_t frames = gs->run.FramesRun;
  // Still one loop, and it runs.
  EXPECT_TRUE(QTest::qWaitFor([&] { return gs->run.FramesRun >= frames + 3; }, 3000)) << gs->run.FramesRun - frames;
}

TEST(NewGameWindows, TheBeginnerPathGreetsThenStartsAtStepTwoWithTheBeginnersFunds) {
  auto gs = std::make_unique<GameState>();
  MainWindow w(*gs);
  w.show();
  ModalScript s;
  std::vector<QString> speakers;
  ChooseMode(s, GameStartChoice::Beginner);
  s.OnConversation(&speakers);
  NameCompany(s, "初心者ソフト");
  w.RunAction("new_game");
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  ASSERT_EQ(speakers.size(), 1u);  // both messages in one window
  EXPECT_EQ(speakers[0], QString("初心者モード"));
  EXPECT_EQ(gs->TutorialStep, 2);
  EXPECT_EQ(Employed(*gs).size(), 1u);
  // The tutorial window loads step 2 on its next tick, which gives the beginner's funds.
  EXPECT_TRUE(QTest::qWaitFor([&] { return gs->Money == 1200000000; }, 2000));
}

TEST(NewGameWindows, TheNameBoxDropsWhatTheFilesCannotHold) {
  auto gs = std::make_unique<GameState>();
  ScriptedPort ui;
  NewGameWindow w(*gs, ui);
  w.show();
  QTest::keyClicks(w.NameBox(), "A\"B");
  EXPECT_EQ(w.NameBox()->text(), QString("AB"));
  // Text set by the program does not pass through the keyboard, so this second way in is checked
  // too, by the name the window hands out.
  w.NameBox()->setText("\"\"");
  EXPECT_EQ(w.CompanyName(), "");
}

TEST(NewGameWindows, CancellingLeavesTheTitleScreenAndTheTutorialAsTheyWere) {
  for (GameStartChoice mode : {GameStartChoice::Normal, GameStartChoice::Beginner}) {
    auto gs = std::make_unique<GameState>();
    // A completed beginner start would leave 2 here, so an unchanged -1 shows that cancelling
    // after the greeting did not begin the tutorial.
    gs->TutorialStep = -1;
    MainWindow w(*gs);
    w.show();
    ModalScript s;
    ChooseMode(s, mode);
    // Only the beginner path greets first. In normal mode this step would never match, and the
    // script would stay stuck in front of it.
    if (mode == GameStartChoice::Beginner) s.OnConversation();
    s.OnWindow("fGMGameNew", [](QWidget* w) { ModalScript::Click(static_cast<NewGameWindow*>(w)->CancelButton()); });
    w.RunAction("new_game");
    ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
    EXPECT_TRUE(w.OnTitleScreen());
    EXPECT_EQ(gs->TutorialStep, -1);
    EXPECT_EQ(gs->Money, 0);
    EXPECT_FALSE(gs->run.LoopActive);
  }
}

}  // namespace
}  // namespace hk
