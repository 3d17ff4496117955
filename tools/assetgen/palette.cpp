// The palette table and the nearest-colour lookup used when pictures are saved.
#include "palette.h"

#include <unordered_map>

namespace art {

namespace {
#define ART_PAL_COUNT(name, rgb) +1
constexpr int kCount = 0 ART_PALETTE(ART_PAL_COUNT);
#undef ART_PAL_COUNT
static_assert(kCount <= 64, "the game's palette holds at most 64 colours");
}  // namespace

const std::vector<QRgb>& Palette() {
#define ART_PAL_ENTRY(name, rgb) pal::name,
  static const std::vector<QRgb> all{ART_PALETTE(ART_PAL_ENTRY)};
#undef ART_PAL_ENTRY
  return all;
}

QRgb NearestInPalette(QRgb c) {
  static std::unordered_map<QRgb, QRgb> cache;
  c |= 0xff000000u;
  auto it = cache.find(c);
  if (it != cache.end()) return it->second;
  QRgb best = pal::Black;
  long bestDist = -1;
  for (QRgb p : Palette()) {
    // Weighted RGB distance: green matters most to the eye, blue least.
    long dr = qRed(c) - qRed(p), dg = qGreen(c) - qGreen(p), db = qBlue(c) - qBlue(p);
    long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (bestDist < 0 || d < bestDist) {
      bestDist = d;
      best = p;
    }
  }
  cache.emplace(c, best);
  return best;
}

}  // namespace art
