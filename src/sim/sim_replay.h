// The simulator's replays: recording a simulated game for the replay file beside its save, and
// running a replay file again, comparing the state at the end of every game week.
#pragma once

#include <cstdio>
#include <string>

#include "state/records_replay.h"

namespace hk {

struct GameState;
struct SimOptions;
class Autoplay;
class ScriptedPort;

// How the simulator's player plays a session, as the replay records it ("" for none).
inline constexpr const char* kAutoplayPlayer = "autoplay";
inline constexpr const char* kMeetingsPlayer = "meetings";
void StartPlayer(const std::string& player, Autoplay& autoplay, GameState& gs, ScriptedPort& port);

// The recording of the session the options began, taken by SessionBefore before it began: a new
// game, or a load that goes on with the save's replay when that replay ends with this save.
void RecordSimSession(GameState& gs, const SimOptions& opt, ReplaySession session);

// Writes the save and, when the game is recorded, its replay beside it; false with a message.
bool SaveWithReplay(const GameState& gs, const std::string& path, std::FILE* out);

// --replay FILE: 0 when every week and the end match, 4 naming the first week (or the end) that
// parts and what differs, 2 when the file cannot be read or its start cannot be made.
inline constexpr int kReplayParted = 4;
int RunReplay(GameState& gs, const SimOptions& opt, std::FILE* out, std::FILE* err);

}  // namespace hk
