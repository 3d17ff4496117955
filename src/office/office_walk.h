// Office persons on the move: sending a person to a place, the walk over the waypoints,
// sitting down, the body cell of the pose, balloons and the selection marker.
#pragma once

#include <cstdint>

#include "state/game_state.h"

namespace hk {

// Person states.
inline constexpr int kPersonAbsent = -1, kPersonSeated = 0, kPersonWalking = 3, kPersonSittingDown = 4,
                     kPersonResting = 6, kPersonApproaching = 10;

// Sends a person to a place (1..17, or 18 for any free rest spot). Does nothing for an
// absent person, the place the person already has, or a desk taken by someone else.
// Returns whether the person set off.
bool SendTo(GameState& gs, int64_t person, int64_t place);
// A new employee's person appears at the entrance, standing, with no place yet.
void EnterAtEntrance(GameState& gs, int64_t person);
// The person leaves the office: its place and rest spot become free and its sprites hide.
void LeaveOffice(GameState& gs, int64_t person);
// One frame of walking, sitting down and animation for a present person.
void MovePerson(GameState& gs, int64_t person);
// The selection marker over the selected person's head (once per frame, after the persons).
void PlaceSelectionMarker(GameState& gs);

// Where a person is going to sit: the place's seat, or the rest spot of a rest place.
struct SeatTarget {
  int x, y, facing;
  bool shift;  // false: stand there (a rest area without a free spot)
};
SeatTarget TargetOf(const GameState& gs, int64_t person);

}  // namespace hk
