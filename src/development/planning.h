// Planning a title: the plan's points and cost, the checks before the meeting, the planning
// meeting's weights and lines, and the proposal's accept, meet-again and cancel.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;
class Rng;

// Consoles offered by the selection window: every console on the market, in table order.
std::vector<int> PlanConsoles(const GameState& gs);
bool ConsoleSelectable(const GameState& gs, int console);  // licensed
// PlanCost and PlanPoints from the chosen console, user tier and (for a manga game) the manga.
void KaihatuCostKeisan(GameState& gs);

// The selection window has opened (the beginner's guide moves on to planning).
void SelectionOpened(GameState& gs);
// The selection window's "企画会議": done when the meeting may start (the caller closes the
// window and opens the meeting; the beginner's guide moves on); otherwise the secretary has said
// why and nothing changed.
CommandResult RequestPlanningMeeting(GameState& gs, UiPort& ui);

// One of the seven plans the meeting can settle on.
struct MeetingChoice {
  std::array<int, 4> weights;  // fun, originality, graphics, music
  std::vector<std::string> lines;
  std::vector<bool> onlyEarly;  // the line is said only while OwnTitleCount <= 2
};
const MeetingChoice& MeetingChoiceOf(int choice);  // 0..6
// The lines the meeting says for a choice, given the titles shipped so far and the plan.
std::vector<std::string> MeetingLines(const GameState& gs, int choice);
// Spreads what the four weights leave of 100, one point at a time, cycling from fun.
void DistributeRemainder(Rng& rng, std::array<int, 4>& weights);
// Scenario 0 of the meeting window: the conversation, then the weights into the planned room.
// Returns the choice drawn.
int RunPlanningMeeting(GameState& gs, UiPort& ui);

// The proposal's "開発決定 >>": pays, starts the room and (for a sequel) carries 30 % over.
void AcceptPlan(GameState& gs, UiPort& ui);
// "再度企画会議": the secretary's line; the caller then opens a new meeting. Nothing is charged.
void ReplanMessage(GameState& gs, UiPort& ui);

}  // namespace hk
