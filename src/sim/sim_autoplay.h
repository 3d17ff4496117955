// The simulator's scripted player: what a player does between frames, kept simple enough to
// let the economy run for decades. The windows it meets are answered by the ScriptedPort.
#pragma once

namespace hk {

struct GameState;
class ScriptedPort;

class Autoplay {
 public:
  // Right after the new game, before the first frame.
  void Start(GameState& gs, ScriptedPort& ui);
  // Runs between two frames, like a command of the player.
  void BetweenFrames(GameState& gs, ScriptedPort& ui);
};

}  // namespace hk
