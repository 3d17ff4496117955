// The state checks of a long run: each returns the first broken rule as a message.
#include "sim/state_invariants.h"

#include <vector>

#include "persistence/save_checks.h"
#include "state/game_state.h"
#include "office/office_plan.h"
#include "office/office_walk.h"

namespace hk {

namespace {

// Checks a game state without changing it: each rule walks one group of tables and returns an
// empty string or a message that At completes with the offending row. The range check runs before
// the rules, since they index tables by counts and rows stored in the state itself.
// InvariantChecker adds a comparison with figures remembered from its previous call, so it must be
// given the same running game each time.
std::string At(const char* what, int64_t row) { return std::string(what) + " (row " + std::to_string(row) + ")"; }

// RankingOrder holds every row once, best sales first (equal sales in any order).
std::string RankingRule(const GameState& gs) {
  const int64_t n = gs.RankingCount;
  if (gs.RankingDirty != 0 || n <= 0) return "";  // the order is rebuilt at the next sort
  std::vector<bool> seen(static_cast<size_t>(n), false);
  for (int64_t i = 0; i < n; ++i) {
    const int64_t row = gs.RankingOrder[i];
    // Passing all n slots with no row out of range or repeated proves a permutation; with n = 3,
    // the order 2, 0, 2 fails at slot 2. The range tests come first because row is then used as an
    // index.
    if (row < 0 || row >= n || seen[static_cast<size_t>(row)]) return At("RankingOrder is not a permutation", i);
    seen[static_cast<size_t>(row)] = true;
    // The previous slot's row passed the range test one step earlier. Strictly less lets equal
    // sales through.
    if (i > 0 && gs.RankingEntry[gs.RankingOrder[i - 1]].sales < gs.RankingEntry[row].sales)
      return At("RankingOrder is not sorted by sales", i);
  }
  return "";
}

// Each own title has its own ranking row: the row is the company's, bears the title's name and
// no other title shares it.
std::string OwnTitleRule(const GameState& gs) {
  // A negative count would become a huge size_t, so it is raised to 0.
  std::vector<bool> taken(static_cast<size_t>(std::max<int64_t>(gs.RankingCount, 0)), false);
  for (int64_t t = 0; t < gs.OwnTitleCount; ++t) {
    const hk::OwnTitle& title = gs.OwnTitle[t];
    const int64_t row = title.rankIndex;
    if (row < 0 || row >= gs.RankingCount) return At("own title without its ranking row", t);
    const hk::RankingEntry& e = gs.RankingEntry[row];
    if (e.maker != -1 || e.name.str() != title.name.str()) return At("own title's ranking row belongs to another", t);
    if (taken[static_cast<size_t>(row)]) return At("two own titles share a ranking row", t);
    taken[static_cast<size_t>(row)] = true;
  }
  return "";
}

// An employee has exactly one office person, present in the office, and that person shows them.
std::string EmployeeRule(const GameState& gs) {
  int64_t employed = 0;
  for (int64_t s = 0; s < gs.StaffCount; ++s) {
    const hk::Staff& st = gs.Staff[static_cast<size_t>(s)];
    if (st.Employed != 1) continue;
    ++employed;
    const int64_t p = st.Figure;
    if (p < 0 || p >= static_cast<int64_t>(kOfficePersons)) return At("employee without an office person", s);
    // An office person names only one employee, so two employees with the same Figure cannot both
    // pass.
    if (gs.CharacterStaff[static_cast<size_t>(p)] != s) return At("employee's office person shows someone else", s);
    if (gs.Character[static_cast<size_t>(p)].State == kPersonAbsent) return At("employee's office person is absent", s);
  }
  if (employed > static_cast<int64_t>(kOfficePersons)) return "more employees than office persons";
  // The reverse direction: the loop above visits only current employees and would miss a person
  // still pointing at someone no longer employed.
  for (size_t p = 0; p < kOfficePersons; ++p) {
    const int64_t s = gs.CharacterStaff[p];
    if (s < 0) continue;
    if (s >= gs.StaffCount || gs.Staff[static_cast<size_t>(s)].Employed != 1 || gs.Staff[static_cast<size_t>(s)].Figure != static_cast<int64_t>(p))
      return At("office person shows someone who is not employed there", static_cast<int64_t>(p));
  }
  return "";
}

// A desk is held by at most the one person bound for it; a rest spot by one resting person.
std::string PlaceRule(const GameState& gs) {
  std::vector<int> restHolders(kRestSpotCount, 0);
  for (int64_t p = 0; p < gs.CharacterCount && p < static_cast<int64_t>(kOfficePersons); ++p) {
    const hk::Character& c = gs.Character[static_cast<size_t>(p)];
    if (c.State == kPersonAbsent) continue;
    const int64_t place = c.Destination;
    if (place >= 1 && place <= 17 && gs.Seat[static_cast<size_t>(place)].Character != p)
      return At("person bound for a desk that does not hold them", p);
    if (c.RestSpot >= 0 && c.RestSpot < kRestSpotCount) ++restHolders[static_cast<size_t>(c.RestSpot.get())];
  }
  // The loop over persons cannot see a desk still held by someone absent or bound elsewhere, so
  // the desks are walked too; -1 means nobody holds it.
  for (int64_t place = 1; place <= 17; ++place) {
    const int64_t p = gs.Seat[static_cast<size_t>(place)].Character;
    if (p == -1) continue;
    if (p < 0 || p >= gs.CharacterCount || gs.Character[static_cast<size_t>(p)].Destination != place ||
        gs.Character[static_cast<size_t>(p)].State == kPersonAbsent)
      return At("desk held by someone who is not at it", place);
  }
  for (int k = 0; k < kRestSpotCount; ++k) {
    if (restHolders[static_cast<size_t>(k)] > 1) return At("two people on one rest spot", k);
    // The count is 0 or 1 here, so it compares directly with the used flag.
    if ((restHolders[static_cast<size_t>(k)] == 1) != (gs.RestSeatUsed[static_cast<size_t>(k)] != 0))
      return At("rest spot marked used without its person, or the reverse", k);
  }
  return "";
}

}  // namespace

std::string FirstBrokenInvariant(const GameState& gs) {
  std::string why;
  if (!CheckLoadedState(gs, why)) return "value out of range: " + why;
  for (auto rule : {RankingRule, OwnTitleRule, EmployeeRule, PlaceRule})
    if (std::string broken = rule(gs); !broken.empty()) return broken;
  return "";
}

void InvariantChecker::Remember(const GameState& gs) {
  money_ = gs.Money;
  booked_ = gs.run.ProfitsBooked;
  outside_ = gs.run.MovedOutsideProfits;
  yearProfit_ = gs.ProfitThisYear;
  year_ = gs.Year;
}

// The new figures are remembered even after a failure, so each call covers only the time since the
// one before.
std::string InvariantChecker::Check(const GameState& gs) {
  std::string broken = FirstBrokenInvariant(gs);
  const int64_t booked = gs.run.ProfitsBooked - booked_;
  const int64_t moved = gs.Money - money_;
  // For example, money going from 1000 to 1300 with 500 booked and -200 moved outside passes, as
  // 300 = 500 - 200.
  if (broken.empty() && moved != booked + (gs.run.MovedOutsideProfits - outside_))
    broken = "money changed by " + std::to_string(moved) + " but " + std::to_string(booked) +
             " was booked as profits and " + std::to_string(gs.run.MovedOutsideProfits - outside_) + " outside them";
  // After a change of year the two totals belong to different years, so they are not compared.
  if (broken.empty() && gs.Year == year_ && gs.ProfitThisYear - yearProfit_ != booked)
    broken = "the year's profit does not follow the profits booked";
  Remember(gs);
  return broken;
}

}  // namespace hk
