// The run of a race, tick by tick (80 ms): the start, the back straight and the home straight,
// the runners' moves by the race pattern, and the order in which they finish.
#pragma once

#include <vector>

#include "ground/command.h"
#include "state/records_racing.h"

namespace hk {

struct GameState;

// Where the views change and where the runners stand.
inline constexpr int kBackStraightTick = 45, kHomeStraightTick = 200;
inline constexpr double kFinishDistance = -1920;
inline constexpr double kLeadersShownDistance = -1320;  // the three leaders stay shown until the last runner passes it
inline constexpr int64_t kCameraStart = 700, kCameraStop = -1010;
inline constexpr int kStartLaneY = 38, kStartLaneStep = 12;  // start view: y = 38 + 12 x post
inline constexpr int kBackStraightLeaderX = 15;              // back straight: the leader's x
inline constexpr int kHomeStraightOffsetX = 415;             // home straight: x = RunnerX + 415
inline constexpr int kBandSpeeds[3] = {2, 6, 21};            // back straight: pixels per tick, far to near

// レース開始: the stakes are paid (Money := RaceFunds) and the runners get their speeds.
CommandResult StartRace(GameState& gs);

enum class RaceTickEvent { None, ViewChanged, AllFinished };
// One tick of the race timer. AllFinished once the eighth runner is past the post (the results
// begin); nothing happens outside a running race.
RaceTickEvent RaceStep(GameState& gs);

// Where a runner is drawn in the current view (left edge of its sprite).
double RunnerScreenX(const GameState& gs, int post);
int StartLaneY(int post);
// The finish post's x in the home straight.
int64_t FinishPostX(const GameState& gs);
// Horizontal offsets of the three back-straight bands (0 .. width-1 for a band `width` wide).
int BandOffset(const GameState& gs, int band, int width);

// The posts in the order they run (leader first), and whether the top three are on show.
std::vector<int> RunningOrder(const GameState& gs);
bool LeadersShown(const GameState& gs);

}  // namespace hk
