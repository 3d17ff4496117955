// The trade show ゲームデックス in April and October: the entry window's rows and choices, the
// exhibition fee, the animated show that counts the booth's visitors, the best count kept with the
// game, and the popularity every exhibit gains.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

inline constexpr int kMaxExhibits = 5;
inline constexpr int64_t kExhibitFee = 10'000'000;
inline constexpr int kTradeShowTicks = 90;  // 100 ms ticks: the show ends on the 90th
// An exhibit is a room's game (rooms 1 and 2) or an own-title index (0 or more).
inline constexpr int kExhibitRoom1 = -1, kExhibitRoom2 = -2;
inline constexpr int ExhibitOfRoom(int room) { return -1 - room; }  // room 0 or 1
inline constexpr int RoomOfExhibit(int exhibit) { return -1 - exhibit; }

// The entry window's state for one opening.
struct TradeShowEntry {
  std::vector<int> titles;             // shipped own titles, newest first
  std::array<bool, 2> roomSelected{};  // rooms 1 and 2
  std::vector<bool> titleSelected;     // per own-title index
  std::vector<int> exhibits;           // rooms first, then titles in index order
  int64_t Cost() const { return kExhibitFee * static_cast<int64_t>(exhibits.size()); }
  bool Selected(int exhibit) const;
};

TradeShowEntry OpenTradeShowEntry(const GameState& gs);
// A room's row can be chosen while it develops a game.
bool RoomExhibitable(const GameState& gs, int room);
// The 完成度 cell of a developing room: phase text and whole per cent ("α版57%").
std::string RoomProgressText(const GameState& gs, int room);
// A click on a row: selects it, or unselects a selected one. A sixth choice is refused with the
// secretary's line; a row that cannot be exhibited is refused without one.
CommandResult ToggleExhibit(GameState& gs, UiPort& ui, TradeShowEntry& entry, int exhibit);
// 出展決定: at least one exhibit and the funds for every fee (all the money may go); pays.
CommandResult ConfirmExhibits(GameState& gs, UiPort& ui, const TradeShowEntry& entry);

// The show window's state for one opening.
struct TradeShowSession {
  std::vector<int> exhibits;
  int tick = 0;          // TradeShowTick
  int captionTick = 0;   // TradeShowCaptionTick
  int64_t visitors = 0;  // TradeShowVisitors
  int64_t gain = 0;      // popularity each exhibit gained, once the show has ended
  bool ended = false;
};
TradeShowSession StartTradeShow(const TradeShowEntry& entry);
// The show window's caption for a caption counter 1..4 ("" for others).
std::string TradeShowCaption(int captionTick);
// One 100 ms tick: the counters move on first, every fourth tick brings 450..799 visitors, and the
// 90th ends the show (reports, record, gains). Returns true when the window is to close; a tick
// after the end does nothing. `caption`, when given, gets the window's caption for this tick.
bool TradeShowTick(GameState& gs, UiPort& ui, TradeShowSession& s, std::string* caption = nullptr);
// The end of the show: the secretary's reports, the record and the popularity gains.
void EndTradeShow(GameState& gs, UiPort& ui, TradeShowSession& s);
// The whole show without waiting, as a player who watches it.
TradeShowSession RunWholeTradeShow(GameState& gs, UiPort& ui, const TradeShowEntry& entry);

// The whole action as a script gives it: the rows clicked in the given order, 出展決定 and the
// show. Refused without anything paid when a click or the confirmation is refused.
// `show`, when given, receives the show's outcome.
CommandResult Exhibit(GameState& gs, UiPort& ui, const std::vector<int>& exhibits, TradeShowSession* show = nullptr);

// The show's entry window opens at the tick that ends this week (week 4 of March or September).
bool TradeShowOpensThisWeek(const GameState& gs);

}  // namespace hk
