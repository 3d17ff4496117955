// The game's four sound effects by code, as rules ask the port to play them.
#pragma once

namespace hk {

enum SoundCode : int {
  kSoundCoins = 1,    // coins bet or paid out, the race's payout
  kSoundRise = 2,     // a card turned up, a good work unit
  kSoundBlast = 3,
  kSoundFanfare = 4,  // a great work unit, the race's finish
};

}  // namespace hk
