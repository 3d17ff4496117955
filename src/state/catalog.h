// The master data a new game loads: one const table per catalogue, in the order of creation.
// The tables are plain data; master_data.h has the operations that copy them into the state.
#pragma once

#include <array>
#include <cstdint>

namespace hk {

struct MediumRow {
  const char* name;
  int64_t capacity, price;
};

struct HardwareRow {
  int64_t id;
  const char* name;
  int64_t maker, bits, licenceFee, onMarket;
  double installedBase;
  int64_t appeal, devPoints, devCost, boomWeeks, extraA, extraB;
  const char* description;
  const char* releaseText;  // "" when the console has none
  std::array<MediumRow, 4> media;
};
inline constexpr int64_t kCatalogueGrowthWeeks = 88;
extern const std::array<HardwareRow, 11> kHardwareCatalog;
extern const std::array<const char*, 10> kMakerNames;

struct GenreRow {
  int64_t id, level;
  const char* name;
  int64_t devPoints, price;
};
extern const std::array<GenreRow, 18> kGenreCatalog;

struct ContentRow {
  int64_t id;
  const char* name;
  int64_t targetCode, appeal, devPoints, price;
  std::array<int64_t, 15> goodGenres;  // genre ids, then zeros
  const char* titleA;
  const char* titleB;
  const char* magazine;
};
extern const std::array<ContentRow, 51> kContentCatalog;

struct UserTierRow {
  int64_t id;
  const char* name;
  int64_t devPoints, devCost;
  const char* description;
};
extern const std::array<UserTierRow, 7> kUserTierCatalog;

struct TechnologyRow {
  const char* name;
  std::array<int64_t, 3> learnTime, learnExperience, useExperience, effect;  // levels 1..3
  int64_t price;
  const char* description;
};
extern const std::array<TechnologyRow, 8> kTechnologyCatalog;

struct MangaRow {
  const char* title;
  const char* author;
  const char* rating;
  int64_t popularity;
  const char* publisher;
  int64_t fee;
};
extern const std::array<MangaRow, 31> kMangaCatalog;

struct SecretaryRow {
  const char* name;
  int64_t rank, hirePrice, salary, face;
  const char* profile;
};
extern const std::array<SecretaryRow, 5> kSecretaryCatalog;

// A person of the new-game list; a null name is generated from the name pool.
struct StaffRow {
  int64_t face;
  const char* name;
  int64_t fun, creativity, graphics, music, accuracy, speed, inspiration;
  int64_t techLimit, level, growth, salary, contractFee;
};
inline constexpr int kRecruitPoolRows = 35, kGraduateRows = 14, kFamousRows = 11;
extern const std::array<StaffRow, 60> kStaffCatalog;

// Technologies a famous developer knows from the start.
struct PresetTechLevel {
  int staff, technology, level;
};
extern const std::array<PresetTechLevel, 17> kPresetTechLevels;

extern const std::array<int64_t, 10> kLevelExperience;  // levels 1..10
extern const std::array<const char*, 8> kSurnames;
extern const std::array<const char*, 8> kGivenNames;

struct RivalTitleRow {
  const char* name;
  int64_t sales, maker, console, strength, momentum;
};
extern const std::array<RivalTitleRow, 30> kRivalTitles;

struct AdMediumRow {
  const char* name;
  int64_t price;
};
extern const std::array<AdMediumRow, 6> kAdMediumCatalog;

struct DevMachineRow {
  const char* name;
  const char* bitText;
  int64_t bits, price;
  const char* description;
};
extern const std::array<DevMachineRow, 4> kDevMachineCatalog;

struct TenantRow {
  const char* name;
  int64_t price;
  const char* description;
};
extern const std::array<TenantRow, 9> kTenantCatalog;

struct RaceHorseRow {
  const char* name;
  int64_t age, weight;
  double speed;
};
extern const std::array<RaceHorseRow, 44> kRaceHorses;
extern const std::array<const char*, 10> kJockeys;

}  // namespace hk
