// The trade show's and the contest's windows in the application: choosing exhibits, the show that
// counts up and closes by itself, the contest board filled award by award, and no window timer
// ticking while one of its own conversations is open. Each window is checked for anything cut off;
// with HK_SHOT_DIR set its picture is saved there (run again with QT_SCALE_FACTOR=2 for 2x).
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "cut_off_check.h"
#include "development/windows/contest_windows.h"
#include "development/windows/trade_show_windows.h"
#include "modal_script.h"
#include "state/game_state.h"
#include "start/new_game.h"
#include "conversation/windows/conversation_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/qt_port.h"
#include "window_shot.h"

namespace hk {
namespace {

// Fixture for the windows of the show and the contest. Each test gets a fresh state with a new
// game begun in it and a main window whose port the windows under test talk through. A test calls
// Stock first to put exhibits and contestants into the state, then opens a window directly or
// through the port, with Play driving whatever modal windows come up.
class ShowContestWindows : public testing::Test {
 protected:
  void SetUp() override {
    // The seed comes before the new game, so every random draw from here on repeats from run to
    // run. The figures below are set after BeginNewGame so that they stand over its own.
    gs->run.rng.Seed(17);
    main = std::make_unique<MainWindow>(*gs);
    BeginNewGame(*gs, "ハルカゼソフトウェア");
    main->EnterGameScreen();
    gs->Money = 2'000'000'000;
    gs->NumberStyle = 1;  // 1,234 rather than 1万234
    gs->Year = 3;
    gs->Month = 12;
    gs->Week = 4;
  }

  // A developing room and `titles` titles on sale, released this year.
  void Stock(int titles) {
    DevRoom& r = gs->DevRoom[0];
    r.state = 1;
    r.phase = 2;
    // 333 of 400 points is 83.25%, which the entry window's room list shows as 83%.
    r.requiredPoints = 400;
    r.progressPoints = 333.0;
    r.popularity = 30;
    for (int i = 0; i < titles; ++i) {
      // Titles are appended at the current count, and the count rises only once the entry is
      // filled.
      const int64_t t = gs->OwnTitleCount;
      OwnTitle& o = gs->OwnTitle[t];
      // Only the first title gets the long name, which tries the width of the columns; the others
      // are numbered from 1.
      o.name = i == 0 ? "ドラゴンクエストフォースファンタジアⅡ" : "星の勇者" + std::to_string(i);
      // The month rises with i, so a later title is also a newer one: i = 0 gives month 1 week 1,
      // i = 6 gives month 7 week 3.
      o.releaseDateText = "3年" + std::to_string(1 + i % 12) + "月" + std::to_string(1 + i % 4) + "週";
      o.releaseYear = 3;
      o.state = 2;
      o.music = 150;
      o.graphics = 150;
      o.fun = 120;
      o.originality = 120;
      gs->OwnTitleCount = t + 1;
    }
  }

  void Check(QWidget* w, const QString& name) {
    // Pending layout and paint events must run first, or the check would measure a window that is
    // not laid out yet. Findings are added as non-fatal failures, so all of them are reported and
    // the test goes on.
    QApplication::processEvents();
    test::KeepShot(w, name);
    for (const std::string& f : test::CutOffFindings(w)) ADD_FAILURE() << name.toStdString() << ": " << f;
  }

  // Polls the modal windows: `act` gets each one on top; returns when `open` returns.
  void Play(const std::function<void(QWidget*)>& act, const std::function<void()>& open) {
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (QWidget* w = QApplication::activeModalWidget()) act(w);
    });
    poll.start();
    open();
  }

  static void CloseConversation(QWidget* w) {
    // Queued, so the dialog ends after the poll's handler has returned rather than in the middle
    // of it. With w as the context, the call is dropped if the window is destroyed first.
    QMetaObject::invokeMethod(
        w, [w] { static_cast<QDialog*>(w)->done(0); }, Qt::QueuedConnection);
  }

  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  std::unique_ptr<MainWindow> main;
};

