// The texts of the tool window's three pages.
#include "shell/tool_page.h"

#include <algorithm>

#include "ground/random.h"
#include "staff/roster.h"
#include "state/game_state.h"
#include "ground/format_money.h"
#include "state/technology_names.h"

namespace hk {

namespace {

// Turns the game state into texts and numbers for the tool window's pages without changing it.
// ShownToolPage picks the page, and the page functions check employee and table indexes before
// reading, so a missing machine, tenant, secretary or employee gives empty or filler text. Amounts
// that follow the player's number style go through FormatMoney, and plain numbers through Num.
constexpr int kLearning = 2;  // Character.Activity while learning at a workstation

std::string Num(int64_t v) { return std::to_string(v); }
std::string Yen(const GameState& gs, int64_t v) { return FormatMoney(v, static_cast<int>(gs.NumberStyle.get())) + "円"; }

template <class Table>
bool InTable(const Table& t, int64_t i, int64_t count) {
  // The index must lie below both the state's own count and the table's real size, because the
  // count is a separate value that could be larger than the table.
  return i >= 0 && i < count && i < static_cast<int64_t>(t.size());
}

}  // namespace

ToolPageKind ShownToolPage(const GameState& gs) {
  // With page 1 asked for but no valid employee selected, the code falls through to the company
  // page.
  if (gs.ToolPage == 1 && IsEmployee(gs, gs.SelectedStaff)) return ToolPageKind::Staff;
  if (gs.ToolPage == 2) return ToolPageKind::Technology;
  return ToolPageKind::Company;
}

BestSeller BestSellingTitle(const GameState& gs) {
  const int64_t n = std::min<int64_t>(gs.OwnTitleCount, static_cast<int64_t>(gs.OwnTitle.size()));
  int64_t best = 0, sold = 0;
  // The strict comparison keeps the first of equal sellers, and since sold starts at 0, a list
  // without sales leaves title 0 as the best. With no titles at all the name is empty.
  for (int64_t i = 0; i < n; ++i)
    if (gs.OwnTitle[static_cast<size_t>(i)].sold > sold) {
      sold = gs.OwnTitle[static_cast<size_t>(i)].sold;
      best = i;
    }
  return {n > 0 ? gs.OwnTitle[static_cast<size_t>(best)].name.str() : std::string(), sold};
}

std::string CompanyRankText(int64_t rank) {
  static constexpr std::array<const char*, 5> kRanks = {"小企業", "中企業", "大企業", "一流企業", "天下御免"};
  // A rank outside 0 to 4 reads as the lowest one.
  return rank >= 0 && rank < 5 ? kRanks[static_cast<size_t>(rank)] : kRanks[0];
}

CompanyPageTexts CompanyPage(const GameState& gs) {
  CompanyPageTexts t;
  const int style = static_cast<int>(gs.NumberStyle.get());
  t.company = gs.CompanyName;
  t.money = Yen(gs, gs.Money);
  t.year = Num(gs.Year);
  t.month = Num(gs.Month);
  t.week = "第 " + Num(gs.Week) + "週";
  t.profitWeek = Yen(gs, gs.ProfitThisWeek);
  t.profitMonth = Yen(gs, gs.ProfitThisMonth);
  t.profitYear = Yen(gs, gs.ProfitThisYear);
  // Without a valid current machine both machine texts stay empty.
  if (InTable(gs.DevMachine, gs.CurrentDevMachine, gs.DevMachineCount)) {
    const DevMachine& m = gs.DevMachine[static_cast<size_t>(gs.CurrentDevMachine.get())];
    t.machine = m.name;
    t.machineBits = m.bitText;
  }
  t.popularity = Num(gs.CompanyPopularity) + "%";
  // The copies in brackets are 100 times the power: a power of 12 shows 12 and then 1,200 in the
  // comma style.
  t.production = Num(gs.ProductionPower) + " (" + FormatMoney(100 * gs.ProductionPower, style) + "本)";
  t.library = Num(gs.GenreFrontier) + "%";
  t.titles = Num(gs.OwnTitleCount) + "本";
  t.hallOfFame = Num(gs.HallOfFameCount) + "本";
  t.rank = CompanyRankText(gs.CompanyRank);
  const BestSeller best = BestSellingTitle(gs);
  t.bestTitle = "最高売上「" + best.name + "」";
  t.bestSold = FormatMoney(best.sold, style) + "本";
  t.retailer = FormatMoney(gs.RetailerShare.get(), style) + "円/1本";
  t.carrier = FormatMoney(gs.CarrierShare.get(), style) + "円/1本";
  for (size_t f = 0; f < t.tenants.size(); ++f) {
    const int64_t type = gs.FloorTenant[f];
    t.tenants[f] = InTable(gs.Tenant, type, gs.TenantTypeCount) ? gs.Tenant[static_cast<size_t>(type)].name.str() : "なし";
  }
  if (InTable(gs.Secretary, gs.CurrentSecretary, gs.SecretaryCount))
    t.secretary = "秘書：" + gs.Secretary[static_cast<size_t>(gs.CurrentSecretary.get())].Name;
  else
    t.secretary = "秘書：";
  return t;
}

StaffPageTexts StaffPage(const GameState& gs, int64_t staff) {
  StaffPageTexts t;
  if (!IsEmployee(gs, staff)) return t;
  const Staff& s = gs.Staff[static_cast<size_t>(staff)];
  t.name = s.Name;
  t.level = "レベル " + Num(s.Level) + "/10";
  t.salary = Yen(gs, s.Salary);
  t.fee = Yen(gs, s.ContractFee);
  t.abilities = {s.Fun, s.Creativity, s.Accuracy, s.Music, s.Graphics};
  t.speed = s.Speed;
  t.inspiration = s.Inspiration;
  t.stress = s.Stress;
  t.stressText = Num(Int(s.Stress));
  t.experience = "経験値 " + Num(Int(s.Experience)) + "/" + Num(s.ExperienceNeeded);
  // An employee may have no figure in the office. The texts filled so far are then returned and
  // the learning box stays off, since its data is read from the figure.
  const int64_t p = FigureOf(gs, staff);
  if (p < 0) return t;
  const Character& c = gs.Character[static_cast<size_t>(p)];
  const int64_t tech = c.LearningTech;
  if (c.Activity != kLearning || !InTable(gs.Technology, tech, gs.TechnologyCount)) return t;
  const Technology& k = gs.Technology[static_cast<size_t>(tech)];
  // The level being learned is one above the present one, held within 1 to 3: from level 0 it is
  // 1, and at level 3 it stays 3. TechLevel is indexed by technology first, then by employee.
  const int64_t next = std::clamp<int64_t>(gs.TechLevel[static_cast<size_t>(tech)][static_cast<size_t>(staff)] + 1, 1, 3);
  const int64_t need = k.learnTime[static_cast<size_t>(next)];
  t.learning = true;
  t.learningTech = TechnologyLevelName(gs, tech, next);
  t.learningProgress = Num(c.LearnProgress) + "/" + Num(need);
  // A learning time of 0 gives 0 percent instead of a division by zero, and progress beyond the
  // need stops at 100. Progress 30 of 120 gives 25.
  t.learningPercent = need > 0 ? static_cast<int>(std::clamp<int64_t>(Int(100.0 * c.LearnProgress / need), 0, 100)) : 0;
  return t;
}

std::vector<TechRow> StaffTechRows(const GameState& gs, int64_t staff) {
  std::vector<TechRow> rows;
  if (!IsEmployee(gs, staff)) return rows;
  const int64_t techs = std::min<int64_t>(gs.TechnologyCount, static_cast<int64_t>(kTechnologySize));
  for (int64_t t = 0; t < techs; ++t) {
    const int64_t level = gs.TechLevel[static_cast<size_t>(t)][static_cast<size_t>(staff)];
    if (level > 0)
      rows.push_back({static_cast<int>(t), TechnologyLevelName(gs, t, level)});
  }
  // The limit only adds filler rows and does not cut learned ones: two learned with a limit of 5
  // get three fillers, while four learned with a limit of 3 keep all four rows.
  const int64_t limit = std::min<int64_t>(gs.Staff[static_cast<size_t>(staff)].TechLimit, static_cast<int64_t>(kTechnologySize));
  while (static_cast<int64_t>(rows.size()) < limit) rows.push_back({-1, "なし"});
  return rows;
}

std::string UseExperienceText(const GameState& gs, int64_t staff, int technology) {
  if (!IsEmployee(gs, staff) || !InTable(gs.Technology, technology, gs.TechnologyCount)) return "0ﾎﾟｲﾝﾄ";
  // Clamped because the level is used as an index into useExperience; level 0 is a valid entry
  // here, unlike in the learning time above.
  const int64_t level = std::clamp<int64_t>(gs.TechLevel[static_cast<size_t>(technology)][static_cast<size_t>(staff)], 0, 3);
  return Num(gs.Technology[static_cast<size_t>(technology)].useExperience[static_cast<size_t>(level)]) + "ﾎﾟｲﾝﾄ";
}

std::vector<std::string> OwnedTechnologyNames(const GameState& gs) {
  std::vector<std::string> out;
  const int64_t n = std::min<int64_t>(gs.TechnologyCount, static_cast<int64_t>(kTechnologySize));
  for (int64_t t = 0; t < n; ++t)
    if (gs.Technology[static_cast<size_t>(t)].owned >= 1) out.push_back(TechnologyName(gs, t));
  return out;
}

std::vector<std::string> UsableGenreNames(const GameState& gs) {
  std::vector<std::string> out;
  const int64_t n = std::min<int64_t>(gs.GenreCount, static_cast<int64_t>(kGenreSize));
  // A genre whose level equals the frontier is already usable.
  for (int64_t g = 0; g < n; ++g)
    if (gs.Genre[static_cast<size_t>(g)].level <= gs.GenreFrontier) out.push_back(gs.Genre[static_cast<size_t>(g)].name);
  return out;
}

}  // namespace hk
