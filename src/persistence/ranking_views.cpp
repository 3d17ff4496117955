// The rows and labels the two ranking windows show, worked out without a window.
#include "persistence/ranking_views.h"

#include <algorithm>

#include "state/game_state.h"
#include "state/master_data.h"
#include "ground/format_money.h"

namespace hk {

// Builds display rows from game state: an arrival record becomes its texts or placeholders,
// depending on its flag, and the sales ranking is walked in its stored order with the maker
// resolved to a company name.
ArrivalRow ArrivalRankingRow(const ArrivalRecord& r, size_t order) {
  ArrivalRow row;
  row.label = kArrivalLabels.at(order);
  if (r.flag == -1) {
    row.company = "未到達";
    row.gameDate = "--年--月--日";
    row.realDate = "----/--/--";
  } else {
    row.company = r.company.str();
    row.gameDate = r.dateText.str();
    row.realDate = r.realDate.str();
  }
  return row;
}

std::vector<SalesRankingRow> SalesRankingRows(const GameState& gs) {
  // Bounds the count from the state on both sides, so a negative one gives no rows.
  const int64_t n = std::clamp<int64_t>(gs.RankingCount, 0, kSalesRankingRows);
  std::vector<SalesRankingRow> rows;
  rows.reserve(static_cast<size_t>(n));
  const int style = static_cast<int>(gs.NumberStyle.get());
  for (int64_t r = 0; r < n; ++r) {
    // A negative order value falls back to entry 0; cast to size_t it would become a huge index.
    const hk::RankingEntry& e = gs.RankingEntry[static_cast<size_t>(std::max<int64_t>(0, gs.RankingOrder[r]))];
    SalesRankingRow row;
    row.name = e.name.str();
    row.sales = FormatMoney(e.sales.get(), style) + "本";
    row.own = e.maker == -1;
    row.company = row.own ? gs.CompanyName.str() : MakerName(e.maker);
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace hk
