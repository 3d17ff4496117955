// Appending master records and the catalogue lookups.
#include "state/master_data.h"

#include "state/catalog.h"

namespace hk {

namespace {
// A counted table keeps one record free past its count, so the save file's trailing empty
// record always has a place; a count outside the table leaves no room either.
template <class Table>
bool HasRoom(const IntField& count, const Table& table) {
  // The sign test has to come before the cast: a count of -1 would turn into the largest size_t,
  // wrap to 0 with the + 1 and pass as room. In a table of 10 rows the last accepted append is at
  // count 8, which fills row 8 and leaves row 9 free; at count 9 the answer is false.
  return count >= 0 && static_cast<size_t>(count.get()) + 1 < table.size();
}
}  // namespace

// Begins a console without media. Its media follow through AddMedium, which finds the console by
// HardwareCount - 1, so they must be added before the next console is.
bool AddHardware(GameState& gs, const NewHardware& h) {
  if (!HasRoom(gs.HardwareCount, gs.Hardware)) return false;
  hk::Hardware& r = gs.Hardware[gs.HardwareCount];
  r.id = h.id;
  r.name = h.name;
  r.maker = h.maker;
  r.bits = h.bits;
  r.licenceFee = h.licenceFee;
  r.onMarket = h.onMarket;
  r.installedBase = h.installedBase;
  r.extraA = h.extraA;
  r.appeal = h.appeal;
  r.devPoints = h.devPoints;
  r.devCost = h.devCost;
  r.extraB = h.extraB;
  r.description = h.description;
  r.releaseText = h.releaseText;
  r.growthWeeks = h.growthWeeks;
  r.boomWeeks = h.boomWeeks;
  // NewHardware carries no values for these four fields, so they are reset here instead of keeping
  // what the row held before.
  r.licensed = 0;
  r.weeksToRelease = 0;
  r.weeksToEnd = 0;
  // AddMedium writes at this index, so the first medium lands in media[0].
  r.mediumCount = 0;
  ++gs.HardwareCount;
  return true;
}

bool AddMedium(GameState& gs, const std::string& name, int64_t capacity, int64_t price) {
  // The upper limit is inclusive, unlike a test on an index, because the row used is the count
  // minus one: a count equal to the table size still names a valid last row.
  if (gs.HardwareCount <= 0 || gs.HardwareCount > static_cast<int64_t>(gs.Hardware.size())) return false;
  hk::Hardware& h = gs.Hardware[gs.HardwareCount - 1];
  // The media list may be filled to its last entry; the free record that HasRoom keeps in the
  // counted tables is not kept here.
  if (h.mediumCount < 0 || h.mediumCount >= static_cast<int64_t>(h.media.size())) return false;
  Medium& m = h.media[h.mediumCount];
  m.name = name;
  m.capacity = capacity;
  m.price = price;
  ++h.mediumCount;
  return true;
}

std::string MakerName(int64_t maker) {
  if (maker < 0 || maker >= static_cast<int64_t>(kMakerNames.size())) return "";
  return kMakerNames[maker];
}

std::string CapacityText(const GameState& gs, int64_t console, double amount) {
  // The console argument is a row of the Hardware table, while the unit depends on the id stored
  // in that row. A row outside the table counts as id 0 and so gets "KB".
  int64_t id = console >= 0 && console < static_cast<int64_t>(gs.Hardware.size()) ? gs.Hardware[console].id.get() : 0;
  // Ids up to 4 and 8 to 10 are shown in KB, the rest in MB: id 7 gives MB, id 8 KB and id 11 MB
  // again. Only the suffix changes; the amount is not converted.
  const bool kb = id <= 4 || id == 8 || id == 9 || id == 10;
  return std::to_string(Int(amount)) + (kb ? "KB" : "MB");
}

bool AddGenre(GameState& gs, int64_t id, int64_t level, const std::string& name, int64_t enabled, int64_t extra,
              int64_t devPoints, int64_t price) {
  if (!HasRoom(gs.GenreCount, gs.Genre)) return false;
  hk::Genre& g = gs.Genre[gs.GenreCount];
  g.name = name;
  g.enabled = enabled;
  g.extra = extra;
  g.devPoints = devPoints;
  g.price = price;
  g.id = id;
  g.level = level;
  ++gs.GenreCount;
  return true;
}

bool AddContent(GameState& gs, int64_t id, int64_t targetCode, const std::string& name, int64_t enabled,
                int64_t appeal, int64_t devPoints, int64_t price, const std::string& titleA,
                const std::string& titleB, const std::string& magazine) {
  if (!HasRoom(gs.ContentCount, gs.Content)) return false;
  hk::Content& c = gs.Content[gs.ContentCount];
  c.name = name;
  c.enabled = enabled;
  c.appeal = appeal;
  c.devPoints = devPoints;
  c.titleA = titleA;
  c.titleB = titleB;
  c.magazine = magazine;
  c.price = price;
  c.id = id;
  c.targetCode = targetCode;
  ++gs.ContentCount;
  return true;
}

// Call it after the AddContent it belongs to and before the next one, since the target is the row
// at ContentCount - 1. With no content added yet it does nothing.
void SetGoodGenres(GameState& gs, const std::array<int64_t, 15>& genreIds) {
  if (gs.ContentCount <= 0 || gs.ContentCount > static_cast<int64_t>(gs.Content.size())) return;
  hk::Content& c = gs.Content[gs.ContentCount - 1];
  for (size_t k = 0; k < genreIds.size(); ++k) c.goodGenres[k] = genreIds[k];
}

bool AddUserTier(GameState& gs, int64_t id, const std::string& name, int64_t enabled, int64_t extra,
                 int64_t devPoints, int64_t devCost, const std::string& description) {
  if (!HasRoom(gs.UserTierCount, gs.UserTier)) return false;
  hk::UserTier& t = gs.UserTier[gs.UserTierCount];
  t.name = name;
  t.enabled = enabled;
  t.extra = extra;
  t.devPoints = devPoints;
  t.description = description;
  t.devCost = devCost;
  t.id = id;
  ++gs.UserTierCount;
  return true;
}

bool AddTechnology(GameState& gs, int64_t kind, const std::string& name, const std::array<int64_t, 3>& learnTime,
                   const std::array<int64_t, 3>& learnExperience, const std::array<int64_t, 3>& effect,
                   const std::array<int64_t, 3>& useExperience, int64_t price, int64_t owned,
                   const std::string& description) {
  if (!HasRoom(gs.TechnologyCount, gs.Technology)) return false;
  hk::Technology& t = gs.Technology[gs.TechnologyCount];
  t.kind = kind;
  t.name = name;
  // The arguments count levels from 0 and the record from 1, so learnTime[0] is stored as level 1
  // and learnTime[2] as level 3. Index 0 of the record's arrays is not written here.
  for (size_t level = 1; level <= 3; ++level) {
    t.learnTime[level] = learnTime[level - 1];
    t.learnExperience[level] = learnExperience[level - 1];
    t.effect[level] = effect[level - 1];
    t.useExperience[level] = useExperience[level - 1];
  }
  t.price = price;
  t.owned = owned;
  t.description = description;
  ++gs.TechnologyCount;
  return true;
}

// The result is meant as an index, so a caller has to rule out -1 before using it.
int64_t TechUsedEntry(int64_t kind) {
  if (kind >= 0 && kind <= 3) return kind;
  if (kind == 6) return 4;
  if (kind == 7) return 5;
  return -1;
}

bool AddManga(GameState& gs, const std::string& title, const std::string& author, const std::string& rating,
              int64_t popularity, const std::string& publisher, int64_t fee) {
  if (!HasRoom(gs.MangaCount, gs.Manga)) return false;
  hk::Manga& m = gs.Manga[gs.MangaCount];
  m.title = title;
  m.author = author;
  m.rating = rating;
  m.popularity = popularity;
  m.publisher = publisher;
  m.fee = fee;
  ++gs.MangaCount;
  return true;
}

bool SuitsTier(const GameState& gs, int64_t content, int64_t userTier) {
  if (content < 0 || content >= static_cast<int64_t>(gs.Content.size())) return false;
  if (userTier < 0 || userTier >= static_cast<int64_t>(gs.UserTier.size())) return false;
  // Both arguments are table rows, but the rules below compare the stored tier id with the
  // content's target code, so reordering the tables does not change the outcome.
  const int64_t tier = gs.UserTier[userTier].id;
  const int64_t code = gs.Content[content].targetCode;
  if (tier == 1) return true;
  // Codes 8 to 12 stand for groups of tiers, 1 to 7 for the single tier with the same id. Code 10
  // accepts tiers 4 and 5, while code 5 accepts only tier 5.
  switch (code) {
    case 8: return tier >= 2 && tier <= 4;
    case 9: return tier == 6 || tier == 7;
    case 10: return tier == 4 || tier == 5;
    case 11: return tier >= 2 && tier <= 5;
    case 12: return tier >= 4 && tier <= 7;
    // The range test keeps a code of 0 from matching a tier whose id is also 0; such a content
    // suits only tier 1, handled above.
    default: return code >= 1 && code <= 7 && tier == code;
  }
}

bool GenreAvailable(const GameState& gs, int64_t genre) {
  if (genre < 0 || genre >= static_cast<int64_t>(gs.Genre.size())) return false;
  // A genre opens once GenreFrontier reaches its level: at frontier 3, level 3 is available and
  // level 4 is not. The enabled field plays no part in this answer.
  return gs.Genre[genre].level <= gs.GenreFrontier;
}

bool AddSecretary(GameState& gs, const std::string& name, int64_t rank, int64_t hirePrice, int64_t salary,
                  int64_t face, const std::string& profile) {
  if (!HasRoom(gs.SecretaryCount, gs.Secretary)) return false;
  hk::Secretary& s = gs.Secretary[gs.SecretaryCount];
  s.Name = name;
  s.Rank = rank;
  s.Salary = salary;
  s.Face = face;
  s.Profile = profile;
  s.HirePrice = hirePrice;
  ++gs.SecretaryCount;
  return true;
}

bool AddAdMedium(GameState& gs, const std::string& name, int64_t price) {
  if (!HasRoom(gs.AdMediumCount, gs.AdMedium)) return false;
  gs.AdMedium[gs.AdMediumCount].name = name;
  gs.AdMedium[gs.AdMediumCount].price = price;
  ++gs.AdMediumCount;
  return true;
}

bool AddDevMachine(GameState& gs, const std::string& name, const std::string& bitText, int64_t bits, int64_t price,
                   const std::string& description) {
  if (!HasRoom(gs.DevMachineCount, gs.DevMachine)) return false;
  hk::DevMachine& m = gs.DevMachine[gs.DevMachineCount];
  // Taken before the count goes up, so the id equals the record's row, starting at 0.
  m.id = gs.DevMachineCount.get();
  m.name = name;
  m.bitText = bitText;
  m.price = price;
  m.description = description;
  m.bits = bits;
  ++gs.DevMachineCount;
  return true;
}

bool AddTenant(GameState& gs, const std::string& name, int64_t price, const std::string& description) {
  if (!HasRoom(gs.TenantTypeCount, gs.Tenant)) return false;
  hk::Tenant& t = gs.Tenant[gs.TenantTypeCount];
  t.name = name;
  t.description = description;
  t.price = price;
  ++gs.TenantTypeCount;
  return true;
}

namespace {
bool NameTaken(const GameState& gs, const std::string& name) {
  // Only rows below StaffCount are compared, so a name left in a row past the count does not block
  // its reuse. The second limit keeps the scan inside the table if the count is too large.
  for (int64_t i = 0; i < gs.StaffCount && i < static_cast<int64_t>(gs.Staff.size()); ++i)
    if (gs.Staff[i].Name.str() == name) return true;
  return false;
}
}  // namespace

// The name is not reserved: it counts as taken only once a staff record holding it lies below
// StaffCount. Two calls with no AddStaff between them can return the same name.
std::string GenerateStaffName(GameState& gs) {
  const int64_t pool = gs.NamePoolCount;
  // Surnames and GivenNames have the same size, so one check covers the indexes into both. An
  // unusable pool yields an empty name, which AddStaff stores as it is.
  if (pool <= 0 || pool > static_cast<int64_t>(gs.Surnames.size())) return "";
  // Every pair taken: the drawing could never end, so fall back to the first pair with a number.
  bool anyFree = false;
  // Looks for one free pair and stops there. Surnames and given names combine freely, so a pool of
  // 3 offers 9 names.
  for (int64_t a = 0; a < pool && !anyFree; ++a)
    for (int64_t b = 0; b < pool && !anyFree; ++b)
      anyFree = !NameTaken(gs, gs.Surnames[a] + " " + gs.GivenNames[b]);
  if (!anyFree) {
    // Numbers start at 2 and follow the given name without a space. The loop ends because the
    // staff table is finite and can hold only so many of these names.
    for (int n = 2;; ++n) {
      std::string name = gs.Surnames[0] + " " + gs.GivenNames[0] + std::to_string(n);
      if (!NameTaken(gs, name)) return name;
    }
  }
  for (;;) {
    // Two separate statements fix the order of the draws; inside one expression the compiler could
    // choose it, and the same seed could then give different names. Rejected pairs also use up
    // draws of the game's generator.
    const int64_t a = gs.run.rng.Draw(pool);
    const int64_t b = gs.run.rng.Draw(pool);
    std::string name = gs.Surnames[a] + " " + gs.GivenNames[b];
    if (!NameTaken(gs, name)) return name;
  }
}

int64_t AddStaff(GameState& gs, const NewStaff& s) {
  // Tested before a name is made, so a refused addition takes no draws from the generator.
  if (!HasRoom(gs.StaffCount, gs.Staff)) return -1;
  const int64_t i = gs.StaffCount;
  std::string name = s.name.empty() ? GenerateStaffName(gs) : s.name;
  hk::Staff& r = gs.Staff[i];
  r.Face = s.face;
  r.Name = name;
  r.Fun = s.fun;
  r.Creativity = s.creativity;
  r.Graphics = s.graphics;
  r.Music = s.music;
  r.Accuracy = s.accuracy;
  r.Speed = s.speed;
  r.Inspiration = s.inspiration;
  r.TechLimit = s.techLimit;
  r.Level = s.level;
  r.Growth = s.growth;
  r.Salary = s.salary;
  r.SalaryCopy = s.salary;
  r.ContractFee = s.contractFee;
  // A level outside the LevelExperience table leaves ExperienceNeeded untouched.
  if (s.level >= 0 && s.level < static_cast<int64_t>(gs.LevelExperience.size()))
    r.ExperienceNeeded = gs.LevelExperience[s.level].get();
  // This comes from a switch in the game state, not from NewStaff, so it must be set before the
  // call and holds for every record added until it is changed.
  r.HeadhuntOnly = gs.HeadhuntOnlyOnCreate;
  ++gs.StaffCount;
  return i;
}

void AddRankingEntry(GameState& gs, const std::string& name, int64_t sales, int64_t maker, int64_t console,
                     int64_t strength, int64_t momentum) {
  // The ranking grows when written to, so HasRoom is not needed. A negative count would become a
  // huge unsigned index and the row would end up in the table's scratch row.
  if (gs.RankingCount < 0) return;
  // Growing the table can move its rows in memory, so a reference to a ranking row taken before
  // this call must not be used after it.
  hk::RankingEntry& r = gs.RankingEntry[gs.RankingCount];
  r.name = name;
  r.sales = sales;
  r.maker = maker;
  r.console = console;
  r.strength = strength;
  r.momentum = momentum;
  ++gs.RankingCount;
  gs.RankingDirty = 1;
}

bool AddRaceHorse(GameState& gs, const std::string& name, int64_t age, int64_t weight, double speed) {
  if (!HasRoom(gs.HorseCount, gs.RaceHorse)) return false;
  hk::RaceHorse& h = gs.RaceHorse[gs.HorseCount];
  h.name = name;
  h.age = age;
  h.weight = weight;
  // The row number adds a hundredth per horse, so equal speeds still give different ratings: speed
  // 5 in row 2 becomes 5.02. It must be worked out before the count is raised.
  h.rating = speed + static_cast<double>(gs.HorseCount.get()) / 100.0;
  ++gs.HorseCount;
  return true;
}

bool AddJockey(GameState& gs, const std::string& name) {
  if (!HasRoom(gs.JockeyCount, gs.Jockey)) return false;
  gs.Jockey[gs.JockeyCount].name = name;
  ++gs.JockeyCount;
  return true;
}

}  // namespace hk
