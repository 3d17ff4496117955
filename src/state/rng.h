// The state of the game's one random generator, and its draws: Rnd() is uniform in [0, 1); a draw of
// n outcomes is Int(Rnd * n). Seeded once (from the clock in the program, from a fixed seed in tests and
// the simulator).
#pragma once

#include <cmath>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

namespace hk {

// Int: the next whole number towards minus infinity.
inline int64_t Int(double x) { return static_cast<int64_t>(std::floor(x)); }

class Rng {
 public:
  explicit Rng(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed) { engine_.seed(seed); }
  // Uniform in [0, 1), 53 random bits.
  double Rnd() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  // Int(Rnd * n): a whole number 0..n-1 (0 when n <= 0).
  int64_t Draw(int64_t n) { return n <= 0 ? 0 : Int(Rnd() * static_cast<double>(n)); }
  static uint64_t ClockSeed();
  // The generator's whole state as text, and back (false, unchanged, for a text that is none).
  std::string State() const {
    std::ostringstream out;
    out << engine_;
    return out.str();
  }
  bool SetState(const std::string& text) {
    std::istringstream in(text);
    std::mt19937_64 e;
    if (!(in >> e)) return false;
    engine_ = e;
    return true;
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace hk
