// The weekly tick: the one place where the calendar moves.
#pragma once

namespace hk {
struct GameState;
class UiPort;
void WeeklyTick(GameState& gs, UiPort& ui);
}  // namespace hk
