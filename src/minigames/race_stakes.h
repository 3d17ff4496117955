// Stakes on the race card: the win and exacta panels, the plus and minus buttons held down
// (one step of 100 yen every 100 ms), and a whole stake placed at once by the action script.
#pragma once

#include <cstdint>

#include "ground/command.h"
#include "state/records_racing.h"

namespace hk {

struct GameState;

inline constexpr int64_t kStakeStep = 100;
inline constexpr int64_t kStakeLimit = 99'900;
inline constexpr int kWinRows = kRacePosts;                 // stake rows 0..7
inline constexpr int kStakeRows = kWinRows + kExactaRows;   // exacta rows 8..14

// The panel buttons 単勝式 and 連勝式, and the first-post buttons of the exacta panel.
CommandResult ShowStakePanel(GameState& gs, BetPanel panel);
CommandResult ChooseExactaFirst(GameState& gs, int post);

// A plus or minus button of a stake row pressed, and any button released.
CommandResult PressStakeButton(GameState& gs, StakeButtonHeld button, int row);
void ReleaseStakeButton(GameState& gs);

// One tick of the stake timer with the held button: done when the stake moved, else the reason.
CommandResult StakeTick(GameState& gs);

// The stake a row stands for on the panel shown: the post's win stake, or the exacta stake of
// ExactaFirst and the row's second post. Null for a row outside the panel shown.
int64_t* FindStakeOfRow(GameState& gs, int row);
int64_t StakeOfRow(const GameState& gs, int row);

// A whole stake placed as the player would: the panel and first post chosen, the plus button
// held for yen / 100 steps. `second` is ignored for a win stake. Either all steps are taken or
// none (a refused step takes the earlier ones back).
CommandResult PlaceStake(GameState& gs, BetPanel panel, int first, int second, int64_t yen);

// Stakes on the current card, in yen.
int64_t StakesOnCard(const GameState& gs);

}  // namespace hk
