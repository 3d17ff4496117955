// Resting, quitting and the secretary's rest orders, for every present office person.
#include "staff/staff_behaviour.h"

#include <algorithm>
#include <string>

#include "staff/hiring.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "office/office_walk.h"

namespace hk {

// Every mode other than 1 and 2 gives 60; PersonRules leaves before asking when the mode is below
// 1.
double RestThreshold(int64_t mode) { return mode == 1 ? 100 : mode == 2 ? 80 : 60; }
// The highest return value, 40, lies below the lowest rest value, 60, so nobody is sent back and
// forth at the same stress.
double ReturnThreshold(int64_t mode) { return mode == 0 ? 40 : mode == 1 ? 20 : 0; }

namespace {

void Rest(GameState& gs, int64_t person, hk::Staff& s) {
  hk::Character& c = gs.Character[person];
  // At a TimeScale of 1, going from 100 to 40 takes 200 calls; a scale of 2 doubles that. The
  // floor at 0 makes the return threshold of 0 reachable.
  s.Stress = std::max(0.0, s.Stress - 0.3 / gs.TimeScale);
  if (gs.run.rng.Draw(100) == 0) c.Balloon = gs.run.rng.Draw(3) <= 1 ? 3 : 5;
}

// At the limit the employee walks out. Returns true when the person is gone.
bool Quit(GameState& gs, UiPort& ui, int64_t staff) {
  hk::Staff& s = gs.Staff[staff];
  // Below 100 no number is drawn. From 100 on, each call has 1 chance in 100, so the person may
  // stay for a while.
  if (s.Stress < 100 || gs.run.rng.Draw(100) != 0) return false;
  // Copied because the secretary's line still needs the name after the dismissal.
  const std::string name = s.Name;
  ShowConversation(gs, ui, "会社の環境がひどすぎる！こんな会社やめてやる！！", "社員", static_cast<int>(s.Face),
                   "社員の" + name + "さん", true);
  DismissStaff(gs, staff);
  gs.run.Tally[kTallyQuit] += 1;
  SecretarySays(gs, ui, "極度のストレスにより" + name + "さんが退社してしまいました・・・");
  return true;
}

// Holds back only the sending to rest in PersonRules, not the return.
bool InGreatBugUnit(const hk::Character& c) { return c.Grade == 3 && c.Task == 5 && c.UnitFrame > 0; }

}  // namespace

void PersonRules(GameState& gs, UiPort& ui, int64_t person) {
  hk::Character& c = gs.Character[person];
  const int64_t staff = gs.CharacterStaff[person];
  if (!InTable(staff, kStaffSize)) return;
  hk::Staff& s = gs.Staff[staff];
  // Rest comes before the quitting test, so its relief can bring someone back under 100 in time.
  if (c.State == kPersonResting) Rest(gs, person, s);
  if (Quit(gs, ui, staff)) return;
  // Mode 0 switches off both directions, the sending and the bringing back.
  if (gs.AutoRestMode < 1) return;
  if (c.SentToRest == 0 && s.Stress >= RestThreshold(gs.AutoRestMode) && !InGreatBugUnit(c)) {
    // Remembered before SendTo is asked for a new destination, so the person can return to the old
    // place.
    const int64_t place = c.Destination;
    // The flag and the old place are stored only on success; after a failure the next call tries
    // again.
    if (SendTo(gs, person, 18)) {
      c.SentToRest = 1;
      c.ReturnSeat = place;
      gs.run.Tally[kTallySentToRest] += 1;
    }
  } else if (c.SentToRest == 1 && s.Stress <= ReturnThreshold(gs.ReturnMode)) {
    c.SentToRest = 0;
    gs.run.Tally[kTallyBackToWork] += 1;
    // Places 1 to 17 are the desks and the two rooms. With any other old place the person is only
    // released from the order.
    if (c.ReturnSeat >= 1 && c.ReturnSeat <= 17) SendTo(gs, person, c.ReturnSeat);
  }
}

}  // namespace hk
