// What a development room holds and how far its title has come (DevRoom.state and .phase), and
// the state of an own title on sale (OwnTitle.state).
#pragma once

namespace hk {

enum RoomState : int { kRoomFree = 0, kRoomGame = 1, kRoomConsole = 2 };
enum RoomPhase : int { kPhaseBeforeAlpha = 0, kPhaseAlpha = 1, kPhaseBeta = 2, kPhaseComplete = 3 };
inline constexpr int kTitleOnSale = 2;

}  // namespace hk
