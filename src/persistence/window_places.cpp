// Recording and restoring the game windows' placements in WindowPlace.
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

bool PlausiblePlace(const RealField& twips, bool size) {
  if (!twips.isSet() || !std::isfinite(twips.get())) return false;
  const double px = twips.get() / kTwipsPerPixel;
  return size ? px >= 1 && px <= kFarthestPixels : std::abs(px) <= kFarthestPixels;
}

bool ReadPosition(const hk::WindowPlace& w, PixelRect& r) {
  if (!PlausiblePlace(w.Top, false) || !PlausiblePlace(w.Left, false)) return false;
  r.left = ToPixels(w.Left);
  r.top = ToPixels(w.Top);
  return true;
}

bool ReadSize(const hk::WindowPlace& w, PixelRect& r) {
  if (!PlausiblePlace(w.Width, true) || !PlausiblePlace(w.Height, true)) return false;
  r.width = ToPixels(w.Width);
  r.height = ToPixels(w.Height);
  return r.width > 0 && r.height > 0;
}

// The title bar must show this much to be grabbed with the mouse.
constexpr int kGrabWidth = 32, kGrabHeight = 16;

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
    // A file that says nothing of the office view (older simulator saves, a damaged file) still
    // opens it: a game without its office cannot be played. A closed one was closed by the player.
    const bool officeUnsaid = i == kPlaceOfficeView && !w.State.isSet();
    if (w.State != kPlaceNormal && w.State != kPlaceMinimised && !officeUnsaid) continue;
    WindowRestore r;
    r.index = i;
    r.minimised = w.State == kPlaceMinimised;
    if (!r.minimised) {
      r.hasPosition = ReadPosition(w, r.place);
      r.hasSize = PlaceKeepsSize(i) && ReadSize(w, r.place);
    }
    out.push_back(r);
  }
  return out;
}

MainRestore MainWindowRestore(const GameState& gs) {
  const hk::WindowPlace& w = gs.WindowPlace[kPlaceMain];
  MainRestore r;
  r.maximised = w.State == kMainMaximised;
  if (!r.maximised) r.hasPlace = ReadPosition(w, r.place) && ReadSize(w, r.place);
  return r;
}

bool PlaceReachable(const PixelRect& r, const PixelRect& area) {
  const int right = std::min(r.left + r.width, area.left + area.width);
  const int left = std::max(r.left, area.left);
  return r.top >= area.top && r.top + kGrabHeight <= area.top + area.height && right - left >= kGrabWidth;
}


ToggleAction WindowToggle(bool open, bool active, bool minimised) {
  if (!open) return ToggleAction::Open;
  if (active) return minimised ? ToggleAction::Restore : ToggleAction::Minimise;
  return minimised ? ToggleAction::Restore : ToggleAction::Focus;
}

}  // namespace hk
