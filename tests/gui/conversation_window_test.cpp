// The conversation, answer and tutorial windows driven with real clicks on the offscreen platform.
// The first two are modal: a single-shot timer finds the open window and plays the player.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "ground/clock.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "common/null_port.h"
#include "port/port.h"
#include "conversation/tutorial.h"
#include "conversation/windows/answer_window.h"
#include "conversation/windows/conversation_window.h"
#include "widgets/display_services.h"
#include "conversation/windows/tutorial_window.h"

namespace hk {

namespace {

// The rules' calls reach the real windows, as in the application.
class WindowPort : public NullPort {
 protected:
  void ShowConversationWindow(GameState& gs, const std::vector<ConversationLine>& lines) override {
    RunConversationWindow(gs, lines);
  }
  bool ShowAnswerWindow(GameState& gs, const std::string& question) override { return RunAnswerWindow(gs, question); }
  void ShowMessageBox(GameState&, const std::string& text, MessageIcon, const std::string&) override {
    ADD_FAILURE() << text;
  }
};

std::unique_ptr<GameState> Game() {
  auto gs = std::make_unique<GameState>();
  gs->Secretary[1].Name = "禿田　禿丸";
  gs->Secretary[1].Face = 2;
  gs->CurrentSecretary = 1;
  return gs;
}

// Runs `play` on the modal window of type W once it is open.
template <class W>
void WhenOpen(std::function<void(W*)> play, bool* ran) {
  QTimer::singleShot(0, [play, ran] {
    W* w = nullptr;
    bool open = QTest::qWaitFor([&] { return (w = dynamic_cast<W*>(QApplication::activeModalWidget())) != nullptr; }, 2000);
    if (!open) {
      ADD_FAILURE() << "no modal window opened";
      return;
    }
    *ran = true;
    play(w);
  });
}

void Click(QWidget* w, QPoint at) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, at); }

// Clicks until the window is on the next message (or closed); waits out a tick between clicks.
void ClickToNext(ConversationWindow* w) {
  size_t index = w->MessageIndex();
  for (int i = 0; i < 5 && w->isVisible() && w->MessageIndex() == index; ++i) {
    QTest::qWait(45);
    Click(w, QPoint(150, 50));
  }
}

}  // namespace

TEST(ConversationWindow, ThreeQueuedCallsTypeInOrderAndClicksCompleteThenAdvance) {
  auto gs = Game();
  WindowPort ui;
  StartClock(*gs);
  std::vector<QString> seen;
  bool ran = false;
  WhenOpen<ConversationWindow>(
      [&](ConversationWindow* w) {
        EXPECT_EQ(w->windowTitle(), QString("消費者団体"));
        EXPECT_EQ(w->SpeakerLine(), QString("消費者団体代表"));
        EXPECT_EQ(w->Portrait(), 5);
        EXPECT_FALSE(w->BadgeVisible());
        EXPECT_EQ(w->size(), QSize(289, 79));
        EXPECT_FALSE(gs->run.MainClock) << "the window stops the running clock";
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w->ShownText().isEmpty(); }, 1000));
        // A click while typing shows the whole text and stays on it.
        Click(w, QPoint(40, 40));  // on the face: the whole window takes the click
        EXPECT_EQ(w->ShownText(), QString("一つ目のお知らせです。"));
        EXPECT_EQ(w->MessageIndex(), 0u);
        seen.push_back(w->ShownText());
        QTest::qWait(45);
        Click(w, QPoint(150, 50));
        EXPECT_EQ(w->MessageIndex(), 1u) << "the second click moves on";
        EXPECT_EQ(w->ShownText(), QString()) << "and the next message types from its start";
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->ShownText() == "二つ目"; }, 1000));
        seen.push_back(w->ShownText());
        ClickToNext(w);
        EXPECT_EQ(w->MessageIndex(), 2u);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->ShownText() == "三つ目"; }, 1000));
        seen.push_back(w->ShownText());
        QTest::qWait(60);
        EXPECT_EQ(w->FaceShown(), 1) << "the mouth rests closed once the text is typed";
        w->move(150, 120);
        ClickToNext(w);
        EXPECT_FALSE(w->isVisible());
      },
      &ran);
  ShowConversation(*gs, ui, "一つ目のお知らせです。", "秘書", SpeakerSecretary, "", false);
  ShowConversation(*gs, ui, "二つ目", "小売店 店長", 4, "小売店 店長", false);
  ShowConversation(*gs, ui, "三つ目", "消費者団体", 5, "消費者団体代表", true);
  ASSERT_TRUE(ran);
  EXPECT_EQ(seen, (std::vector<QString>{"一つ目のお知らせです。", "二つ目", "三つ目"}));
  EXPECT_TRUE(gs->run.MainClock) << "the clock it stopped runs again";
  EXPECT_EQ(ConversationWindow::LastPosition(), QPoint(150, 120));
}

