// The window 経営グラフ (window menu): the company's money, its monthly and yearly profit, and
// the installed base of every console over the whole game, from the history of the running
// game. Qt Charts stays inside the source file.
#pragma once

#include <QTimer>
#include <QStringList>
#include <QWidget>
#include <cstddef>

class QMdiSubWindow;
class QTabWidget;

namespace hk {

struct GameState;
class WindowHost;

class ManagementChartsView : public QWidget {
 public:
  explicit ManagementChartsView(WindowHost& main, QWidget* parent = nullptr);
  // Builds the charts again when a week was recorded since they were built.
  void Refresh();
  QTabWidget* Tabs() const { return tabs_; }
  // Points of the series, by chart ("money", "month", "year", "consoles") for the tests.
  int Points(const char* chart) const;
  // The labels of a chart's value axis, lowest first.
  QStringList ValueLabels(const char* chart) const;
  int ConsoleLines() const;

 private:
  void Build();

  GameState& gs_;
  QTabWidget* tabs_ = nullptr;
  QTimer timer_;
  size_t builtWeeks_ = static_cast<size_t>(-1);
};

// Opens the window, or brings it forward when it is open.
QMdiSubWindow* ShowManagementCharts(WindowHost& main);
void InstallManagementChartsCommand(WindowHost& main);

}  // namespace hk
