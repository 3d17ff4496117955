// Round-ticked chart axes with the game's number texts.
#include "widgets/chart_axis.h"

#include <QAbstractSeries>
#include <QCategoryAxis>
#include <QChart>
#include <cmath>

#include "ground/chart_ticks.h"

namespace hk {

QCategoryAxis* AddTickedAxis(QChart* chart, Qt::Alignment side, double lo, double hi, int most, const QString& title,
                             const TickLabel& label) {
  const ChartTicks t = NiceTicks(lo, hi, most, 1);
  auto* axis = new QCategoryAxis(chart);
  axis->setTitleText(title);
  axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  axis->setStartValue(t.lo);
  // Each tick is the end value of its category. The axis accepts a label text only once, so the
  // label function must give different texts for different ticks.
  for (int i = 0; i < t.Count(); ++i) axis->append(label(t.At(i)), t.At(i));
  axis->setRange(t.lo, t.hi);
  // The axis must belong to the chart before a series can attach to it. Series added to the chart
  // later are not attached here.
  chart->addAxis(axis, side);
  for (QAbstractSeries* s : chart->series()) s->attachAxis(axis);
  return axis;
}

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
QString WholeLabel(double v) { return QString::number(std::llround(v)); }

QStringList TickLabels(QChart* chart, Qt::Orientation o) {
  const QList<QAbstractAxis*> axes = chart->axes(o);
  // An axis of another type makes the cast null and gives an empty list, as does having no axis.
  auto* ticked = axes.isEmpty() ? nullptr : qobject_cast<QCategoryAxis*>(axes.front());
  return ticked ? ticked->categoriesLabels() : QStringList();
}

TickLabel AmountLabel(double scale) {
  // The scale is captured by value, so the label function can outlive this call. With a scale of
  // 10000, a tick at 3 is written as the amount 30000.
  return [scale](double v) { return QString::fromStdString(ShortAmount(v * scale)); };
}

}  // namespace hk
