// The company's shipped titles as the player follows them: the own-title list's rows, the detail
// window's award lines and twelve-week sales scale, and the choice of a prequel for a sequel.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

// Entries of OwnListRefresh: the list is rebuilt, or only its figures are drawn again.
enum OwnListRefreshFlag : int { kOwnListRebuild = 0, kOwnListFigures = 1 };

// Every title on sale, newest first (the own-title list's order).
std::vector<int> OwnListOrder(const GameState& gs);

// The cells of one row of the own-title list.
struct OwnTitleRow {
  std::string name, price, sold, stock;
};
OwnTitleRow OwnTitleRowOf(const GameState& gs, int title);
// The list window's caption: the number of titles the company has shipped.
std::string OwnListCaption(const GameState& gs);

// The detail window's contest line: the text and the award picture (ImageTF 0..5). A value
// outside 0..5 has neither, and the window keeps what it showed.
struct AwardLine {
  const char* text = nullptr;
  int picture = -1;
};
AwardLine ContestAwardLine(int64_t award);
// The cross-review line: "殿堂入り" with the music-award picture, else "なし".
AwardLine HallOfFameLine(int64_t hallOfFame);

// The scale of the twelve-week sales graph, chosen by the best week shown.
struct SalesScale {
  int64_t top = 0;                   // a week of `top` copies stands kGraphHeight high
  std::array<const char*, 4> labels;  // from the top: T, 3T/4, T/2, T/4
  double factor = 0;                 // pixels per copy
};
inline constexpr int kSalesWeeks = 12, kGraphHeight = 64;
SalesScale SalesScaleFor(int64_t bestWeek);
// Copies sold per bar, oldest week first: bar i shows weeklySales[11 - i].
std::array<int64_t, kSalesWeeks> SalesBars(const GameState& gs, int title);
// Bar heights in pixels on the title's scale; not clipped, a week above the top stands taller.
std::array<int, kSalesWeeks> SalesBarHeights(const GameState& gs, int title);

// Titles the sequel window offers: hall-of-fame titles whose sequel has not shipped, newest first.
std::vector<int> SequelCandidates(const GameState& gs);
// The sequel window's 決定: a candidate whose sequel is not in development in either room, and the
// player's yes. Done sets DevKind and ChosenPrequel; the selection window follows.
CommandResult ChoosePrequel(GameState& gs, UiPort& ui, int title);
// A row of the sequel window clicked: the title shown and asked about (ChosenPrequel); only a
// candidate can be clicked.
CommandResult MarkPrequel(GameState& gs, int title);
// The row of the sequel list: the series number the sequel gets ("2作") and copies sold.
std::string SeriesNumberText(const GameState& gs, int title);

}  // namespace hk
