// The three card machines driven offscreen as a player does: buttons, card clicks and keys, with
// the machine's timer stepped by hand; every text must fit at 1x and with enlarged cards.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "minigames/blackjack_rules.h"
#include "minigames/card_change_rules.h"
#include "minigames/casino_table.h"
#include "minigames/poker_rules.h"
#include "minigames/windows/blackjack_window.h"
#include "minigames/windows/card_change_window.h"
#include "minigames/windows/poker_window.h"
#include "modal_script.h"
#include "gui/window_shot.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"
#include "shell/windows/main_window.h"

namespace hk {
namespace {

// A game state with a coin box and a port that records conversations: all a card machine needs
// without a main window. It must outlive the window built on it.
struct Machine {
  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  ScriptedPort ui;
  // The enlargement is set here because the tests build their windows afterwards and expect the
  // cards at that scale from the start.
  Machine(int scale, int64_t coins = 500) {
    gs->run.rng.Seed(31);
    gs->CasinoCoins = coins;
    gs->GraphicEnlarged = scale == 2 ? 1 : 0;
  }
  // Returned by reference, so a test that writes cards through it changes the table the window
  // plays on.
  CasinoTable& t() { return gs->Casino; }
};

// Steps the window's timer until `done` holds (at most `budget` ticks).
template <class Done>
bool TickUntil(CasinoWindow& w, Done done, int budget = 2000) {
  // The condition is checked before each tick and once more after the last, so a state reached on
  // the final tick still counts.
  for (int i = 0; i < budget; ++i) {
    if (done(w)) return true;
    w.Tick();
  }
  return done(w);
}

// Every visible text of the window is wholly inside its label or button.
void ExpectTextsFit(QWidget& w, const char* where) {
  // The layout is brought up to date first, since the widths measured below depend on it.
  w.adjustSize();
  for (QLabel* l : w.findChildren<QLabel*>()) {
    // Wrapped labels are left out because the measure below is that of a single line, which may
    // rightly be wider than a label that breaks it.
    if (!l->isVisibleTo(&w) || l->text().isEmpty() || l->wordWrap()) continue;
    const int need = l->fontMetrics().horizontalAdvance(l->text());
    // A label is measured against its inner area without frame and margins, while a button below
    // is measured against its full width.
    EXPECT_LE(need, l->contentsRect().width()) << where << ": " << l->text().toStdString();
  }
  for (QPushButton* b : w.findChildren<QPushButton*>()) {
    if (!b->isVisibleTo(&w)) continue;
    EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width()) << where << ": " << b->text().toStdString();
  }
}

void Shot(QWidget& w, const QString& name) {
  w.adjustSize();
  test::KeepShot(&w, "casino_" + name);
}

// Fills the table from place 0 with pairs of suit and rank, ranks counting from 0. It does not
// touch the window, so a test that looks at the cards next calls Refresh.
void Rig(CasinoTable& t, std::initializer_list<std::pair<int, int>> cards) {
  int p = 0;
  for (auto [suit, rank] : cards) t.CardSuit[p] = suit, t.CardRank[p++] = rank;
}

// The parameter is the picture scale, 1 or 2.
class CasinoWindows : public ::testing::TestWithParam<int> {};

TEST_P(CasinoWindows, PokerHandFromBetToDoubleUp) {
  const int scale = GetParam();
  const QString sx = QString("_%1x").arg(scale);
  Machine m(scale);
  PokerWindow w(*m.gs, m.ui);
  w.show();
  EXPECT_EQ(w.windowTitle(), "ポーカー");
  EXPECT_FALSE(w.DecideButton()->isEnabled());
  EXPECT_EQ(w.CoinBox()->text(), "コイン 500枚");
  ExpectTextsFit(w, "poker opening");
  Shot(w, "poker_open" + sx);

  // Each click bets one coin and takes it from the box at once: 500 less 5 leaves 495.
  for (int i = 0; i < 5; ++i) w.BetButton()->click();
  EXPECT_EQ(w.CoinBox()->text(), "コイン 495枚");
  EXPECT_EQ(w.StakeBox()->text(), "5");
  // With coins on the table the machine cannot be left; the button is enabled again when the game
  // is over.
  EXPECT_FALSE(w.QuitButton()->isEnabled());
  w.DecideButton()->click();
  ASSERT_TRUE(TickUntil(w, [](CasinoWindow& x) { return x.DecideButton()->isEnabled(); }));
  Rig(m.t(), {{0, 9}, {1, 9}, {2, 3}, {3, 5}, {1, 11}});  // a pair of tens; the queen shows its corner letter
  w.Refresh();
  QTest::mouseClick(w.Label(0), Qt::LeftButton);
  QTest::mouseClick(w.Card(1), Qt::LeftButton);  // the card area acts as its label
  EXPECT_EQ(w.Label(0)->text(), "HOLD");
  EXPECT_EQ(w.Label(1)->text(), "HOLD");
  EXPECT_EQ(w.Label(2)->text(), "CHANGE");
  ExpectTextsFit(w, "poker choosing");
  Shot(w, "poker_choosing" + sx);

  // Places 0 and 1 are held already; clicking them again would turn them back to CHANGE, so the
  // loop starts at 2.
  for (int p = 2; p < 5; ++p) QTest::mouseClick(w.Label(p), Qt::LeftButton);  // hold all: result at once
  w.DecideButton()->click();
  ASSERT_TRUE(TickUntil(w, [](CasinoWindow& x) { return x.BetButton()->text() == "終わる"; }));
  EXPECT_FALSE(w.DoubleUpPanel()->isHidden());
  EXPECT_FALSE(w.QuestionText()->isHidden());
  ExpectTextsFit(w, "poker win");
  Shot(w, "poker_win" + sx);

  w.DecideButton()->click();  // 挑戦
  // The label under place 1 appears when a card may be taken, so the table is not altered before
  // that.
  ASSERT_TRUE(TickUntil(w, [](CasinoWindow& x) { return !x.Label(1)->isHidden(); }));
  ExpectTextsFit(w, "poker double-up");
  Shot(w, "poker_doubleup" + sx);
  m.t().CardRank[0] = 0;  // an ace up: whatever is taken loses
  QTest::mouseClick(w.Card(2), Qt::LeftButton);
  ASSERT_TRUE(TickUntil(w, [](CasinoWindow& x) { return !x.GameOverText()->isHidden(); }));
  // Still 495: the win was staked in the double-up and lost, and the bet itself had been taken at
  // the start.
  EXPECT_EQ(w.CoinBox()->text(), "コイン 495枚");
  Shot(w, "poker_gameover" + sx);
  EXPECT_TRUE(w.QuitButton()->isEnabled());
  w.QuitButton()->click();
  EXPECT_FALSE(w.isVisible());
  // Leaving by the button is what records the return from the outing.
  EXPECT_EQ(m.gs->ReturnedFromOuting, 1);
}

TEST_P(CasinoWindows, BlackjackHandAndItsDoubleUpArea) {
  const int scale = GetParam();
  const QString sx = QString("_%1x").arg(scale);
  Machine m(scale);
  BlackjackWindow w(*m.gs, m.ui);
  w.show();
  ExpectTextsFit(w, "blackjack opening");
  Shot(w, "blackjack_open" + sx);
  for (int i = 0; i < 3; ++i) w.BetButton()->click();
  w.DecideButton()->click();
  CasinoTable& t = m.t();
  // Ranks count from 0, so the player starts with 2 and 3, and then draws 2, 2 and an ace. The
  // dealer's first two cards are a ten and a seven.
  const int player[] = {1, 2, 1, 1, 0, 3, 0, 0, 0}, dealer[] = {9, 6, 9, 9, 9, 9, 9, 9, 9};
  // Written right after the bet is decided and before the test steps the timer, so the cards shown
  // and added up are these.
  for (int p = 0; p < kHandPlaces; ++p) t.HandRank[p][kPlayer] = player[p], t.HandRank[p][kDealer] = dealer[p];
  ASSERT_TRUE(TickUntil(w, [](CasinoWindow& x) { return x.DecideButton()->text() == "More"; }));
  EXPECT_EQ(w.BetButton()->text(), "STAY");
  // The first two cards, 2 and 3.
  EXPECT_EQ(w.TotalText(kPlayer)->text(), "5");
  // The button is disabled while a card is being dealt, so each hit waits for it before the next
  // click.
  for (int hit = 0; hit < 3; ++hit) {
    w.DecideButton()->click();
    ASSERT_TRUE(TickUntil(w, [](CasinoWindow& x) { return x.DecideButton()->isEnabled(); }));
  }
  EXPECT_EQ(w.TotalText(kPlayer)->text(), "20");  // 2 3 2 2 and an ace counted 11
  ExpectTextsFit(w, "blackjack player's turn");
  Shot(w, "blackjack_turn" + sx);
  w.BetButton()->click();  // STAY with five cards: 4 x the bet at once
  ASSERT_TRUE(TickUntil(w, [](CasinoWindow& x) { return x.BetButton()->text() == "終わる"; }));
  // Three coins bet, paid four times, make 12.
  EXPECT_EQ(t.CasinoWin, 12);
  w.DecideButton()->click();  // 挑戦
  // A card and then the label of another place are clicked; the label at place 3 must then read
  // TAKE.
  QTest::mouseClick(w.Card(0), Qt::LeftButton);
  QTest::mouseClick(w.Label(3), Qt::LeftButton);
  EXPECT_EQ(w.Label(3)->text(), "TAKE");
  ExpectTextsFit(w, "blackjack double-up");
  Shot(w, "blackjack_doubleup" + sx);
  // These cards are not rigged, so the test accepts each of the three endings: a win that waits,
  // game over, or another try.
  ASSERT_TRUE(TickUntil(w, [](CasinoWindow& x) {
    return x.BetButton()->text() == "終わる" || !x.GameOverText()->isHidden() || !x.TryAgainText()->isHidden();
  }));
}

TEST_P(CasinoWindows, CardChangeRunWithKeysAndTheSecretarysHelp) {
  const int scale = GetParam();
  const QString sx = QString("_%1x").arg(scale);
  Machine m(scale);
  CardChangeWindow w(*m.gs, m.ui);
  w.show();
  ExpectTextsFit(w, "card change opening");
  Shot(w, "cardchange_open" + sx);
  w.HowToButton()->click();
  // The port records the conversation instead of opening a window, so the text can be checked
  // without anyone closing it.
  ASSERT_EQ(m.ui.EventsOfKind("conversation").size(), 1u);
  EXPECT_EQ(m.ui.EventsOfKind("conversation")[0].text, kCardChangeHowTo);

  QTest::keyClick(&w, Qt::Key_Q);  // BET
  QTest::keyClick(&w, Qt::Key_Q);
  EXPECT_EQ(w.StakeBox()->text(), "2");
  QTest::keyClick(&w, Qt::Key_W);  // 決定
  EXPECT_EQ(m.t().CasinoState, kCcPlaying);
  QTest::keyClick(&w, Qt::Key_1);  // the first card may be any
  // A played card takes several ticks to move; the state leaves kCcPlayingCard when it has
  // arrived.
  ASSERT_TRUE(TickUntil(w, [&](CasinoWindow&) { return m.t().CasinoState != kCcPlayingCard; }));
  EXPECT_EQ(w.PlayedCount()->text(), "出した枚数 1枚");
  // Plays the first card that fits until the run ends by itself. The search for it has no upper
  // bound, so it relies on the state being kCcPlaying only while at least one card fits.
  while (m.t().CasinoState == kCcPlaying) {
    int p = 0;
    while (!m.t().view.labelFits[p]) ++p;
    QTest::mouseClick(w.Label(p), Qt::LeftButton);
    ASSERT_TRUE(TickUntil(w, [&](CasinoWindow&) { return m.t().CasinoState != kCcPlayingCard; }));
    // One picture is enough, and by the third card the window shows a run well under way.
    if (m.t().CardsPlayed == 3) {
      ExpectTextsFit(w, "card change run");
      Shot(w, "cardchange_run" + sx);
    }
  }
  // How far the run gets depends on the cards dealt, so either ending is right, but it must be one
  // of them.
  EXPECT_TRUE(m.t().CasinoState == kCcWinWaits || !w.GameOverText()->isHidden());
  Shot(w, "cardchange_end" + sx);
}

// The scale is also part of the picture names, as in "_2x", so the two runs do not overwrite each
// other's pictures.
INSTANTIATE_TEST_SUITE_P(Scales, CasinoWindows, ::testing::Values(1, 2));

// Opened from the menu with an empty coin box, BET tells where coins come from; the machine stays
// idle and may be left.
TEST(CasinoMenu, BetWithNoCoinsSaysWhereCoinsAreBought) {
  // Each window has its own machine and so its own port, which lets the loop expect exactly one
  // conversation for each.
  Machine poker(1, 0), blackjack(1, 0);
  PokerWindow p(*poker.gs, poker.ui);
  BlackjackWindow b(*blackjack.gs, blackjack.ui);
  for (auto [w, m] : {std::pair<CasinoWindow*, Machine*>{&p, &poker}, {&b, &blackjack}}) {
    w->BetButton()->click();
    const auto said = m->ui.EventsOfKind("conversation");
    ASSERT_EQ(said.size(), 1u) << w->windowTitle().toStdString();
    EXPECT_EQ(said[0].text, kNoCoinsWhere);
    EXPECT_EQ(w->StakeBox()->text(), "0");
    EXPECT_TRUE(w->QuitButton()->isEnabled());
  }
}

// The script is set up before the menu action runs, because the action does not come back until
// the window it opens has been closed.
TEST(CasinoMenu, PokerAndBlackjackOpenFromTheOutingMenuAndCloseWithTheirQuitButton) {
  auto gs = std::make_unique<GameState>();
  gs->CasinoCoins = 3;
  MainWindow main(*gs);
  for (const char* key : {"poker", "blackjack"}) {
    EXPECT_TRUE(main.Action(key)->isEnabled()) << key;
    const QString name = std::string(key) == "poker" ? "fCasinoPoker" : "fCasinoBJ";
    test::ModalScript script;
    QString seenTitle;
    script.OnWindow(name.toUtf8().constData(), [&](QWidget* w) {
      seenTitle = w->windowTitle();
      // The click is queued so that this handler returns first; the window then closes from its
      // own event loop and not from inside the script.
      QMetaObject::invokeMethod(w, [w] { w->findChild<QPushButton*>("QuitButton")->click(); }, Qt::QueuedConnection);
    });
    main.RunAction(key);
    EXPECT_TRUE(script.Done()) << key;
    EXPECT_FALSE(seenTitle.isEmpty()) << key;
    EXPECT_EQ(gs->ReturnedFromOuting, 1);
    // Cleared so that the second machine has to set it by itself.
    gs->ReturnedFromOuting = 0;
  }
}

}  // namespace
}  // namespace hk
