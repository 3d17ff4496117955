// The main clock: frames run only while it is set. Every modal window stops it while open.
#pragma once

namespace hk {
struct GameState;
void StopClock(GameState& gs);
void StartClock(GameState& gs);

// The one rule for modal windows: while one is open the clock is stopped and no frame runs (a
// frame that opened it waits for it); when it closes the clock is as it was before. The port
// opens every window of the rules inside one; a window the player opens from a menu too.
class ModalWindowScope {
 public:
  explicit ModalWindowScope(GameState& gs);
  ~ModalWindowScope();
  ModalWindowScope(const ModalWindowScope&) = delete;
  ModalWindowScope& operator=(const ModalWindowScope&) = delete;

 private:
  GameState& gs_;
  bool clockWasRunning_;
};
}  // namespace hk
