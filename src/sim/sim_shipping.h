// The simulator's scripted player at the end of a title's road: it ships every completed title
// once its bugs are down (or it has waited long enough) at a fixed price, presses as many copies
// as the production limit and the funds allow, and reships titles that sold out while they still
// sell. The yearly report's shipping figures are gathered here too.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace hk {

struct GameState;
class UiPort;

// From September to the contest a run keeps the worst-game fine in its funds while a title of the
// year could be named the worst game: the fine would otherwise end the company.
int64_t ContestFineReserve(const GameState& gs);

class ShippingPolicy {
 public:
  static constexpr int64_t kPrice = 5800;
  // Ten bugs or fewer rarely bring the consumer group, whose recall can cost every copy's price.
  static constexpr int64_t kShipBelowBugs = 11;
  static constexpr int64_t kMaxDebugWeeks = 30;  // weeks of bug fixing before shipping anyway
  static constexpr int64_t kFundsKept = 30000000;  // a run never spends below this
  static constexpr int64_t kReshipMinDemand = 30;

  // Runs between two frames, like the player's clicks.
  void BetweenFrames(GameState& gs, UiPort& ui);
  // Ships the room's title now; false when the funds do not allow a run.
  static bool ShipRoom(GameState& gs, UiPort& ui, int room);
  static bool ReshipTitle(GameState& gs, UiPort& ui, int title);

  int64_t shipped = 0, reshipped = 0;

 private:
  std::array<int64_t, 2> debugWeeks_{};
  int64_t lastWeekSeen_ = -1;
};

// Figures of a report year: titles shipped, copies sold and the best rank an own title held.
class ShippingYear {
 public:
  void AfterFrame(const GameState& gs);
  // " shipped=.. sold=.. best=.." for the year, then starts the next one.
  std::string TakeYear(const GameState& gs);

 private:
  bool started_ = false;
  int64_t shippedAtStart_ = 0, soldAtStart_ = 0;
  int64_t bestRank_ = 0;  // 1-based, 0 none
};

int64_t OwnCopiesSold(const GameState& gs);
// 1-based rank of the best own title in the sorted ranking, 0 when there is none.
int64_t BestOwnRank(const GameState& gs);

}  // namespace hk
