// The monthly autosave to AutoSave.PK2.
#include "persistence/autosave.h"

#include "state/game_state.h"

namespace hk {

namespace {
// Numbers the months consecutively so that the clock can spot a new one by a single comparison,
// and reduces save results to a text shown once per run of failures.
int64_t MonthNumber(const GameState& gs) { return gs.Year.get() * 12 + gs.Month.get(); }
}  // namespace

std::string AutoSavePath(const std::string& dir) { return dir + "/" + kAutoSaveFileName; }

void AutoSaveClock::Reset(const GameState& gs) { month_ = MonthNumber(gs); }

bool AutoSaveClock::Due(const GameState& gs) {
  const int64_t now = MonthNumber(gs);
  if (now == month_) return false;
  // Stored before the tutorial test, so a month passed in beginner mode is not reported late.
  month_ = now;
  return gs.TutorialStep < 0;
}

std::string AutoSaveReport::After(const SaveResult& r) {
  const bool said = failing_;
  failing_ = !r.ok;
  return r.ok || said ? std::string() : kAutoSaveFailedText;
}

}  // namespace hk
