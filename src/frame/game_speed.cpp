// Running several frames in one tick of the frame driver.
#include "frame/game_speed.h"

namespace hk {

GameSpeed GameSpeedFromSetting(int frames) {
  for (GameSpeed s : kGameSpeeds)
    if (FramesPerTick(s) == frames) return s;
  return GameSpeed::X1;
}

TickOutcome DriveTickAtSpeed(GameState& gs, UiPort& ui, GameSpeed speed, const std::function<bool()>& modalWindowOpen) {
  TickOutcome result = TickOutcome::Idle;
  for (int i = 0; i < FramesPerTick(speed); ++i) {
    const TickOutcome t = DriveTick(gs, ui, modalWindowOpen && modalWindowOpen());
    // Idle after two of four frames still reports FrameRan, because result holds the last frame's
    // outcome. Idle before the first frame stays Idle, and LoopEnded or GameEnded is passed on at
    // once.
    if (t != TickOutcome::FrameRan) return t == TickOutcome::Idle ? result : t;
    result = t;
  }
  return result;
}

}  // namespace hk
