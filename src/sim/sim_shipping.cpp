// The simulator's shipping and reshipping policy and its report figures.
#include "sim/sim_shipping.h"

#include <algorithm>

#include "development/contest.h"
#include "development/shipping.h"
#include "state/game_state.h"
#include "state/room_states.h"

namespace hk {

namespace {

// With 50,000,000 in funds, no fine reserve and a unit cost of 1,000, 20,000 copies are
// affordable. Funds under the reserves give zero or less, which callers refuse by the minimum
// quantity. A unit cost of zero or less would break the division, so only the production limit
// applies then.
int64_t CopiesAffordable(const GameState& gs) {
  if (gs.UnitCost <= 0) return MaxShipQuantity(gs);
  return (gs.Money - ShippingPolicy::kFundsKept - ContestFineReserve(gs)) / gs.UnitCost;
}

// The suggestion, or the suggestion with a number when the company already used it.
std::string FreeName(const GameState& gs, const std::string& suggested) {
  auto taken = [&](const std::string& n) {
    for (int64_t i = 0; i < gs.OwnTitleCount; ++i)
      if (gs.OwnTitle[i].name == n) return true;
    return false;
  };
  if (!suggested.empty() && !taken(suggested)) return suggested;
  // Numbers start at 2: with "A" and "A2" taken, the name becomes "A3", provided CleanTitleName
  // leaves "A" as it is.
  for (int k = 2;; ++k) {
    const std::string n = CleanTitleName(suggested.empty() ? "タイトル" : suggested) + std::to_string(k);
    if (!taken(n)) return n;
  }
}

}  // namespace

// Gives 0 before month 9 or without a weak title released this year. Weak means fun up to 30, or
// fun and originality together up to 100: 40 and 60 count, 40 and 61 do not. The prize's sign is
// turned, so a negative prize becomes an amount to hold back.
int64_t ContestFineReserve(const GameState& gs) {
  if (gs.Month < 9) return 0;
  for (int64_t t = 0; t < gs.OwnTitleCount; ++t) {
    const hk::OwnTitle& o = gs.OwnTitle[t];
    if (o.releaseYear == gs.Year && (o.fun <= 30 || o.fun + o.originality <= 100)) return -AwardOfPhase(4).prize;
  }
  return 0;
}

// Price and quantity are not arguments of ConfirmShipping, so they are set in `gs` after opening
// and before confirming. AfterShipping needs the title index that the confirmation fills in.
bool ShippingPolicy::ShipRoom(GameState& gs, UiPort& ui, int room) {
  const std::string suggested = OpenShipping(gs, ui, room);
  gs.ShipPrice = kPrice;
  gs.ShipQuantity = std::min(MaxShipQuantity(gs), CopiesAffordable(gs));
  if (gs.ShipQuantity < kMinQuantity) return false;  // the window is cancelled
  int title = -1;
  if (ConfirmShipping(gs, ui, room, FreeName(gs, suggested), &title) != ShipResult::Shipped) return false;
  AfterShipping(gs, ui, title);
  return true;
}

// Works like ShipRoom, but sets no price and gives no new name.
bool ShippingPolicy::ReshipTitle(GameState& gs, UiPort& ui, int title) {
  if (!CanOpenReshipping(gs, ui, title)) return false;
  OpenReshipping(gs, title);
  gs.ShipQuantity = std::min(MaxShipQuantity(gs), CopiesAffordable(gs));
  if (gs.ShipQuantity < kMinQuantity) return false;
  return ConfirmReshipping(gs, ui, title);
}

void ShippingPolicy::BetweenFrames(GameState& gs, UiPort& ui) {
  // With four weeks a month the number rises by one each week: month 5 week 4 gives 24, month 6
  // week 1 gives 25, plus 48 a year.
  const int64_t week = gs.Year * 48 + gs.Month * 4 + gs.Week;
  const bool newWeek = week != lastWeekSeen_;
  lastWeekSeen_ = week;
  for (int room = 0; room < 2; ++room) {
    const hk::DevRoom& r = gs.DevRoom[room];
    if (r.state != kRoomGame || r.phase != kPhaseComplete) {
      debugWeeks_[room] = 0;
      continue;
    }
    // This runs every frame, so the count goes up only when the week has changed.
    if (newWeek) ++debugWeeks_[room];
    // A title with 11 bugs waits while the count is at most 30 and ships at 31; one with 10 bugs
    // ships at once.
    if (r.bugs >= kShipBelowBugs && debugWeeks_[room] <= kMaxDebugWeeks) continue;
    if (ShipRoom(gs, ui, room)) ++shipped;
  }
  if (gs.ShippedThisWeek == 1) return;
  for (int64_t t = 0; t < gs.OwnTitleCount; ++t) {
    const hk::OwnTitle& o = gs.OwnTitle[t];
    if (o.state != kTitleOnSale || o.stock > 0 || o.recall == 2 || o.demand < kReshipMinDemand) continue;
    if (ReshipTitle(gs, ui, static_cast<int>(t))) ++reshipped;
    // The loop ends after the first suitable title even if its reshipping was refused; later
    // titles are not tried in this call.
    break;  // one run a week
  }
}

// Covers every own title since the company began, so a year's sales need the difference from an
// earlier total.
int64_t OwnCopiesSold(const GameState& gs) {
  int64_t sold = 0;
  for (int64_t t = 0; t < gs.OwnTitleCount; ++t) sold += gs.OwnTitle[t].sold;
  return sold;
}

// Follows the sorted order, so the first entry with maker -1 is the best own title.
int64_t BestOwnRank(const GameState& gs) {
  for (int64_t r = 0; r < gs.RankingCount; ++r)
    if (gs.RankingEntry[gs.RankingOrder[r]].maker == -1) return r + 1;
  return 0;
}

// Shipped titles are counted by the own-title table: ShippedTitleCount starts again at every
// console announcement.
void ShippingYear::AfterFrame(const GameState& gs) {
  // The first call sets the baseline, so titles and sales already in a loaded save are not counted
  // as this year's.
  if (!started_) {
    started_ = true;
    shippedAtStart_ = gs.OwnTitleCount;
    soldAtStart_ = OwnCopiesSold(gs);
  }
  if (gs.WeekFrame % 20 != 0 || gs.RankingDirty) return;  // the ranking is sorted with the sales step
  const int64_t rank = BestOwnRank(gs);
  if (rank > 0 && (bestRank_ == 0 || rank < bestRank_)) bestRank_ = rank;
}

// With 9 own titles at the start and 12 now it prints `shipped=3`. The present totals then become
// the next year's baseline, so a second call at once would report zeros. AfterFrame must have run
// before.
std::string ShippingYear::TakeYear(const GameState& gs) {
  const int64_t sold = OwnCopiesSold(gs);
  std::string s = " shipped=" + std::to_string(gs.OwnTitleCount - shippedAtStart_) +
                  " sold=" + std::to_string(sold - soldAtStart_) +
                  " best=" + (bestRank_ > 0 ? std::to_string(bestRank_) : std::string("-"));
  shippedAtStart_ = gs.OwnTitleCount;
  soldAtStart_ = sold;
  bestRank_ = 0;
  return s;
}

}  // namespace hk
