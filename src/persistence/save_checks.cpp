// The bounds a loaded game is checked against before it replaces the running one.
#include "persistence/save_checks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>

#include "persistence/save_layout.h"
#include "state/game_state.h"
#include "state/room_states.h"

namespace hk {

namespace {

class Checker {
 public:
  explicit Checker(std::string& why) : why_(why) {}
  // An index into a table of `size` entries; -1 stands for "none" where the rules use it.
  void Index(const char* name, int64_t v, size_t size) { Range(name, v, -1, static_cast<int64_t>(size) - 1); }
  // An index that must name a real row of the first `used` rows (a table of at least one row).
  void Row(const char* name, int64_t v, int64_t used, int64_t row = -1) {
    Range(name, v, 0, std::max<int64_t>(used, 1) - 1, row);
  }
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
  void Real(const char* name, double v, double limit) {
    if (ok_ && !(std::isfinite(v) && std::fabs(v) <= limit)) {
      ok_ = false;
      why_ = std::string(name) + " out of range: " + std::to_string(v);
    }
  }
  bool ok() const { return ok_; }

 private:
  std::string& why_;
  bool ok_ = true;
};

// Limits of the values the sales and the console market multiply, far beyond what play reaches
// (prices are a few thousand yen, a production run some ten thousand copies, factors below a
// thousand, an installed base some thousands of ten thousand units).
constexpr int64_t kMaxPrice = 1'000'000, kMaxCopiesAtOnce = 10'000'000, kMaxFactor = 10'000;
constexpr int64_t kMaxInstalledBase = 10'000'000;

constexpr int64_t kShortMin = std::numeric_limits<int16_t>::min(), kShortMax = std::numeric_limits<int16_t>::max();
constexpr int64_t kLongMin = std::numeric_limits<int32_t>::min(), kLongMax = std::numeric_limits<int32_t>::max();

// Walks the file's layout over the loaded state and holds every number to the general limits.
class BoundsWalk {
 public:
  BoundsWalk(const GameState& gs, Checker& c) : c_(c), wide_{&gs.Money, &gs.ProfitThisWeek, &gs.ProfitThisMonth,
                                                              &gs.ProfitThisYear} {}
  void Signature() { ++line_; }
  template <class... F>
  void Line(const F&... f) {
    ++line_;
    (Check(f), ...);
  }
  int64_t Run(const IntField& count, size_t capacity) {
    const int64_t limit = capacity == 0 ? kMaxGrowableRows : static_cast<int64_t>(capacity);
    return count < limit ? count.get() : limit;
  }

 private:
  void Check(const IntField& v) {
    const int64_t limit = wide_.count(&v) ? kMaxFileMoney : kMaxFileValue;
    if (v < -limit || v > limit) c_.Range(Where().c_str(), v, -limit, limit);
  }
  void Check(const RealField& v) {
    constexpr auto limit = static_cast<double>(kMaxFileValue);
    if (!(std::fabs(v.get()) <= limit)) c_.Real(Where().c_str(), v, limit);
  }
  std::string Where() const { return "a number on line " + std::to_string(line_); }
  void Check(const TextField&) {}
  void Check(const std::string&) {}

