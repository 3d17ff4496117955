// Desks and rooms: the seat-to-room map, progress, capacity growth and clearing a room's work.
#include "office/desk_rooms.h"

#include "state/game_state.h"

namespace hk {

int RoomOfSeat(int64_t seat) {
  if (seat >= 6 && seat <= 11) return 0;
  if (seat >= 12 && seat <= 17) return 1;
  return -1;
}

int64_t RoomPercent(const hk::DevRoom& r) {
  if (r.requiredPoints <= 0) return 100;
  // 30 of 40 points give 75. The result is not capped: 50 of 40 give 125.
  return Int(100.0 * r.progressPoints / static_cast<double>(r.requiredPoints));
}

double CapacityGrowth(GameState& gs, int room, int task) {
  Rng& rng = gs.run.rng;
  double s = 0;
  switch (task) {
    case kTaskFun:
    case kTaskOriginality: s = 0.03 + rng.Draw(8) / 1000.0; break;
    case kTaskGraphics: s = 0.08 + rng.Draw(16) / 1000.0; break;
    case kTaskMusic: s = 0.05 + rng.Draw(12) / 1000.0; break;
    case kTaskProgram: s = 0.1 + rng.Draw(5) / 1000.0; break;
    case kTaskBugs: s = 0.05 + rng.Draw(8) / 1000.0; break;
    case 99: s = 20; break;
    // Other tasks, such as kTaskFixBugs, draw no random number and add 0.
    default: break;
  }
  hk::DevRoom& r = gs.DevRoom[room];
  const int64_t console = r.console;
  // A console outside the table counts as id 0, whose factor is 1.
  const int64_t id = InTable(console, kHardwareSize) ? gs.Hardware[console].id.get() : 0;
  static constexpr double kFactor[11] = {1, 1.1, 4, 2, 1.1, 0.6, 1.2, 1.2, 1.1, 1, 1.1};
  // For id 2 a growth of 0.08 becomes 0.32; ids outside 0..10 leave it unchanged.
  if (id >= 0 && id <= 10) s *= kFactor[id];
  r.capacity = r.capacity + s;
  gs.LastCapacityGrowth[room] = s;
  return s;
}

void ClearRoomWork(GameState& gs, int room) {
  for (int64_t p = 0; p < gs.CharacterCount; ++p) {
    hk::Character& c = gs.Character[p];
    // Either place is enough, so this also catches characters whose seat and destination differ,
    // with only one of them in the room.
    if (RoomOfSeat(c.Destination) != room && RoomOfSeat(c.Seat) != room) continue;
    c.UnitFrame = 0;
    c.Grade = 0;
    c.GreatPoints = 0;
    c.GreatFrames = 0;
    c.UnitDone = 0;
    c.TechActive = 0;
    c.SpeedFrames = 0;
    c.WorkCounter = 0;
  }
}

}  // namespace hk
