// What the two ranking windows show: the arrival-time records as rows with their labels, and
// the sales ranking's top rows in ranking order.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "persistence/ranking_file.h"

namespace hk {

struct GameState;

// Row labels of the arrival-time ranking, in record order.
inline constexpr std::array<const char*, kArrivalRecordCount> kArrivalLabels = {
    "25万本達成!!", "50万本達成!!", "100万本達成!!", "自社ハード開発", "グランプリ獲得", "売上ﾗﾝｷﾝｸﾞ1位"};

struct ArrivalRow {
  std::string label, company, gameDate, realDate;
};
// A record nobody has reached shows "未到達" with dashes for the dates.
ArrivalRow ArrivalRankingRow(const ArrivalRecord& r, size_t order);

inline constexpr int kSalesRankingRows = 100;

struct SalesRankingRow {
  std::string name, sales, company;
  bool own = false;  // the player's title: the company name in red
};
// The ranking's first rows in RankingOrder, at most 100.
std::vector<SalesRankingRow> SalesRankingRows(const GameState& gs);

}  // namespace hk
