#include "development/windows/title_sales_chart.h"

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#include <QVBoxLayout>
#include <algorithm>

#include "state/game_state.h"

namespace hk {

TitleSalesChart::TitleSalesChart(QWidget* parent) : QWidget(parent) {
  setObjectName("TitleSalesChart");
  auto* chart = new QChart;
  auto* series = new QLineSeries(chart);
  series->setColor(QColor(0x30, 0x70, 0xC0));
  chart->addSeries(series);
  chart->legend()->hide();
  chart->setMargins(QMargins(2, 2, 2, 2));
  chart->setBackgroundRoundness(0);
  auto* x = new QValueAxis(chart);
  x->setTitleText("発売からの週");
  x->setLabelFormat("%.0f");
  auto* y = new QValueAxis(chart);
  y->setTitleText("本");
  y->setLabelFormat("%.0f");
  chart->addAxis(x, Qt::AlignBottom);
  chart->addAxis(y, Qt::AlignLeft);
  series->attachAxis(x);
  series->attachAxis(y);
  auto* view = new QChartView(chart, this);
  view->setRenderHint(QPainter::Antialiasing);
  auto* l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(view);
  chart_ = chart;
  series_ = series;
  x_ = x;
  y_ = y;
}

void TitleSalesChart::Show(const GameState& gs, int title) {
  const CompanyHistory& h = gs.run.History;
  if (title == title_ && h.weeks.size() == historyWeeks_) return;
  title_ = title;
  historyWeeks_ = h.weeks.size();
  const bool known = title >= 0 && static_cast<size_t>(title) < h.titles.size() && h.titles[title].firstWeek >= 0;
  const std::vector<int64_t> none;
  const std::vector<int64_t>& sales = known ? h.titles[static_cast<size_t>(title)].sales : none;
  weeks_ = sales.size();
  QList<QPointF> points;
  points.reserve(static_cast<qsizetype>(sales.size()));
  int64_t top = 0;
  for (size_t i = 0; i < sales.size(); ++i) {
    points.append(QPointF(static_cast<double>(i + 1), static_cast<double>(sales[i])));
    top = std::max(top, sales[i]);
  }
  series_->replace(points);
  chart_->setTitle(sales.empty() ? "発売からの週間売上（記録なし）" : "発売からの週間売上");
  x_->setRange(1, std::max<double>(2, static_cast<double>(sales.size())));
  x_->setTickCount(6);
  x_->applyNiceNumbers();  // whole weeks at round steps
  y_->setRange(0, std::max<double>(10, static_cast<double>(top) * 1.1));
  y_->applyNiceNumbers();
}

}  // namespace hk
