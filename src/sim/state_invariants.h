// What must hold of a running game at every week's end: the checks of `harukaze-sim --check`.
#pragma once

#include <cstdint>
#include <string>

namespace hk {

struct GameState;

// The first broken rule of the state as it stands, or "" when all hold: every stored value within
// what a save may hold, the sales ranking's order, own titles and their ranking rows, employees,
// office persons, desks and rest spots.
std::string FirstBrokenInvariant(const GameState& gs);

// Adds the money rule across weeks: from one check to the next, the money changes by exactly the
// profits booked plus the amounts moved outside profits, and the year's profit follows the
// bookings while the year lasts.
class InvariantChecker {
 public:
  explicit InvariantChecker(const GameState& gs) { Remember(gs); }
  std::string Check(const GameState& gs);

 private:
  void Remember(const GameState& gs);
  int64_t money_ = 0, booked_ = 0, outside_ = 0, yearProfit_ = 0, year_ = 0;
};

}  // namespace hk
