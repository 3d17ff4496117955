// The 全日本ゲームコンテスト in week 4 of December: the rival entrants drawn from the sales
// ranking, the company's titles of the year, the five awards announced by the host one after the
// other, the prize money and the fine, the award kept in the title and the grand prix's
// arrival-time record.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace hk {

struct GameState;
class UiPort;

// The value a title keeps in OwnTitle.contestAward.
enum ContestAward : int { kGrandPrix = 1, kSemiGrandPrix = 2, kMusicAward = 3, kGraphicsAward = 4, kWorstGame = 5 };

inline constexpr int kContestEntrants = 31;
inline constexpr int kFirstAwardPhase = 1, kLastAwardPhase = 5, kContestClosingPhase = 6;
inline constexpr int kAnnounceDecideTick = 13;  // the rolling names stop and the winner shows
inline constexpr int kAnnounceCloseTick = 15;   // from here a click closes the announcement
inline constexpr int kContestHostPortrait = 2;
inline constexpr const char* kContestHostCaption = "ゲームコンテスト";
inline constexpr const char* kContestHostLabel = "司会:vo rir";

struct AwardInfo {
  int award;         // ContestAward
  const char* name;  // on the board
  int64_t prize;     // negative: the fine
  int picture;       // award picture 0..4
  const char *introRival, *introOwn;
  std::array<const char*, 3> cheers;  // the employees' lines after an own win
};
// The award announced in a phase 1..5 (music, graphics, semi grand prix, worst game, grand prix).
const AwardInfo& AwardOfPhase(int phase);

// Opening the contest window: the rival entrants, the titles released this year, phase 0.
void StartContest(GameState& gs);
// Titles entered this year (ContestOwn grows as needed).
int64_t ContestOwnEntries(const GameState& gs);

// The winner of the award of a phase, as the board shows it once decided.
struct AwardWinner {
  bool own = false;
  int64_t title = -1;  // own-title index, or a slot of ContestEntrant
  std::string name, company;
};
AwardWinner WinnerOfPhase(const GameState& gs, int phase);

// The draw of the award of a phase among the own entries: the last entry that passes, or -1.
int64_t DrawOwnWinner(GameState& gs, int phase);
// The decision at the announcement's 13th tick: an own winner, else a random rival entrant.
void DecideAward(GameState& gs, int phase);

// The announcement window's state for one award.
struct AnnounceSession {
  int phase = 0;
  int tick = 0;  // AnnounceTick
  std::string line;
  bool decided = false;
};
// One 75 ms tick: a rolling rival name before tick 13, the decision at 13. True when the line
// changed this tick.
bool AnnounceTick(GameState& gs, AnnounceSession& s);
inline bool AnnounceClosable(const AnnounceSession& s) { return s.tick >= kAnnounceCloseTick; }
// The announcement played through to the point where a click closes it.
void RunWholeAnnouncement(GameState& gs, AnnounceSession& s);

// One tick of the contest window: the phase moves on first, then the current phase is run (its
// windows are modal). `announce` opens the announcement window for a phase and returns once it
// closed with the award decided. Returns true once the closing phase has run.
bool ContestStep(GameState& gs, UiPort& ui, const std::function<void(int phase)>& announce);
// The whole contest without waiting, as a player who watches.
void RunWholeContest(GameState& gs, UiPort& ui);

}  // namespace hk
