// The title-bar face's blinking, looking around and following the mouse.
#include "shell/icon_anime.h"

#include <cstdlib>
#include <vector>

#include "state/game_state.h"

namespace hk {

namespace {
// Plays one of five key-frame animations, one tick per call, keeping its place in the state's kind
// and tick. Tick 0 means idle, and then a random draw decides whether an animation starts. Kind 4
// has a long middle stretch where the frame comes from the cursor's direction instead of the
// table.
struct Key {
  int tick, frame;
};
struct Anime {
  std::vector<Key> keys;
  int end;
};

// Frames shown at given ticks of each of the five animations; at the end tick the face rests (frame 3).
const Anime kAnimes[5] = {
    {{{1, 4}, {2, 2}, {10, 1}, {11, 0}, {34, 1}, {35, 2}, {42, 4}}, 44},
    {{{1, 0}, {8, 1}, {9, 2}, {16, 1}, {17, 0}, {38, 1}, {39, 2}, {40, 1}, {41, 0}, {42, 1}, {43, 2}, {46, 4}, {47, 3}}, 52},
    {{{1, 4}, {2, 0}, {18, 1}, {26, 0}, {29, 5}, {30, 0}, {31, 6}, {32, 1}, {33, 0}, {37, 2}, {39, 0}, {46, 1}, {47, 2},
      {48, 4}, {49, 3}}, 52},
    {{{1, 4}, {2, 2}, {3, 1}, {4, 0}, {13, 1}, {14, 2}, {15, 8}, {16, 7}, {26, 8}, {27, 2}, {28, 1}, {29, 0}, {34, 1},
      {35, 2}, {36, 4}}, 40},
    {{{1, 4}, {2, 2}, {3, 1}, {4, 0}, {204, 1}, {205, 2}, {206, 4}}, 210},
};
constexpr int kRestFrame = 3;
constexpr int kFollowKind = 4, kFollowFrom = 5, kFollowTo = 150;  // the animation that follows the mouse
}  // namespace

int IconLookFrame(IconPoint c, IconPoint m) {
  constexpr int margin = 75;
  bool above = m.y < c.y - margin, below = m.y > c.y + margin;
  bool left = m.x < c.x - margin, right = m.x > c.x + margin;
  int frame = 0;
  // Later tests overwrite earlier ones, so a corner wins over a side. A cursor 100 pixels left and
  // 80 above sets 10, then 5, then 12; at exactly 75 pixels away the frame stays 0.
  if (above) frame = 10;
  if (below) frame = 9;
  if (left) frame = 5;
  if (right) frame = 6;
  if (above && left) frame = 12;
  if (above && right) frame = 11;
  if (below && left) frame = 13;
  if (below && right) frame = 14;
  return frame;
}

bool IconAnimeFollowsCursor(const GameState& gs) {
  const int64_t tick = gs.IconAnimeFrame;
  return gs.IconAnimeKind == kFollowKind && tick >= kFollowFrom && tick <= kFollowTo;
}

int IconAnimeStep(GameState& gs, IconPoint centre, IconPoint cursor) {
  if (gs.IconAnimeFrame == 0) {
    int64_t r = gs.run.displayRng.Draw(150);
    // A draw above 4 keeps the face idle; otherwise the draw is the animation's index and its tick
    // 1 plays in this same call.
    if (r > 4) return -1;
    gs.IconAnimeKind = r;
    gs.IconAnimeFrame = 1;
  }
  const int kind = static_cast<int>(gs.IconAnimeKind.get());
  const int tick = static_cast<int>(gs.IconAnimeFrame.get());
  if (kind < 0 || kind > 4) {  // a damaged value from a file: rest
    gs.IconAnimeFrame = 0;
    return kRestFrame;
  }
  const Anime& a = kAnimes[kind];
  int frame = -1;
  for (const Key& k : a.keys)
    if (k.tick == tick) frame = k.frame;
  // This range must match IconAnimeFollowsCursor, or the look would be worked out from unset
  // points. From tick 151 to 203 no key matches, so -1 keeps the last look on screen.
  if (kind == kFollowKind && tick >= kFollowFrom && tick <= kFollowTo) frame = IconLookFrame(centre, cursor);
  if (tick >= a.end) {
    gs.IconAnimeFrame = 0;
    return kRestFrame;
  }
  gs.IconAnimeFrame = tick + 1;
  return frame;
}

}  // namespace hk
