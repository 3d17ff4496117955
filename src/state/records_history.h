// The company's history for the charts: one record a week of the money, the month's and the
// year's profit and every console's installed base, and each own title's weekly sales since it
// first sold. Kept beside a save in its own file, never in the save itself.
#pragma once

#include <cstdint>
#include <vector>

namespace hk {

// Upper bounds of a history (a longer game keeps its first 200 years).
inline constexpr int64_t kHistoryMaxWeeks = 200 * 48;
inline constexpr int64_t kHistoryMaxTitles = 100000;
inline constexpr int64_t kHistoryMaxConsoles = 64;

struct HistoryWeek {
  int64_t year = 0, month = 0, week = 0;  // the week that ended
  int64_t money = 0, profitMonth = 0, profitYear = 0;  // at its end: the profits so far that month and year
  std::vector<int64_t> installedBase;  // consoles, by console index
  bool operator==(const HistoryWeek&) const = default;
};

struct TitleSalesHistory {
  int64_t firstWeek = -1;  // index into CompanyHistory::weeks of the first week it sold; -1 before
  std::vector<int64_t> sales;  // from that week on, one a week
  bool operator==(const TitleSalesHistory&) const = default;
};

struct CompanyHistory {
  std::vector<HistoryWeek> weeks;
  std::vector<TitleSalesHistory> titles;  // by own title index
  bool operator==(const CompanyHistory&) const = default;
};

}  // namespace hk
