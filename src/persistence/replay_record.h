// The recorder: the running game's replay log kept in the program run, fed by the simulator's
// action script and by the frame loop at the end of every game week.
#pragma once

#include <cstdint>
#include <string>

#include "state/records_replay.h"

namespace hk {

struct GameState;

// The frame count of the game being recorded (frames that ran since its new game).
int64_t ReplayFrame(const GameState& gs);

// The recording of a new session begins; `session.frame` is set from the log. The generator state
// and frame counter of the session are those before it began: take them with SessionBefore.
ReplaySession SessionBefore(const GameState& gs, ReplaySessionKind kind);
// A fresh log whose first session is `session` (taken before the session's start step ran).
void BeginReplay(GameState& gs, ReplaySession session);
// A loaded save whose replay matched it: its log goes on with `session`, the load, at its end frame.
void ContinueReplay(GameState& gs, ReplayLog log, int64_t endFrame, ReplaySession session);
void StopReplay(GameState& gs);

void RecordInput(GameState& gs, const std::string& line);
// At the end of a frame that ended a game week.
void RecordWeekEnd(GameState& gs);

// The state's sums as a week line holds them: WHOLE GENERATOR PART... (16 hex digits each).
std::string WeekSums(const GameState& gs);
// The sums of `a` and `b`: the names of what differs ("generator" and the digest's parts).
std::string SumsThatDiffer(const std::string& a, const std::string& b);

}  // namespace hk
