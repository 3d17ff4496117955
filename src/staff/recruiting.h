// The rules of the recruiting window: who is offered, whether the window may open at all,
// and what the hire button does.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

inline constexpr int kMinCandidates = 5;
inline constexpr const char* kNobodyToRecruitText = "今は募集に応じてくれる人がいないようです。";
inline constexpr const char* kRecruitNoMoneyText = "お金が足りませんよ。";

// Pool members (below RecruitPoolSize) who are not employed, in index order.
std::vector<int64_t> FreePoolMembers(const GameState& gs);
// The candidates of one opening, in index order: each free pool member with a chance of 1 in 4,
// drawn again until at least five are on the list. With fewer than five free, all of them.
std::vector<int64_t> DrawRecruitCandidates(GameState& gs);

// Checks made before the window opens: an office person must be free and somebody must be
// free to hire. Each refusal is a secretary line; false means the window does not open.
bool RecruitingMayOpen(GameState& gs, UiPort& ui);
// The window has opened: the tutorial moves on from its recruiting step.
void RecruitingOpened(GameState& gs);
// The caption "社員雇用 資金 …円".
std::string RecruitCaption(const GameState& gs);

enum class HireResult { Hired, NotEnoughMoney, OfficeFull };
// "雇用決定" for one candidate: checks the funds (exactly enough is enough), hires, and lets the
// new employee greet the player. On refusal the secretary says why and nothing changes.
HireResult ConfirmHire(GameState& gs, UiPort& ui, int64_t staff);

// The whole recruiting window for one pool member: the checks before it opens, then "雇用決定"
// for the record (which must be a free pool member). Refusals carry the secretary's line.
CommandResult HireFromPool(GameState& gs, UiPort& ui, int64_t staff);

// The ten greetings of a new employee (the last one names the company).
std::string GreetingText(const GameState& gs, int64_t index);

}  // namespace hk
