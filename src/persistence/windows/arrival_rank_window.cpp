// The arrival-time ranking: the six records of this installation.
#include "persistence/windows/arrival_rank_window.h"

#include <QGridLayout>

#include "state/game_state.h"
#include "widgets/window_host.h"

namespace hk {

// Fills the grid once from gs.run.Arrivals; the labels don't follow later changes to the records.
// Widgets get this window as parent, which deletes them with it.
ArrivalRankWindow::ArrivalRankWindow(GameState& gs, QWidget* parent) : GameDialog(gs, parent) {
  setObjectName("fGMToutatuRank");
  setWindowTitle("到達時間ランキング");
  setFixedSize(394, 150);
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(1);
  const std::array<const char*, 3> headings = {"会社名", "ゲーム年月日", "日付"};
  for (int c = 0; c < 3; ++c) {
    auto* h = new QLabel(headings[static_cast<size_t>(c)], this);
    h->setAlignment(Qt::AlignCenter);
    // Shifted by one column: the row labels in column 0 have no heading.
    grid->addWidget(h, 0, c + 1);
  }
  for (size_t r = 0; r < kArrivalRecordCount; ++r) {
    const ArrivalRow row = ArrivalRankingRow(gs.run.Arrivals[r], r);
    const std::array<std::string, 4> texts = {row.label, row.company, row.gameDate, row.realDate};
    for (int c = 0; c < 4; ++c) {
      auto* l = new QLabel(Q(texts[static_cast<size_t>(c)]), this);
      l->setAlignment(c == kLabel ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
      // Grid row 0 holds the headings, so record 0 lands in row 1.
      grid->addWidget(l, static_cast<int>(r) + 1, c);
      // Kept without ownership, for CellText to read.
      cells_[r][static_cast<size_t>(c)] = l;
    }
  }
  cancel_ = new QPushButton("キャンセル", this);
  // The row below the last record, under the real dates.
  grid->addWidget(cancel_, static_cast<int>(kArrivalRecordCount) + 1, 3, Qt::AlignRight);
  connect(cancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void RunArrivalRankingCommand(WindowHost& main) {
  // Built anew for each command, so it shows the records as they stand then; exec holds this call
  // until the window closes.
  ArrivalRankWindow w(main.State());
  w.exec();
}

}  // namespace hk