TEST_F(ShowContestWindows, TheEntryWindowChoosesAtMostFiveAndShowsTheFee) {
  Stock(7);
  TradeShowEntryWindow w(*gs, main->Port());
  w.show();
  QTableWidget* rooms = w.RoomList();
  ASSERT_EQ(rooms->rowCount(), 2);
  EXPECT_EQ(rooms->item(0, 1)->text(), "β版83%");
  EXPECT_FALSE(rooms->item(1, 0)->flags() & Qt::ItemIsSelectable);  // room 2 is free: grey
  EXPECT_EQ(w.TitleList()->rowCount(), 7);
  EXPECT_EQ(w.TitleList()->item(0, 0)->text(), "星の勇者6");  // newest first
  // The free room is listed but cannot be chosen, so the entry stays empty.
  w.ClickRoom(1);
  EXPECT_TRUE(w.Entry().exhibits.empty());
  w.ClickRoom(0);
  // Room 1 and four titles make five exhibits, the most allowed, at 10,000,000 each.
  for (int row = 0; row < 4; ++row) w.ClickTitle(row);
  EXPECT_EQ(w.CostText(), "50,000,000円");
  EXPECT_EQ(w.TitleList()->item(0, 0)->background().color(), QColor(0xC0, 0xFF, 0xC0));
  std::vector<QString> said;
  Play(
      [&](QWidget* top) {
        if (auto* c = dynamic_cast<ConversationWindow*>(top)) {
          said.push_back(c->windowTitle());
          CloseConversation(top);
        }
      },
      [&] { w.ClickTitle(5); });
  EXPECT_EQ(said.size(), 1u);  // the secretary refuses the sixth
  EXPECT_EQ(w.Entry().exhibits.size(), 5u);
  Check(&w, "fGMGameDexSn");
}

TEST_F(ShowContestWindows, TheEntryWindowWithoutTitlesOnSale) {
  Stock(0);
  TradeShowEntryWindow w(*gs, main->Port());
  w.show();
  EXPECT_FALSE(w.TitleList()->isVisible());
  Check(&w, "fGMGameDexSn_no_titles");
}

TEST_F(ShowContestWindows, TheShowCountsUpClosesByItselfAndItsTimerWaitsForTheReports) {
  Stock(1);
  gs->TradeShowRecordVisitors = 12'345;
  TradeShowEntry entry = OpenTradeShowEntry(*gs);
  // The exhibit is chosen in the entry itself, without the entry window, so the show can be built
  // directly.
  ASSERT_TRUE(ToggleExhibit(*gs, main->Port(), entry, kExhibitRoom1));
  TradeShowWindow w(*gs, main->Port(), entry);
  EXPECT_EQ(w.RecordText(), "12,345人");
  EXPECT_FALSE(w.CloseButton()->isEnabled());
  QStringList captions;
  int reports = 0, tickingDuringReports = 0;
  bool shot = false;
  Play(
      [&](QWidget* top) {
        if (top == &w) {
          if (!captions.contains(w.windowTitle())) captions << w.windowTitle();
          // At least 40 rather than exactly 40, since a poll may miss a single tick. The flag is
          // set before Check, which processes events itself, so the picture is taken once.
          if (!shot && w.Session().tick >= 40) {
            shot = true;
            Check(&w, "fGMGameDexKs");
          }
        } else if (dynamic_cast<ConversationWindow*>(top)) {
          ++reports;
          // Adds 1 if the show's timer is running under a report; the sum must stay 0.
          tickingDuringReports += w.TimerActive();
          CloseConversation(top);
        }
      },
      [&] { w.exec(); });
  EXPECT_TRUE(shot);
  EXPECT_TRUE(captions.contains("ゲームデックス開催中・・>>")) << captions.join(",").toStdString();
  EXPECT_EQ(reports, 3);
  EXPECT_EQ(tickingDuringReports, 0);
  EXPECT_EQ(w.Session().tick, kTradeShowTicks);
  // The draws vary the number of visitors, so only a lower bound of 9,900 is tested.
  EXPECT_GE(w.Session().visitors, 22 * 450);
  EXPECT_EQ(w.VisitorText().remove(',').remove("人").toLongLong(), w.Session().visitors);
  EXPECT_EQ(gs->DevRoom[0].popularity, 30 + w.Session().gain);
}

