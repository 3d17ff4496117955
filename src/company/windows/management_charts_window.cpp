// The 経営グラフ window: money, monthly and yearly profit and the consoles' installed bases.
#include "company/windows/management_charts_window.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

#include "market/company_history.h"
#include "state/game_state.h"
#include "widgets/chart_axis.h"
#include "widgets/display_services.h"
#include "widgets/window_host.h"
#include "widgets/child_place.h"

namespace hk {

namespace {

// Draws the company's recorded history as charts on three tabs: money, profits and the consoles'
// installed bases. Each page is built from scratch out of the history, with amounts divided by
// 10,000 and dates turned into fractional years. A timer calls Refresh every half second, and
// Build replaces the pages only when the number of recorded weeks has changed.
// ShowManagementCharts keeps one such window, found by its object name. The charts' own object
// names let Points, ValueLabels and ConsoleLines find them again after a rebuild.
constexpr const char* kChartsName = "fGMKeieiGraph";
constexpr int kYearBars = 20;  // the yearly bars show the latest years
constexpr int kValueTicks = 5;

// A date as years on the time axis: 1.0 is the start of year 1.
double YearTime(int64_t year, int64_t month, int64_t week) {
  // A month is a twelfth and a week a forty-eighth of a year, four weeks to the month. Year 2,
  // month 7, week 3 gives 2 + 6/12 + 2/48, about 2.54. Week 5 stands for the end of a month.
  return static_cast<double>(year) + (static_cast<double>(month) - 1) / 12.0 + (static_cast<double>(week) - 1) / 48.0;
}

QChart* NewChart(const QString& title) {
  auto* chart = new QChart;
  chart->setTitle(title);
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->setBackgroundRoundness(0);
  return chart;
}

QChartView* ViewOf(QChart* chart, const char* name) {
  auto* view = new QChartView(chart);
  view->setObjectName(name);
  view->setRenderHint(QPainter::Antialiasing);
  return view;
}

// A time axis in years and a value axis, attached to every series of the chart. Values are kept
// in units of 10,000 and labelled as amounts of `unit` ("5000万", "2億").
void TimeAxes(QChart* chart, double from, double to, const QString& unit) {
  auto* x = new QValueAxis(chart);
  x->setTitleText("年目");
  x->setLabelFormat("%.0f");
  // Whole years at both ends and at least one year wide: 3.0 to 3.02 becomes 3 to 4, and 3.0 to
  // 3.0 does too, since an axis without extent could show nothing.
  x->setRange(std::floor(from), std::max(std::ceil(to), std::floor(from) + 1));
  x->setTickType(QValueAxis::TicksDynamic);
  x->setTickAnchor(0);
  // Keeps the labels few on a long history: a range of 1 to 21 spans 20 years, 20 / 8 is 2.5,
  // rounded up to 3. Anchored at 0, the ticks fall on 3, 6 and so on up to 21.
  x->setTickInterval(std::max(1.0, std::ceil((x->max() - x->min()) / 8)));
  chart->addAxis(x, Qt::AlignBottom);
  // Starting from 0 and 1 keeps the zero line in view and gives the axis some height even without
  // points.
  double lo = 0, hi = 1;
  for (QAbstractSeries* s : chart->series()) {
    s->attachAxis(x);
    // The cast holds because the charts passed in get their series from Line alone. They must be
    // filled before this call, as later points would not widen the range.
    for (const QPointF& p : static_cast<QLineSeries*>(s)->points()) {
      lo = std::min(lo, p.y());
      hi = std::max(hi, p.y());
    }
  }
  AddTickedAxis(chart, Qt::AlignLeft, lo, hi, kValueTicks, unit, AmountLabel(10000));
}

QLineSeries* Line(QChart* chart, const QString& name, QColor colour) {
  auto* s = new QLineSeries(chart);
  s->setName(name);
  s->setColor(colour);
  // The chart takes ownership of the series here, and it must know the series before an axis can
  // be attached to it.
  chart->addSeries(s);
  return s;
}

double Man(int64_t v) { return static_cast<double>(v) / 10000.0; }  // in units of 10,000

QWidget* MoneyPage(const CompanyHistory& h) {
  QChart* chart = NewChart("資金");
  chart->legend()->hide();
  QLineSeries* money = Line(chart, "資金", QColor(0x20, 0x80, 0x40));
  // Week + 1 puts the amount at the end of its week: year 1, month 1, week 1 is drawn at 1 + 1/48,
  // and week 4 of that month where month 2 begins.
  for (const HistoryWeek& w : h.weeks) money->append(YearTime(w.year, w.month, w.week + 1), Man(w.money));
  // The axis starts with the first recorded month, not at the first point. An empty history gets
  // years 1 to 2, so the empty chart still has a proper axis.
  const double from = h.weeks.empty() ? 1 : YearTime(h.weeks.front().year, h.weeks.front().month, 1);
  const double to = h.weeks.empty() ? 2 : YearTime(h.weeks.back().year, h.weeks.back().month, h.weeks.back().week + 1);
  TimeAxes(chart, from, to, "円");
  return ViewOf(chart, "money");
}

QChartView* MonthlyProfitChart(const CompanyHistory& h) {
  QChart* chart = NewChart("月間利益");
  chart->legend()->hide();
  QLineSeries* months = Line(chart, "月間利益", QColor(0xC0, 0x60, 0x20));
  // A line through a single point draws nothing, so without markers the first month would not be
  // seen.
  months->setPointsVisible(true);
  // Half a month is added to put the point in the middle of its month: month 1 of year 1 lies at 1
  // + 1/24, about 1.04.
  for (const PeriodProfit& p : MonthlyProfits(h)) months->append(YearTime(p.year, p.month, 1) + 1.0 / 24, Man(p.profit));
  const double from = h.weeks.empty() ? 1 : YearTime(h.weeks.front().year, h.weeks.front().month, 1);
  const double to = h.weeks.empty() ? 2 : YearTime(h.weeks.back().year, h.weeks.back().month, 5);
  TimeAxes(chart, from, to, "円");
  return ViewOf(chart, "month");
}

QChartView* YearlyProfitChart(const CompanyHistory& h) {
  QChart* chart = NewChart("年間利益");
  chart->legend()->hide();
  auto* set = new QBarSet("年間利益");
  set->setColor(QColor(0x40, 0x60, 0xC0));
  QStringList years;
  const std::vector<PeriodProfit> all = YearlyProfits(h);
  // With 25 years the first five are skipped and indices 5 to 24 are drawn; with 20 or fewer the
  // subtraction, which would wrap around in size_t, is avoided.
  const size_t first = all.size() > kYearBars ? all.size() - kYearBars : 0;
  double lo = 0, hi = 1;
  for (size_t i = first; i < all.size(); ++i) {
    set->append(Man(all[i].profit));
    lo = std::min(lo, Man(all[i].profit));
    hi = std::max(hi, Man(all[i].profit));
    years << QString::number(all[i].year);
  }
  auto* bars = new QBarSeries(chart);
  bars->append(set);
  chart->addSeries(bars);
  auto* x = new QBarCategoryAxis(chart);
  // Without any year the axis gets one blank category instead of none.
  x->append(years.isEmpty() ? QStringList{""} : years);
  x->setTitleText("年目");
  chart->addAxis(x, Qt::AlignBottom);
  bars->attachAxis(x);
  AddTickedAxis(chart, Qt::AlignLeft, lo, hi, kValueTicks, "円", AmountLabel(10000));
  return ViewOf(chart, "year");
}

QWidget* ProfitPage(const CompanyHistory& h) {
  auto* page = new QWidget;
  auto* l = new QVBoxLayout(page);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(MonthlyProfitChart(h));
  l->addWidget(YearlyProfitChart(h));
  return page;
}

QWidget* ConsolePage(const GameState& gs, const CompanyHistory& h) {
  QChart* chart = NewChart("ゲーム機の普及台数");
  chart->legend()->setAlignment(Qt::AlignRight);
  size_t consoles = 0;
  // Weeks may list different numbers of consoles, so the longest list decides how many are looked
  // at. The cap that follows protects the index into the hardware table.
  for (const HistoryWeek& w : h.weeks) consoles = std::max(consoles, w.installedBase.size());
  consoles = std::min<size_t>(consoles, kHardwareSize);
  for (size_t c = 0; c < consoles; ++c) {
    // Spreads the hues evenly around the colour circle: three consoles get 0, 120 and 240. The
    // colour depends on the slot, so consoles that have not sold yet still take up a hue.
    const QColor colour = QColor::fromHsv(static_cast<int>(c * 360 / std::max<size_t>(consoles, 1)), 200, 190);
    QLineSeries* line = nullptr;
    for (const HistoryWeek& w : h.weeks) {
      // A week whose list is too short for this console counts as 0. Once the line exists, zeros
      // are drawn too: bases of 0, 20000 and 0 give two points, 2 and 0.
      const int64_t base = c < w.installedBase.size() ? w.installedBase[c] : 0;
      if (!line && base <= 0) continue;  // a console enters the chart when it first sells
      if (!line) line = Line(chart, Q(gs.Hardware[c].name.str()), colour);
      line->append(YearTime(w.year, w.month, w.week + 1), Man(base));
    }
  }
  const double from = h.weeks.empty() ? 1 : YearTime(h.weeks.front().year, h.weeks.front().month, 1);
  const double to = h.weeks.empty() ? 2 : YearTime(h.weeks.back().year, h.weeks.back().month, h.weeks.back().week + 1);
  TimeAxes(chart, from, to, "台");
  return ViewOf(chart, "consoles");
}

}  // namespace

ManagementChartsView::ManagementChartsView(WindowHost& main, QWidget* parent) : QWidget(parent), gs_(main.State()) {
  setObjectName("ManagementChartsView");
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(4, 4, 4, 4);
  tabs_ = new QTabWidget(this);
  l->addWidget(tabs_);
  timer_.setInterval(500);  // a week is recorded at most every few seconds
  connect(&timer_, &QTimer::timeout, this, &ManagementChartsView::Refresh);
  timer_.start();
  Refresh();
}

void ManagementChartsView::Refresh() {
  // A rebuild throws away all charts, so it is tied to the number of weeks; the other ticks cost
  // one comparison.
  if (gs_.run.History.weeks.size() == builtWeeks_) return;
  builtWeeks_ = gs_.run.History.weeks.size();
  Build();
}

void ManagementChartsView::Build() {
  // Remembers the reader's tab across the rebuild. With no tabs yet the index is -1, which becomes
  // 0.
  const int page = std::max(0, tabs_->currentIndex());
  while (tabs_->count() > 0) {
    QWidget* w = tabs_->widget(0);
    tabs_->removeTab(0);
    // removeTab only takes the page out of the widget; deleting it frees the page with its charts,
    // which would otherwise pile up with each rebuild.
    delete w;
  }
  const CompanyHistory& h = gs_.run.History;
  tabs_->addTab(MoneyPage(h), "資金");
  tabs_->addTab(ProfitPage(h), "利益");
  tabs_->addTab(ConsolePage(gs_, h), "ゲーム機");
  tabs_->setCurrentIndex(std::min(page, tabs_->count() - 1));
}

int ManagementChartsView::Points(const char* chart) const {
  auto* view = tabs_->findChild<QChartView*>(chart);
  // Having no chart of that name and having a chart without series both give -1, so the consoles
  // chart reports -1 until one has sold. Otherwise only the first series is counted.
  if (!view || view->chart()->series().isEmpty()) return -1;
  QAbstractSeries* s = view->chart()->series().front();
  if (auto* line = qobject_cast<QLineSeries*>(s)) return static_cast<int>(line->count());
  if (auto* bars = qobject_cast<QBarSeries*>(s)) return static_cast<int>(bars->barSets().front()->count());
  return -1;
}

QStringList ManagementChartsView::ValueLabels(const char* chart) const {
  auto* view = tabs_->findChild<QChartView*>(chart);
  return view ? TickLabels(view->chart(), Qt::Vertical) : QStringList();
}

int ManagementChartsView::ConsoleLines() const {
  auto* view = tabs_->findChild<QChartView*>("consoles");
  return view ? static_cast<int>(view->chart()->series().size()) : -1;
}

QMdiSubWindow* ShowManagementCharts(WindowHost& main) {
  for (QMdiSubWindow* open : main.Mdi()->subWindowList())
    if (open->objectName() == kChartsName) {
      // Activating alone would leave a minimised window small, so it is restored first.
      if (open->isMinimized()) open->showNormal();
      main.Mdi()->setActiveSubWindow(open);
      return open;
    }
  auto* sub = new QMdiSubWindow;
  sub->setObjectName(kChartsName);
  sub->setWidget(new ManagementChartsView(main));
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle("経営グラフ");
  main.Mdi()->addSubWindow(sub);
  // Closes the window together with the game's other windows, before the state its view refers to
  // is replaced.
  QObject::connect(&main, &WindowHost::unloadGameWindows, sub, [sub] { sub->close(); });
  sub->resize(600, 440);
  sub->show();
  PlaceInClientArea(main, sub, sub->pos());
  return sub;
}

void InstallManagementChartsCommand(WindowHost& main) {
  // The lambda keeps a reference to the host, which must therefore outlive the command.
  main.SetCommand("win_charts", [&main] { ShowManagementCharts(main); });
}

}  // namespace hk
