#include "sim/sim_report.h"

#include <algorithm>

#include "engine/random.h"
#include "state/game_state.h"
#include "ui/format_money.h"

namespace hk {

std::string YearReport::Line(const GameState& gs, int64_t yearEnded, int64_t profitOfYear) {
  std::string s = std::to_string(gs.Year.get()) + "年" + std::to_string(gs.Month.get()) + "月" +
                  std::to_string(gs.Week.get()) + "週 money=" + FormatMoney(gs.Money.get(), 1) + " profit(" +
                  std::to_string(yearEnded) + "年)=" + FormatMoney(profitOfYear, 1) + " base:";
  const int64_t consoles = std::min<int64_t>(gs.HardwareCount, static_cast<int64_t>(kHardwareSize));
  for (int64_t i = 0; i < consoles; ++i)
    if (gs.Hardware[i].onMarket == 1)
      s += " " + gs.Hardware[i].name.str() + "=" + std::to_string(Int(gs.Hardware[i].installedBase)) + "万台";
  s += " top5:";
  for (int64_t r = 0; r < std::min<int64_t>(5, gs.RankingCount); ++r) {
    const auto& row = gs.RankingEntry[gs.RankingOrder[r]];
    s += " " + std::to_string(r + 1) + "." + row.name.str() + "(" + FormatMoney(row.sales.get(), 1) + ")";
  }
  return s;
}

std::string YearReport::OfficeCounts(const OfficeTally& now, const OfficeTally& before) {
  std::string s = " office:";
  for (int k = 0; k < kTallySize; ++k)
    if (now[k] != before[k]) s += std::string(" ") + OfficeTallyName(k) + "=" + std::to_string(now[k] - before[k]);
  return s;
}

void YearReport::AfterFrame(const GameState& gs, std::FILE* out) {
  if (year_ < 0) year_ = gs.Year;
  if (gs.Year != year_) {
    // The January payroll already counts in the new year; the year that ended is what was
    // booked up to the frame before.
    std::fprintf(out, "%s%s completed=%lld%s\n", Line(gs, year_, profitSoFar_).c_str(), shipping_.TakeYear(gs).c_str(),
                 static_cast<long long>(completedThisYear_), OfficeCounts(gs.run.Tally, tallyAtYearStart_).c_str());
    tallyAtYearStart_ = gs.run.Tally;
    year_ = gs.Year;
    completedThisYear_ = 0;
  }
  shipping_.AfterFrame(gs);
  profitSoFar_ = gs.ProfitThisYear;
  // A title is completed when its room moves on to bug fixing.
  for (int room = 0; room < 2; ++room) {
    const bool done = gs.DevRoom[room].state == 1 && gs.DevRoom[room].phase == 3;
    if (done && !roomDone_[room]) ++completedThisYear_;
    roomDone_[room] = done;
  }
}

}  // namespace hk
