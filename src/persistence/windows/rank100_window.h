// The sales-ranking window fGMRank100: a child window of the main window listing the first 100
// titles of the all-time sales ranking, refreshed every 100 ms, own titles under the company's
// name in red.
#pragma once

#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>
#include <array>

#include "persistence/ranking_views.h"
#include "state/game_state.h"
#include "widgets/list_frame.h"

namespace hk {

class WindowHost;

class Rank100View : public ListFrame {
  Q_OBJECT

 public:
  enum Column { kRank = 0, kName = 1, kSales = 2, kCompany = 3 };
  explicit Rank100View(GameState& gs, QWidget* parent = nullptr);

  // The 100 ms refresh: the rows of the ranking as it stands now.
  void Refresh();
  int ShownRows() const { return shown_; }
  QString RowText(int row, Column c) const;
  QColor CompanyColor(int row) const;
  int ListHeight() const;

 protected:
  void SizeScrollBar() override;
  void closeEvent(QCloseEvent* e) override;

 private:
  GameState& gs_;
  std::array<std::array<QLabel*, 4>, kSalesRankingRows> rows_{};
  QTimer refresh_;
  int shown_ = -1;
  bool closed_ = false;
};

// Opens the window (a new one each time it was closed); returns its frame.
QMdiSubWindow* OpenRank100(WindowHost& main);
// 通算ランキング100 and tool-bar button 21: open, minimise, restore or bring the window forward.
void ToggleRank100(WindowHost& main);

}  // namespace hk
