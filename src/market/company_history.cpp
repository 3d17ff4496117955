// The weekly record of the company's figures that the charts draw.
#include "market/company_history.h"

#include <algorithm>
#include <cmath>

#include "state/game_state.h"

namespace hk {

namespace {

// Each call of RecordHistoryWeek copies the current date, money, profits and installed bases into
// a new entry of gs.run.History, then extends the sales list of each own title on sale. The chart
// functions work from that history alone and reduce its weeks to one bar per month or year.
std::vector<int64_t> InstalledBases(const GameState& gs) {
  const size_t count = static_cast<size_t>(std::clamp<int64_t>(gs.HardwareCount, 0, kHardwareSize));
  std::vector<int64_t> bases(std::min<size_t>(count, kHistoryMaxConsoles));
  for (size_t i = 0; i < bases.size(); ++i) {
    const double units = gs.Hardware[i].installedBase.get() * 10000.0;  // kept in units of 10,000
    // A base of 1234.5 becomes 12,345,000 machines; the clamp keeps llround within range, and a
    // value that is not finite is stored as 0.
    bases[i] = std::isfinite(units) ? static_cast<int64_t>(std::llround(std::clamp(units, 0.0, 1e15))) : 0;
  }
  return bases;
}

// A negative firstWeek marks a title that has not sold yet. From its first sale on a number is
// added each recorded week, zeros included, so sales[k] belongs to week firstWeek + k.
void RecordTitleSales(const GameState& gs, CompanyHistory& h, int64_t weekIndex) {
  const int64_t count = std::clamp<int64_t>(gs.OwnTitleCount, 0, kHistoryMaxTitles);
  if (static_cast<int64_t>(h.titles.size()) < count) h.titles.resize(static_cast<size_t>(count));
  for (int64_t j = 0; j < count; ++j) {
    TitleSalesHistory& t = h.titles[static_cast<size_t>(j)];
    const int64_t sold = gs.OwnTitle[j].weeklySales[0].get();
    if (t.firstWeek < 0 && sold <= 0) continue;  // not on sale yet
    if (t.firstWeek < 0) t.firstWeek = weekIndex;
    t.sales.push_back(sold);
  }
}

// Compares each week only with the newest bar, so it relies on weeks being in time order. The
// profit figures are running totals, so the last week of a period replaces the earlier ones.
template <typename Key>
std::vector<PeriodProfit> LastOfEachPeriod(const CompanyHistory& h, Key key) {
  std::vector<PeriodProfit> out;
  for (const HistoryWeek& w : h.weeks) {
    const PeriodProfit p = key(w);
    if (!out.empty() && out.back().year == p.year && out.back().month == p.month) out.back() = p;
    else out.push_back(p);
  }
  return out;
}

}  // namespace

void RecordHistoryWeek(GameState& gs) {
  CompanyHistory& h = gs.run.History;
  // A full history stops weeks and title sales together, which keeps their indexes matched.
  if (static_cast<int64_t>(h.weeks.size()) >= kHistoryMaxWeeks) return;
  HistoryWeek w;
  w.year = gs.Year;
  w.month = gs.Month;
  w.week = gs.Week;
  w.money = gs.Money;
  w.profitMonth = gs.ProfitThisMonth;
  w.profitYear = gs.ProfitThisYear;
  w.installedBase = InstalledBases(gs);
  h.weeks.push_back(std::move(w));
  RecordTitleSales(gs, h, static_cast<int64_t>(h.weeks.size()) - 1);
}

std::vector<PeriodProfit> MonthlyProfits(const CompanyHistory& h) {
  return LastOfEachPeriod(h, [](const HistoryWeek& w) { return PeriodProfit{w.year, w.month, w.profitMonth}; });
}

std::vector<PeriodProfit> YearlyProfits(const CompanyHistory& h) {
  return LastOfEachPeriod(h, [](const HistoryWeek& w) { return PeriodProfit{w.year, 0, w.profitYear}; });
}

}  // namespace hk
