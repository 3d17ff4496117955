// Desk work: how a seated employee turns frames into work units, what a unit brings to the
// room, technologies applied at a desk, learning at a workstation and the room's milestones.
// The draws are separate functions so that their tables can be checked on their own.
#pragma once

#include <cstdint>

#include "office/desk_rooms.h"

namespace hk {

struct GameState;
struct DevRoom;
class UiPort;

// Task of a game room for the draw r (0..299) and the room's four weights.
int GameTask(const DevRoom& r, int64_t draw);
// Task of an own-console room for the draw (0..399); -1 when the drawn part is already complete.
int ConsoleTask(const DevRoom& r, int64_t draw);
// Grade (1..3) of a unit of the task for a person with ability a, inspiration i and accuracy;
// rnd is the one uniform draw in [0, 1).
int UnitGrade(int task, double ability, double inspiration, double accuracy, double rnd);
// Points a finished unit of `task`, `grade` and `points` gives the room (step by step as the rules say).
void ApplyUnit(GameState& gs, int room, int task, int grade, double points);
// Percent of a technology's effect by earlier uses in the room, the person's level and k (0..2).
int TechPercent(int64_t usesBefore, int64_t level, int k);
// Makes a technology take effect in the room for the person (its uses counted).
void ApplyTechnology(GameState& gs, UiPort& ui, int room, int64_t person);

// Every seated person's work in a frame: the frame loop calls it for each office person.
void StaffWork(GameState& gs, UiPort& ui, int64_t person);
// The alpha, beta and completion checks of a game room (and the console's completion).
void RoomMilestones(GameState& gs, UiPort& ui, int room, int64_t person);

}  // namespace hk