  Checker& c_;
  std::set<const IntField*> wide_;
  int64_t line_ = 0;
};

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

// The office persons' walking and working fields pick rows of small tables of the office plan.
void CheckOfficePerson(const hk::Character& ch, int64_t row, Checker& c) {
  c.Index("Character.Seat", ch.Seat, kSeatSize);
  c.Index("Character.Destination", ch.Destination, kSeatSize);
  c.Index("Character.ReturnSeat", ch.ReturnSeat, kSeatSize);
  c.Index("Character.RestSpot", ch.RestSpot, kRestSeatSize);
  c.Index("Character.BalloonSprite", ch.BalloonSprite, kSpriteSize);
  c.Index("Character.LearningTech", ch.LearningTech, kTechnologySize);
  c.Index("Character.ActiveTech", ch.ActiveTech, kTechnologySize);
  c.Range("Character.State", ch.State, -1, 10, row);
  c.Range("Character.Kind", ch.Kind, 0, 3, row);
  c.Range("Character.Direction", ch.Direction, 0, 4, row);
  c.Range("Character.Facing", ch.Facing, 0, 4, row);
  c.Range("Character.Node", ch.Node, 0, 14, row);
  c.Range("Character.GoalNode", ch.GoalNode, 0, 14, row);
  c.Range("Character.Pose", ch.Pose, 0, 27, row);
  c.Range("Character.BalloonShown", ch.BalloonShown, 0, 16, row);
  c.Range("Character.BreakKind", ch.BreakKind, 0, 99, row);
  c.Range("Character.Grade", ch.Grade, 0, 4, row);
  c.Range("Character.Task", ch.Task, 0, 99, row);
  c.Range("Character.Activity", ch.Activity, 0, 9, row);
  c.Range("Character.StepCounter", ch.StepCounter, 0, 9999, row);
}

void CheckPeople(const GameState& gs, Checker& c) {
  c.Index("CurrentSecretary", gs.CurrentSecretary, kSecretarySize);
  c.Count("SecretaryCount", gs.SecretaryCount, kSecretarySize);
  c.Count("DevMachineCount", gs.DevMachineCount, kDevMachineSize);
  c.Row("CurrentDevMachine", gs.CurrentDevMachine, gs.DevMachineCount);
  c.Count("RecruitPoolSize", gs.RecruitPoolSize, kStaffSize);
  c.Index("SchoolLastIndex", gs.SchoolLastIndex, kStaffSize);
  c.Count("TechListCount", gs.TechListCount, kStaffSize);
  c.Index("SelectedStaff", gs.SelectedStaff, kStaffSize);
  c.Index("SelectedCharacter", gs.SelectedCharacter, kCharacterSize);
  for (const auto& s : gs.Staff) c.Index("Staff.Figure", s.Figure, kCharacterSize);
  for (const auto& t : gs.TechList) c.Index("TechList", t, kStaffSize);
  for (const auto& p : gs.CharacterStaff) c.Index("CharacterStaff", p, kStaffSize);
  for (const auto& s : gs.Seat) c.Index("Seat.Character", s.Character, kCharacterSize);
  for (size_t i = 0; i < kCharacterSize; ++i) CheckOfficePerson(gs.Character[i], static_cast<int64_t>(i), c);
}

// A room making a game names a real console and user tier; content and genre stay -1 until their
// meeting chooses them.
void CheckRoom(const GameState& gs, const hk::DevRoom& r, int64_t room, Checker& c) {
  c.Range("DevRoom.state", r.state, 0, 2, room);
  c.Range("DevRoom.phase", r.phase, 0, 3, room);
  c.Range("DevRoom.kind", r.kind, 0, 2, room);
  c.Index("DevRoom.genre", r.genre, kGenreSize);
  c.Index("DevRoom.content", r.content, kContentSize);
  if (r.state != kRoomGame) {  // free, or building the own console
    c.Index("DevRoom.console", r.console, kHardwareSize);
    c.Index("DevRoom.userTier", r.userTier, kUserTierSize);
    return;
  }
  c.Row("DevRoom.console", r.console, std::min<int64_t>(gs.HardwareCount, kHardwareSize), room);
  c.Row("DevRoom.userTier", r.userTier, std::min<int64_t>(gs.UserTierCount, kUserTierSize), room);
  // The alpha meeting chose the content, the beta meeting the genre; the rules read them from then on.
  if (r.phase >= kPhaseAlpha) c.Row("DevRoom.content", r.content, kContentSize, room);
  if (r.phase >= kPhaseBeta) c.Row("DevRoom.genre", r.genre, kGenreSize, room);
  if (r.kind == 1) c.Row("DevRoom.source", r.source, gs.OwnTitleCount, room);
  if (r.kind == 2) c.Row("DevRoom.source", r.source, std::min<int64_t>(gs.MangaCount, kMangaSize), room);
}

// Rows 0..OwnTitleCount-1 are shipped titles, each with its row in the sales ranking.
void CheckOwnTitle(const GameState& gs, const hk::OwnTitle& t, int64_t row, Checker& c) {
  c.Row("OwnTitle.rankIndex", t.rankIndex, gs.RankingCount, row);
  c.Index("OwnTitle.console", t.console, kHardwareSize);
  // A sequel carries its prequel's content and genre on: a shipped title has both.
  c.Row("OwnTitle.genre", t.genre, kGenreSize, row);
  c.Row("OwnTitle.content", t.content, kContentSize, row);
  c.Index("OwnTitle.userTier", t.userTier, kUserTierSize);
  c.Index("OwnTitle.medium", t.medium, kMediaSize);
  c.Range("OwnTitle.milestone", t.milestone, 0, 4, row);
  c.Range("OwnTitle.kind", t.kind, 0, 2, row);
  if (t.kind == 1) c.Index("OwnTitle.source", t.source, static_cast<size_t>(gs.OwnTitleCount.get()));
  // What one week's sales multiply: copies in stock, the price, demand and the title's factors.
  c.Range("OwnTitle.price", t.price, 0, kMaxPrice, row);
  c.Range("OwnTitle.stock", t.stock, 0, kMaxCopiesAtOnce, row);
  c.Range("OwnTitle.sold", t.sold, 0, kMaxFileValue, row);
  c.Range("OwnTitle.demand", t.demand, -kMaxFactor, kMaxFactor, row);
  c.Range("OwnTitle.popularity", t.popularity, -kMaxFactor, kMaxFactor, row);
  c.Real("OwnTitle.hitFactor", t.hitFactor, static_cast<double>(kMaxFactor));
}

// A rival title sells by its momentum squared times its strength.
void CheckRankingRow(const hk::RankingEntry& e, int64_t row, Checker& c) {
  c.Index("RankingEntry.console", e.console, kHardwareSize);
  c.Range("RankingEntry.momentum", e.momentum, -kMaxFactor, kMaxFactor, row);
  c.Range("RankingEntry.strength", e.strength, -kMaxFactor, kMaxFactor, row);
  c.Range("RankingEntry.sales", e.sales, 0, kMaxFileValue, row);
}

void CheckTitles(const GameState& gs, Checker& c) {
  for (size_t i = 0; i < kDevRoomSize; ++i) CheckRoom(gs, gs.DevRoom[i], static_cast<int64_t>(i), c);
  c.Count("OwnTitleCount", gs.OwnTitleCount, static_cast<size_t>(kMaxGrowableRows));
  c.Count("RankingCount", gs.RankingCount, static_cast<size_t>(kMaxGrowableRows));
  for (int64_t i = 0; c.ok() && i < gs.OwnTitleCount; ++i) CheckOwnTitle(gs, gs.OwnTitle[static_cast<size_t>(i)], i, c);
  for (int64_t i = 0; c.ok() && i < gs.RankingCount; ++i) {
    c.Row("RankingOrder", gs.RankingOrder[static_cast<size_t>(i)], gs.RankingCount, i);
    CheckRankingRow(gs.RankingEntry[static_cast<size_t>(i)], i, c);
  }
  c.Index("SelectedTitle", gs.SelectedTitle, static_cast<size_t>(kMaxGrowableRows));
  // Only the contest reads its entries, and it draws them anew when it opens.
  c.Count("ContestOwnCount", gs.ContestOwnCount, static_cast<size_t>(kMaxGrowableRows));
  for (const auto& t : gs.Technology) c.Index("Technology.kind", t.kind, kTechnologySize);
  for (const auto& t : gs.OwnedTechList) c.Index("OwnedTechList", t, kTechnologySize);
  for (const auto& t : gs.LearnableTechList) c.Index("LearnableTechList", t, kTechnologySize);
  for (const auto& g : gs.GenreList) c.Index("GenreList", g, kGenreSize);
  c.Index("SelectedTechnology", gs.SelectedTechnology, kTechnologySize);
}

// The consoles' market grows by the weeks of growth and boom (squared) times the appeal.
void CheckConsoles(const GameState& gs, Checker& c) {
  for (size_t i = 0; i < kHardwareSize; ++i) {
    const hk::Hardware& h = gs.Hardware[i];
    const auto row = static_cast<int64_t>(i);
    c.Range("Hardware.growthWeeks", h.growthWeeks, -kMaxFactor, kMaxFactor, row);
    c.Range("Hardware.boomWeeks", h.boomWeeks, -kMaxFactor, kMaxFactor, row);
    c.Range("Hardware.appeal", h.appeal, -kMaxFactor, kMaxFactor, row);
    c.Real("Hardware.installedBase", h.installedBase, static_cast<double>(kMaxInstalledBase));
    for (const auto& m : h.media) c.Range("Hardware.media.price", m.price, 0, kMaxPrice, row);
  }
}

void CheckCompany(const GameState& gs, Checker& c) {
  c.Range("RetailerShare", gs.RetailerShare, 0, kMaxPrice);
  c.Range("CarrierShare", gs.CarrierShare, 0, kMaxPrice);
  c.Range("ProductionPower", gs.ProductionPower, 0, kMaxCopiesAtOnce / 100);
  c.Count("TenantTypeCount", gs.TenantTypeCount, kTenantSize);
  c.Count("TenantChoiceCount", gs.TenantChoiceCount, kTenantChoiceSize);
  c.Index("SelectedFloor", gs.SelectedFloor, kFloorSize);
  c.Index("SelectedTenantType", gs.SelectedTenantType, kTenantSize);
  for (const auto& t : gs.FloorTenant) c.Index("FloorTenant", t, kTenantSize);
  for (const auto& t : gs.TenantChoice) c.Index("TenantChoice", t, kTenantSize);
  c.Index("HardwareEra", gs.HardwareEra, kEraWeekSize);
  c.Index("OwnListCount", gs.OwnListCount, static_cast<size_t>(kMaxGrowableRows));
  for (const auto& l : gs.Loans) c.Range("Loan.amount", l.amount, 0, 4);
  c.Range("Year", gs.Year, 0, 9999);
  c.Range("Month", gs.Month, 0, 13);
  c.Range("Week", gs.Week, 0, 5);
  c.Range("TradeShowRecordVisitors", gs.TradeShowRecordVisitors, 0, kMaxFileValue);
}

}  // namespace

bool CheckLoadedState(const GameState& gs, std::string& why) {
  Checker c(why);
  BoundsWalk walk(gs, c);
  save_layout::WholeFile(walk, gs);
  CheckSprites(gs, c);
  CheckPeople(gs, c);
  CheckTitles(gs, c);
  CheckConsoles(gs, c);
  CheckCompany(gs, c);
  return c.ok();
}

}  // namespace hk
