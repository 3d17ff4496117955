// The advanced-programming challenge fGMKoudo as rules: the ten slots by the challenger's
// inspiration, the roulette's phases tick by tick, and the scene of the meeting window its result
// opens. The window, the scripted player and the action script drive the same roulette.
#pragma once

#include <array>
#include <cstdint>

#include "state/meeting_scene.h"
#include "ground/command.h"

namespace hk {

struct GameState;
class Rng;
class UiPort;

enum class ChallengeSlot : int { Failure, Success, GreatSuccess };
inline constexpr int kChallengeSlots = 10;
using ChallengeSlots = std::array<ChallengeSlot, kChallengeSlots>;

// The slots of a challenger with this inspiration.
ChallengeSlots ChallengeSlotsFor(int64_t inspiration);

// The roulette. Spinning moves the highlight every tick (80 ms); after ストップ it moves every
// third tick for 5 or 6 more steps; 13 ticks after the last step the highlighted slot decides.
class ChallengeRoulette {
 public:
  enum class Phase : int { Idle, Spinning, Slowing, Stopped, Decided };
  explicit ChallengeRoulette(int64_t inspiration) : slots_(ChallengeSlotsFor(inspiration)) {}

  void Start();           // スタート
  void Stop(Rng& rng);    // ストップ: draws the remaining steps
  void Tick();            // one 80 ms tick of the timer
  Phase phase() const { return phase_; }
  int highlight() const { return highlight_; }
  const ChallengeSlots& SlotTable() const { return slots_; }
  bool decided() const { return phase_ == Phase::Decided; }
  // The scene of the highlighted slot (valid once decided).
  int Scene() const;

 private:
  void Step() { highlight_ = (highlight_ + 1) % kChallengeSlots; }
  ChallengeSlots slots_;
  Phase phase_ = Phase::Idle;
  int highlight_ = 0;
  int counter_ = 0;
  int remaining_ = 0;
};

// The secretary's announcement before the window: the news and a comment on the inspiration.
void AnnounceChallenge(GameState& gs, UiPort& ui, int64_t staff);

// After the window has closed: the meeting window opens in the result's scene.
void OpenChallengeScene(GameState& gs, UiPort& ui, int scene);

// The roulette without a window, as a player who presses ストップ when the highlight reaches
// `stopSlot` (after at least one step); returns the scene of the result.
int SpinChallenge(GameState& gs, int64_t staff, int stopSlot);

// The whole challenge without a window, as a player who presses ストップ when the highlight
// reaches `stopSlot` (after at least one step): the roulette, then the scene.
void PlayChallenge(GameState& gs, UiPort& ui, int64_t staff, int stopSlot);

// The action script's challenge: the employee must sit at a desk of a room developing a game
// (phases before completion); he becomes the event's person, the secretary announces it and the
// challenge is played as above.
CommandResult ChallengeCommand(GameState& gs, UiPort& ui, int64_t staff, int stopSlot);

}  // namespace hk
