// A chart axis whose labels stand on round ticks and read as the game writes numbers (whole
// weeks, amounts in 万 and 億) instead of Qt's raw figures. Qt Charts stays inside the source.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>
#include <functional>

QT_FORWARD_DECLARE_CLASS(QChart)
QT_FORWARD_DECLARE_CLASS(QCategoryAxis)

namespace hk {

using TickLabel = std::function<QString(double)>;

// Adds the axis to the chart (and every series of it) covering [lo, hi] with whole ticks.
QCategoryAxis* AddTickedAxis(QChart* chart, Qt::Alignment side, double lo, double hi, int most, const QString& title,
                             const TickLabel& label);
// Labels: plain whole numbers; amounts by ShortAmount, the value scaled first (10000 for 万 units).
QString WholeLabel(double v);
TickLabel AmountLabel(double scale);
// The labels of the chart's first axis of that orientation, in order (empty without one).
QStringList TickLabels(QChart* chart, Qt::Orientation o);

}  // namespace hk
