#include "persistence/save_checks.h"

#include <cstdint>
#include <limits>

#include "state/game_state.h"

namespace hk {

namespace {

class Checker {
 public:
  explicit Checker(std::string& why) : why_(why) {}
  // An index into a table of `size` entries; -1 stands for "none" where the rules use it.
  void Index(const char* name, int64_t v, size_t size) { Range(name, v, -1, static_cast<int64_t>(size) - 1); }
  // A count of used entries of a table of `size` entries.
  void Count(const char* name, int64_t v, size_t size) { Range(name, v, 0, static_cast<int64_t>(size)); }
  // `row` names the table row in the message (-1: a scalar).
  void Range(const char* name, int64_t v, int64_t lo, int64_t hi, int64_t row = -1) {
    if (ok_ && (v < lo || v > hi)) {
      ok_ = false;
      why_ = std::string(name) + (row >= 0 ? " of row " + std::to_string(row) : "") + " out of range: " +
             std::to_string(v);
    }
  }
  bool ok() const { return ok_; }

 private:
  std::string& why_;
  bool ok_ = true;
};

constexpr int64_t kShortMin = std::numeric_limits<int16_t>::min(), kShortMax = std::numeric_limits<int16_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int32_t>::min(), kLongMax = std::numeric_limits<int32_t>::max();

void CheckSprites(const GameState& gs, Checker& c) {
  for (size_t i = 0; i < kSpriteSize; ++i) {
    const auto& s = gs.Sprite[i];
    const auto row = static_cast<int64_t>(i);
    for (const IntField* f : {&s.Depth, &s.InUse, &s.OrderKey, &s.Spare, &s.X, &s.Y, &s.SrcX, &s.SrcY, &s.Width,
                              &s.Height, &s.Flag})
      c.Range("a 16-bit sprite field", *f, kShortMin, kShortMax, row);
    c.Range("Sprite.OrderIndex", s.OrderIndex, kLongMin, kLongMax, row);
  }
  for (const auto& d : gs.DrawList) c.Index("DrawList", d, kSpriteSize);
  for (const auto& d : gs.SpriteCreated) c.Index("SpriteCreated", d, kSpriteSize);
  c.Index("SpriteMax", gs.SpriteMax, kSpriteSize);
  c.Count("DrawListCount", gs.DrawListCount, kSpriteSize);
  c.Index("LastSprite", gs.LastSprite, kSpriteSize);
  c.Index("SpriteLastFree", gs.SpriteLastFree, kSpriteSize);
  for (const IntField* f : {&gs.MonthSignSprite, &gs.WeekSignSprite, &gs.CursorSprite, &gs.MarkerSprite,
                            &gs.NazoLabSprite, &gs.SecretarySprite, &gs.DevMachineSprite, &gs.BackupDeviceSprite})
    c.Index("sprite reference", *f, kSpriteSize);
  for (const auto& f : gs.FloorSprite) c.Index("FloorSprite", f, kSpriteSize);
  for (const auto& s : gs.Seat)
    for (const IntField* f : {&s.ChairSprite, &s.ComputerSprite, &s.GaugeSprite, &s.GaugeCountSprite, &s.MarkSprite,
                              &s.LearnBarSprite, &s.ScreenSprite})
      c.Index("Seat sprite", *f, kSpriteSize);
  for (const auto& r : gs.DevRoom) {
    c.Index("DevRoom.signFigure", r.signFigure, kSpriteSize);
    c.Index("DevRoom.gaugeFigure", r.gaugeFigure, kSpriteSize);
  }
  for (const auto& m : gs.RoomMarkers) c.Index("DevRoom.markerFigure", m.markerFigure, kSpriteSize);
}

void CheckPeople(const GameState& gs, Checker& c) {
  c.Index("CurrentSecretary", gs.CurrentSecretary, kSecretarySize);
  c.Count("SecretaryCount", gs.SecretaryCount, kSecretarySize);
  c.Index("CurrentDevMachine", gs.CurrentDevMachine, kDevMachineSize);
  c.Count("DevMachineCount", gs.DevMachineCount, kDevMachineSize);
  c.Count("RecruitPoolSize", gs.RecruitPoolSize, kStaffSize);
  c.Index("SchoolLastIndex", gs.SchoolLastIndex, kStaffSize);
  c.Count("TechListCount", gs.TechListCount, kStaffSize);
  c.Index("SelectedStaff", gs.SelectedStaff, kStaffSize);
  c.Index("SelectedCharacter", gs.SelectedCharacter, kCharacterSize);
  for (const auto& s : gs.Staff) c.Index("Staff.Figure", s.Figure, kCharacterSize);
  for (const auto& t : gs.TechList) c.Index("TechList", t, kStaffSize);
  for (const auto& p : gs.CharacterStaff) c.Index("CharacterStaff", p, kStaffSize);
  for (const auto& s : gs.Seat) c.Index("Seat.Character", s.Character, kCharacterSize);
  for (const auto& ch : gs.Character) {
    c.Index("Character.Seat", ch.Seat, kSeatSize);
    c.Index("Character.Destination", ch.Destination, kSeatSize);
    c.Index("Character.ReturnSeat", ch.ReturnSeat, kSeatSize);
    c.Index("Character.RestSpot", ch.RestSpot, kRestSeatSize);
    c.Index("Character.BalloonSprite", ch.BalloonSprite, kSpriteSize);
    c.Index("Character.LearningTech", ch.LearningTech, kTechnologySize);
    c.Index("Character.ActiveTech", ch.ActiveTech, kTechnologySize);
  }
}

void CheckTitles(const GameState& gs, Checker& c) {
  for (const auto& r : gs.DevRoom) {
    c.Index("DevRoom.console", r.console, kHardwareSize);
    c.Index("DevRoom.genre", r.genre, kGenreSize);
    c.Index("DevRoom.content", r.content, kContentSize);
    c.Index("DevRoom.userTier", r.userTier, kUserTierSize);
  }
  for (int64_t i = 0; i <= gs.OwnTitleCount; ++i) {
    const auto& t = gs.OwnTitle[static_cast<size_t>(i)];
    c.Index("OwnTitle.rankIndex", t.rankIndex, static_cast<size_t>(kMaxGrowableRows));
    c.Index("OwnTitle.console", t.console, kHardwareSize);
    c.Index("OwnTitle.genre", t.genre, kGenreSize);
    c.Index("OwnTitle.content", t.content, kContentSize);
    c.Index("OwnTitle.userTier", t.userTier, kUserTierSize);
    c.Index("OwnTitle.medium", t.medium, kMediaSize);
  }
  for (int64_t i = 0; i <= gs.RankingCount; ++i) {
    c.Index("RankingOrder", gs.RankingOrder[static_cast<size_t>(i)], static_cast<size_t>(kMaxGrowableRows));
    c.Index("RankingEntry.console", gs.RankingEntry[static_cast<size_t>(i)].console, kHardwareSize);
  }
  c.Index("SelectedTitle", gs.SelectedTitle, static_cast<size_t>(kMaxGrowableRows));
  c.Count("ContestOwnCount", gs.ContestOwnCount, kContestOwnSize);
  for (const auto& t : gs.Technology) c.Index("Technology.kind", t.kind, kTechnologySize);
  for (const auto& t : gs.OwnedTechList) c.Index("OwnedTechList", t, kTechnologySize);
  for (const auto& t : gs.LearnableTechList) c.Index("LearnableTechList", t, kTechnologySize);
  for (const auto& g : gs.GenreList) c.Index("GenreList", g, kGenreSize);
  c.Index("SelectedTechnology", gs.SelectedTechnology, kTechnologySize);
}

void CheckCompany(const GameState& gs, Checker& c) {
  c.Count("TenantTypeCount", gs.TenantTypeCount, kTenantSize);
  c.Count("TenantChoiceCount", gs.TenantChoiceCount, kTenantChoiceSize);
  c.Index("SelectedFloor", gs.SelectedFloor, kFloorSize);
  c.Index("SelectedTenantType", gs.SelectedTenantType, kTenantSize);
  for (const auto& t : gs.FloorTenant) c.Index("FloorTenant", t, kTenantSize);
  for (const auto& t : gs.TenantChoice) c.Index("TenantChoice", t, kTenantSize);
  c.Index("HardwareEra", gs.HardwareEra, kEraWeekSize);
  c.Index("OwnListCount", gs.OwnListCount, static_cast<size_t>(kMaxGrowableRows));
  for (const auto& l : gs.Loans) c.Range("Loan.amount", l.amount, 0, 4);
  c.Range("Month", gs.Month, 0, 13);
  c.Range("Week", gs.Week, 0, 5);
}

}  // namespace

bool CheckLoadedState(const GameState& gs, std::string& why) {
  Checker c(why);
  CheckSprites(gs, c);
  CheckPeople(gs, c);
  CheckTitles(gs, c);
  CheckCompany(gs, c);
  return c.ok();
}

}  // namespace hk
