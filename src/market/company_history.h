// Collecting the company's history for the charts: one record at the end of every week. It
// only reads the game, so the rules play the same with or without it.
#pragma once

#include <cstdint>
#include <vector>

#include "state/records_history.h"

namespace hk {

struct GameState;

// Called by the weekly tick before anything of the new week: the week that ended, with its
// money, profits, installed bases and each own title's sales of that week.
void RecordHistoryWeek(GameState& gs);

// A chart's bars: the profit of every month (or year) in the history, oldest first, from the
// last record of each. The newest one may be a month or year still running.
struct PeriodProfit {
  int64_t year = 0, month = 0;  // month 0 for a year
  int64_t profit = 0;
};
std::vector<PeriodProfit> MonthlyProfits(const CompanyHistory& h);
std::vector<PeriodProfit> YearlyProfits(const CompanyHistory& h);

}  // namespace hk
