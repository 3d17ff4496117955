// The simulator's yearly report: one line per game year with the date, the money, the profit of
// the year just ended, the installed base of every console on the market, the top five titles
// and the titles completed in the year, and how often each office event and scene happened in it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "sim/sim_shipping.h"
#include "state/office_tally.h"

namespace hk {

struct GameState;

class YearReport {
 public:
  // Called after every frame; prints a line whenever the year has just changed.
  void AfterFrame(const GameState& gs, std::FILE* out);
  // The line for the current state, with the profit of the year that ended.
  static std::string Line(const GameState& gs, int64_t yearEnded, int64_t profitOfYear);
  // " office:" and "name=count" for every office event or scene counted since `before`.
  static std::string OfficeCounts(const OfficeTally& now, const OfficeTally& before);

 private:
  int64_t year_ = -1;
  int64_t profitSoFar_ = 0;  // ProfitThisYear before the frame that rolled the year over
  ShippingYear shipping_;  // titles shipped, copies sold and the best rank of the year
  int64_t completedThisYear_ = 0;
  OfficeTally tallyAtYearStart_{};
  bool roomDone_[2] = {false, false};
};

}  // namespace hk
