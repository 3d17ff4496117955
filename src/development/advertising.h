// Advertising a title in development: the six media's scenes and gain ranges, the money check of
// the advertising window, the caption of the advertising scene and the campaign's effect.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "development/office_scenes.h"
#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;
class Rng;

inline constexpr int kAdMedia = 6;
inline constexpr int kAdvertisingScenario = kSceneAdvertising;  // the meeting window's advertising scene
inline constexpr int kAdSceneTicks = 27;  // the campaign's result comes on the 28th tick

// What the scene shows for a medium; name and price are the AdMedium table's.
struct AdScene {
  const char* caption;  // the meeting window's caption during the scene
  const char* report;   // the secretary's report, before the gain
  // Gain ranges (first, last) after 0, 1, and 2 or more earlier campaigns for the title.
  std::array<std::array<int, 2>, 3> gains;
  int picture;  // meeting picture
};
const AdScene& AdSceneOf(int medium);  // 0..5

// A gain drawn uniformly from the medium's range for the campaigns already run.
int DrawAdGain(Rng& rng, int medium, int64_t campaignsBefore);

// The advertising window's 決定: the medium's price must not exceed the funds (all of them may go).
// When done, the advertising scene of the medium follows.
CommandResult ChooseAdMedium(GameState& gs, UiPort& ui, int medium);

// One 100 ms tick of the advertising scene: the caption's dots, then on the 28th tick the
// campaign. Returns true when the scene has ended (the window closes). `caption` is set when the
// caption changes this tick.
bool AdvertisingSceneTick(GameState& gs, UiPort& ui, int medium, std::string* caption);
// The campaign of the medium for CurrentRoom's title: the gain (popularity kept at most 99,
// never lowered), the report, the count and the price. Returns the gain.
int RunAdCampaign(GameState& gs, UiPort& ui, int medium);

// The whole action as the script runs it: the desk's check (from alpha on), the window's money
// check, then the campaign.
CommandResult Advertise(GameState& gs, UiPort& ui, int room, int medium);

}  // namespace hk
