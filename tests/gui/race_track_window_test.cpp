// The race track window: a whole visit from the menu (stakes through the picture buttons, the run
// over the three views, the board, the payout window, the money carried home), refusals shown in
// the window, closing mid-run, and the track pictures (sheet and mask agree, the bands wrap).
// With RACE_SHOTS=<folder> set, every screen is saved there as a PNG.
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "minigames/race_card.h"
#include "minigames/race_run.h"
#include "minigames/race_sheet.h"
#include "minigames/race_stakes.h"
#include "minigames/race_texts.h"
#include "minigames/race_track.h"
#include "minigames/windows/race_card_view.h"
#include "widgets/picture_button.h"
#include "minigames/windows/race_stake_panel.h"
#include "minigames/windows/race_track_view.h"
#include "minigames/windows/race_track_window.h"
#include "modal_script.h"
#include "gui/window_shot.h"
#include "state/game_state.h"
#include "start/new_game.h"
#include "ground/format_money.h"
#include "sim/scripted_port.h"
#include "shell/windows/main_window.h"
#include "shell/windows/new_game_command.h"

namespace hk {
namespace {

using test::ModalScript;

// Members are destroyed in reverse order, so the window goes before the state it was built on;
// swapping the two would leave the window alive over a dead state.
struct Game {
  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  std::unique_ptr<MainWindow> w;
  explicit Game(int enlarged = 0) {
    // The seed is fixed before the window and the new game exist, so whatever they draw from this
    // generator repeats from run to run.
    gs->run.rng.Seed(3);
    w = std::make_unique<MainWindow>(*gs);
    w->show();
    StartNewGame(*w, "春風ソフト");
    // Written after the new game has started, so whatever start-up puts into the state, the track
    // window finds the size asked for here.
    gs->GraphicEnlarged = enlarged;
  }
};

void Shot(QWidget* w, const QString& name) { test::KeepShot(w, "race_" + name); }

// Holds a stake button down for `steps` steps of 100 yen: the press takes one, the timer the rest.
void Hold(RaceTrackWindow* w, PictureButton* b, int steps) {
  // Ticks are called by hand, so a hold takes no real time and its length is exact. Ten steps are
  // one press and nine ticks, 1,000 yen; with one step the loop is skipped and the press alone
  // counts.
  QTest::mousePress(b, Qt::LeftButton);
  for (int i = 1; i < steps; ++i) w->StakeTimerTick();
  QTest::mouseRelease(b, Qt::LeftButton);
}

// Who wins the card on show: the same race run on a copy of the state.
std::pair<int, int> Outcome(const GameState& gs) {
  // StartRace and RaceStep change the state they are given, so the forecast runs on a copy and the
  // window's race stays unstarted. It holds only if the real race later sets off from the same
  // state, so the caller must not disturb what the race depends on in between.
  auto copy = std::make_unique<GameState>(gs);
  StartRace(*copy);
  while (copy->Race.phase == RacePhase::Running) RaceStep(*copy);
  // Posts are counted from zero here; the callers add one before comparing with texts on screen.
  return {copy->Race.FinishOrder[0], copy->Race.FinishOrder[1]};
}

// The visit is played inside a handler that is set up before the menu action runs, because the
// action returns only once the track window has closed. Everything after RunAction therefore
// checks the office after the player has come home.
void VisitFromTheMenu(int enlarged, const QString& tag) {
  Game g(enlarged);
  GameState& gs = *g.gs;
  const int64_t money = gs.Money;
  // These live outside the handler: it fills them while the dialog is open, and they are checked
  // after the dialog is gone.
  int64_t expectedMoney = 0;
  bool sawViews[3] = {false, false, false};
  QStringList payoutRows;
  ModalScript s;
  s.OnWindow("fKeibaMain", [&](QWidget* dialog) {
    auto* w = static_cast<RaceTrackWindow*>(dialog);
    EXPECT_EQ(w->windowTitle(), QString("競馬場"));
    EXPECT_FALSE(gs.run.MainClock) << "the game clock stands still at the track";
    EXPECT_EQ(w->HeadingText(), QString("第1R　芝 3200m"));
    EXPECT_EQ(w->FundsText(), QString::fromStdString(FormatMoney(money, 0) + "円"));
    // Race.Runner turns a post into an index into RaceHorse, so row 0 has to name the horse at the
    // first post, not the first horse of the table.
    EXPECT_EQ(w->Card()->RowTexts(0)[1], QString::fromStdString(gs.RaceHorse[gs.Race.Runner[0]].name.str()));
    Shot(w, tag + "card_win");
    // Knowing the first two before staking lets the test place one sure win, one sure loss and one
    // sure exacta, and work out the payout to the yen.
    const auto [winner, second] = Outcome(gs);
    // The remainder keeps the post in range: with eight posts, winner 6 gives 9 % 8 = 1. It may
    // turn out to be the second horse, which still loses a stake to win.
    const int loser = (winner + 3) % kRacePosts;
    // 1,000 yen to win on the winner, 500 on a loser, 300 on the exacta of the first two.
    Hold(w, w->Stakes()->PlusButton(winner), 10);
    // Six steps up and one down end at 500 yen, which tries the minus button on a post that has a
    // stake.
    Hold(w, w->Stakes()->PlusButton(loser), 6);
    Hold(w, w->Stakes()->MinusButton(loser), 1);
    EXPECT_EQ(w->Stakes()->StakeText(winner), QString("1000円"));
    EXPECT_EQ(w->Stakes()->StakeText(loser), QString("500円"));
    QTest::mouseClick(w->Stakes()->ExactaButton(), Qt::LeftButton);
    QTest::mouseClick(w->Stakes()->FirstPostButton(winner), Qt::LeftButton);
    QTest::mouseClick(w->Stakes()->FirstPostButton(winner), Qt::LeftButton);  // a second click keeps it
    // The first-post buttons work as a group: the chosen one stays down and the others must show
    // as released.
    for (int post = 0; post < kRacePosts; ++post)
      EXPECT_EQ(w->Stakes()->FirstPostButton(post)->ShowsPressed(), post == winner) << "first post " << post + 1;
    // The panel numbers its stake rows in one run, the win rows first and the exacta rows after
    // them. The plus button needs the full number, while PairText counts from the first exacta
    // row, hence the subtraction.
    const int row = kRacePosts + ExactaRowOf(winner, second);
    EXPECT_EQ(w->Stakes()->PairText(row - kRacePosts), QString("%1-%2").arg(winner + 1).arg(second + 1));
    Hold(w, w->Stakes()->PlusButton(row), 3);
    // 1,000 + 500 + 300 = 1,800 yen are already missing from the funds on show, although gs.Money
    // is untouched until the start.
    EXPECT_EQ(w->FundsText(), QString::fromStdString(FormatMoney(money - 1800, 0) + "円"));
    Shot(w, tag + "card_exacta");
    // Odds are held in tenths, so 1,000 yen at odds of 25 bring 1000 * 25 / 10 = 2,500; dividing
    // last keeps the tenths. The 500 yen on the loser bring nothing. This is worked out now, while
    // gs.Race still holds this card's odds, because the window goes on to the second race after
    // the payout.
    expectedMoney = money - 1800 + 1000 * gs.Race.WinOdds[winner] / 10 +
                    300 * ExactaOddsOf(gs.Race.WinOdds[winner], gs.Race.WinOdds[second]) / 10;
    EXPECT_EQ(gs.Money, money) << "nothing is paid before the start";

    QTest::mouseClick(w->StartButton(), Qt::LeftButton);
    // The start takes the stakes in one sum and hands over from the stake timer to the race timer.
    // Both buttons are locked for the run, so the player can neither start again nor leave through
    // them.
    EXPECT_EQ(gs.Money, money - 1800);
    EXPECT_TRUE(w->TrackShown());
    EXPECT_FALSE(w->StartButton()->isEnabled());
    EXPECT_FALSE(w->LeaveButton()->isEnabled());
    EXPECT_FALSE(w->StakeTimerRunning());
    EXPECT_TRUE(w->RaceTimerRunning());
    const char* const viewNames[3] = {"track_start", "track_back", "track_home"};
    // A picture is saved when the tick counter equals the entry of the view on show. Each number
    // must therefore fall within its own view's part of the run, or that picture is not taken.
    const int shotTicks[3] = {20, 130, 330};
    // The window stops its race timer at the finish, and that ends the loop; no number of ticks is
    // assumed.
    while (w->RaceTimerRunning()) {
      const int view = static_cast<int>(gs.Race.RaceView);
      sawViews[view] = true;
      if (gs.Race.RaceTick == shotTicks[view]) Shot(w, tag + viewNames[view]);
      const QImage before = w->Track()->Frame();
      w->RaceTimerTick();
      // The last tick is left out of the comparison, since it ends the run and brings up the board
      // instead of moving the runners.
      if (w->RaceTimerRunning()) {
        EXPECT_NE(w->Track()->Frame(), before) << "the runners move every tick";
      }
    }
    EXPECT_TRUE(w->ResultTimerRunning());
    EXPECT_TRUE(w->BoardShown());
    // Sixty ticks must fill in the board's entries yet stay short of the payout window, because
    // the script that answers that window is set up further down.
    for (int i = 0; i < 60; ++i) w->ResultTimerTick();
    const auto board = w->BoardTexts();
    EXPECT_EQ(board[0], QString("単勝式"));
    EXPECT_EQ(board[1], QString::number(winner + 1));
    EXPECT_EQ(board[4], QString("%1-%2").arg(winner + 1).arg(second + 1));
    Shot(w, tag + "result_board");
    // The payout window opens inside this step, so it is answered by a script of its own.
    ModalScript payout;
    // The rows are copied out and compared at the end of the test; the collect button closes the
    // window and lets the result tick that opened it go on.
    payout.OnWindow("fKeibaModosi", [&](QWidget* dialog) {
      auto* p = static_cast<RacePayoutWindow*>(dialog);
      EXPECT_EQ(p->windowTitle(), QString("的中結果"));
      payoutRows = p->RowTexts();
      Shot(p, tag + "payout");
      ModalScript::Click(p->CollectButton());
    });
    while (w->ResultTimerRunning()) w->ResultTimerTick();
    EXPECT_TRUE(payout.Done()) << "the payout window was shown";
    // Once the payout is collected the window is back at the stakes: the winnings are booked, the
    // next race is on show, the old stakes are cleared and leaving is possible again.
    EXPECT_EQ(gs.Money, expectedMoney);
    EXPECT_EQ(w->HeadingText(), QString("第2R　芝 3200m"));
    EXPECT_EQ(w->FundsText(), QString::fromStdString(FormatMoney(expectedMoney, 0) + "円"));
    EXPECT_EQ(w->Stakes()->StakeText(winner), QString("0円"));
    EXPECT_TRUE(w->StakeTimerRunning());
    EXPECT_TRUE(w->LeaveButton()->isEnabled());
    QTest::mouseClick(w->LeaveButton(), Qt::LeftButton);
  });
  g.w->RunAction("keiba");
  // Checked first and fatally, since a script that got stuck leaves the captured values half
  // filled.
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  for (bool seen : sawViews) EXPECT_TRUE(seen);
  // One row for each winning stake: the win and the exacta. The lost 500 yen get no row.
  ASSERT_EQ(payoutRows.size(), 2);
  EXPECT_TRUE(payoutRows[0].startsWith("単勝 1,000 × ")) << payoutRows[0].toStdString();
  EXPECT_TRUE(payoutRows[1].startsWith("連勝 300 × ")) << payoutRows[1].toStdString();
  EXPECT_EQ(gs.Money, expectedMoney);
  EXPECT_TRUE(gs.run.MainClock) << "the clock runs again at the office";
  EXPECT_EQ(gs.ReturnedFromOuting, 1);
  // ReturnedFromOuting is a one-time signal: leaving the track sets it to 1 and the next display
  // tick uses it up.
  g.w->DisplayTick();
  EXPECT_EQ(gs.ReturnedFromOuting, 0) << "the display clock took the return";
  EXPECT_EQ(gs.Race.phase, RacePhase::Closed);
}

// The tag goes into the picture names, race_x1_card_win against race_x2_card_win, so the two sizes
// do not overwrite each other.
TEST(RaceTrackWindow, AWholeVisitFromTheMenuAtNormalSize) { VisitFromTheMenu(0, "x1_"); }
TEST(RaceTrackWindow, AWholeVisitFromTheMenuEnlarged) { VisitFromTheMenu(1, "x2_"); }

TEST(RaceTrackWindow, RefusalsAreShownAndClosingMidRunSettlesTheMoney) {
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(9);
  BeginNewGame(*gs, "春風ソフト");
  // Set after the new game, whose own starting funds would otherwise replace it.
  gs->Money = 250;
  ScriptedPort ui;
  // The visit is opened in the state before the window is built on it.
  ASSERT_TRUE(EnterRaceTrack(*gs));
  auto w = std::make_unique<RaceTrackWindow>(*gs, ui);
  w->show();
  Hold(w.get(), w->Stakes()->PlusButton(2), 4);  // 250 -> 150 -> 50 -> -50, then no more
  // What counts is the money left before a step, not after it. At 50 yen another 100 are still
  // accepted, which gives -50; from there the fourth step is refused, so 250 yen carry a stake of
  // 300.
  EXPECT_EQ(w->Stakes()->StakeText(2), QString("300円"));
  EXPECT_EQ(w->FundsText(), QString("-50円"));
  EXPECT_EQ(w->HintText(), QString(kRaceTextNoFunds));
  Hold(w.get(), w->Stakes()->MinusButton(5), 1);
  EXPECT_EQ(w->HintText(), QString(kRaceTextNoStake));
  // This leaves 200 yen staked, so the start below takes the money from 250 to 50.
  Hold(w.get(), w->Stakes()->MinusButton(2), 1);
  EXPECT_EQ(w->HintText(), QString()) << "a step that went through clears the hint";

  // The copy is taken with the stakes placed and the race not yet started. Run to its end without
  // a window, it gives the money the interrupted visit must also end with.
  auto watched = std::make_unique<GameState>(*gs);
  RunWholeRace(*watched);
  QTest::mouseClick(w->StartButton(), Qt::LeftButton);
  EXPECT_EQ(gs->Money, 50);
  for (int i = 0; i < 150; ++i) w->RaceTimerTick();
  QTest::mouseClick(w->LeaveButton(), Qt::LeftButton);  // disabled: nothing happens
  EXPECT_EQ(gs->Race.phase, RacePhase::Running);
  // Closing cannot drop the race, because the stakes are already paid: the rest of the run is
  // settled, the visit is closed and the race timer stops.
  w->done(QDialog::Rejected);  // the window goes away mid-run
  EXPECT_EQ(gs->Race.phase, RacePhase::Closed);
  EXPECT_EQ(gs->Money, watched->Money);
  EXPECT_FALSE(w->RaceTimerRunning());
}

TEST(RaceTrackPictures, SheetAndMaskAgreeAndTheBackStraightWrapsWithoutASeam) {
  const QString dir = QCoreApplication::applicationDirPath() + "/Graphic/";
  const QImage colour(dir + "KeibaC.bmp"), mask(dir + "KeibaM.bmp");
  // The sizes are asserted first because the loops below read both pictures at the same
  // coordinates.
  ASSERT_EQ(colour.size(), QSize(race_art::kSheetW, race_art::kSheetH));
  ASSERT_EQ(mask.size(), colour.size());
  int opaque = 0;
  for (int y = 0; y < mask.height(); ++y)
    for (int x = 0; x < mask.width(); ++x) {
      // The top byte is alpha and is cut off, so that just the colour decides.
      const QRgb m = mask.pixel(x, y) & 0xffffff;
      ASSERT_TRUE(m == 0 || m == 0xffffff) << "binary mask at " << x << "," << y;
      // White in the mask means background, and there the sheet has to be white as well. Black
      // marks a runner's pixel and is counted below.
      if (m == 0xffffff) {
        ASSERT_EQ(colour.pixel(x, y) & 0xffffff, 0xffffffu) << x << "," << y;
      }
      opaque += m == 0;
    }
  // The limit is a total for the whole sheet: 16 * 200 = 3,200 black mask pixels.
  EXPECT_GT(opaque, 16 * 200) << "every runner cell holds a runner";
  for (int post = 0; post < kRacePosts; ++post)  // the two gallop frames differ
    EXPECT_NE(colour.copy(race_art::BigCellX(post, 0), 0, race_art::kBigW, race_art::kBigH),
              colour.copy(race_art::BigCellX(post, 1), 0, race_art::kBigW, race_art::kBigH));

  EXPECT_EQ(QImage(dir + "Beibazyo.bmp").size(), QSize(race_art::kViewW, race_art::kViewH));
  EXPECT_EQ(QImage(dir + "Beibazyo3.bmp").size(), QSize(race_art::kHomeStraightW, race_art::kViewH));
  const QImage back(dir + "Beibazyo2.bmp");
  ASSERT_EQ(back.size(), QSize(race_art::kViewW, race_art::kViewH));
  // Across the wrap (last column to first) no more pixels change than between any two neighbours.
  for (int band = 0; band < 3; ++band) {
    // Counts the rows of one band in which columns a and b differ.
    auto changes = [&](int a, int b) {
      int n = 0;
      for (int y = race_art::kBandTop[band]; y < race_art::kBandBottom[band]; ++y) n += back.pixel(a, y) != back.pixel(b, y);
      return n;
    };
    // The limit comes from the picture itself: if its busiest pair of neighbours differs in 12
    // rows, the step from the last column back to the first may differ in up to 12.
    int most = 0;
    for (int x = 0; x + 1 < back.width(); ++x) most = std::max(most, changes(x, x + 1));
    EXPECT_LE(changes(back.width() - 1, 0), most) << "band " << band;
  }
  // The files are numbered from 1, unlike the posts in the code. A picture that cannot be loaded
  // gives a null image.
  for (int post = 1; post <= 8; ++post)
    for (const char* look : {"_up", "_down"})
      EXPECT_FALSE(QImage(QString(":/art/keiba/post%1%2.png").arg(post).arg(look)).isNull()) << post;
  EXPECT_NE(QImage(":/art/keiba/plus_up.png"), QImage(":/art/keiba/plus_down.png"));
}

}  // namespace
}  // namespace hk
