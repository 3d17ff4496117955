// The office events of each frame beyond the frame-step entry points (frame_steps.h): the pieces
// other areas and tests reach on their own.
#pragma once

namespace hk {

struct GameState;
class UiPort;

// The tenant type of the mystery lab (ナゾプンテ研究所).
inline constexpr int kMysteryLabTenant = 6;

// Whether one of the tenant floors holds the mystery lab.
bool MysteryLabPresent(const GameState& gs);
// A virus strikes the game in development in the room: with the backup device nothing is lost;
// without it the staff of the room despair (+20 stress, at most 99) and the game is gone.
void ComputerVirus(GameState& gs, UiPort& ui, int room);

}  // namespace hk
