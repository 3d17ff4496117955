// Records of the master tables: consoles, genres, contents, user tiers, technologies, manga,
// secretaries, development PCs, advertising media, tenant types and the racing tables.
#pragma once

#include <array>

#include "state/capacities.h"
#include "state/value.h"

namespace hk {

// One media option of a console: its name, capacity (KB or MB by the console) and price per copy.
struct Medium {
  TextField name;
  IntField capacity, price;
  bool operator==(const Medium&) const = default;
};

struct Hardware {
  IntField id;
  TextField name;
  IntField bits, onMarket, extraA, appeal, extraB, licensed, maker, licenceFee;
  IntField devPoints, devCost, mediumCount;
  TextField description;
  RealField installedBase;  // units of 10,000 consoles
  IntField weeksToRelease;
  TextField releaseText;
  IntField growthWeeks, boomWeeks, weeksToEnd;
  std::array<Medium, 9> media;
  bool operator==(const Hardware&) const = default;
};

struct Genre {
  TextField name;
  IntField enabled, extra, devPoints, price, id, level;
  bool operator==(const Genre&) const = default;
};

struct Content {
  TextField name;
  IntField enabled, appeal, devPoints;
  TextField titleA, titleB, magazine;
  IntField price, id, targetCode;
  std::array<IntField, kGoodGenreSize> goodGenres;  // genre ids, then zeros
  bool operator==(const Content&) const = default;
};

struct UserTier {
  TextField name;
  IntField enabled, extra, devPoints;
  TextField description;
  IntField devCost, id;
  bool operator==(const UserTier&) const = default;
};

// The level tables are indexed by level 1..3; entry 0 stays unset.
struct Technology {
  IntField kind;
  TextField name;
  std::array<IntField, 4> learnTime, learnExperience, effect, useExperience;
  IntField price, owned;
  TextField description;
  bool operator==(const Technology&) const = default;
};

struct Manga {
  TextField title, author, rating;
  IntField popularity;
  TextField publisher;
  IntField fee;
  bool operator==(const Manga&) const = default;
};

struct Secretary {
  TextField Name;
  IntField Rank, Salary, Face;
  TextField Profile;
  IntField HirePrice;
  bool operator==(const Secretary&) const = default;
};

struct DevMachine {
  IntField id;
  TextField name, bitText;
  IntField price;
  TextField description;
  IntField bits;
  bool operator==(const DevMachine&) const = default;
};

struct AdMedium {
  TextField name;
  IntField price;
  bool operator==(const AdMedium&) const = default;
};

struct Tenant {
  TextField name, description;
  IntField price;
  bool operator==(const Tenant&) const = default;
};

struct RaceHorse {
  TextField name;
  IntField age, weight;
  RealField rating;  // speed + row / 100, so no two horses tie
  IntField picked;
  bool operator==(const RaceHorse&) const = default;
};

struct Jockey {
  TextField name;
  IntField picked;
  bool operator==(const Jockey&) const = default;
};

}  // namespace hk
