// Invariants of the master data that catch typing slips: unique names, ids that refer to
// something, values inside the shapes the game relies on, and texts the save file can hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "ground/sjis.h"
#include "state/catalog.h"

namespace hk {
namespace {

// Every text of the catalogues, for the checks that apply to all of them.
std::vector<std::string> AllCatalogueTexts() {
  // Each entry is built as a std::string from a plain C string, so a null pointer must never reach
  // the list. A table or text column added to the catalogues is checked by the save file test only
  // once it is also pushed here.
  std::vector<std::string> t;
  for (auto* m : kMakerNames) t.push_back(m);
  for (auto& h : kHardwareCatalog) {
    t.insert(t.end(), {h.name, h.description, h.releaseText});
    for (auto& m : h.media) t.push_back(m.name);
  }
  for (auto& g : kGenreCatalog) t.push_back(g.name);
  for (auto& c : kContentCatalog) t.insert(t.end(), {c.name, c.titleA, c.titleB, c.magazine});
  for (auto& u : kUserTierCatalog) t.insert(t.end(), {u.name, u.description});
  for (auto& x : kTechnologyCatalog) t.insert(t.end(), {x.name, x.description});
  for (auto& m : kMangaCatalog) t.insert(t.end(), {m.title, m.author, m.rating, m.publisher});
  for (auto& s : kSecretaryCatalog) t.insert(t.end(), {s.name, s.profile});
  // Staff rows may have a null name, and a std::string cannot be built from null, so those rows
  // are skipped.
  for (auto& s : kStaffCatalog)
    if (s.name) t.push_back(s.name);
  for (auto* s : kSurnames) t.push_back(s);
  for (auto* s : kGivenNames) t.push_back(s);
  for (auto& r : kRivalTitles) t.push_back(r.name);
  for (auto& a : kAdMediumCatalog) t.push_back(a.name);
  for (auto& d : kDevMachineCatalog) t.insert(t.end(), {d.name, d.bitText, d.description});
  for (auto& x : kTenantCatalog) t.insert(t.end(), {x.name, x.description});
  for (auto& h : kRaceHorses) t.push_back(h.name);
  for (auto* j : kJockeys) t.push_back(j);
  return t;
}

TEST(Catalog, EveryTextFitsTheSaveFile) {
  for (const std::string& s : AllCatalogueTexts()) {
    // The search covers the whole text, so a double quote in any position fails the row, and the
    // failing text is printed.
    EXPECT_EQ(s.find('"'), std::string::npos) << s;
    EXPECT_TRUE(CanEncodeCp932(s)) << s;
  }
}

// The key function turns a row into the string to compare. Inserting into the set reports false
// when that string is already there, so the first of two equal rows passes and the later one is
// reported. Comparison is byte for byte: names that differ only in a trailing space or in
// character width count as different.
template <class T, class F>
void ExpectUnique(const T& table, F key, const char* what) {
  std::set<std::string> seen;
  for (auto& row : table) EXPECT_TRUE(seen.insert(key(row)).second) << what << " repeated: " << key(row);
}

TEST(Catalog, NamesAreUnique) {
  ExpectUnique(kHardwareCatalog, [](auto& r) { return std::string(r.name); }, "console");
  ExpectUnique(kGenreCatalog, [](auto& r) { return std::string(r.name); }, "genre");
  ExpectUnique(kContentCatalog, [](auto& r) { return std::string(r.name); }, "content");
  ExpectUnique(kMangaCatalog, [](auto& r) { return std::string(r.title); }, "manga");
  ExpectUnique(kMangaCatalog, [](auto& r) { return std::string(r.author); }, "author");
  ExpectUnique(kRivalTitles, [](auto& r) { return std::string(r.name); }, "rival title");
  ExpectUnique(kRaceHorses, [](auto& r) { return std::string(r.name); }, "horse");
  // The named rows are collected first, because the key function would otherwise have to build a
  // string from the null name of an unnamed row.
  std::vector<std::string> named;
  for (auto& s : kStaffCatalog)
    if (s.name) named.push_back(s.name);
  ExpectUnique(named, [](auto& n) { return n; }, "staff");
}

TEST(Catalog, ConsolesAndTheirMedia) {
  // Consoles with these ids must measure their media in KB. Of the ids 0 to 10 that leaves 5, 6
  // and 7, whose option names must contain MB instead.
  const std::set<int64_t> kbIds = {0, 1, 2, 3, 4, 8, 9, 10};
  std::set<int64_t> ids;
  for (auto& h : kHardwareCatalog) {
    ids.insert(h.id);
    EXPECT_TRUE(h.maker >= 0 && h.maker <= 9) << h.name;
    EXPECT_TRUE(h.bits == 8 || h.bits == 16 || h.bits == 32 || h.bits == 64) << h.name;
    // Both restart at zero for each console, so its first medium must have a price and a capacity
    // above zero, and each later medium must be strictly dearer and larger than the one before it.
    int64_t lastPrice = 0, lastCapacity = 0;
    for (auto& m : h.media) {
      // The option's name starts with its capacity and names the console's unit.
      std::string name = m.name;
      // A reverse search limited to position 0 can match only at the very start, which makes this
      // a prefix test: a capacity of 40 needs a name that begins with "40".
      EXPECT_EQ(name.rfind(std::to_string(m.capacity), 0), 0u) << name;
      EXPECT_NE(name.find(kbIds.count(h.id) ? "KB" : "MB"), std::string::npos) << name;
      EXPECT_GT(m.price, lastPrice) << name;
      EXPECT_GT(m.capacity, lastCapacity) << name;
      lastPrice = m.price;
      lastCapacity = m.capacity;
    }
  }
  // Eleven different ids with 10 as the largest leave no gap between 0 and 10, as long as none is
  // negative.
  EXPECT_EQ(ids.size(), 11u);
  EXPECT_EQ(*ids.rbegin(), 10);
  // Consoles on the market from the start have no release text; the others show their description.
  for (size_t i = 0; i < kHardwareCatalog.size(); ++i) {
    auto& h = kHardwareCatalog[i];
    // These are positions in the table, not console ids; row 2, for instance, holds the console
    // with id 1. Row 3 fits neither rule and is checked by itself after the loop.
    if (i == 0 || i == 2 || i == 4) {
      EXPECT_STREQ(h.releaseText, "") << i;
    } else if (i != 3) {
      EXPECT_STREQ(h.releaseText, h.description) << i;
    }
  }
  // The expected opening is put together from the second entry of the maker table, so renaming
  // that maker means changing this release text too.
  EXPECT_EQ(std::string(kHardwareCatalog[3].releaseText).rfind(std::string(kMakerNames[1]) + "社が社運", 0), 0u);
}

TEST(Catalog, GivenConsoleRows) {
  // Position and id are given separately because they differ for some consoles: row 5 has id 3 and
  // row 9 has id 7, while row 10 has id 10.
  struct Row { size_t index; int64_t id; const char* name; int64_t licenceFee, devPoints, devCost, appeal; double base; };
  const Row rows[] = {
      {0, 0, "エムエスＧ", 3000000, 100, 10000000, 10, 15},
      {2, 1, "ファミリオン", 200000000, 200, 30000000, 30, 30},
      {5, 3, "ＰＣ－凡人", 180000000, 300, 35000000, 8, 10},
      {9, 7, "ドリームィー", 1300000000, 620, 93000000, 30, 10},
      {10, 10, "プレイギア", 420000000, 200, 36000000, 30, 10},
  };
  for (const Row& r : rows) {
    auto& h = kHardwareCatalog[r.index];
    EXPECT_EQ(h.id, r.id);
    EXPECT_STREQ(h.name, r.name);
    EXPECT_EQ(h.licenceFee, r.licenceFee);
    EXPECT_EQ(h.devPoints, r.devPoints);
    EXPECT_EQ(h.devCost, r.devCost);
    EXPECT_EQ(h.appeal, r.appeal);
    EXPECT_EQ(h.installedBase, r.base);
  }
}

TEST(Catalog, GenresAndContentsReferToEachOther) {
  // All genre ids are gathered before the contents are read, since each content's list is looked
  // up in this set.
  std::set<int64_t> genreIds;
  for (auto& g : kGenreCatalog) {
    genreIds.insert(g.id);
    EXPECT_TRUE(g.level >= 0 && g.level <= 100) << g.name;
  }
  // Comparing the complete sets catches a missing id as well as one outside 1 to 18.
  EXPECT_EQ(genreIds, (std::set<int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));

  std::set<int64_t> contentIds;
  for (auto& c : kContentCatalog) {
    contentIds.insert(c.id);
    EXPECT_TRUE(c.targetCode >= 1 && c.targetCode <= 12) << c.name;
    EXPECT_TRUE(c.appeal >= 1 && c.appeal <= 10) << c.name;
    // The list is genre ids up to the first zero, zeros after it, no id twice.
    bool ended = false;
    std::set<int64_t> seen;
    for (int64_t g : c.goodGenres) {
      // Zero is padding and not a genre id, so it is skipped before the lookups below. Once a zero
      // has been seen the flag stays set: a list of 3, 7, 0, 5 fails at the 5.
      if (g == 0) { ended = true; continue; }
      EXPECT_FALSE(ended) << c.name << ": a genre after the end of the list";
      EXPECT_TRUE(genreIds.count(g)) << c.name << ": unknown genre " << g;
      EXPECT_TRUE(seen.insert(g).second) << c.name << ": genre twice " << g;
    }
    // Repeated genres are held once in the set, so this asks for at least two different good
    // genres.
    EXPECT_GT(seen.size(), 1u) << c.name;
  }
  // With 51 different whole numbers, the smallest 1 and the largest 51, the ids are exactly 1 to
  // 51.
  EXPECT_EQ(contentIds.size(), 51u);
  EXPECT_EQ(*contentIds.begin(), 1);
  EXPECT_EQ(*contentIds.rbegin(), 51);
}

TEST(Catalog, UserTiersAndTechnologies) {
  for (size_t i = 0; i < kUserTierCatalog.size(); ++i) {
    auto& t = kUserTierCatalog[i];
    EXPECT_EQ(t.id, static_cast<int64_t>(i) + 1);
    // Every description names its tier.
    EXPECT_NE(std::string(t.description).find(i == 0 ? "すべてのユーザー層" : t.name), std::string::npos) << t.name;
  }
  for (auto& t : kTechnologyCatalog) {
    // The arrays hold three levels. Each is compared with the one below it, so equal neighbours
    // fail as well as falling ones.
    for (int l = 1; l < 3; ++l) {
      EXPECT_LT(t.learnTime[l - 1], t.learnTime[l]) << t.name;
      EXPECT_LT(t.learnExperience[l - 1], t.learnExperience[l]) << t.name;
      EXPECT_LT(t.useExperience[l - 1], t.useExperience[l]) << t.name;
      EXPECT_LT(t.effect[l - 1], t.effect[l]) << t.name;
    }
  }
  // The trailing spaces belong to these names and are compared too, so trimming them in the
  // catalogue breaks the test.
  EXPECT_STREQ(kTechnologyCatalog[2].name, "バグつぶし  ");
  EXPECT_STREQ(kTechnologyCatalog[0].name, "容量圧縮    ");
  EXPECT_STREQ(kTechnologyCatalog[3].name, "ﾅｲｽｻｳﾝﾄﾞ   ");
}

TEST(Catalog, MangaAuthorsArePenNamesOfTwoToSevenCharacters) {
  // Length is counted in characters, not bytes. In UTF-8 the second and later bytes of a character
  // have the top bits 10, and these are left out, so seven Japanese characters stored in 21 bytes
  // count as 7.
  auto length = [](const std::string& s) {
    return std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
  };
  for (auto& m : kMangaCatalog) {
    EXPECT_GE(length(m.author), 2) << m.author;
    EXPECT_LE(length(m.author), 7) << m.author;
    EXPECT_TRUE(m.popularity >= 1 && m.popularity <= 14) << m.title;
  }
  EXPECT_STREQ(kMangaCatalog[1].author, "大山ミドリ");
  EXPECT_STREQ(kMangaCatalog[7].author, "マイケル");
  EXPECT_STREQ(kMangaCatalog[21].author, "フラフープ太郎");
}

// The rows of the people list the game names exactly.
TEST(Catalog, GivenStaffRows) {
  // The seven abilities stand in the order fun, creativity, graphics, music, accuracy, speed,
  // inspiration, which must match the array built from the catalogue row below. A null name means
  // the record must be unnamed.
  struct Row { size_t index; int64_t face; const char* name; std::array<int64_t, 7> abilities;
               int64_t techLimit, level, growth, salary, fee; };
  const Row rows[] = {
      {0, 1, "山本　波浪", {99, 99, 99, 99, 99, 99, 99}, 3, 9, 10, 800000, 500000000},
      {2, 3, "小田　設永", {85, 75, 68, 59, 90, 75, 80}, 1, 8, 4, 400000, 90000000},
      {11, 2, "坂本　三道", {10, 8, 4, 6, 7, 30, 30}, 1, 1, 12, 400000, 3200000},
      {16, 8, "ﾌﾗﾝｿﾜｰｽﾞ花", {25, 1, 5, 6, 55, 30, 2}, 2, 3, 15, 350000, 25000000},
      {35, 1, nullptr, {81, 88, 83, 76, 79, 82, 80}, 1, 8, 7, 500000, 20000000},
      {48, 2, nullptr, {75, 78, 80, 79, 83, 76, 85}, 1, 8, 7, 500000, 25000000},
      {52, 4, "白井　太郎", {87, 81, 89, 84, 88, 89, 82}, 3, 8, 10, 400000, 255000000},
      {59, 3, "大穴　当朗", {44, 3, 1, 3, 5, 10, 23}, 10, 2, 5, 300000, 10000000},
  };
  for (const Row& r : rows) {
    const StaffRow& s = kStaffCatalog[r.index];
    EXPECT_EQ(s.face, r.face) << r.index;
    if (r.name) {
      EXPECT_STREQ(s.name, r.name);
    } else {
      EXPECT_EQ(s.name, nullptr) << r.index;
    }
    EXPECT_EQ((std::array<int64_t, 7>{s.fun, s.creativity, s.graphics, s.music, s.accuracy, s.speed, s.inspiration}),
              r.abilities) << r.index;
    EXPECT_EQ(s.techLimit, r.techLimit) << r.index;
    EXPECT_EQ(s.level, r.level) << r.index;
    EXPECT_EQ(s.growth, r.growth) << r.index;
    EXPECT_EQ(s.salary, r.salary) << r.index;
    EXPECT_EQ(s.contractFee, r.fee) << r.index;
  }
}

// The rows left to us stay inside the shape of each block.
TEST(Catalog, StaffBlocksKeepTheirShape) {
  // Each row of the pool raises exactly one of the first three counters, so the totals 2, 5 and 28
  // checked after the loop also fix the pool at 35 rows. The fourth counts a part of the third.
  int allNinetyNine = 0, experienced = 0, others = 0, cheapBesidesEleven = 0;
  for (int i = 0; i < kRecruitPoolRows; ++i) {
    const StaffRow& s = kStaffCatalog[i];
    ASSERT_NE(s.name, nullptr) << i;
    EXPECT_TRUE(s.face >= 1 && s.face <= 10) << i;
    const bool ninetyNine = s.fun == 99 && s.creativity == 99 && s.graphics == 99 && s.music == 99 &&
                            s.accuracy == 99 && s.speed == 99 && s.inspiration == 99;
    if (ninetyNine) {
      ++allNinetyNine;
      EXPECT_EQ(s.contractFee, 500000000) << i;
      EXPECT_EQ(s.salary, 800000) << i;
      EXPECT_EQ(s.level, 9) << i;
      EXPECT_EQ(s.techLimit, 3) << i;
      // These rows must leave here, because their salary of 800,000 would fail the range of
      // 300,000 to 400,000 that applies to the rest.
      continue;
    }
    EXPECT_TRUE(s.salary >= 300000 && s.salary <= 400000) << i;
    EXPECT_EQ(s.techLimit, i == 16 ? 2 : 1) << i;
    // The fee alone decides the group, and the ranges leave a gap between the two. A fee of
    // 41,000,000 goes to the lower group and then fails its limit of 40,000,000.
    if (s.contractFee >= 43000000) {
      ++experienced;
      EXPECT_TRUE(s.level >= 6 && s.level <= 8) << i;
      EXPECT_LE(s.contractFee, 92000000) << i;
    } else {
      ++others;
      EXPECT_TRUE(s.level >= 1 && s.level <= 6) << i;
      EXPECT_TRUE(s.contractFee >= 3200000 && s.contractFee <= 40000000) << i;
      // Row 11 costs 3,200,000 and would satisfy the later check alone, so it is left out to show
      // that another row is affordable too.
      if (i != 11 && s.contractFee <= 10000000) ++cheapBesidesEleven;
    }
  }
  EXPECT_EQ(allNinetyNine, 2);
  EXPECT_EQ(experienced, 5);
  EXPECT_EQ(others, 28);
  EXPECT_GE(cheapBesidesEleven, 1);  // the founding employee always finds someone

  for (int i = kRecruitPoolRows; i < kRecruitPoolRows + kGraduateRows; ++i) {
    const StaffRow& s = kStaffCatalog[i];
    EXPECT_EQ(s.name, nullptr) << i;
    // Faces repeat from 1 to 6 along the block. With the pool ending at row 34, row 35 gets face 1
    // and row 48 gets 13 % 6 + 1 = 2, as in the given rows.
    EXPECT_EQ(s.face, (i - kRecruitPoolRows) % 6 + 1) << i;
    EXPECT_EQ(s.level, 8);
    EXPECT_EQ(s.techLimit, 1);
    EXPECT_EQ(s.growth, 7);
    EXPECT_EQ(s.salary, 500000);
    for (int64_t a : {s.fun, s.creativity, s.graphics, s.music, s.accuracy, s.speed, s.inspiration})
      EXPECT_TRUE(a >= 75 && a <= 91) << i;
    EXPECT_TRUE(s.contractFee >= 20000000 && s.contractFee <= 25000000) << i;
  }
  for (int i = kRecruitPoolRows + kGraduateRows; i < 60; ++i) {
    const StaffRow& s = kStaffCatalog[i];
    ASSERT_NE(s.name, nullptr) << i;
    EXPECT_TRUE(s.contractFee >= 10000000 && s.contractFee <= 255000000) << i;
    EXPECT_TRUE(s.salary == 300000 || s.salary == 400000) << i;
    EXPECT_TRUE(s.techLimit >= 2 && s.techLimit <= 10) << i;
    // A famous developer can hold every technology he starts with.
    const auto known = std::count_if(kPresetTechLevels.begin(), kPresetTechLevels.end(),
                                     [i](const PresetTechLevel& t) { return t.staff == i; });
    // Developers without preset technologies count zero and pass; one with three entries needs a
    // limit of at least 3.
    EXPECT_GE(s.techLimit, known) << i;
  }
}

TEST(Catalog, PresetTechnologiesOfTheFamousDevelopers) {
  for (const PresetTechLevel& t : kPresetTechLevels) {
    // This is a row number of the staff catalogue, the same number by which the block test counts
    // a developer's technologies.
    EXPECT_TRUE(t.staff >= 49 && t.staff <= 54) << t.staff;
    EXPECT_TRUE(t.technology >= 0 && t.technology < 8) << t.staff;
    EXPECT_TRUE(t.level >= 1 && t.level <= 3) << t.staff;
  }
}

}  // namespace
}  // namespace hk
