// The sales step. Money and copy counts are whole numbers in 64 bits; factors are doubles.
#include "market/sales.h"

#include <algorithm>
#include <array>
#include <string>

#include "state/meeting_scene.h"
#include "market/market_ranking.h"
#include "ground/money.h"
#include "ground/random.h"
#include "persistence/ranking_file.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "port/port.h"

namespace hk {

namespace {

// SalesAndRanking counts frames and now and then runs SalesStep, which sells for the rivals first
// and then for each own title in table order. An own title's sale reduces its stock, books income
// through AddMoney and is copied to its ranking row, after which demand drifts and the consumer
// group may come. The random numbers come from the one generator in gs.run, so changing the order
// of calls or draws changes the outcome of a run with the same seed.
double InstalledBaseFactor(const GameState& gs, int64_t console) {
  if (console < 0 || console >= static_cast<int64_t>(kHardwareSize)) return 1.0;
  // A base of 40 gives a factor of 1.5.
  return gs.Hardware[console].installedBase / 80.0 + 1.0;
}

// An index outside the table yields a shared value-initialised row, so callers need no range check
// of their own.
template <class Table>
const auto& Row(const Table& t, int64_t i) {
  static const typename Table::value_type unset{};
  return i >= 0 && i < static_cast<int64_t>(t.size()) ? t[i] : unset;
}

constexpr double kMaxWeeklyCopies = 1e12;

// A step applies only while the title's milestone equals its level, so the steps are taken in
// order and once each.
struct MilestoneStep {
  int64_t copies;
  int level;
};
constexpr std::array<MilestoneStep, 4> kMilestones = {{{100'000, 0}, {250'000, 1}, {500'000, 2}, {1'000'000, 3}}};

}  // namespace

// Upper bounds are exclusive: a price of 3,000 already gives 1.5 instead of 2, and from 20,000 on
// the title sells nothing.
double PriceFactor(int64_t p) {
  if (p < 3000) return 2;
  if (p < 4000) return 1.5;
  if (p < 5000) return 1.2;
  if (p < 6000) return 1;
  if (p < 7000) return 0.7;
  if (p < 8000) return 0.5;
  if (p < 9000) return 0.2;
  if (p < 10000) return 0.1;
  if (p < 20000) return 0.05;
  return 0;
}

double UserTierFactor(int64_t id) {
  switch (id) {
    case 1: return 1;
    case 2: return 0.9;
    case 3: return 0.8;
    case 4: return 0.75;
    case 5: return 0.7;
    case 6: return 0.6;
    case 7: return 0.5;
    default: return 1;
  }
}

// Fun 50, originality 40, music 30, graphics 20 and bugs 10 give 80 + 48 + 24 + 14 - 10 = 156. The
// result can be negative, which OwnTitleDemandSales catches with its clamp.
double TitleQuality(const GameState& gs, int64_t j) {
  const auto& t = gs.OwnTitle[j];
  return 1.6 * t.fun + 1.2 * t.originality + 0.8 * t.music + 0.7 * t.graphics - t.bugs;
}

void RivalMomentumSales(GameState& gs) {
  for (int64_t j = 0; j < gs.RankingCount; ++j) {
    auto& row = gs.RankingEntry[j];
    const int64_t m = row.momentum;
    if (m <= 0) continue;
    // Momentum 70 and strength 10 give 4900 / 700 * 10 / 2 = 35 copies before the random draw and
    // the console factor.
    int64_t n = Int(static_cast<double>(m * m) / 700.0 * static_cast<double>(row.strength) / 2.0) +
                gs.run.rng.Draw(20);
    n = Int(std::min(static_cast<double>(n) * InstalledBaseFactor(gs, row.console), kMaxWeeklyCopies));
    // Momentum loses 2 a step and stops at 0, where the row is skipped from then on: a start of 70
    // lasts 35 steps.
    row.momentum = std::max<int64_t>(m - 2, 0);
    row.sales += n;
    if (n != 0) MarkRankingSalesMoved(gs);
  }
}

int64_t OwnTitleDemandSales(GameState& gs, int64_t j) {
  const auto& t = gs.OwnTitle[j];
  const double demand = static_cast<double>(t.demand);
  // Demand counts squared: demand 40 and quality 156 give 1600 / 800 * 156 / 2 = 156 before the
  // draw. The factors below multiply that, so a single zero, such as a price of 20,000, stops all
  // sales.
  double sold = static_cast<double>(Int(demand * demand / 800.0 * TitleQuality(gs, j) / 2.0) + gs.run.rng.Draw(20));
  sold *= InstalledBaseFactor(gs, t.console);
  sold *= t.popularity / 40.0 + 1.0;
  sold *= t.hitFactor;
  sold *= UserTierFactor(Row(gs.UserTier, t.userTier).id);
  sold *= Row(gs.Content, t.content).appeal / 10.0 + 0.7;
  sold *= PriceFactor(t.price);
  // A title whose bugs outweigh its qualities sells nothing rather than a negative amount; no
  // week sells more than any stock can hold.
  return Int(std::clamp(sold, 0.0, kMaxWeeklyCopies));
}

void MilestoneReached(GameState& gs, UiPort& ui, int64_t j) {
  auto& t = gs.OwnTitle[j];
  // The level is read before it is raised, because the window and the record need the one just
  // reached. Level 0 has a window but no record, so level 1 maps to the first Arrival.
  const int level = static_cast<int>(t.milestone);
  t.milestone = level + 1;
  ui.MilestoneWindow(gs, static_cast<int>(j), level);
  static constexpr std::array<const char*, 3> kRecordLines = {
      "25万本の到達時間ランキングが更新されました！", "50万本の到達時間ランキングが更新されました！",
      "100万本の到達時間ランキングが更新されました！"};
  if (level < 1 || level > 3) return;
  const auto which = static_cast<Arrival>(level - 1);
  if (!BeatsArrival(gs.run.Arrivals[static_cast<size_t>(which)], gs.Year, gs.Month, gs.Week)) return;
  SecretarySays(gs, ui, kRecordLines[level - 1]);
  RecordArrival(gs, ui, which);
}

void DemandDrift(GameState& gs, int64_t j) {
  auto& t = gs.OwnTitle[j];
  // A first draw of 0 leaves demand alone; otherwise one value in seven raises it by 2 and the
  // others lower it by 2, so demand tends to fall.
  if (gs.run.rng.Draw(50) != 0) t.demand += gs.run.rng.Draw(7) == 0 ? 2 : -2;
  if (t.demand < 0) t.demand = 0;
}

bool DrawConsumerGroup(GameState& gs, int64_t b) {
  if (b <= 0) return gs.run.rng.Draw(317) == 1;
  if (b <= 10) return Int(25.0 * static_cast<double>(b) * gs.run.rng.Rnd()) == 1;
  // The span shrinks as bugs rise while the values 0 to 5 still call the group: 20 bugs leave a
  // span of 30, and from 44 bugs on the group comes for any Rnd() below 1.
  return Int(static_cast<double>(50 - b) * gs.run.rng.Rnd()) <= 5;
}

void ConsumerGroupCheck(GameState& gs, UiPort& ui, int64_t j) {
  auto& t = gs.OwnTitle[j];
  if (t.recall != 0 || t.demand >= 16) return;
  // Set before the draw, so a title gets a single chance whether or not the group comes.
  t.recall = 1;
  if (!DrawConsumerGroup(gs, t.bugs)) return;
  gs.EventTitle = static_cast<int>(j);
  ui.MeetingScene(gs, kSceneConsumerGroup, static_cast<int>(j));
}

void OwnTitleSalesStep(GameState& gs, UiPort& ui, int64_t j) {
  auto& t = gs.OwnTitle[j];
  if (t.stock > 0) {
    int64_t sold = 0;
    if (t.demand > 0 && t.salesModel == 1) sold = std::min<int64_t>(OwnTitleDemandSales(gs, j), t.stock);
    t.sold += sold;
    t.weeklySales[0] += sold;
    t.stock -= sold;
    // Income per copy is the price less both shares: at a price of 5,800 with shares of 1,000 and
    // 500, 100 copies bring 430,000.
    AddMoney(gs, sold * (t.price - gs.RetailerShare - gs.CarrierShare));
    IntField& ranked = gs.RankingEntry[t.rankIndex].sales;
    // The comparison has to come before the row is overwritten, or the change would go unnoticed
    // and the ranking unsorted.
    if (ranked.get() != t.sold.get()) MarkRankingSalesMoved(gs);
    ranked = t.sold.get();
    // The steps rise in copies and level, so a title that jumps from 90,000 to 300,000 copies
    // passes levels 0 and 1 in the same step.
    for (const auto& m : kMilestones)
      if (gs.OwnTitle[j].sold >= m.copies && gs.OwnTitle[j].milestone == m.level) MilestoneReached(gs, ui, j);
  }
  DemandDrift(gs, j);
  ConsumerGroupCheck(gs, ui, j);
}

void SalesStep(GameState& gs, UiPort& ui) {
  RivalMomentumSales(gs);
  for (int64_t j = 0; j < gs.OwnTitleCount; ++j) OwnTitleSalesStep(gs, ui, j);
  gs.OwnListRefresh[1] = 1;
}

void SalesAndRanking(GameState& gs, UiPort& ui) {
  gs.SalesFrame += 1;
  // With a TimeScale of 2 the sales step runs every 20 frames.
  if (gs.SalesFrame >= 10 * gs.TimeScale) {
    gs.SalesFrame = 0;
    SalesStep(gs, ui);
  }
  // Nothing else moves a row: the order stands until sales change or rows are added.
  if (gs.RankingDirty != kRankingUnchanged) SortRanking(gs);
  CheckFirstPlaceRecord(gs, ui);
}

}  // namespace hk
