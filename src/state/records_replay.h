// The recording of a game for its replay file: how each session of the game began, what entered
// the state from outside with the frame it came in, and the state's checksums at every week's end.
// Frames are counted from the new game, across saves and loads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hk {

// How a session began: a new game, or a load of the save written at the end of the session before.
enum class ReplaySessionKind { NewGame, Load };

struct ReplaySession {
  ReplaySessionKind kind = ReplaySessionKind::NewGame;
  int64_t frame = 0;       // the game's frame count when it began
  std::string name;        // the company name of a new game
  std::string saveSum;     // a load: the checksum of the save's bytes
  std::string generator;   // the generator's state before the session's first step
  int64_t framesRun = 0;   // the program run's frame counter (the office's blinking and poses) then
  std::string player;      // the simulator's player for the session ("autoplay" or empty)
};

struct ReplayInput {
  int64_t frame = 0;
  std::string line;  // what came in, as the replay file writes it
};

struct ReplayWeek {
  int64_t frame = 0;
  std::string sums;  // the digest and the generator's checksum
};

struct ReplayLog {
  bool recording = false;
  int64_t frameBase = 0;  // the program run's frame counter when the game's frame 0 would have been
  std::vector<ReplaySession> sessions;
  std::vector<ReplayInput> inputs;
  std::vector<ReplayWeek> weeks;
};

}  // namespace hk
