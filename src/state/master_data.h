// Operations that append master records to the state (each writes the record at the table's count
// and then raises the count), and the small lookups over the catalogues.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "state/game_state.h"

namespace hk {

struct NewHardware {
  int64_t id = 0;
  std::string name;
  int64_t maker = 0, bits = 0, licenceFee = 0, onMarket = 0;
  double installedBase = 0;
  int64_t extraA = 0, appeal = 0, devPoints = 0, devCost = 0, extraB = 0;
  std::string description, releaseText;
  int64_t growthWeeks = 0, boomWeeks = 0;
};
// False (nothing written) when the table is full.
bool AddHardware(GameState& gs, const NewHardware& h);
// Adds a media option to the console added last.
bool AddMedium(GameState& gs, const std::string& name, int64_t capacity, int64_t price);
// The maker's name; "" outside 0..9.
std::string MakerName(int64_t maker);
// Int(amount) with "KB" or "MB" by the console's catalogue number.
std::string CapacityText(const GameState& gs, int64_t console, double amount);

bool AddGenre(GameState& gs, int64_t id, int64_t level, const std::string& name, int64_t enabled, int64_t extra,
              int64_t devPoints, int64_t price);
bool AddContent(GameState& gs, int64_t id, int64_t targetCode, const std::string& name, int64_t enabled,
                int64_t appeal, int64_t devPoints, int64_t price, const std::string& titleA,
                const std::string& titleB, const std::string& magazine);
// Writes the good-genre list of the content added last.
void SetGoodGenres(GameState& gs, const std::array<int64_t, 15>& genreIds);
bool AddUserTier(GameState& gs, int64_t id, const std::string& name, int64_t enabled, int64_t extra,
                 int64_t devPoints, int64_t devCost, const std::string& description);
// Level tables are given for levels 1..3.
bool AddTechnology(GameState& gs, int64_t kind, const std::string& name, const std::array<int64_t, 3>& learnTime,
                   const std::array<int64_t, 3>& learnExperience, const std::array<int64_t, 3>& effect,
                   const std::array<int64_t, 3>& useExperience, int64_t price, int64_t owned,
                   const std::string& description);
// The DevRoom.techUsed entry counting uses of a technology kind: 0..3 for kinds 0..3 (capacity,
// graphics, bugs, music), 4 for fun (kind 6), 5 for originality (kind 7); -1 for kinds without a
// counter (speed and stress, 4 and 5) and for kinds outside the catalogue.
int64_t TechUsedEntry(int64_t kind);

bool AddManga(GameState& gs, const std::string& title, const std::string& author, const std::string& rating,
              int64_t popularity, const std::string& publisher, int64_t fee);
// The content suits the tier when the tier is 全年齢 (id 1) or in the content's target set.
bool SuitsTier(const GameState& gs, int64_t content, int64_t userTier);
bool GenreAvailable(const GameState& gs, int64_t genre);

bool AddSecretary(GameState& gs, const std::string& name, int64_t rank, int64_t hirePrice, int64_t salary,
                  int64_t face, const std::string& profile);
bool AddAdMedium(GameState& gs, const std::string& name, int64_t price);
bool AddDevMachine(GameState& gs, const std::string& name, const std::string& bitText, int64_t bits, int64_t price,
                   const std::string& description);
bool AddTenant(GameState& gs, const std::string& name, int64_t price, const std::string& description);

struct NewStaff {
  int64_t face = 0;
  std::string name;  // empty: drawn from the name pool
  int64_t fun = 0, creativity = 0, graphics = 0, music = 0, accuracy = 0, speed = 0, inspiration = 0;
  int64_t techLimit = 0, level = 0, growth = 0, salary = 0, contractFee = 0;
};
// Returns the new record's index, or -1 when the table is full.
int64_t AddStaff(GameState& gs, const NewStaff& s);
// Surname + " " + given name from the pool, drawn again until no record 0..StaffCount-1 has it.
std::string GenerateStaffName(GameState& gs);

// Appends a row to the sales ranking and asks for a re-sort.
void AddRankingEntry(GameState& gs, const std::string& name, int64_t sales, int64_t maker, int64_t console,
                     int64_t strength, int64_t momentum);

bool AddRaceHorse(GameState& gs, const std::string& name, int64_t age, int64_t weight, double speed);
bool AddJockey(GameState& gs, const std::string& name);

}  // namespace hk
