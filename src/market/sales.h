// Sales: ten steps a week, the rivals sell off their momentum and the own titles sell from stock
// by demand, quality and the market; the income is booked and milestones celebrated.
#pragma once

#include <cstdint>

namespace hk {

struct GameState;
class UiPort;

// The per-frame part: counts frames, runs SalesStep every 10 × TimeScale frames, then keeps the
// ranking sorted and checks the first-place record (every frame).
void SalesAndRanking(GameState& gs, UiPort& ui);

void SalesStep(GameState& gs, UiPort& ui);
void RivalMomentumSales(GameState& gs);
// One own title's step: sales, income, ranking row, milestones, demand drift, consumer group.
void OwnTitleSalesStep(GameState& gs, UiPort& ui, int64_t title);
// Copies the title would sell this step before the stock limit (never negative).
int64_t OwnTitleDemandSales(GameState& gs, int64_t title);

double PriceFactor(int64_t price);
double UserTierFactor(int64_t tierId);
// Weighted review values at release less the bugs.
double TitleQuality(const GameState& gs, int64_t title);

void DemandDrift(GameState& gs, int64_t title);
// Once demand has fallen under 16: the consumer group may be called (once per title).
void ConsumerGroupCheck(GameState& gs, UiPort& ui, int64_t title);
bool DrawConsumerGroup(GameState& gs, int64_t bugs);

// Raises the milestone, opens its window, and keeps the arrival record of 250,000 copies and up.
void MilestoneReached(GameState& gs, UiPort& ui, int64_t title);

}  // namespace hk
