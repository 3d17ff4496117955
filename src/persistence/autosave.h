// The autosave: at the start of every game month the running game is written to AutoSave.PK2
// beside the slot files (never in beginner mode, where saving is refused).
#pragma once

#include <cstdint>
#include <string>

#include "persistence/save_file.h"

namespace hk {

struct GameState;

inline constexpr const char* kAutoSaveFileName = "AutoSave.PK2";
// The load window's row of the autosave.
inline constexpr const char* kAutoSaveRow = "自動保存";
inline constexpr const char* kAutoSaveFailedText = "自動保存ができませんでした。ゲームはそのまま続けられます。";

std::string AutoSavePath(const std::string& dir);

// Watches the calendar: an autosave is due once each time the game enters a new month.
class AutoSaveClock {
 public:
  // A game begins or is loaded: its current month is not a new one.
  void Reset(const GameState& gs);
  // True once per month entered since the last call; never in beginner mode.
  bool Due(const GameState& gs);

 private:
  int64_t month_ = -1;  // year * 12 + month last seen
};

// What the status strip says after an autosave: a failure once, then nothing until one
// succeeded again (a full disk is not repeated every month).
class AutoSaveReport {
 public:
  // The text for the status strip, empty when there is nothing to say.
  std::string After(const SaveResult& r);

 private:
  bool failing_ = false;
};

}  // namespace hk
