// The detail window's chart of a title's whole sales history, week by week since it first sold
// (beside the twelve-week bar graph). Qt Charts stays inside the source file.
#pragma once

#include <QWidget>
#include <cstddef>

QT_FORWARD_DECLARE_CLASS(QChart)
QT_FORWARD_DECLARE_CLASS(QLineSeries)
QT_FORWARD_DECLARE_CLASS(QValueAxis)

namespace hk {

struct GameState;

class TitleSalesChart : public QWidget {
 public:
  explicit TitleSalesChart(QWidget* parent = nullptr);
  // Shows the title's weeks; builds the chart again only when the title or its weeks changed.
  void Show(const GameState& gs, int title);
  // Weeks on the chart (0 when the title has no sales recorded).
  int ShownWeeks() const { return static_cast<int>(weeks_); }
  QSize sizeHint() const override { return {300, 210}; }

 private:
  QChart* chart_ = nullptr;
  QLineSeries* series_ = nullptr;
  QValueAxis* x_ = nullptr;
  QValueAxis* y_ = nullptr;
  int title_ = -2;
  size_t weeks_ = 0;
  size_t historyWeeks_ = static_cast<size_t>(-1);
};

}  // namespace hk
