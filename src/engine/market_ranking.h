// The all-time sales ranking: its order by sales, and the first-place arrival record.
#pragma once

namespace hk {

struct GameState;
class UiPort;

// Rebuilds the order when rows were added, then an insertion sort by sales, best first; equal
// sales keep table order. The order is nearly sorted from frame to frame, so this is cheap.
void SortRanking(GameState& gs);
// When an own title stands first (RankingOrder[0]) earlier in game time than the record, the
// record is set and the file written.
void CheckFirstPlaceRecord(GameState& gs, UiPort& ui);

}  // namespace hk
