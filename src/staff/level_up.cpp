// Levelling up: checks, gains and the new contract fee.
#include "staff/level_up.h"

#include <algorithm>
#include <string>

#include "staff/roster.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"

namespace hk {

namespace {
constexpr int kSuperLevelUpSpeaker = 2;  // the level-up window's own speaker: portrait 2
}

// Returns a reference into the record, so callers add to or overwrite the value through it.
// Inspiration leaves the switch and shares the last return with a number outside the enum, so
// every path returns a field.
IntField& LevelValueOf(Staff& s, LevelValue v) {
  switch (v) {
    case LevelValue::Fun: return s.Fun;
    case LevelValue::Graphics: return s.Graphics;
    case LevelValue::Creativity: return s.Creativity;
    case LevelValue::Music: return s.Music;
    case LevelValue::Accuracy: return s.Accuracy;
    case LevelValue::Speed: return s.Speed;
    case LevelValue::Inspiration: break;
  }
  return s.Inspiration;
}

// A result of 0 for a level beyond the table lets the experience checks in CanLevelUp and LevelUp
// pass for anyone with no negative experience.
int64_t ExperienceToLeave(const GameState& gs, int64_t level) {
  if (level < 0 || level >= static_cast<int64_t>(gs.LevelExperience.size())) return 0;
  return gs.LevelExperience[static_cast<size_t>(level)];
}

// Only the random generator in the game state changes here; the staff record is raised later by
// SettleLevelUpValue or ApplyLevelUpGains. The super draw comes first, then one Rnd per value in
// enum order, so reordering either changes the results of a given random sequence.
LevelUpGains DrawLevelUpGains(GameState& gs, int64_t staff) {
  Staff s = gs.Staff[static_cast<size_t>(staff)];  // a copy: the values rise one after another
  LevelUpGains g;
  g.super = gs.run.rng.Draw(10) == 0;
  const int64_t bonus = g.super ? kSuperBonus : 0;
  const int64_t growth = s.Growth;
  for (int i = 0; i < kLevelValues; ++i) {
    IntField& value = LevelValueOf(s, static_cast<LevelValue>(i));
    // With Growth 10 and a Rnd of 0.55 the gain is 3 + 5 = 8, or 18 on a super level-up. Each part
    // is cut to a whole number before adding.
    int64_t gain = bonus + Int(growth / 3.0) + Int(static_cast<double>(growth) * gs.run.rng.Rnd());
    // A value of 95 with a gain of 8 would reach 103, so the gain becomes 4. At 99 it becomes 0.
    if (value + gain >= kValueCeiling) gain = kValueCeiling - value;
    value += gain;
    g.gain[static_cast<size_t>(i)] = gain;
    g.reached[static_cast<size_t>(i)] = value;
  }
  return g;
}

void SettleLevelUpValue(GameState& gs, int64_t staff, LevelValue v, int64_t gain) {
  LevelValueOf(gs.Staff[static_cast<size_t>(staff)], v) += gain;
  gs.RosterRefresh = 1;
}

// Assigns the final values and does not add, so it can follow any number of settled values: 50
// with a gain of 8 ends at 58 whether or not the window already added it.
void ApplyLevelUpGains(GameState& gs, int64_t staff, const LevelUpGains& gains) {
  Staff& s = gs.Staff[static_cast<size_t>(staff)];
  for (int i = 0; i < kLevelValues; ++i) LevelValueOf(s, static_cast<LevelValue>(i)) = gains.reached[static_cast<size_t>(i)];
}

void AnnounceSuperLevelUp(GameState& gs, UiPort& ui) {
  ShowConversation(gs, ui, "スーパーレベルアップになりました。プラスが大きいです。", "秘書", kSuperLevelUpSpeaker,
                   "秘書の山下さん", true);
}

// Makes the same tests as LevelUp but silently; a change to the conditions there belongs here too.
bool CanLevelUp(const GameState& gs, int64_t staff) {
  if (!IsEmployee(gs, staff)) return false;
  const Staff& s = gs.Staff[static_cast<size_t>(staff)];
  return s.Level < kTopLevel && s.Experience >= static_cast<double>(ExperienceToLeave(gs, s.Level));
}

CommandResult LevelUp(GameState& gs, UiPort& ui, int64_t staff) {
  // Must come before the record is indexed. This refusal has no spoken line.
  if (!IsEmployee(gs, staff)) return CommandResult::Refused(kNotAnEmployeeText);
  Staff& s = gs.Staff[static_cast<size_t>(staff)];
  // Tested before experience, so someone at the top hears that no level is left and not that
  // experience is short.
  if (s.Level >= kTopLevel) {
    const std::string text = "これ以上レベルアップできません。";
    return SecretaryRefuses(gs, ui, text);
  }
  const int64_t need = ExperienceToLeave(gs, s.Level);
  if (s.Experience < static_cast<double>(need)) {
    const std::string text = "経験値がたりません。次のレベルアップには" + std::to_string(need) + "の経験値が必要です。";
    return SecretaryRefuses(gs, ui, text);
  }
  SecretarySays(gs, ui, s.Name.str() + "さんがレベルアップします。");
  s.Experience = 0;  // experience above the requirement is lost
  s.Level = s.Level + 1;
  // Looked up after the level has risen, so it holds the requirement for leaving the new level.
  s.ExperienceNeeded = ExperienceToLeave(gs, s.Level);
  // All gains are fixed before the window opens; the window only plays them.
  const LevelUpGains gains = DrawLevelUpGains(gs, staff);
  ui.LevelUpWindow(gs, static_cast<int>(staff), gains.super, gains.gain);
  ApplyLevelUpGains(gs, staff, gains);  // a window that closed early or showed nothing still raises them
  gs.RosterRefresh = 1;
  // The half is cut off: 1,000,001 becomes 1,500,001. No money is paid here; RenewalSum reads the
  // new fee at the next renewal.
  const int64_t oldFee = s.ContractFee, newFee = Int(1.5 * static_cast<double>(oldFee));
  const int style = static_cast<int>(gs.NumberStyle.get());
  SecretarySays(gs, ui, s.Name.str() + "さんの契約金が" + FormatMoney(oldFee, style) + "円から" +
                            FormatMoney(newFee, style) + "に上昇しました。");
  s.ContractFee = newFee;
  return CommandResult::Done();
}

}  // namespace hk
