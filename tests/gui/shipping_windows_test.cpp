// The windows at the end of a title's road, driven without their event loops: the alpha and
// completion windows, the shipping window's spinners and confirm, and the review window's timeline.
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QPushButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "common/seeded_game.h"
#include "gui/window_shot.h"
#include "development/cross_review.h"
#include "development/windows/milestone_meeting_windows.h"
#include "development/windows/review_windows.h"
#include "development/windows/shipping_windows.h"
#include "development/shipping.h"
#include "state/game_state.h"
#include "start/new_game.h"
#include "ground/format_money.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

// Plays the user and the clock by hand: the tests click buttons, emit spinner signals and call the
// tick methods themselves, so each step has happened by the time the next line checks it. Most
// tests prepare a room or a finished title in a seeded new game, build the window on that state,
// and compare money, room and title with values read before the click. A ScriptedPort stands in
// for the user interface and records conversations as events that can be counted.
QString Yen(const GameState& gs, int64_t v) {
  return QString::fromStdString(FormatMoney(v, static_cast<int>(gs.NumberStyle.get())) + "円");
}

// The windows are built on a reference to this state, so each test declares it before the window
// and it is destroyed after it.
std::unique_ptr<GameState> Game() {
  return test::SeededNewGame(4, "窓テスト");
}

// Resets the room and fills it as a finished project: phase 3, with 100 of 100 points done. A test
// that needs an earlier stage changes the phase afterwards, as the alpha test does with 0.
void Complete(GameState& gs, int room) {
  DevRoom& r = gs.DevRoom[room];
  r = DevRoom{};
  r.state = 1;
  r.phase = 3;
  r.console = 0;
  r.capacity = 20;  // the 32 KB cartridge, 700 yen
  r.content = 1;
  r.genre = 1;
  r.userTier = 1;
  r.fun = r.originality = r.graphics = r.music = 50;
  r.requiredPoints = 100;
  r.progressPoints = 100;
}

