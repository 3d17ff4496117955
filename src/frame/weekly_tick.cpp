// The weekly tick, in its fixed order. Steps before the roll-over see the old date (week 5 at
// the end of a month); the steps after it see the new one.
#include "frame/weekly_tick.h"

#include "state/meeting_scene.h"
#include "frame/calendar_events.h"
#include "market/company_history.h"
#include "market/consoles.h"
#include "frame/main_loop.h"
#include "market/rivals.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "port/port.h"

namespace hk {

namespace {

void RollSalesHistory(GameState& gs) {
  for (int64_t j = 0; j < gs.OwnTitleCount; ++j) {
    auto& w = gs.OwnTitle[j].weeklySales;
    for (size_t k = w.size() - 1; k > 0; --k) w[k] = w[k - 1].get();
    w[0] = 0;
  }
}

bool BeginnerModeEnds(const GameState& gs) {
  return gs.TutorialStep >= 0 && gs.Year == 2 && gs.Month == 12 && gs.Week == 5;
}

// Rooms 1 and 2 are entries 0 and 1.
void RepairEquipment(GameState& gs) {
  for (size_t r = 0; r < 2; ++r) {
    auto& room = gs.DevRoom[r];
    if (room.repairCountdown <= 0) continue;
    room.repairCountdown -= 1;
    if (room.repairCountdown == 0) room.broken = 0;
  }
}

void ConsumerGroupCountdown(GameState& gs, UiPort& ui) {
  for (int64_t j = 0; j < gs.OwnTitleCount; ++j) {
    auto& t = gs.OwnTitle[j];
    if (t.recall != 1) continue;
    if (t.investigation < 1) continue;  // unset counts as 0
    t.investigation -= 1;
    if (t.investigation > 0) continue;
    gs.EventTitle = static_cast<int>(j);
    ui.MeetingScene(gs, kSceneConsumerResult, static_cast<int>(j));
  }
}

}  // namespace

void WeeklyTick(GameState& gs, UiPort& ui) {
  RecordHistoryWeek(gs);  // the week that ended, for the charts
  // The expansion menu and buttons follow ExpansionDoneThisWeek on the display clock.
  gs.ShippedThisWeek = 0;
  gs.ExpansionDoneThisWeek = 0;
  RollSalesHistory(gs);
  gs.Week += 1;
  RivalReleases(gs);
  if (BeginnerModeEnds(gs)) {
    SecretarySays(gs, ui, "初心者モードはここで終了です。通常モードでプレイしてください。");
    ReturnToTitle(gs, ui);
    return;
  }
  if (gs.Month == 3 && gs.Week == 5) ContractRenewalEvent(gs, ui);
  if (gs.Month == 12 && gs.Week == 4) ContestEvent(gs, ui);
  RepairEquipment(gs);
  gs.ProfitThisWeek = 0;
  if (gs.Week >= 5) MonthRollOver(gs);
  ConsoleAnnouncementsAndCountdowns(gs, ui);
  ConsumerGroupCountdown(gs, ui);
  InstalledBaseGrowth(gs);
  TradeShowEvents(gs, ui);
  LoanRepayments(gs, ui);
  if (gs.Month == 4 && gs.Week == 2) SchoolGraduates(gs, ui);
}

}  // namespace hk
