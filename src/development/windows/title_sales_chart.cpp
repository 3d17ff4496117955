// The title detail window's weekly sales chart since the title first sold.
#include "development/windows/title_sales_chart.h"

#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QVBoxLayout>
#include <algorithm>

#include "state/game_state.h"
#include "widgets/chart_axis.h"

namespace hk {

namespace {
constexpr int kWeekTicks = 6, kSalesTicks = 5;
}

TitleSalesChart::TitleSalesChart(QWidget* parent) : QWidget(parent) {
  setObjectName("TitleSalesChart");
  chart_ = new QChart;
  series_ = new QLineSeries(chart_);
  series_->setColor(QColor(0x30, 0x70, 0xC0));
  series_->setMarkerSize(5);
  chart_->addSeries(series_);
  chart_->legend()->hide();
  chart_->setMargins(QMargins(2, 2, 2, 2));
  chart_->setBackgroundRoundness(0);
  auto* view = new QChartView(chart_, this);
  view->setRenderHint(QPainter::Antialiasing);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(view);
}

// The recorded weeks, then the week still running once it has sold: the bars beside the chart
// count that week already.
std::vector<int64_t> TitleSalesChart::Weeks(const GameState& gs, int title) {
  const CompanyHistory& h = gs.run.History;
  std::vector<int64_t> sales;
  if (title < 0 || title >= gs.OwnTitleCount) return sales;
  if (static_cast<size_t>(title) < h.titles.size() && h.titles[static_cast<size_t>(title)].firstWeek >= 0)
    sales = h.titles[static_cast<size_t>(title)].sales;
  if (const int64_t running = gs.OwnTitle[static_cast<size_t>(title)].weeklySales[0]; running > 0)
    sales.push_back(running);
  return sales;
}

void TitleSalesChart::Show(const GameState& gs, int title) {
  std::vector<int64_t> sales = Weeks(gs, title);
  if (title == title_ && sales == sales_) return;
  const bool sameAxes = title == title_ && sales.size() == sales_.size() && !sales.empty() &&
                        *std::max_element(sales.begin(), sales.end()) <= top_;
  title_ = title;
  sales_ = std::move(sales);
  if (sameAxes) {  // only the running week sold more: move its point
    const int last = static_cast<int>(sales_.size()) - 1;
    series_->replace(last, QPointF(static_cast<double>(last + 1), static_cast<double>(sales_.back())));
    return;
  }
  Build();
}

QString TitleSalesChart::Title() const { return chart_->title(); }
QStringList TitleSalesChart::AxisLabels(Qt::Orientation o) const { return TickLabels(chart_, o); }
bool TitleSalesChart::DotShown() const { return series_->pointsVisible(); }
double TitleSalesChart::WeekValue(int i) const { return i >= 0 && i < series_->count() ? series_->at(i).y() : -1; }

void TitleSalesChart::Build() {
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(sales_.size()));
  int64_t most = 0;
  for (size_t i = 0; i < sales_.size(); ++i) {
    points.append(QPointF(static_cast<double>(i + 1), static_cast<double>(sales_[i])));
    most = std::max(most, sales_[i]);
  }
  series_->replace(points);
  series_->setPointsVisible(points.size() == 1);  // a line needs two points; one is drawn as a dot
  chart_->setTitle(sales_.empty() ? "発売からの週間売上（記録なし）" : "発売からの週間売上");
  for (QAbstractAxis* a : chart_->axes()) {
    chart_->removeAxis(a);
    delete a;
  }
  // Whole weeks from 0, one past the last so that its point is not on the edge.
  AddTickedAxis(chart_, Qt::AlignBottom, 0, static_cast<double>(sales_.size() + 1), kWeekTicks, "発売からの週",
                WholeLabel);
  QCategoryAxis* y = AddTickedAxis(chart_, Qt::AlignLeft, 0, std::max<double>(10, static_cast<double>(most) * 1.1),
                                   kSalesTicks, "本", AmountLabel(1));
  top_ = static_cast<int64_t>(y->max());
}

}  // namespace hk
