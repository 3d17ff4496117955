// The four sound effects (Sound/Gold.wav, Up.wav, Fire.wav, Bakuhatu.wav), synthesised:
// band-limited tones with soft envelopes, noise from a fixed-seed generator.
#include <cmath>
#include <vector>

#include "draw.h"
#include "registry.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;
using Wave = std::vector<double>;

Wave Silence(double seconds) { return Wave(size_t(seconds * kSampleRate), 0.0); }

// Adds a note at `start` seconds: partials are (multiple of freq, amplitude); the envelope
// rises over attack seconds and then decays exponentially with time constant `decay`.
void AddNote(Wave& w, double start, double length, double freq, const std::vector<std::pair<double, double>>& partials,
             double gain, double attack = 0.004, double decay = 0.2) {
  size_t s0 = size_t(start * kSampleRate), n = size_t(length * kSampleRate);
  if (w.size() < s0 + n) w.resize(s0 + n, 0.0);
  const size_t tail = size_t(0.01 * kSampleRate);  // short release so notes never end on a step
  for (size_t i = 0; i < n; ++i) {
    double t = double(i) / kSampleRate;
    double env = std::min(1.0, t / attack) * std::exp(-t / decay);
    if (n - i < tail) env *= double(n - i) / tail;
    double v = 0;
    for (auto [mul, amp] : partials) {
      double f = freq * mul;
      if (f < kSampleRate / 2.2) v += amp * std::sin(2 * kPi * f * t);
    }
    w[s0 + i] += gain * env * v;
  }
}

// Square-ish tone: odd harmonics, softened.
const std::vector<std::pair<double, double>> kBlip{{1, 1.0}, {3, 0.28}, {5, 0.12}, {7, 0.05}};
// Bright brass-like tone: all harmonics falling off.
const std::vector<std::pair<double, double>> kBrass{{1, 1.0}, {2, 0.55}, {3, 0.42}, {4, 0.25}, {5, 0.16}, {6, 0.08}};
// Metallic bell: slightly inharmonic partials give the clink of a coin.
const std::vector<std::pair<double, double>> kBell{{1, 1.0}, {2.76, 0.45}, {5.40, 0.22}, {8.93, 0.08}};

Wave Gold() {
  // Two quick high strikes, the second higher and ringing: the coin of the card games.
  Wave w = Silence(0.42);
  AddNote(w, 0.0, 0.09, 1975.5, kBell, 0.7, 0.002, 0.05);   // B6
  AddNote(w, 0.06, 0.36, 2637.0, kBell, 0.9, 0.002, 0.10);  // E7
  return w;
}

Wave Up() {
  Wave w = Silence(0.2);
  AddNote(w, 0.0, 0.08, 783.99, kBlip, 0.8, 0.003, 0.12);    // G5
  AddNote(w, 0.075, 0.125, 1174.66, kBlip, 0.9, 0.003, 0.1); // D6
  return w;
}

Wave Fire() {
  // Three rising notes of a major chord, the last held and ringing.
  Wave w = Silence(0.7);
  AddNote(w, 0.0, 0.1, 783.99, kBrass, 0.8, 0.006, 0.3);     // G5
  AddNote(w, 0.09, 0.1, 1046.50, kBrass, 0.85, 0.006, 0.3);  // C6
  AddNote(w, 0.18, 0.52, 1318.51, kBrass, 1.0, 0.006, 0.22); // E6
  AddNote(w, 0.18, 0.52, 1046.50, kBrass, 0.35, 0.006, 0.22);
  return w;
}

Wave Bakuhatu() {
  // Noise through a one-pole low-pass whose cut-off falls, over a sinking thump.
  const double len = 0.8;
  Wave w = Silence(len);
  Rng rng(0x42414b55u);
  double lp = 0, lp2 = 0, phase = 0;
  for (size_t i = 0; i < w.size(); ++i) {
    double t = double(i) / kSampleRate;
    double cutoff = 3500.0 * std::exp(-t * 5.0) + 120.0;
    double a = 1.0 - std::exp(-2 * kPi * cutoff / kSampleRate);
    double noise = rng.Unit() * 2 - 1;
    lp += a * (noise - lp);
    lp2 += a * (lp - lp2);
    double f = 160.0 * std::exp(-t * 3.0) + 35.0;
    phase += 2 * kPi * f / kSampleRate;
    double env = std::min(1.0, t / 0.005) * std::exp(-t / 0.22);
    w[i] = env * (1.6 * lp2 + 0.5 * std::sin(phase));
  }
  return w;
}

void Generate(const Output& out) {
  SaveWav(Gold(), out.diskDir + "/Sound/Gold.wav");
  SaveWav(Up(), out.diskDir + "/Sound/Up.wav");
  SaveWav(Fire(), out.diskDir + "/Sound/Fire.wav");
  SaveWav(Bakuhatu(), out.diskDir + "/Sound/Bakuhatu.wav", 0.89, 8.0);
}

}  // namespace
ASSET_FAMILY(sounds, Generate);
}  // namespace art
