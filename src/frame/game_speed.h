// Game speeds: how many frames one tick of the 40 ms driver runs. The frames are the same at
// every speed, so a game reaches the same state whatever speed it was played at.
#pragma once

#include <functional>

#include "frame/main_loop.h"

namespace hk {

struct GameState;
class UiPort;

enum class GameSpeed { X1 = 1, X2 = 2, X4 = 4, X8 = 8 };
inline constexpr GameSpeed kGameSpeeds[] = {GameSpeed::X1, GameSpeed::X2, GameSpeed::X4, GameSpeed::X8};

inline int FramesPerTick(GameSpeed s) { return static_cast<int>(s); }
// A stored setting back to a speed; anything that is not a speed is ×1.
GameSpeed GameSpeedFromSetting(int frames);

// One tick of the driver at a speed: up to FramesPerTick frames, each one through DriveTick, so
// a modal window (asked again before every frame), the end of the loop or of the game stops the
// tick early. FrameRan when at least one frame ran and the game goes on.
TickOutcome DriveTickAtSpeed(GameState& gs, UiPort& ui, GameSpeed speed, const std::function<bool()>& modalWindowOpen);

}  // namespace hk
