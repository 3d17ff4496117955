#include "persistence/window_places.h"

#include <algorithm>
#include <cmath>

#include "state/game_state.h"

namespace hk {

namespace {

// The tool window, the two development desks, the own-console desk and the title details keep
// their own size; only their position is saved.
constexpr std::array<bool, kPlacedWindows> kKeepsSize = {true, true, true, false, true, false,
                                                         false, false, true, true, false};

// Entries come from a file: a placement far off any screen is taken as none.
constexpr double kFarthestPixels = 20000;

int ToPixels(const RealField& twips) { return static_cast<int>(std::lround(twips.get() / kTwipsPerPixel)); }

bool Plausible(const RealField& twips, bool size) {
  if (!twips.isSet() || !std::isfinite(twips.get())) return false;
  const double px = twips.get() / kTwipsPerPixel;
  return size ? px >= 1 && px <= kFarthestPixels : std::abs(px) <= kFarthestPixels;
}

// The entry's rectangle, when its kept fields are all usable.
bool ReadPlace(const hk::WindowPlace& w, bool keepsSize, PixelRect& r) {
  if (!Plausible(w.Top, false) || !Plausible(w.Left, false)) return false;
  if (keepsSize && (!Plausible(w.Width, true) || !Plausible(w.Height, true))) return false;
  r = {ToPixels(w.Left), ToPixels(w.Top), keepsSize ? ToPixels(w.Width) : 0, keepsSize ? ToPixels(w.Height) : 0};
  return true;
}

}  // namespace

bool PlaceKeepsSize(int index) { return index >= 0 && index < kPlacedWindows && kKeepsSize[static_cast<size_t>(index)]; }

void RecordPlace(GameState& gs, int index, const PixelRect& r) {
  hk::WindowPlace& w = gs.WindowPlace[static_cast<size_t>(index)];
  w.Top = r.top * kTwipsPerPixel;
  w.Left = r.left * kTwipsPerPixel;
  if (!PlaceKeepsSize(index)) return;
  w.Width = r.width * kTwipsPerPixel;
  w.Height = r.height * kTwipsPerPixel;
}

std::vector<int> PlacesToRecord(const GameState& gs) {
  std::vector<int> out{kPlaceMain};
  for (int i = 1; i < kPlacedWindows; ++i)
    if (gs.WindowPlace[static_cast<size_t>(i)].State >= kPlaceNormal) out.push_back(i);
  return out;
}

std::vector<WindowRestore> WindowsToRestore(const GameState& gs) {
  std::vector<WindowRestore> out;
  for (int i = 1; i < kPlacedWindows; ++i) {
    const hk::WindowPlace& w = gs.WindowPlace[static_cast<size_t>(i)];
    if (w.State != kPlaceNormal && w.State != kPlaceMinimised) continue;
    WindowRestore r;
    r.index = i;
    r.minimised = w.State == kPlaceMinimised;
    if (!r.minimised) r.hasPlace = ReadPlace(w, PlaceKeepsSize(i), r.place);
    out.push_back(r);
  }
  return out;
}

MainRestore MainWindowRestore(const GameState& gs) {
  const hk::WindowPlace& w = gs.WindowPlace[kPlaceMain];
  MainRestore r;
  r.maximised = w.State == kMainMaximised;
  if (!r.maximised) r.hasPlace = ReadPlace(w, true, r.place);
  return r;
}

ToggleAction WindowToggle(bool open, bool active, bool minimised) {
  if (!open) return ToggleAction::Open;
  if (active) return minimised ? ToggleAction::Restore : ToggleAction::Minimise;
  return minimised ? ToggleAction::Restore : ToggleAction::Focus;
}

}  // namespace hk