TEST_F(ShowContestWindows, ThePortOpensTheEntryAndAfterTheChoiceTheShow) {
  Stock(1);
  const int64_t money = gs->Money;
  bool chose = false, showed = false;
  Play(
      [&](QWidget* top) {
        if (auto* entry = dynamic_cast<TradeShowEntryWindow*>(top)) {
          // The entry window may be polled again before it has closed; the guard keeps the room
          // from being clicked a second time.
          if (chose) return;
          chose = true;
          entry->ClickRoom(0);
          test::ModalScript::Click(entry->ConfirmButton());
        } else if (dynamic_cast<TradeShowWindow*>(top)) {
          // The show is only noted, not touched: it must end by itself for the port's call to
          // return.
          showed = true;
        } else if (dynamic_cast<ConversationWindow*>(top)) {
          CloseConversation(top);
        }
      },
      [&] { main->Port().TradeShowWindow(*gs, false); });
  EXPECT_TRUE(chose);
  EXPECT_TRUE(showed);
  // One exhibit was chosen, so the fee is taken once.
  EXPECT_EQ(gs->Money, money - kExhibitFee);
  EXPECT_GE(gs->TradeShowRecordVisitors, 22 * 450);
  EXPECT_EQ(gs->run.ModalWindows, 0);
}

TEST_F(ShowContestWindows, TheContestFillsTheBoardAndItsTimerNeverTicksWhileTheHostSpeaks) {
  Stock(2);
  // Both passes use the same state, so the second contest is held with the same titles, in the
  // enlarged graphics.
  for (int enlarged = 0; enlarged < 2; ++enlarged) {
    gs->GraphicEnlarged = enlarged;
    const QString suffix = enlarged ? "_enlarged" : "";
    ContestWindow w(*gs, main->Port());
    int conversations = 0, tickingWhileSpeaking = 0, announcements = 0;
    bool boardShot = false, announceShot = false;
    Play(
        [&](QWidget* top) {
          if (dynamic_cast<ConversationWindow*>(top)) {
            ++conversations;
            tickingWhileSpeaking += w.TimerActive();
            CloseConversation(top);
          } else if (auto* a = dynamic_cast<AnnounceWindow*>(top)) {
            tickingWhileSpeaking += w.TimerActive();
            // An announcement that cannot be closed yet is left alone and looked at again at the
            // next poll.
            if (!AnnounceClosable(a->Session())) return;
            if (!announceShot) {
              announceShot = true;
              Check(a, "fGMKontesutoHp" + suffix);
            }
            // The mark is kept on the window itself, so each announcement is counted and clicked
            // once, while a new one starts without it.
            if (a->property("clicked").toBool()) return;
            a->setProperty("clicked", true);
            ++announcements;
            QTest::mouseClick(a, Qt::LeftButton);
          } else if (top == &w && !boardShot && w.TitleCell(kMusicAward) != "--") {
            boardShot = true;
            Check(&w, "fGMKontesuto" + suffix);
          }
        },
        [&] { w.exec(); });
    EXPECT_EQ(announcements, 5);
    EXPECT_GT(conversations, 10);
    EXPECT_EQ(tickingWhileSpeaking, 0);
    EXPECT_TRUE(boardShot);
    // Music 150 always wins; the board shows the company beside the title.
    EXPECT_EQ(w.CompanyCell(kMusicAward), "ハルカゼソフトウェア");
    EXPECT_EQ(w.TitleCell(kMusicAward), QString::fromStdString(WinnerOfPhase(*gs, 1).name));
    for (int award = kGrandPrix; award <= kWorstGame; ++award) EXPECT_NE(w.TitleCell(award), "--");
  }
}

}  // namespace
}  // namespace hk
