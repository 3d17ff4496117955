// The secretary's windows as the player reaches them from the menu (settings with a talk, and
// hiring another secretary), the office scenes in the meeting window, and that nothing is cut off.
// With HK_SHOT_DIR set to a folder, each window (and each scene with its first line) is kept there.
#include <QGroupBox>
#include <QPainter>
#include <QTest>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "company/windows/company_widgets.h"
#include "cut_off_check.h"
#include "development/office_scenes.h"
#include "development/windows/planning_windows.h"
#include "modal_script.h"
#include "started_game.h"
#include "window_shot.h"
#include "staff/hiring.h"
#include "staff/windows/secretary_windows.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"
#include "conversation/windows/answer_window.h"
#include "conversation/windows/conversation_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/new_game_command.h"
#include "shell/windows/qt_port.h"

namespace hk {
namespace {

using test::ModalScript;

// Operates modal windows from inside their own nested event loops. A test queues its steps on a
// ModalScript in the order the windows are expected, then makes one blocking call, RunAction or
// MeetingScene, and the steps act on the windows as they come up. Done() is asserted once that
// call has returned, and Pending() names the step whose window never came. Every step that handles
// a conversation marks the widget "seen" before closing it, since one window must not satisfy two
// steps. The layout test needs no script: it builds its windows directly and shows them without a
// modal loop.
struct Game : test::StartedGame {
  Game() : StartedGame(7) {}
};

// Closing is queued or delayed, so a handled conversation can still be on top when the next step
// is tried; the property keeps that step waiting for a new window.
bool IsConversation(QWidget* w) { return dynamic_cast<ConversationWindow*>(w) && !w->property("seen").toBool(); }

// The next conversation window: its speaker line is recorded and it is read to the end.
void OnConversation(ModalScript& s, std::vector<QString>* speakers = nullptr) {
  // The pointer is captured by value, so the vector must outlive the blocking call that runs the
  // step; null means the speaker is not recorded.
  s.On("conversation", IsConversation, [speakers](QWidget* w) {
    w->setProperty("seen", true);
    auto* c = static_cast<ConversationWindow*>(w);
    if (speakers) speakers->push_back(c->SpeakerLine());
    // Queued so that the window closes after this step has returned, not in the middle of it.
    QMetaObject::invokeMethod(c, [c] { static_cast<QDialog*>(c)->done(0); }, Qt::QueuedConnection);
  });
}


// The window is fixed at its own preferred size before it is shown, so the check measures the
// layout the window itself asks for. Findings are non-fatal: one does not hide the next, and the
// shot is still kept.
void ExpectWhole(QDialog& w, const char* name) {
  w.adjustSize();
  w.setFixedSize(w.size());
  w.show();
  for (const std::string& finding : test::CutOffFindings(&w)) ADD_FAILURE() << name << ": " << finding;
  test::KeepShot(&w, name);
  w.hide();
}

TEST(SecretaryWindows, TheSettingsShowTheOrdersGreyTheReturnAndStoreOnDecide) {
  Game g;
  GameState& gs = *g.gs;
  ModalScript s;
  int talked = 0;
  s.OnWindow("fGMHisyoSet", [&](QWidget* w) {
    auto* set = static_cast<SecretarySettingsWindow*>(w);
    EXPECT_TRUE(set->BoostOption(0)->isChecked());  // a new game's orders
    EXPECT_TRUE(set->RestOption(2)->isChecked());
    EXPECT_TRUE(set->ReturnOption(2)->isChecked());
    // Rest option 0 greys the return frame and option 3 brings it back. What is left to store is
    // boost 1, rest 3 and return 0, each different from the new game's 0, 2 and 2, so an order
    // that was not stored shows up below.
    set->RestOption(0)->setChecked(true);
    EXPECT_FALSE(set->ReturnFrame()->isEnabled());
    set->RestOption(3)->setChecked(true);
    EXPECT_TRUE(set->ReturnFrame()->isEnabled());
    set->BoostOption(1)->setChecked(true);
    set->ReturnOption(0)->setChecked(true);
    ModalScript::Click(set->TalkButton());
  });
  s.On("advice", IsConversation, [&](QWidget* w) {
    ++talked;
    w->setProperty("seen", true);
    QMetaObject::invokeMethod(w, [w] { static_cast<QDialog*>(w)->done(0); }, Qt::QueuedConnection);
    // The settings stay open after the talk: decide there.
    QTimer::singleShot(50, [] {
      // The delay lets the queued close of the talk run first, so the settings are the active
      // modal window again. With anything else on top the cast fails and nothing is clicked.
      if (auto* set = dynamic_cast<SecretarySettingsWindow*>(QApplication::activeModalWidget()))
        ModalScript::Click(set->DecideButton());
    });
  });
  g.w->RunAction("secretary");
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_EQ(talked, 1);
  EXPECT_EQ(gs.AutoBoostMode, 1);
  EXPECT_EQ(gs.AutoRestMode, 3);
  EXPECT_EQ(gs.ReturnMode, 0);
  EXPECT_TRUE(gs.run.MainClock);  // started again when the window closed

  // This run starts from the stored boost 1 and picks 2, so a boost still at 1 afterwards shows
  // that Cancel drops the choice.
  ModalScript cancel;
  cancel.OnWindow("fGMHisyoSet", [](QWidget* w) {
    auto* set = static_cast<SecretarySettingsWindow*>(w);
    set->BoostOption(2)->setChecked(true);
    ModalScript::Click(set->CancelButton());
  });
  g.w->RunAction("secretary");
  ASSERT_TRUE(cancel.Done());
  EXPECT_EQ(gs.AutoBoostMode, 1);
}

TEST(SecretaryWindows, HiringAnotherSecretaryFromTheMenu) {
  Game g;
  GameState& gs = *g.gs;
  ModalScript s;
  std::vector<QString> speakers;
  QString shownName;
  OnConversation(s, &speakers);  // as the window opens: "私というものがいながら…"
  s.OnWindow("fGMHisyoK", [&](QWidget* w) {
    auto* hire = static_cast<SecretaryHireWindow*>(w);
    // A row is a position in this list, not a secretary's number: 1 is absent, so row 3 holds
    // number 4, the value CurrentSecretary must have at the end.
    EXPECT_EQ(hire->Candidates(), (std::vector<int>{0, 2, 3, 4}));
    EXPECT_EQ(hire->List()->rowCount(), 4);
    hire->ClickRow(3);  // 伊集　院晃, the cheapest
    shownName = hire->NameText();
    ModalScript::Click(hire->HireButton());
  });
  OnConversation(s, &speakers);  // the outgoing secretary
  OnConversation(s, &speakers);  // the new one
  const int64_t money = gs.Money;
  g.w->RunAction("secretary_change");
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_EQ(shownName, QString("伊集　院晃"));
  EXPECT_EQ(gs.CurrentSecretary, 4);
  EXPECT_EQ(gs.Money, money - 2'000'000);
  // Fatal because the third entry is read next: the opening line comes first, then the outgoing
  // secretary, then the new one.
  ASSERT_EQ(speakers.size(), 3u);
  EXPECT_TRUE(speakers[2].contains("伊集")) << speakers[2].toStdString();
}

TEST(SecretaryWindows, AScenesConversationDoesNotLetTheMeetingRunItTwice) {
  Game g;
  GameState& gs = *g.gs;
  HireStaff(gs, 2);
  gs.DevRoom[0].state = 1;
  gs.DevRoom[0].console = 0;
  gs.EventRoom = 0;
  gs.EventStaff = 2;
  const int64_t bugs = gs.DevRoom[0].bugs;
  ModalScript s;
  // Each conversation stays open for a while, long enough for many ticks of the meeting's timer.
  for (int i = 0; i < 4; ++i)
    s.On("slow conversation", IsConversation, [](QWidget* w) {
      // Marked at once although the window stays open for 400 ms; otherwise the remaining steps
      // would match this same window.
      w->setProperty("seen", true);
      // With the window as context object, the timer is dropped if the window is destroyed first.
      QTimer::singleShot(400, w, [w] { static_cast<QDialog*>(w)->done(0); });
    });
  g.w->Port().MeetingScene(gs, kSceneSizeBlownUp, -1);
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  // Bugs are compared with the count read before the scene. A scene run again by a timer tick
  // during a conversation would show here and in the tally.
  EXPECT_EQ(gs.DevRoom[0].bugs - bugs, 20);
  EXPECT_EQ(gs.run.Tally[kTallySceneFirst + static_cast<int>(kSceneSizeBlownUp)], 1);
}

TEST(SecretaryWindows, EveryWindowAndSceneShowsItsTextsWhole) {
  Game g;
  GameState& gs = *g.gs;
  ScriptedPort ui;
  // A ten-digit sum, set before the windows are built, makes any amount they print a wide one.
  gs.Money = 1'234'567'890;
  {
    SecretarySettingsWindow w(gs, ui);
    ExpectWhole(w, "secretary_settings");
  }
  {
    SecretaryHireWindow w(gs, ui);
    w.ClickRow(0);
    EXPECT_FALSE(w.ProfileText().isEmpty());
    ExpectWhole(w, "secretary_hire");
  }
}

// The meeting window with the scene's picture above the first conversation of the scene, typed out.
void ShootScene(QWidget* conversation, const QString& name) {
  QTest::mouseClick(conversation, Qt::LeftButton, {}, QPoint(150, 40));  // completes the typing
  QWidget* meeting = nullptr;
  // The test holds no pointer to the meeting window, so it is looked up by object name among the
  // visible top-level windows.
  for (QWidget* t : QApplication::topLevelWidgets())
    if (t->objectName() == "fGMKikakuKaigi" && t->isVisible()) meeting = t;
  // A fatal failure leaves only this helper; the calling step still goes on to close its
  // conversation, so the scene can end.
  ASSERT_NE(meeting, nullptr);
  const QPixmap top = meeting->grab(), bottom = conversation->grab();
  QPixmap out(std::max(top.width(), bottom.width()), top.height() + bottom.height() + 4);
  out.fill(QColor(0x60, 0x60, 0x60));
  QPainter p(&out);
  p.drawPixmap(0, 0, top);
  p.drawPixmap(0, top.height() + 4, bottom);
  p.end();
  // The picture is composed on every run and only the saving depends on the folder.
  const QString dir = qEnvironmentVariable("HK_SHOT_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(dir);
  // The pixel ratio is rounded to a whole number for the file name, so 1.5 gives "_2x".
  out.save(dir + "/" + name + QString("_%1x.png").arg(qRound(conversation->devicePixelRatioF())));
}

TEST(SecretaryWindows, ScenesPlayInTheMeetingWindowWithTheirPictures) {
  Game g;
  GameState& gs = *g.gs;
  HireStaff(gs, 2);
  hk::DevRoom& r = gs.DevRoom[0];
  r.state = 1;
  r.phase = 2;
  r.console = 0;
  r.content = 3;
  gs.EventRoom = 0;
  gs.EventStaff = 2;
  gs.OwnTitleCount = 1;
  gs.OwnTitle[0].name = "ドラゴンの冒険";
  gs.OwnTitle[0].state = 2;
  gs.EventTitle = 0;
  struct Play {
    int scene;
    int conversations;
  };
  // Each scene gets its own script with its expected number of conversations; one conversation too
  // few leaves a step pending and fails at Done().
  for (const Play& play : {Play{kSceneInterview, 4}, Play{kSceneSizeBlownUp, 4}, Play{kSceneConsumerGroup, 1}}) {
    SCOPED_TRACE(play.scene);
    ModalScript s;
    std::vector<QString> texts;
    for (int i = 0; i < play.conversations; ++i)
      s.On("conversation", IsConversation, [&texts, i, scene = play.scene](QWidget* w) {
        w->setProperty("seen", true);
        auto* c = static_cast<ConversationWindow*>(w);
        if (i == 0) ShootScene(c, QString("scene_%1").arg(scene));
        texts.push_back(c->ShownText());
        QMetaObject::invokeMethod(c, [c] { static_cast<QDialog*>(c)->done(0); }, Qt::QueuedConnection);
      });
    g.w->Port().MeetingScene(gs, play.scene, 0);
    ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
    ASSERT_FALSE(texts.empty());
    EXPECT_FALSE(texts[0].isEmpty());
  }
  // Checked after all three scenes, so this is the total they leave on title 0, the one EventTitle
  // points to.
  EXPECT_EQ(gs.OwnTitle[0].investigation, 5);
}

}  // namespace
}  // namespace hk