TEST(ShippingWindows, AlphaListsTheCandidatesAndContinuePaysForTheHighlightedRow) {
  auto gs = Game();
  ScriptedPort ui;
  Complete(*gs, 0);
  gs->DevRoom[0].phase = 0;
  MeetingChoiceWindow w(*gs, ui, 0, MeetingChoiceWindow::Kind::Alpha);
  EXPECT_EQ(w.objectName(), "fGMalpha");
  ASSERT_GE(w.List()->rowCount(), 5);
  EXPECT_EQ(w.List()->rowCount(), static_cast<int>(w.Candidates().size()));
  w.List()->selectRow(2);
  // Row and candidate share an index. The content is read before the click, so the expected price
  // does not depend on what the window does to its list.
  const int content = w.Candidates()[2];
  const int64_t money = gs->Money;
  w.ContinueButton()->click();
  EXPECT_EQ(gs->DevRoom[0].content, content);
  EXPECT_EQ(gs->DevRoom[0].phase, 1);
  EXPECT_EQ(money - gs->Money, gs->Content[content].price);
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST(ShippingWindows, CompletionCommentsOnlyOnceAndShipIsRemembered) {
  auto gs = Game();
  ScriptedPort ui;
  Complete(*gs, 1);
  CompletionWindow w(*gs, ui, 1);
  w.FirstTick();
  const size_t lines = ui.EventsOfKind("conversation").size();
  // Without this the comparison after the second tick would also pass at 0 against 0, with no
  // comment ever made.
  EXPECT_GT(lines, 0u);
  w.FirstTick();
  EXPECT_EQ(ui.EventsOfKind("conversation").size(), lines);
  w.ShipButton()->click();
  EXPECT_TRUE(w.ShipChosen());
}

TEST(ShippingWindows, SpinnersMoveTheFiguresAndConfirmShipsTheTitle) {
  auto gs = Game();
  ScriptedPort ui;
  Complete(*gs, 0);
  ShippingWindow w(*gs, ui, 0);
  EXPECT_EQ(w.objectName(), "fGMSyukka");
  EXPECT_FALSE(w.NameBox()->text().isEmpty());
  EXPECT_EQ(w.FigureText("quantity"), "5000本");
  EXPECT_EQ(w.FigureText("unitCost"), Yen(*gs, 900));
  EXPECT_EQ(w.FigureText("retailer"), "-" + Yen(*gs, 1500));
  // The button counts as held from pressed to released. The three ticks in between bring 5000 down
  // to 4700, and the tick after the release must leave it there.
  emit w.QuantityDown()->pressed();
  for (int i = 0; i < 3; ++i) w.SpinnerTick();
  emit w.QuantityDown()->released();
  w.SpinnerTick();  // released: nothing moves
  EXPECT_EQ(gs->ShipQuantity, 4700);
  EXPECT_EQ(w.FigureText("quantity"), "4700本");
  EXPECT_EQ(w.FigureText("totalCost"), Yen(*gs, 4700 * 900));

  w.NameBox()->setText("窓から出荷");
  const int64_t money = gs->Money;
  w.ConfirmButton()->click();
  // Fatal, because the result is the index of the new title in OwnTitle, which is read next.
  // Confirming also charges 4700 copies at 900 yen, 4,230,000 in all, and sets the room's state
  // back to 0.
  ASSERT_EQ(w.ShippedTitle(), 0);
  EXPECT_EQ(gs->OwnTitle[0].name, "窓から出荷");
  EXPECT_EQ(money - gs->Money, 4700 * 900);
  EXPECT_EQ(gs->DevRoom[0].state, 0);
}

TEST(ShippingWindows, ReviewWindowRevealsFourVerdictsAndEnablesCloseAfterTheTotal) {
  auto gs = Game();
  ScriptedPort ui;
  OwnTitle& t = gs->OwnTitle[0];
  t.name = "評判作";
  t.fun = t.originality = t.graphics = t.music = 30;
  t.hitFactor = 1;
  gs->OwnTitleCount = 1;
  CrossReviewWindow w(*gs, ui, 0);
  EXPECT_EQ(w.objectName(), "fGMCrossR");
  // After 90 ticks all four comments are up but the window cannot be closed yet; the 91st tick
  // enables the button.
  for (int i = 0; i < 90; ++i) w.Tick();
  EXPECT_FALSE(w.CloseButton()->isEnabled());
  for (int k = 0; k < 4; ++k) EXPECT_FALSE(w.CommentText(k).isEmpty()) << k;
  w.Tick();
  EXPECT_TRUE(w.CloseButton()->isEnabled());
  EXPECT_EQ(ui.EventsOfKind("conversation").size(), 1u);
}


TEST(ShippingWindows, EveryReviewCommentShowsAllItsLinesInItsPanel) {
  // A long company name and genre make the longest comments.
  auto gs = Game();
  ScriptedPort ui;
  gs->CompanyName = "ハルカゼソフトウェア";
  OwnTitle& t = gs->OwnTitle[0];
  t.name = "長いコメント";
  t.genre = 1;
  t.content = 3;
  t.hitFactor = 1;
  gs->OwnTitleCount = 1;
  CrossReviewWindow w(*gs, ui, 0);
  w.adjustSize();
  w.setFixedSize(w.size());  // as exec() fixes it, before any comment is drawn
  w.show();
  QList<QLabel*> panels;
  // Word wrap is what tells the comment panels from the other labels. Exactly four are required,
  // so another wrapping label would be noticed.
  for (QLabel* l : w.findChildren<QLabel*>())
    if (l->wordWrap()) panels << l;
  ASSERT_EQ(panels.size(), 4);
  int most = 0;
  QString longest;
  for (const std::string& c : EveryReviewComment(*gs, 0)) {
    for (QLabel* l : panels) {
      l->setText(QString::fromStdString(c));
      // The height the wrapped text needs at the panel's real width, which is why the window is
      // fixed and shown first.
      const int need = l->heightForWidth(l->width());
      // Whole lines by integer division: 50 pixels at a spacing of 16 count as 3. Only a strictly
      // larger count replaces the longest comment, so the first of equals is kept for the shot.
      if (const int lines = need / l->fontMetrics().lineSpacing(); lines > most) {
        most = lines;
        longest = l->text();
      }
      EXPECT_LE(need, l->contentsRect().height()) << c;
      // A label's geometry is relative to its parent, so it is moved by the parent's place in the
      // window before the two are compared.
      EXPECT_TRUE(w.rect().contains(l->geometry().translated(l->parentWidget()->mapTo(&w, QPoint()))));
    }
  }
  EXPECT_GE(most, 3);  // the panels hold comments of several lines
  for (QLabel* l : panels) l->setText(longest);
  test::KeepShot(&w, "cross_review_longest_comments");
}

TEST(ShippingWindows, ReviewAndCelebrationPicturesAreCompiledInWithTheirSizes) {
  struct Group {
    QString prefix;
    int first, last, digits;
    QSize size;
  };
  const Group groups[] = {{"judge", 0, 3, 1, {48, 48}}, {"face", 1, 10, 2, {32, 32}}, {"mark", 0, 5, 1, {16, 16}},
                          {"hall", 1, 2, 1, {160, 100}}, {"sales", 0, 3, 1, {160, 100}}};
  for (const Group& g : groups)
    for (int n = g.first; n <= g.last; ++n) {
      // The number is padded with zeros to the group's digits: face 1 with two digits gives
      // face01.png, judge 0 with one gives judge0.png.
      const QString path = ":/art/review/" + g.prefix + QString("%1").arg(n, g.digits, 10, QChar('0')) + ".png";
      const QImage img(path);
      ASSERT_FALSE(img.isNull()) << path.toStdString();
      EXPECT_EQ(img.size(), g.size) << path.toStdString();
    }
  // Size checks alone would pass if one picture were stored under several names.
  EXPECT_NE(QImage(":/art/review/face01.png"), QImage(":/art/review/face10.png"));
  EXPECT_NE(QImage(":/art/review/hall1.png"), QImage(":/art/review/hall2.png"));
}


TEST(ShippingWindows, MediaWindowHighlightsTheShippingMediumAndShowsTheSizeInTheConsolesUnit) {
  auto gs = Game();
  ScriptedPort ui;
  Complete(*gs, 0);
  gs->DevRoom[0].console = 6;  // a CD console counts in MB
  // The fraction is there to be cut: 25.5 must read as 25MB in the label.
  gs->DevRoom[0].capacity = 25.5;
  // Shipping is opened first, because the media window highlights the medium of the shipment in
  // progress.
  OpenShipping(*gs, ui, 0);
  MediaWindow w(*gs, 0, true);
  EXPECT_EQ(w.List()->count(), 4);
  EXPECT_EQ(w.List()->currentRow(), 2);
  bool found = false;
  for (auto* l : w.findChildren<QLabel*>()) found = found || l->text() == "現在の容量は25MBです。";
  EXPECT_TRUE(found);
  EXPECT_EQ(gs->MediaFromShipping, 1);
}

}  // namespace
}  // namespace hk
