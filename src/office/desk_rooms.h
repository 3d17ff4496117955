// The development rooms as desks and work: which room a desk belongs to, a room's progress, the
// size its work adds, and clearing the work that ran for a room's old title.
#pragma once

#include <cstdint>

namespace hk {

struct GameState;
struct DevRoom;

// Tasks of a work unit.
enum WorkTask : int { kTaskFun = 0, kTaskOriginality, kTaskGraphics, kTaskMusic, kTaskProgram, kTaskBugs, kTaskFixBugs };

// Technology kinds with a special role.
inline constexpr int kTechSpeed = 4, kTechStress = 5;

// Room 0 for desks 6..11, room 1 for desks 12..17, -1 for any other place.
int RoomOfSeat(int64_t seat);

// Progress in percent; a room that needs no points counts as complete (never divides by zero).
int64_t RoomPercent(const DevRoom& r);

// The size one unit adds to the room (task 99: the capacity event's +20); returns it.
double CapacityGrowth(GameState& gs, int room, int task);

// Ends every unit and technology running in the room (the room is freed or a new title starts
// in it), so that nothing started for the old title lands on the new one.
void ClearRoomWork(GameState& gs, int room);

}  // namespace hk