TEST(ConversationWindow, LeavesAStoppedClockStoppedAndReopensWhereItWasLeft) {
  auto gs = Game();
  WindowPort ui;
  // A dialog has already stopped the clock and speaks through the secretary.
  StopClock(*gs);
  bool ran = false;
  QPoint left(0, 0);
  WhenOpen<ConversationWindow>(
      [&](ConversationWindow* w) {
        EXPECT_EQ(w->SpeakerLine(), QString("秘書の禿田　禿丸さん"));
        EXPECT_TRUE(w->BadgeVisible());
        EXPECT_EQ(w->Portrait(), 2);
        w->move(210, 90);
        ClickToNext(w);
      },
      &ran);
  SecretarySays(*gs, ui, "お金が足りません！");
  ASSERT_TRUE(ran);
  EXPECT_FALSE(gs->run.MainClock);
  ran = false;
  WhenOpen<ConversationWindow>(
      [&](ConversationWindow* w) {
        left = w->pos();
        ClickToNext(w);
      },
      &ran);
  SecretarySays(*gs, ui, "もう一度");
  ASSERT_TRUE(ran);
  EXPECT_EQ(left, QPoint(210, 90));
}

TEST(AnswerWindow, ButtonsGiveTheAnswerAndClosingAlwaysStartsTheClock) {
  struct Case {
    bool yes;
    bool clockBefore;
  };
  for (Case c : {Case{true, false}, Case{false, false}, Case{false, true}}) {
    auto gs = Game();
    WindowPort ui;
    if (c.clockBefore) StartClock(*gs);
    bool ran = false;
    WhenOpen<AnswerWindow>(
        [&](AnswerWindow* w) {
          EXPECT_EQ(w->windowTitle(), QString("答え"));
          EXPECT_EQ(w->size(), QSize(216, 96));
          EXPECT_EQ(w->YesButton()->text(), QString("はい"));
          EXPECT_EQ(w->NoButton()->geometry(), QRect(112, 64, 97, 25));
          EXPECT_FALSE(gs->run.MainClock);
          QTest::keyClick(w, Qt::Key_Escape);  // no way out but the buttons
          EXPECT_TRUE(w->isVisible());
          QTest::mouseClick(c.yes ? w->YesButton() : w->NoButton(), Qt::LeftButton);
        },
        &ran);
    bool yes = AskYesNo(*gs, ui, "第１開発室を閉鎖します。");
    ASSERT_TRUE(ran);
    EXPECT_EQ(yes, c.yes);
    EXPECT_EQ(gs->run.Answer, c.yes ? 0 : 1);
    EXPECT_TRUE(gs->run.MainClock);
  }
}

TEST(TutorialWindow, TypesTheStepBesideTheMainWindowAndKeepsTypingUnderADialog) {
  auto gs = Game();
  gs->TutorialStep = 1;
  gs->Money = 450000000;
  QWidget main;
  main.setGeometry(100, 100, 720, 552);
  main.show();
  SetMainWindowWidget(&main);
  TutorialWindow* t = ShowTutorialWindow(*gs);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(ShowTutorialWindow(*gs), t) << "one tutorial window";
  EXPECT_FALSE(t->isModal());
  EXPECT_TRUE(t->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_TRUE(t->testAttribute(Qt::WA_ShowWithoutActivating));
  EXPECT_EQ(t->width(), 286);
  EXPECT_GE(t->height(), 99);  // taller when the longest step needs more lines
  QRect m = main.frameGeometry();
  EXPECT_EQ(t->pos(), QPoint(m.right() + 1 - t->frameGeometry().width() + 33,
                             m.bottom() + 1 - t->frameGeometry().height() + 27));
  EXPECT_TRUE(QTest::qWaitFor([&] { return t->ShownText() == TutorialText(1); }, 3000));

  // The event of step 1 while a conversation is open: the tutorial still types, and step 2
  // brings the beginner money.
  WindowPort ui;
  bool ran = false;
  WhenOpen<ConversationWindow>(
      [&](ConversationWindow* w) {
        EXPECT_TRUE(AdvanceTutorial(*gs, 1, 2));
        EXPECT_TRUE(QTest::qWaitFor([&] { return gs->Money == kBeginnerMoney; }, 1000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return t->ShownText().size() > 3; }, 1000));
        EXPECT_TRUE(QString(TutorialText(2)).startsWith(t->ShownText())) << t->ShownText().toStdString();
        EXPECT_NE(t->ShownText(), QString(TutorialText(2))) << "still typing under the dialog";
        ClickToNext(w);
      },
      &ran);
  SecretarySays(*gs, ui, "会社を設立しました。");
  ASSERT_TRUE(ran);
  // A click shows the rest at once; an event of a later step changes nothing.
  QTest::mouseClick(t, Qt::LeftButton, Qt::NoModifier, QPoint(150, 50));
  EXPECT_EQ(t->ShownText(), QString(TutorialText(2)));
  EXPECT_FALSE(AdvanceTutorial(*gs, 3, 4));
  QTest::qWait(50);
  EXPECT_EQ(t->ShownText(), QString(TutorialText(2)));
  EXPECT_EQ(t->FaceShown(), 1);
  // The player cannot close it.
  t->close();
  EXPECT_TRUE(t->isVisible());
  SetMainWindowWidget(nullptr);
}

}  // namespace hk
