// A running count of the office's events and scenes, so that a simulated run can show how often
// each one happens. It belongs to the program run, not to a saved game.
#pragma once

#include <array>
#include <cstdint>

namespace hk {

enum OfficeTallyKind : int {
  kTallyAutoBoost = 0,   // the secretary raised production by herself
  kTallyTiredComment,    // "…さんが相当つかれているようです"
  kTallyNearDoneComment, // a room's game or console is nearly done
  kTallyIdleComment,     // both rooms idle for a while
  kTallyInterview,       // a magazine interviewed a game in development
  kTallyHeadhunt,        // a rival tried to lure an employee away
  kTallyHeadhuntLost,    // ... and the employee left
  kTallyVirus,           // a virus struck a room
  kTallyVirusLoss,       // ... without a backup device: the game was lost
  kTallyQuit,            // an employee quit at the stress limit
  kTallySentToRest,      // the secretary sent someone to the rest room
  kTallyBackToWork,      // ... and brought him back
  kTallySecretaryHired,  // a new secretary took the post
  kTallySceneFirst,      // meeting scenes 0..17 follow, one count each
  kTallySize = kTallySceneFirst + 18,
};

using OfficeTally = std::array<int64_t, kTallySize>;

// Short names for reports, in the order of the kinds (scenes as "scene6" and so on).
inline const char* OfficeTallyName(int kind) {
  static const char* const kNames[kTallySceneFirst] = {
      "boost", "tired", "neardone", "idle", "interview", "headhunt", "headhunt-lost", "virus", "virus-loss",
      "quit", "rest", "back", "secretary"};
  static const char* const kScenes[18] = {"scene0",  "scene1",  "scene2",  "scene3",  "scene4",  "scene5",
                                          "scene6",  "scene7",  "scene8",  "scene9",  "scene10", "scene11",
                                          "scene12", "scene13", "scene14", "scene15", "scene16", "scene17"};
  if (kind >= 0 && kind < kTallySceneFirst) return kNames[kind];
  if (kind >= kTallySceneFirst && kind < kTallySize) return kScenes[kind - kTallySceneFirst];
  return "";
}

}  // namespace hk
