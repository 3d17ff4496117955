// The simulator's yearly report lines.
#include "sim/sim_report.h"

#include <algorithm>

#include "company/own_console.h"
#include "development/contest.h"
#include "ground/random.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "ground/format_money.h"

namespace hk {

// Builds the line from the state as it is now; only the ended year and its profit are passed in,
// because `gs` has already moved on to the new year.
std::string YearReport::Line(const GameState& gs, int64_t yearEnded, int64_t profitOfYear) {
  std::string s = std::to_string(gs.Year.get()) + "年" + std::to_string(gs.Month.get()) + "月" +
                  std::to_string(gs.Week.get()) + "週 money=" + FormatMoney(gs.Money.get(), 1) + " profit(" +
                  std::to_string(yearEnded) + "年)=" + FormatMoney(profitOfYear, 1) + " base:";
  // The count is capped at the table's size, so the loop stays inside the array.
  const int64_t consoles = std::min<int64_t>(gs.HardwareCount, static_cast<int64_t>(kHardwareSize));
  for (int64_t i = 0; i < consoles; ++i)
    if (gs.Hardware[i].onMarket == 1)
      s += " " + gs.Hardware[i].name.str() + "=" + std::to_string(Int(gs.Hardware[i].installedBase)) + "万台";
  // A negative room means there is no own console in development. Rooms count from 0 and are
  // printed from 1.
  if (const int room = ConsoleRoom(gs); room >= 0) {
    const hk::DevRoom& r = gs.DevRoom[room];
    s += " own-console-in-room" + std::to_string(room + 1) + "=" + std::to_string(Int(r.progressPoints)) + "/" +
         std::to_string(r.requiredPoints.get()) + ",switches:";
    // One digit a switch: 1, 0, 1 prints as `101`.
    for (const IntField& f : r.hwFlag) s += f == 1 ? "1" : "0";
  }
  s += " top5:";
  // RankingOrder holds indices into RankingEntry, best first; fewer than five entries shorten the
  // list.
  for (int64_t r = 0; r < std::min<int64_t>(5, gs.RankingCount); ++r) {
    const auto& row = gs.RankingEntry[gs.RankingOrder[r]];
    s += " " + std::to_string(r + 1) + "." + row.name.str() + "(" + FormatMoney(row.sales.get(), 1) + ")";
  }
  return s;
}

// Keeps the year's highest figure. AfterFrame sets it back to -1, which prints as "-", so a show
// with 0 visitors still differs from no show.
void YearReport::NoteTradeShow(int64_t visitors) { bestVisitors_ = std::max(bestVisitors_, visitors); }

// Goes through the award phases in order and names only those the company won, or "-" when it won
// none.
std::string YearReport::AwardsText(const GameState& gs) {
  std::string s;
  for (int phase = kFirstAwardPhase; phase <= kLastAwardPhase; ++phase) {
    const AwardWinner w = WinnerOfPhase(gs, phase);
    if (w.own) s += std::string(s.empty() ? "" : ",") + AwardOfPhase(phase).name + "「" + w.name + "」";
  }
  return " awards=" + (s.empty() ? std::string("-") : s);
}

// The tallies run on over the years, so a year's count is a difference: 3 before and 5 now prints
// `=2`, and unchanged entries are left out.
std::string YearReport::OfficeCounts(const OfficeTally& now, const OfficeTally& before) {
  std::string s = " office:";
  for (int k = 0; k < kTallySize; ++k)
    if (now[k] != before[k]) s += std::string(" ") + OfficeTallyName(k) + "=" + std::to_string(now[k] - before[k]);
  return s;
}

// The line is printed before this frame's figures are taken in, so they count for the new year.
void YearReport::AfterFrame(const GameState& gs, std::FILE* out) {
  // The first call only notes the year, so a run prints nothing until a year has really changed.
  if (year_ < 0) year_ = gs.Year;
  if (gs.Year != year_) {
    // The January payroll already counts in the new year; the year that ended is what was
    // booked up to the frame before.
    const std::string visitors = bestVisitors_ < 0 ? "-" : FormatMoney(bestVisitors_, 1);
    // TakeYear also resets the shipping figures, so it must be called just once for each line.
    std::fprintf(out, "%s%s completed=%lld visitors=%s%s%s\n", Line(gs, year_, profitSoFar_).c_str(),
                 shipping_.TakeYear(gs).c_str(), static_cast<long long>(completedThisYear_), visitors.c_str(),
                 AwardsText(gs).c_str(), OfficeCounts(gs.run.Tally, tallyAtYearStart_).c_str());
    tallyAtYearStart_ = gs.run.Tally;
    year_ = gs.Year;
    completedThisYear_ = 0;
    bestVisitors_ = -1;
  }
  shipping_.AfterFrame(gs);
  profitSoFar_ = gs.ProfitThisYear;
  // A title is completed when its room moves on to bug fixing.
  for (int room = 0; room < 2; ++room) {
    // Only the change into the complete phase counts; a room that stays there for many frames adds
    // one title.
    const bool done = gs.DevRoom[room].state == kRoomGame && gs.DevRoom[room].phase == kPhaseComplete;
    if (done && !roomDone_[room]) ++completedThisYear_;
    roomDone_[room] = done;
  }
}

}  // namespace hk
