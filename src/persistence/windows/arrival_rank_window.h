// The arrival-time ranking window fGMToutatuRank: the six records of the installation, each
// with its company, game date and the computer's date when it was set.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <array>

#include "persistence/ranking_views.h"
#include "widgets/display_services.h"

namespace hk {

class WindowHost;

class ArrivalRankWindow : public GameDialog {
 public:
  enum Column { kLabel = 0, kCompany = 1, kGameDate = 2, kRealDate = 3 };
  explicit ArrivalRankWindow(GameState& gs, QWidget* parent = nullptr);

  QString CellText(size_t row, Column c) const { return cells_[row][c]->text(); }
  QPushButton* CancelButton() const { return cancel_; }

 private:
  std::array<std::array<QLabel*, 4>, kArrivalRecordCount> cells_{};
  QPushButton* cancel_ = nullptr;
};

// The menu item 到達時間ランキング.
void RunArrivalRankingCommand(WindowHost& main);

}  // namespace hk
