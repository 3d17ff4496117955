// One frame, in the fixed order every later rule relies on; and the driver guarding it.
#include "frame/main_loop.h"

#include "ground/clock.h"
#include "frame/frame_steps.h"
#include "office/office_signs.h"
#include "frame/weekly_tick.h"
#include "persistence/replay_record.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "port/port.h"

namespace hk {

void EnterGameLoop(GameState& gs) {
  gs.TimeScale = 2;
  gs.run.LoopActive = true;
  StartClock(gs);
}

FrameResult RunFrame(GameState& gs, UiPort& ui) {
  if (gs.Paused != 0) {
    OfficeSignsWhilePaused(gs);
    return FrameResult::Paused;
  }
  gs.WeekFrame += 1;
  if (gs.WeekFrame >= 80 * gs.TimeScale && gs.ExpansionDoneThisWeek == 0) AutoProductionBoost(gs, ui);
  if (gs.WeekFrame >= 100 * gs.TimeScale) {
    gs.WeekFrame = 0;
    WeeklyTick(gs, ui);
    if (!gs.run.LoopActive) return FrameResult::GameEnded;  // the beginner mode ended inside the tick
  }
  OfficeEventsAndSales(gs, ui);
  DevRoomSigns(gs);
  UpdateOfficePersons(gs, ui);
  gs.run.FramesRun += 1;
  if (gs.Money < 0) {
    Bankruptcy(gs, ui);
    return FrameResult::GameEnded;
  }
  CalendarPlates(gs);
  return FrameResult::Ran;
}

TickOutcome DriveTick(GameState& gs, UiPort& ui, bool modalWindowOpen) {
  if (gs.run.FrameInProgress || modalWindowOpen || gs.run.ModalWindows > 0 || !gs.run.LoopActive)
    return TickOutcome::Idle;
  if (!gs.run.MainClock) {
    gs.run.LoopActive = false;  // found stopped at the top of a frame: the loop ends
    return TickOutcome::LoopEnded;
  }
  gs.run.FrameInProgress = true;
  FrameResult r = RunFrame(gs, ui);
  gs.run.FrameInProgress = false;
  if (r == FrameResult::Ran && gs.WeekFrame == 0) RecordWeekEnd(gs);  // the frame ended a week
  return r == FrameResult::GameEnded ? TickOutcome::GameEnded : TickOutcome::FrameRan;
}

void ReturnToTitle(GameState& gs, UiPort& ui) {
  StopClock(gs);
  gs.run.LoopActive = false;
  ui.ReturnToTitleScreen(gs);
}

void Bankruptcy(GameState& gs, UiPort& ui) {
  SecretarySays(gs, ui, "会社の資金がマイナスになってしまいました！");
  SecretarySays(gs, ui, "残念ながらこれ以上経営していくことができなくなりましたので、会社は解散いたします。");
  StaffFarewells(gs, ui);
  SecretarySays(gs, ui, "社員も残念がっていますね。いままでお世話になりました。ごくろうさまでした。");
  ReturnToTitle(gs, ui);
}

}  // namespace hk
