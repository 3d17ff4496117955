// Learning and using technologies.
#include "company/staff_technology.h"

#include <algorithm>
#include <string>

#include "office/desk_rooms.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "state/technology_names.h"
#include "state/room_states.h"
#include "ground/format_money.h"

namespace hk {

namespace {

// Starts the two things an employee does with a technology: learning its next level at a
// workstation and using a learned level in a development room. RequestLearning only checks and
// records the selection; StartLearning checks again, takes the experience and marks the person as
// learning. UseTechnology either lowers stress at once or leaves a pending effect on the person.
// The levels are in TechLevel, indexed by technology first and employee second, and nothing here
// raises them. Experience is deducted only after the last possible refusal, so a refused command
// costs nothing.
constexpr int64_t kMaxTechLevel = 3;

// The index must lie below both the number in use and the array's fixed size, so a count larger
// than the table still cannot lead to a read past its end.
bool ValidStaff(const GameState& gs, int staff) { return staff >= 0 && staff < gs.StaffCount && staff < static_cast<int>(kStaffSize); }
bool ValidTechnology(const GameState& gs, int t) { return t >= 0 && t < gs.TechnologyCount && t < static_cast<int>(kTechnologySize); }

// The employee's office person, or -1 when he has none.
int64_t PersonOf(const GameState& gs, int staff) {
  if (!ValidStaff(gs, staff) || gs.Staff[staff].Employed != 1) return -1;
  const int64_t p = gs.Staff[staff].Figure;
  if (p < 0 || p >= gs.CharacterCount || p >= static_cast<int64_t>(kCharacterStaffSize)) return -1;
  // The link has to hold in both directions: Staff.Figure names the person and CharacterStaff
  // names the employee. A Figure that points at somebody else's person therefore counts as having
  // none.
  return gs.CharacterStaff[p] == staff ? p : -1;
}

// Only seats 1 to 5 are workstations, and sitting there is not enough: State must be 0 and AtDesk
// must be 1 as well.
bool AtWorkstation(const hk::Character& c) { return c.State == 0 && c.AtDesk == 1 && c.Seat >= 1 && c.Seat <= 5; }

CommandResult NotAnEmployee() { return CommandResult::Refused("その社員はいません。"); }

// Stress technologies act at once; the others are counted down at the desk.
void ReduceStress(GameState& gs, UiPort& ui, hk::Staff& s, int64_t level) {
  // Level 3 clears the stress completely and has its own line, so it never reaches the percentage
  // below.
  if (level >= 3) {
    SecretarySays(gs, ui, s.Name.str() + "さんのストレスが 0に減少しました。！！");
    s.Stress = 0;
    return;
  }
  // Level 2 takes off 80 percent and level 1 takes off 50. Stress 45 at level 2 gives 45 - 36 = 9.
  const int p = level == 2 ? 80 : 50;
  const int64_t after = Int(s.Stress - s.Stress * p / 100.0);
  // Told before Stress is overwritten, because the line quotes both the old and the new value.
  SecretarySays(gs, ui, s.Name.str() + "さんのストレスが" + NumberText(p) + "％減少し、" + NumberText(Int(s.Stress)) + "から" +
                            NumberText(after) + "になりました");
  s.Stress = static_cast<double>(after);
}

}  // namespace

std::vector<int> LearnableTechnologies(const GameState& gs, int staff) {
  std::vector<int> out;
  if (!ValidStaff(gs, staff)) return out;
  for (int t = 0; ValidTechnology(gs, t); ++t) {
    const int64_t level = gs.TechLevel[t][staff];
    // The owned field is the highest level the company has bought. With owned at 2, an employee at
    // level 1 can learn the technology; once he is at level 2 it leaves his list until level 3 is
    // bought.
    if (level < kMaxTechLevel && gs.Technology[t].owned > level) out.push_back(t);
  }
  return out;
}

int LearnedTechnologyCount(const GameState& gs, int staff) {
  int n = 0;
  // The employee test sits in the loop condition, so an invalid index gives 0 without touching
  // TechLevel.
  for (int t = 0; ValidStaff(gs, staff) && ValidTechnology(gs, t); ++t) n += gs.TechLevel[t][staff] >= 1;
  return n;
}

CommandResult RequestLearning(GameState& gs, UiPort& ui, int staff) {
  const int64_t p = PersonOf(gs, staff);
  if (p < 0) return NotAnEmployee();
  if (!AtWorkstation(gs.Character[p]))
    return SecretaryRefuses(gs, ui, "テクノロジーを習得するには、ワークステーションに座らせてください。");
  if (gs.Character[p].Activity == kLearningActivity)
    return SecretaryRefuses(gs, ui, gs.Staff[staff].Name.str() + "さんは今テクノロジーを習得中です。習得が終わるまでお待ちください。");
  // Written only when both checks have passed; a refusal leaves the earlier selection as it was.
  gs.SelectedStaff = staff;
  gs.SelectedCharacter = p;
  return CommandResult::Done();
}

CommandResult StartLearning(GameState& gs, UiPort& ui, int staff, int technology) {
  const int64_t p = PersonOf(gs, staff);
  if (p < 0) return NotAnEmployee();
  // Being in this list also proves that the technology index is valid and that the employee is
  // below level 3, which the table reads further down rely on.
  const std::vector<int> list = LearnableTechnologies(gs, staff);
  if (std::find(list.begin(), list.end(), technology) == list.end())
    return CommandResult::Refused("そのテクノロジーは習得できません。");
  hk::Character& c = gs.Character[p];
  hk::Staff& s = gs.Staff[staff];
  if (!AtWorkstation(c)) return SecretaryRefuses(gs, ui, "テクノロジーを習得するには、ワークステーションに座らせてください。");
  if (c.Activity == kLearningActivity)
    return SecretaryRefuses(gs, ui, s.Name.str() + "さんは今テクノロジーを習得中です。習得が終わるまでお待ちください。");
  // The level to be learned, not the present one, selects the cost: going from 1 to 2 costs
  // learnExperience[2].
  const int64_t level = gs.TechLevel[technology][staff] + 1;
  const int64_t cost = gs.Technology[technology].learnExperience[level];
  if (s.Experience < static_cast<double>(cost)) return SecretaryRefuses(gs, ui, "経験値がたりません！");
  // The limit counts technologies, not levels, so one he already knows must not count against its
  // own next level. With a limit of 3 and 3 known, raising one of them gives 3 - 1 = 2 and passes,
  // while a new fourth gives 3 and is refused.
  const int known = LearnedTechnologyCount(gs, staff) - (level > 1 ? 1 : 0);
  if (known >= s.TechLimit) {
    if (s.TechLimit == 0) return SecretaryRefuses(gs, ui, s.Name.str() + "さんはﾃｸﾉﾛｼﾞｰの習得ができません。");
    return SecretaryRefuses(gs, ui, s.Name.str() + "さんは最大" + NumberText(s.TechLimit) + "つのテクノロジーしか習得できません。");
  }
  s.Experience = s.Experience - static_cast<double>(cost);
  // This value is what makes a second request fail. Progress and frame count restart at 0 so that
  // nothing carries over from an earlier learning.
  c.Activity = kLearningActivity;
  c.LearningTech = technology;
  c.LearnProgress = 0;
  c.LearnFrames = 0;
  return CommandResult::Done();
}

CommandResult UseTechnology(GameState& gs, UiPort& ui, int staff, int technology) {
  const int64_t p = PersonOf(gs, staff);
  if (p < 0) return NotAnEmployee();
  if (!ValidTechnology(gs, technology) || gs.TechLevel[technology][staff] < 1)
    return CommandResult::Refused("そのテクノロジーは習得していません。");
  hk::Character& c = gs.Character[p];
  hk::Staff& s = gs.Staff[staff];
  const hk::Technology& t = gs.Technology[technology];
  const int64_t level = std::min<int64_t>(gs.TechLevel[technology][staff], kMaxTechLevel);
  // A negative room means the seat is in no development room; this has to be ruled out before
  // DevRoom is indexed.
  const int room = RoomOfSeat(c.Seat);
  if (room < 0) return SecretaryRefuses(gs, ui, "開発室に座らせてから使用してください。");
  if (gs.DevRoom[room].state == kRoomFree) return SecretaryRefuses(gs, ui, "第" + NumberText(room + 1) + "開発室で開発をしていません。");
  if (s.Experience < static_cast<double>(t.useExperience[level])) return SecretaryRefuses(gs, ui, s.Name.str() + "さんの経験値が足りません。");
  if (gs.DevRoom[room].broken == 1) return SecretaryRefuses(gs, ui, "ただいま開発室は故障中ですので使用できません。");
  // A technology still counting down would be overwritten and its experience lost.
  if (t.kind != kTechStress && c.TechActive == 1)
    return SecretaryRefuses(gs, ui, s.Name.str() + "さんが使ったテクノロジーはまだ発揮されていません。発揮されるまでお待ちください。");
  // The question comes after all the refusals, so a yes is always carried out and a no costs
  // nothing.
  if (!AskYesNo(gs, ui, "「" + TechnologyName(gs, technology) + "」テクノロジーを使用します。")) return CommandResult::Refused("いいえ");
  s.Experience = s.Experience - static_cast<double>(t.useExperience[level]);
  if (t.kind == kTechStress) {
    // Returns before TechActive is set: a stress technology leaves nothing pending and may be used
    // while another one still is.
    ReduceStress(gs, ui, s, level);
    return CommandResult::Done();
  }
  if (t.kind == kTechSpeed) {
    SecretarySays(gs, ui, "しばらくの間" + s.Name.str() + "さんの開発速度がアップします。");
    // The duration grows with the level: 50 frames at level 1, 150 at level 3.
    c.SpeedFrames = 50 * level;
  } else {
    c.GreatPoints = t.effect[level];
  }
  c.TechActive = 1;
  c.ActiveTech = technology;
  return CommandResult::Done();
}

}  // namespace hk
