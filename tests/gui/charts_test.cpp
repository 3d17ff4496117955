// The charts of a company's history: the 経営グラフ window (money, monthly and yearly profit,
// every console's installed base) and the title detail window's weekly sales since release,
// both built again when a week was recorded. With HK_SHOT_DIR set, each is kept as a PNG.
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "../core/market_fixture.h"
#include "company/windows/management_charts_window.h"
#include "development/windows/own_title_windows.h"
#include "development/windows/title_sales_chart.h"
#include "market/company_history.h"
#include "gui/window_shot.h"
#include "state/game_state.h"
#include "shell/windows/main_window.h"
#include "shown_game.h"

namespace hk {
namespace {

class Charts : public test::ShownGameTest<> {
 protected:
  void SetUp() override {
    ShowNewGame(3, QSize(1000, 760));
    gs->Paused = 1;
    test::TitleFigures s;
    s.name = "ハルカゼクエスト";
    title = test::ShipTitle(*gs, s);
    gs->OwnTitle[title].weeklySales[0] = 0;
    for (int w = 0; w < kWeeks; ++w) RecordWeek(w);
  }
  // Week `w` of a made-up company: money rising with a dip, one title selling from week 30,
  // consoles growing as they come to market.
  void RecordWeek(int w) {
    gs->Money = 300000000 + 4000000LL * w - (w > 60 && w < 80 ? 150000000 : 0);
    gs->ProfitThisMonth = 2000000LL * (gs->Week.get()) * (w % 12 < 6 ? 1 : -1);
    gs->ProfitThisYear = 1000000LL * w;
    for (int64_t c = 0; c < gs->HardwareCount; ++c)
      gs->Hardware[c].installedBase = std::max(0.0, (w - 10.0 * static_cast<double>(c)) * (3 + c));
    gs->OwnTitle[title].weeklySales[0] = w < 30 ? 0 : static_cast<int64_t>(40000 * std::exp(-(w - 30) / 20.0)) + 100;
    RecordHistoryWeek(*gs);
    gs->OwnTitle[title].weeklySales[0] = 0;  // as in the game, the new week has sold nothing yet
    gs->Week += 1;
    if (gs->Week == 5) {
      gs->Week = 1;
      gs->Month += 1;
      if (gs->Month == 13) {
        gs->Month = 1;
        gs->Year += 1;
      }
    }
  }
  static constexpr int kWeeks = 120;
  int64_t title = 0;
};

TEST_F(Charts, TheManagementChartsShowTheWholeHistoryAndFollowNewWeeks) {
  ASSERT_TRUE(main->Action("win_charts")->isEnabled());
  main->RunAction("win_charts");
  QMdiSubWindow* sub = nullptr;
  for (QMdiSubWindow* w : main->Mdi()->subWindowList())
    if (w->windowTitle() == "経営グラフ") sub = w;
  ASSERT_NE(sub, nullptr);
  auto* view = dynamic_cast<ManagementChartsView*>(sub->widget());
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->Points("money"), kWeeks);
  EXPECT_EQ(view->Points("month"), static_cast<int>(MonthlyProfits(gs->run.History).size()));
  EXPECT_EQ(view->Points("month"), 30);
  EXPECT_EQ(view->Points("year"), 3);  // years 1 to 3, the last one running
  int selling = 0;
  for (int64_t c = 0; c < gs->HardwareCount; ++c) selling += gs->Hardware[c].installedBase > 0 ? 1 : 0;
  EXPECT_EQ(view->ConsoleLines(), selling);
  const char* tabs[] = {"money", "profit", "consoles"};
  for (int i = 0; i < view->Tabs()->count(); ++i) {
    view->Tabs()->setCurrentIndex(i);
    QTest::qWait(20);
    test::KeepShot(sub, QString("charts_") + tabs[i]);
  }
  // A week later the charts have it; the page shown stays.
  RecordWeek(kWeeks);
  view->Refresh();
  EXPECT_EQ(view->Points("money"), kWeeks + 1);
  EXPECT_EQ(view->Tabs()->currentIndex(), 2);
  // The menu brings the open window forward instead of opening a second one.
  main->RunAction("win_charts");
  int open = 0;
  for (QMdiSubWindow* w : main->Mdi()->subWindowList()) open += w->windowTitle() == "経営グラフ" ? 1 : 0;
  EXPECT_EQ(open, 1);
}

TEST_F(Charts, AnEmptyHistoryShowsEmptyChartsWithoutHarm) {
  gs->run.History = {};
  auto* sub = ShowManagementCharts(*main);
  auto* view = static_cast<ManagementChartsView*>(sub->widget());
  EXPECT_EQ(view->Points("money"), 0);
  EXPECT_EQ(view->Points("year"), 0);
  EXPECT_EQ(view->ConsoleLines(), 0);
}

TEST_F(Charts, TheTitleDetailsChartTheSalesSinceRelease) {
  gs->SelectedTitle = title;
  QMdiSubWindow* sub = ShowTitleDetails(*main);
  auto* details = static_cast<TitleDetailsView*>(sub->widget());
  EXPECT_EQ(details->SalesChart()->ShownWeeks(), kWeeks - 30);
  EXPECT_GE(sub->width(), sub->sizeHint().width());
  test::KeepShot(sub, "charts_title_details");
  RecordWeek(kWeeks);
  QTest::qWait(150);
  EXPECT_EQ(details->SalesChart()->ShownWeeks(), kWeeks - 29);
  gs->SelectedTitle = -1;
  QTest::qWait(150);
  EXPECT_EQ(details->SalesChart()->ShownWeeks(), 0);
}

// Whole numbers, each once, rising.
void ExpectWholeTicks(const QStringList& labels) {
  ASSERT_GE(labels.size(), 2) << labels.join(' ').toStdString();
  for (int i = 0; i < labels.size(); ++i) {
    bool whole = false;
    const int v = labels[i].toInt(&whole);
    EXPECT_TRUE(whole) << labels[i].toStdString();
    if (i > 0) {
      EXPECT_GT(v, labels[i - 1].toInt()) << labels.join(' ').toStdString();
    }
  }
}

// Amounts in 兆, 億 and 万 groups: never a run of more than four digits.
void ExpectAmounts(const QStringList& labels) {
  ASSERT_GE(labels.size(), 2);
  static const QRegularExpression amount("^-?(\\d{1,4}兆)?(\\d{1,4}億)?(\\d{1,4}万)?(\\d{1,4})?$");
  for (const QString& l : labels) EXPECT_TRUE(amount.match(l).hasMatch() && !l.isEmpty()) << l.toStdString();
}

TEST_F(Charts, TheTitleChartShowsTheRunningWeekAsADotAndCountsWholeWeeks) {
  // A title in its first week: nothing recorded yet, the bars beside the chart show this week.
  test::TitleFigures s;
  s.name = "はじめての週";
  const int64_t fresh = test::ShipTitle(*gs, s);
  gs->OwnTitle[fresh].state = 2;
  gs->OwnTitle[fresh].weeklySales[0] = 1234;
  TitleSalesChart chart;
  chart.Show(*gs, static_cast<int>(fresh));
  EXPECT_EQ(chart.ShownWeeks(), 1);
  EXPECT_EQ(chart.Title(), "発売からの週間売上");
  EXPECT_TRUE(chart.DotShown());  // one point is drawn as a dot
  ExpectWholeTicks(chart.AxisLabels(Qt::Horizontal));
  ExpectAmounts(chart.AxisLabels(Qt::Vertical));
  // The week sells more: its point moves; a recorded week makes two points and a line.
  gs->OwnTitle[fresh].weeklySales[0] = 2000;
  chart.Show(*gs, static_cast<int>(fresh));
  EXPECT_DOUBLE_EQ(chart.WeekValue(0), 2000.0);
  RecordWeek(kWeeks);
  gs->OwnTitle[fresh].weeklySales[0] = 10;
  chart.Show(*gs, static_cast<int>(fresh));
  EXPECT_EQ(chart.ShownWeeks(), 2);
  EXPECT_FALSE(chart.DotShown());
  // A long history still ticks whole weeks; a title that never sold says so.
  chart.Show(*gs, static_cast<int>(title));
  ExpectWholeTicks(chart.AxisLabels(Qt::Horizontal));
  ExpectAmounts(chart.AxisLabels(Qt::Vertical));
  chart.Show(*gs, -1);
  EXPECT_EQ(chart.Title(), "発売からの週間売上（記録なし）");
}

TEST_F(Charts, TheManagementChartsLabelAmountsAsTheGameWritesThem) {
  // Money in the trillions as a two-hundred-year company has it.
  gs->Money = 4'268'010'348'530'000;
  RecordWeek(kWeeks);
  auto* sub = ShowManagementCharts(*main);
  auto* view = static_cast<ManagementChartsView*>(sub->widget());
  for (const char* name : {"money", "month", "year", "consoles"}) {
    const QStringList labels = view->ValueLabels(name);
    ExpectAmounts(labels);
    EXPECT_TRUE(labels.join("").contains(QRegularExpression("[万億兆]"))) << name << labels.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace hk
