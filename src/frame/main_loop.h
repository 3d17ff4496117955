// The frame loop: one frame of simulation, and the single driver that decides when a frame may run.
// The application calls DriveTick from a 40 ms timer; the simulator calls it as fast as it can.
#pragma once

namespace hk {

struct GameState;
class UiPort;

constexpr int FRAME_MS = 40;

enum class FrameResult { Ran, Paused, GameEnded };
enum class TickOutcome { Idle, LoopEnded, FrameRan, GameEnded };

// The core part of entering the game screen: starts the clock and the loop.
void EnterGameLoop(GameState& gs);
// One frame's simulation (nothing when paused). Drawing is the caller's.
FrameResult RunFrame(GameState& gs, UiPort& ui);
// Runs a frame if one may run now: not while another frame is suspended in a window,
// not while a modal window is open, and only while the loop is active and the clock set.
TickOutcome DriveTick(GameState& gs, UiPort& ui, bool modalWindowOpen);
// Ends the game: stops the clock and lets the shell show the title screen.
void ReturnToTitle(GameState& gs, UiPort& ui);
// The bankruptcy messages and the end of the game.
void Bankruptcy(GameState& gs, UiPort& ui);

}  // namespace hk
