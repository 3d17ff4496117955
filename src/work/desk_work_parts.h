// The parts of desk work that live in files of their own: room events and milestones, and
// technologies (applied at a desk, learned at a workstation).
#pragma once

#include <cstdint>

namespace hk {

struct GameState;
class UiPort;

// The advanced-program, capacity and breakdown counters of a game room, counted per seated person.
void RoomEvents(GameState& gs, UiPort& ui, int room, int64_t person);
// A requested technology starts counting down once no unit runs.
void StartTechnology(GameState& gs, int64_t person);
// The countdown of a technology at a desk (or the frames of a speed technology).
void RunTechnology(GameState& gs, UiPort& ui, int64_t person, int room);
// A person learning a technology at a workstation (places 1..5).
void LearnAtWorkstation(GameState& gs, UiPort& ui, int64_t person);
// The person's pose at the desk and the desk's work mark.
void ShowDeskWork(GameState& gs, int64_t person);

}  // namespace hk
