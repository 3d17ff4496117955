// The replay file written beside every save (GameSave<n>.replay, AutoSave.replay, OUT.replay for
// the simulator's OUT.PK2): a game's recording, from which the game can be run again headless.
// A UTF-8 text file, one record a line, a record's fields separated by single spaces:
//
//   harukaze-replay 1                          the first line
//   session new FRAME FRAMESRUN PLAYER NAME    a new game named NAME (the rest of the line) began
//   session load FRAME FRAMESRUN PLAYER SUM PATH
//                                              the save with checksum SUM (HashBytes of its bytes,
//                                              16 hex digits) was loaded; PATH is where it was
//   generator STATE                            after a session line: the generator's state before
//                                              the session began (the numbers of std::mt19937_64)
//   input FRAME LINE                           an input came in after FRAME frames of the game;
//                                              `do VERB ARG...` is a command as the action script
//                                              writes it, carried out between two frames
//   week FRAME WHOLE GENERATOR PART...         the frame that ended a game week: the state digest,
//                                              the generator's checksum and the digest's parts
//   end FRAME SAVESUM WHOLE GENERATOR PART...  the state when the file was written with its save,
//                                              and the checksum of that save's bytes
//
// FRAME counts the frames that ran since the new game, across saves and loads; FRAMESRUN is the
// program run's frame counter before the session began (the office's poses and blinking follow
// it). PLAYER is how the simulator played the session: none, meetings (only the alpha and beta
// meetings and the trade show answered by its policy) or autoplay. A session after the first
// loads the save written at the end of the session before it; the game goes on counting frames.
// Lines of other records are errors; so is a record out of frame order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/save_file.h"
#include "state/records_replay.h"

namespace hk {

struct GameState;

struct ReplayEnd {
  int64_t frame = 0;
  std::string sums;     // WHOLE GENERATOR PART...
  std::string saveSum;  // the checksum of the save written with the file
};

struct ReplayFile {
  ReplayLog log;
  ReplayEnd end;
};

// GameSave3.PK2 -> GameSave3.replay (any other name gains .replay).
std::string ReplayPathFor(const std::string& savePath);

std::string ReplayText(const ReplayLog& log, const ReplayEnd& end);
// False with the line and what is wrong with it.
bool ParseReplay(std::string_view text, ReplayFile& out, std::string& error);
bool ReadReplayFile(const std::string& path, ReplayFile& out, std::string& error);

// The replay of the running game beside its save just written as `saveBytes` to `savePath`,
// atomically like the save. Nothing is written while the game is not being recorded.
SaveResult WriteReplayBeside(const GameState& gs, const std::string& savePath, const std::string& saveBytes);

}  // namespace hk
