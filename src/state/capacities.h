// Sizes of the fixed tables of the game state (entries 0..size-1 exist, are cleared and saved).
#pragma once

#include <cstddef>
#include <cstdint>

namespace hk {

inline constexpr size_t kWindowOpenSize = 11, kLevelExperienceSize = 11, kTenantChoiceSize = 11, kTenantSize = 11;
inline constexpr size_t kLoanSize = 3, kFloorSize = 3, kDevRoomSize = 3, kOwnListRefreshSize = 3;
inline constexpr size_t kMangaSize = 65, kSecretarySize = 65, kCharacterStaffSize = 65, kContestOwnSize = 65;
inline constexpr size_t kGenreSize = 65, kGenreListSize = 65, kContentSize = 65, kUserTierSize = 65;
inline constexpr size_t kTechnologySize = 65, kTechListSize = 65, kSeatSize = 65;
inline constexpr size_t kContestEntrantSize = 31;
inline constexpr size_t kDevMachineSize = 9, kRoomMarkerSize = 9;
inline constexpr size_t kStaffSize = 257, kCharacterSize = 257;
inline constexpr size_t kNamePoolSize = 33;
inline constexpr size_t kAdMediumSize = 17, kRestSeatSize = 17, kHardwareSize = 17, kMediaSize = 9;
inline constexpr size_t kGoodGenreSize = 15, kTechLevelTableSize = 4, kWeeklySalesSize = 13;
inline constexpr size_t kSpriteSize = 501;
inline constexpr size_t kEraWeekSize = 17;
inline constexpr size_t kSpareTableRows = 33, kSpareTableColumns = 17;
inline constexpr size_t kWindowPlaceSize = 16;
inline constexpr size_t kRaceHorseSize = 65, kJockeySize = 33;
// Technologies of a staff member that the save file keeps (0..10 of 0..64).
inline constexpr size_t kSavedTechLevels = 11;
// Office persons: the persons that exist (and can be given to employees).
inline constexpr size_t kOfficePersons = 23;

// True when a stored index names an entry of a table of the given size.
constexpr bool InTable(int64_t index, size_t size) { return index >= 0 && static_cast<uint64_t>(index) < size; }

}  // namespace hk
