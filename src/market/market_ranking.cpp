// Ranking order and the first-place record.
#include "market/market_ranking.h"

#include "persistence/ranking_file.h"
#include "state/game_state.h"
#include "conversation/conversation.h"

namespace hk {

// Sales changes and added rows leave a mark in RankingDirty, and SortRanking answers it by
// reordering RankingOrder, a list of row indexes. The RankingEntry rows themselves stay in place,
// so an index such as an own title's rankIndex remains valid. CheckFirstPlaceRecord reads the head
// of that list and therefore belongs after the sort.
void MarkRankingSalesMoved(GameState& gs) {
  if (gs.RankingDirty == kRankingUnchanged) gs.RankingDirty = kRankingSalesMoved;
}

void SortRanking(GameState& gs) {
  const bool rebuild = gs.RankingDirty == kRankingRowsAdded;
  gs.RankingDirty = kRankingUnchanged;
  const int64_t n = gs.RankingCount;
  if (n <= 0) return;
  if (rebuild) {
    gs.RankingOrder[n - 1];  // grow once, not row by row
    for (int64_t k = 0; k < n; ++k) gs.RankingOrder[k] = k;
  }
  const auto& rows = gs.RankingEntry;
  auto& order = gs.RankingOrder;
  // Sales of 50, 80, 80 turn the order 0, 1, 2 into 1, 2, 0: the second 80 passes the 50 but stops
  // behind its equal.
  for (int64_t i = 1; i < n; ++i) {
    const int64_t row = order[i];
    const int64_t sales = rows[row].sales;
    int64_t j = i;
    // Move up only past rows with strictly lower sales.
    while (j > 0 && rows[order[j - 1]].sales < sales) {
      order[j] = order[j - 1].get();
      --j;
    }
    if (j != i) order[j] = row;
  }
}

void CheckFirstPlaceRecord(GameState& gs, UiPort& ui) {
  if (gs.RankingCount <= 0) return;
  const int64_t first = gs.RankingOrder[0];
  // A maker of -1 marks an own title; a rival in first place sets no record.
  if (gs.RankingEntry[first].maker != -1) return;
  const ArrivalRecord& r = gs.run.Arrivals[static_cast<size_t>(Arrival::FirstPlace)];
  if (!BeatsArrival(r, gs.Year, gs.Month, gs.Week)) return;
  SecretarySays(gs, ui, "売上ランキング１位の到達時間ランキングが更新されました！");
  RecordArrival(gs, ui, Arrival::FirstPlace);
}

}  // namespace hk
