// The console market of the weekly tick: announcements by era and funds, the release and
// end-of-sale countdowns, and the installed base that grows week by week.
#pragma once

#include <array>
#include <cstdint>

namespace hk {

struct GameState;
class UiPort;

struct ConsoleAnnouncement {
  int console;  // Hardware.id of the console announced
  int era;
  int64_t moneyAtLeast;
  std::array<int, 2> endsId;  // consoles sent to their end of sale (-1: none)
  std::array<int, 2> endsWeeks;
};
extern const std::array<ConsoleAnnouncement, 8> kConsoleAnnouncements;

// Titles shipped since the last announcement before the next one can come.
inline constexpr int64_t kTitlesBeforeAnnouncement = 4;

// Steps 1 to 3 of the console week: announcements, release countdown, end-of-sale countdown.
void ConsoleAnnouncementsAndCountdowns(GameState& gs, UiPort& ui);
void ConsoleAnnouncements(GameState& gs, UiPort& ui);
void ConsoleReleaseCountdown(GameState& gs, UiPort& ui);
void ConsoleEndOfSaleCountdown(GameState& gs, UiPort& ui);
// Step 4: every console with growth weeks left gains installed base, released or not.
void InstalledBaseGrowth(GameState& gs);
// All four steps in order (the weekly tick runs the consumer-group countdown between 3 and 4).
void ConsoleWeek(GameState& gs, UiPort& ui);

}  // namespace hk
