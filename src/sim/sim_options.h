// Command-line options of the headless simulator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hk {

struct SimOptions {
  uint64_t seed = 1;
  int64_t weeks = -1;   // run this many game weeks ...
  int64_t frames = -1;  // ... or this many frames (unpaused frames that ran)
  std::string newGameName = "シミュレーション";  // company name of the new game
  bool autoplay = false;  // a scripted player runs the company
  bool report = false;    // one line per game year
  bool check = false;     // check the state's invariants after every week (exit 3 when one breaks)
  bool digest = false;    // print the digest of the game reached (no frames run unless a length is given)
  std::string loadPath;   // start from this save file instead of a new game
  std::string savePath;   // save the game here after the run (and its replay beside it)
  std::string replayPath;  // run this replay file instead of a game of the options
  std::string scriptPath;              // action script file (`WEEK VERB ARG...` a line)
  std::vector<std::string> doLines;    // lines given with --do, run after the file's
};

// False with a message for the user when the command line is wrong. `exitCode` is 0 when the
// program should stop at once without an error (--help printed into `error`).
bool ParseSimOptions(int argc, char** argv, SimOptions& opt, std::string& error, int& exitCode);

}  // namespace hk
