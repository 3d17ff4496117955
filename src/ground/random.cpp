// Clock seeding for the program run.
#include "ground/random.h"

#include <chrono>

namespace hk {

uint64_t Rng::ClockSeed() {
  return static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
         static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

}  // namespace hk
