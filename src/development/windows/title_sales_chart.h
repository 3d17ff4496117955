// The detail window's chart of a title's whole sales history, week by week since it first sold
// and the running week once it has sold (beside the twelve-week bar graph). Qt Charts stays
// inside the source file.
#pragma once

#include <QStringList>
#include <QWidget>
#include <cstddef>
#include <cstdint>
#include <vector>

QT_FORWARD_DECLARE_CLASS(QChart)
QT_FORWARD_DECLARE_CLASS(QLineSeries)

namespace hk {

struct GameState;

class TitleSalesChart : public QWidget {
 public:
  explicit TitleSalesChart(QWidget* parent = nullptr);
  // Shows the title's weeks; builds the chart again only when the title or its weeks changed
  // (a running week that sold more only moves its point while the axes still hold it).
  void Show(const GameState& gs, int title);
  // Weeks on the chart (0 when the title has not sold yet).
  int ShownWeeks() const { return static_cast<int>(sales_.size()); }
  // The chart's weekly figures for a title.
  static std::vector<int64_t> Weeks(const GameState& gs, int title);
  // What the chart shows: its title, an axis' labels, whether a lone week is drawn as a dot,
  // and week i's value.
  QString Title() const;
  QStringList AxisLabels(Qt::Orientation o) const;
  bool DotShown() const;
  double WeekValue(int i) const;
  QSize sizeHint() const override { return {300, 210}; }

 private:
  QChart* chart_ = nullptr;
  QLineSeries* series_ = nullptr;
  void Build();

  int title_ = -2;
  std::vector<int64_t> sales_;
  int64_t top_ = 0;
};

}  // namespace hk
