// The simulator's scripted player: what a player does between frames, kept simple enough to
// let the economy run for decades. Until titles can be developed it runs the staff side: the
// founding employee, a hire each April while the company can afford it, and the yearly
// renewal keeping whom the funds cover. Other windows are answered by the ScriptedPort.
#pragma once

#include <cstdint>

namespace hk {

struct GameState;
class ScriptedPort;

class Autoplay {
 public:
  // Right after the new game, before the first frame.
  void Start(GameState& gs, ScriptedPort& ui);
  // Runs between two frames, like a command of the player.
  void BetweenFrames(GameState& gs, ScriptedPort& ui);

  static constexpr int64_t kMaxEmployees = 4;
  // A hire's contract fee may take at most this share of the funds.
  static constexpr int64_t kFeeShareOfFunds = 4;

 private:
  int64_t lastHireYear_ = 0;
};

}  // namespace hk
