// The two ranking windows: the arrival-time records with "未到達" for goals nobody reached, and
// the sales ranking's child window with its rows in ranking order, its toggle and its entry.
#include <QMdiArea>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "modal_script.h"
#include "persistence/window_places.h"
#include "persistence/windows/arrival_rank_window.h"
#include "persistence/windows/rank100_window.h"
#include "widgets/window_place_keeper.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "shell/windows/main_window.h"
#include "shown_game.h"

namespace hk {
namespace {

using test::ModalScript;

// One record is written straight into the state and the window is opened from the menu, so a
// reached goal and unreached ones are read from the same list.
TEST(ArrivalRankingWindow, ShowsSetRecordsAndUnreachedGoals) {
  auto gs = std::make_unique<GameState>();
  MainWindow main(*gs);
  main.show();
  ArrivalRecord& r = gs->run.Arrivals[static_cast<size_t>(Arrival::Sold1M)];
  // Both date texts are expected in the window exactly as stored here. The flag marks the goal as
  // reached; rows without a record show the placeholders checked below.
  r.flag = 1, r.company = "春風ソフト", r.dateText = "3年7月2週", r.realDate = "2026/12/14";
  r.year = 3, r.month = 7, r.week = 2;

  ModalScript s;
  // The cells are copied out as strings, because the window is gone by the time they are compared.
  std::vector<std::array<QString, 4>> rows;
  bool clockStopped = false;
  s.OnWindow("fGMToutatuRank", [&](QWidget* w) {
    auto* win = static_cast<ArrivalRankWindow*>(w);
    // Sampled while the window is open, the one moment at which the stopped clock can be seen.
    clockStopped = !gs->run.MainClock;
    for (size_t i = 0; i < kArrivalRecordCount; ++i)
      rows.push_back({win->CellText(i, ArrivalRankWindow::kLabel), win->CellText(i, ArrivalRankWindow::kCompany),
                      win->CellText(i, ArrivalRankWindow::kGameDate), win->CellText(i, ArrivalRankWindow::kRealDate)});
    ModalScript::Click(win->CancelButton());
  });
  main.RunAction("arrival_ranking");
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_TRUE(clockStopped);
  // Fatal, because the checks below index the rows directly, up to row 5.
  ASSERT_EQ(rows.size(), kArrivalRecordCount);
  const std::array<QString, 4> unreached = {"25万本達成!!", "未到達", "--年--月--日", "----/--/--"};
  EXPECT_EQ(rows[0], unreached);
  // Sold1M lands in row 2, so the records are listed in the order of the Arrival values.
  EXPECT_EQ(rows[2], (std::array<QString, 4>{"100万本達成!!", "春風ソフト", "3年7月2週", "2026/12/14"}));
  EXPECT_EQ(rows[5][0], QString("売上ﾗﾝｷﾝｸﾞ1位"));
  EXPECT_EQ(rows[5][1], QString("未到達"));
}

class SalesRankingWindow : public test::ShownGameTest<> {
 protected:
  void SetUp() override {
    ShowNewGame(5, QSize(900, 700));
    gs->Paused = 1;  // the frames' ranking sort would reorder the rows set here
  }
  // `count` titles; the ranking order is the reverse of the table, every fifth title is ours.
  void FillRanking(int count) {
    gs->RankingCount = count;
    // With 130 titles, entry 129 sells 10129 and RankingOrder[0] is 129, so the order runs from
    // the highest sales down. A maker of -1 marks an own title: entry 125 is ours, while entry 129
    // belongs to maker 9.
    for (int i = 0; i < count; ++i) {
      gs->RankingEntry[i].name = "タイトル" + std::to_string(i);
      gs->RankingEntry[i].sales = 10000 + i;
      gs->RankingEntry[i].maker = i % 5 == 0 ? -1 : i % 10;
      gs->RankingOrder[i] = count - 1 - i;
    }
  }
  // Looked up afresh on each call, since the window may have been closed in between. The result is
  // null when there is no such window or when it holds another kind of widget.
  Rank100View* View() {
    QMdiSubWindow* sub = FindPlacedWindow(*main, kPlaceSalesRanking);
    return sub ? qobject_cast<Rank100View*>(sub->widget()) : nullptr;
  }
};

TEST_F(SalesRankingWindow, ListsTheFirstHundredInRankingOrderWithOwnTitlesInRed) {
  // The table is filled before the window opens, so its first listing already has the titles.
  FillRanking(130);
  main->RunAction("toggle_rank100");
  Rank100View* v = View();
  ASSERT_NE(v, nullptr);
  ASSERT_EQ(v->ShownRows(), 100);
  for (int r = 0; r < 100; ++r) {
    // Row 0 shows entry 129 and row 99 entry 30; entries 0 to 29 fall outside the first hundred.
    const int j = 129 - r;
    SCOPED_TRACE(r);
    EXPECT_EQ(v->RowText(r, Rank100View::kRank), QString::number(r + 1));
    EXPECT_EQ(v->RowText(r, Rank100View::kName), QString::fromStdString("タイトル" + std::to_string(j)));
    const bool own = j % 5 == 0;
    EXPECT_EQ(v->RowText(r, Rank100View::kCompany),
              QString::fromStdString(own ? std::string("春風ソフト") : MakerName(j % 10)));
    EXPECT_EQ(v->CompanyColor(r), own ? QColor(Qt::red) : QColor(Qt::black));
  }
  // Entry 129 sold 10129: one 万 and a remainder of 129, which is padded to four digits.
  EXPECT_EQ(v->RowText(0, Rank100View::kSales), QString("1万0129本"));
  // Fifteen pixels a row and two more: 1502 for a hundred rows, 47 for three. The long list is
  // higher than its window, so the scroll bar must have somewhere to go.
  EXPECT_EQ(v->ListHeight(), 15 * 100 + 2);
  EXPECT_GT(v->ScrollBar()->maximum(), 0);

  // The next refresh follows the ranking: three titles, the other rows empty.
  gs->RankingCount = 3;
  // Nothing here tells the view about the change; it has to notice by its own refresh, which gets
  // up to a second.
  ASSERT_TRUE(QTest::qWaitFor([&] { return v->ShownRows() == 3; }, 1000));
  // Just the count was changed, so the order still begins with entry 129.
  EXPECT_EQ(v->RowText(0, Rank100View::kName), QString("タイトル129"));
  EXPECT_EQ(v->RowText(3, Rank100View::kName), QString());
  EXPECT_EQ(v->ListHeight(), 15 * 3 + 2);
}

// The window is followed through its whole life, and after each step its stored entry must agree
// with what is on screen.
TEST_F(SalesRankingWindow, TheToggleMinimisesAndRestoresAndTheEntryFollows) {
  main->RunAction("toggle_rank100");
  QMdiSubWindow* sub = FindPlacedWindow(*main, kPlaceSalesRanking);
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(gs->WindowPlace[kPlaceSalesRanking].State, kPlaceNormal);
  EXPECT_EQ(gs->WindowOpen[0], 1);
  EXPECT_EQ(sub->width(), 378);  // the window keeps its one width

  // Made active first, so the toggle meets a window that is open and in front; it then minimises,
  // and the next call restores.
  main->Mdi()->setActiveSubWindow(sub);
  main->RunAction("toggle_rank100");
  EXPECT_TRUE(sub->isMinimized());
  EXPECT_EQ(gs->WindowPlace[kPlaceSalesRanking].State, kPlaceMinimised);
  main->RunAction("toggle_rank100");
  EXPECT_FALSE(sub->isMinimized());
  EXPECT_EQ(gs->WindowPlace[kPlaceSalesRanking].State, kPlaceNormal);

  sub->resize(500, 40);
  // Both directions are corrected: the width goes back from 500 to the fixed 378, and the height
  // is raised from 40 to the smallest allowed, 87.
  EXPECT_EQ(sub->size(), QSize(378, 87));

  sub->close();
  // The entry changes as soon as the window is closed, but the sub-window itself is deleted later
  // from the event loop. Without the short wait the lookup below could still find it.
  EXPECT_EQ(gs->WindowPlace[kPlaceSalesRanking].State, kPlaceClosed);
  EXPECT_EQ(gs->WindowOpen[0], 0);
  QTest::qWait(10);
  EXPECT_EQ(FindPlacedWindow(*main, kPlaceSalesRanking), nullptr);
}

}  // namespace
}  // namespace hk
