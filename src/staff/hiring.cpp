// Hiring, dismissal and the founding employee.
#include "staff/hiring.h"

#include <algorithm>
#include <vector>

#include "ground/money.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "office/office_walk.h"

namespace hk {

int64_t FreeOfficePerson(const GameState& gs) {
  const int64_t count = std::min<int64_t>(gs.CharacterCount, static_cast<int64_t>(kOfficePersons));
  for (int64_t p = 0; p < count; ++p)
    if (gs.Character[static_cast<size_t>(p)].State == -1) return p;
  return -1;
}

bool RoomForAnotherEmployee(GameState& gs, UiPort& ui) {
  if (FreeOfficePerson(gs) >= 0) return true;
  SecretarySays(gs, ui, kOfficeFullText);
  return false;
}

namespace {
constexpr int64_t kRestPlace = 18;  // any free rest spot

// The record gets an office person who comes in at the entrance and walks to the rest room;
// false when none is free.
bool TakeOfficePerson(GameState& gs, int64_t staff) {
  int64_t person = FreeOfficePerson(gs);
  if (person < 0) return false;
  auto& s = gs.Staff[static_cast<size_t>(staff)];
  EnterAtEntrance(gs, person);
  gs.CharacterStaff[static_cast<size_t>(person)] = staff;
  SendTo(gs, person, kRestPlace);
  s.Employed = 1;
  s.Figure = person;
  return true;
}
}  // namespace

bool HireStaff(GameState& gs, int64_t staff) {
  if (!TakeOfficePerson(gs, staff)) return false;
  gs.RosterRefresh = 1;
  AddMoney(gs, -gs.Staff[static_cast<size_t>(staff)].ContractFee.get());
  return true;
}

void DismissStaff(GameState& gs, int64_t staff) {
  auto& s = gs.Staff[static_cast<size_t>(staff)];
  if (s.Employed == 1 && s.Figure >= 0 && s.Figure < static_cast<int64_t>(kOfficePersons)) {
    LeaveOffice(gs, s.Figure);
    gs.CharacterStaff[static_cast<size_t>(s.Figure.get())] = -1;
  }
  s.Employed = 0;
  s.Stress = 0;
  gs.ToolPage = 0;
  if (gs.SelectedStaff == staff) {  // the tool window and the roster no longer show him
    gs.SelectedStaff = -1;
    gs.SelectedCharacter = -1;
  }
  gs.RosterRefresh = 1;
}

int64_t HireFoundingEmployee(GameState& gs) {
  const int64_t n = gs.StaffCount;
  auto qualifies = [&](int64_t i) {
    const auto& s = gs.Staff[static_cast<size_t>(i)];
    return i < gs.RecruitPoolSize && s.Employed == 0 && s.ContractFee <= kFounderFeeLimit;
  };
  std::vector<int64_t> eligible;
  for (int64_t i = 0; i < n; ++i) {
    if (gs.Staff[static_cast<size_t>(i)].Employed == 1) return -1;
    if (qualifies(i)) eligible.push_back(i);
  }
  if (eligible.empty() || FreeOfficePerson(gs) < 0) return -1;
  // Draw among all records as the game always has; most draws hit the pool, so this ends quickly,
  // and the bound only guards against a table where qualifying people are vanishingly few.
  int64_t pick = -1;
  for (int tries = 0; tries < 100000 && pick < 0; ++tries) {
    int64_t i = gs.run.rng.Draw(n);
    if (qualifies(i)) pick = i;
  }
  if (pick < 0) pick = eligible[static_cast<size_t>(gs.run.rng.Draw(static_cast<int64_t>(eligible.size())))];
  TakeOfficePerson(gs, pick);
  gs.ToolPage = 0;
  gs.RosterRefresh = 1;
  return pick;
}

}  // namespace hk
