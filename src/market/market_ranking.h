// The all-time sales ranking: its order by sales, and the first-place arrival record.
#pragma once

namespace hk {

struct GameState;
class UiPort;

// What RankingDirty (not saved) says has changed since the last sort. The frame sorts only when
// something did: a new row (and a new or loaded game) asks for the order to be rebuilt, the sales
// step for a sort when it moved a row's sales.
enum RankingChange { kRankingUnchanged = 0, kRankingRowsAdded = 1, kRankingSalesMoved = 2 };
// Marks a change of sales (never hiding rows added before it).
void MarkRankingSalesMoved(GameState& gs);

// Rebuilds the order when rows were added, then an insertion sort by sales, best first; equal
// sales keep table order. The order is nearly sorted from sort to sort, so this is cheap.
// Clears RankingDirty.
void SortRanking(GameState& gs);
// When an own title stands first (RankingOrder[0]) earlier in game time than the record, the
// record is set and the file written.
void CheckFirstPlaceRecord(GameState& gs, UiPort& ui);

}  // namespace hk
