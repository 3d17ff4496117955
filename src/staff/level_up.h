// Levelling an employee up: the checks and the secretary's lines, the seven gains drawn for the
// level-up window, and the higher contract fee. One command for the tool window, the action
// script and the scripted player.
#pragma once

#include <array>
#include <cstdint>

#include "ground/command.h"
#include "state/value.h"

namespace hk {

struct GameState;
struct Staff;
class UiPort;

// The seven values in the order the level-up window settles them.
enum class LevelValue : int { Fun, Graphics, Creativity, Music, Accuracy, Speed, Inspiration };
inline constexpr int kLevelValues = 7;
inline constexpr int64_t kTopLevel = 10;
inline constexpr int64_t kValueCeiling = 99;
// A super level-up adds this to every gain.
inline constexpr int64_t kSuperBonus = 10;

struct LevelUpGains {
  bool super = false;
  std::array<int64_t, kLevelValues> gain{};
  std::array<int64_t, kLevelValues> reached{};  // each value once its gain is added
};

// The field of one of the seven values.
IntField& LevelValueOf(Staff& s, LevelValue v);

// Experience needed to leave the person's level (0 for a level outside the table).
int64_t ExperienceToLeave(const GameState& gs, int64_t level);

// The draws of one level-up for the person as he is now: one chance in ten of a super level-up,
// then each gain bonus + Int(Growth / 3) + Int(Growth * Rnd), cut so no value passes 99.
LevelUpGains DrawLevelUpGains(GameState& gs, int64_t staff);
// Adds one gain as its value settles in the level-up window; the roster shows it at once.
void SettleLevelUpValue(GameState& gs, int64_t staff, LevelValue v, int64_t gain);
// Brings the seven values to what the gains reach (values the window has settled stay as they are).
void ApplyLevelUpGains(GameState& gs, int64_t staff, const LevelUpGains& gains);
// The secretary's word on a super level-up (said at the level-up window's first tick).
void AnnounceSuperLevelUp(GameState& gs, UiPort& ui);

// LevelUp: refused at level 10 or short of experience (the secretary says why); otherwise the
// level rises, experience restarts at 0, the level-up window plays the gains (each value rises
// as it settles), and the contract fee grows by half.
CommandResult LevelUp(GameState& gs, UiPort& ui, int64_t staff);

// True when the employee could level up now (the scripted player asks before pressing).
bool CanLevelUp(const GameState& gs, int64_t staff);

}  // namespace hk
