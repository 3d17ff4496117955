// The roster's rows, places, stress colours and selection.
#include "staff/roster.h"

#include "ground/random.h"
#include "state/game_state.h"
#include "ground/format_money.h"
#include "office/office_walk.h"

namespace hk {

// The range tests come first so that the table is indexed only with a valid number; callers use
// this as their guard before indexing.
bool IsEmployee(const GameState& gs, int64_t staff) {
  return staff >= 0 && staff < static_cast<int64_t>(kStaffSize) && staff < gs.StaffCount &&
         gs.Staff[static_cast<size_t>(staff)].Employed == 1;
}

std::vector<int64_t> EmployeeList(const GameState& gs) {
  std::vector<int64_t> out;
  // Bounded by both the records in use and the table size, as in IsEmployee.
  for (int64_t i = 0; i < gs.StaffCount && i < static_cast<int64_t>(kStaffSize); ++i)
    if (gs.Staff[static_cast<size_t>(i)].Employed == 1) out.push_back(i);
  return out;
}

int64_t EmployeeCount(const GameState& gs) { return static_cast<int64_t>(EmployeeList(gs).size()); }

std::string RosterCaption(const GameState& gs) {
  int64_t fees = 0;
  const std::vector<int64_t> staff = EmployeeList(gs);
  for (int64_t s : staff) fees += gs.Staff[static_cast<size_t>(s)].ContractFee;
  return "自社社員 (" + std::to_string(staff.size()) + "人) 年間契約金 " +
         FormatMoney(fees, static_cast<int>(gs.NumberStyle.get())) + "円";
}

// Gives a valid index into Character or -1, so callers need only test the sign. Someone whose
// office person is absent counts as having none.
int64_t FigureOf(const GameState& gs, int64_t staff) {
  if (!IsEmployee(gs, staff)) return -1;
  const int64_t p = gs.Staff[static_cast<size_t>(staff)].Figure;
  if (p < 0 || p >= gs.CharacterCount || p >= static_cast<int64_t>(kCharacterSize)) return -1;
  return gs.Character[static_cast<size_t>(p)].State == kPersonAbsent ? -1 : p;
}

RosterPlace RosterPlaceOf(const GameState& gs, int64_t staff) {
  const int64_t p = FigureOf(gs, staff);
  if (p < 0) return RosterPlace::Elsewhere;
  // Goes by the destination alone. Place 18, where PersonRules sends tired people, lies outside
  // all three ranges and becomes Elsewhere.
  const int64_t place = gs.Character[static_cast<size_t>(p)].Destination;
  if (place >= 1 && place <= 5) return RosterPlace::Workstation;
  if (place >= 6 && place <= 11) return RosterPlace::Room1;
  if (place >= 12 && place <= 17) return RosterPlace::Room2;
  return RosterPlace::Elsewhere;
}

// Resting is tested first, so a resting person with stress 95 shows Resting and not High. The
// record is indexed even when there is no office person, so the staff number must be valid.
StressLook StressLookOf(const GameState& gs, int64_t staff) {
  const int64_t p = FigureOf(gs, staff);
  if (p >= 0 && gs.Character[static_cast<size_t>(p)].State == kPersonResting) return StressLook::Resting;
  // Stress is fractional: 79.9 is cut to 79 and stays Normal.
  return Int(gs.Staff[static_cast<size_t>(staff)].Stress) >= kHighStress ? StressLook::High : StressLook::Normal;
}

std::string RosterExperienceText(const GameState& gs, int64_t staff) {
  const Staff& s = gs.Staff[static_cast<size_t>(staff)];
  // Cutting the fraction keeps the text in step with the level-up check: 129.7 of 130 shows as
  // 129/130, and CanLevelUp still says no. Rounding would show 130/130 too early.
  return std::to_string(Int(s.Experience)) + "/" + std::to_string(s.ExperienceNeeded.get());
}

// A number that is not an employee leaves the current selection as it is.
void SelectEmployee(GameState& gs, int64_t staff) {
  if (!IsEmployee(gs, staff)) return;
  gs.SelectedStaff = staff;
  // The stored figure is taken as it is, without the presence test of FigureOf.
  gs.SelectedCharacter = gs.Staff[static_cast<size_t>(staff)].Figure.get();
  gs.ToolPage = 1;
}

}  // namespace hk
