// The player's commands on the road of a title, each checking what its window checks and paying
// what it pays: planning (step by step as the windows take it, or whole with the windows'
// defaults), shipping, reshipping and stopping a development.
#pragma once

#include <cstdint>
#include <string>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

// The kind window's choices (DevKind).
enum class PlanKind { Original = 0, Sequel = 1, Manga = 2 };
// The proposal window's buttons.
enum class ProposalAnswer { Accept, Replan, Cancel };

// The planning road opens for a room (PlannedRoom), before its kind is chosen.
CommandResult ChoosePlanRoom(GameState& gs, int room);
// A click on a free room: the planning windows start for it with the kind chosen.
CommandResult BeginPlanning(GameState& gs, int room, PlanKind kind);
// The selection window's rows: a licensed console on the market and a user tier; the plan's
// points and cost follow.
CommandResult ChoosePlanConsole(GameState& gs, int console);
CommandResult ChoosePlanTier(GameState& gs, int tier);
// The proposal's buttons after a meeting: accept (pays and starts the room), meet again (the
// caller opens a new meeting) or cancel.
CommandResult AnswerProposal(GameState& gs, UiPort& ui, ProposalAnswer answer);
// The whole road for an original title in room 0 or 1, as a player who keeps the windows'
// defaults: the console and tier chosen, the meeting held, the proposal accepted.
CommandResult PlanOriginalTitle(GameState& gs, UiPort& ui, int room, int console, int tier);

// The shipping window of a completed title with the name, price and copies typed in, confirmed,
// and what follows it (remarks, review).
CommandResult ShipRoomTitle(GameState& gs, UiPort& ui, int room, const std::string& name, int64_t price,
                            int64_t quantity);
// The reshipping window of an own title on sale with the copies set, confirmed.
CommandResult ReshipOwnTitle(GameState& gs, UiPort& ui, int title, int64_t quantity);
// The desk's stop button, with its question answered by the player; refused for the own console,
// whose development has no stop.
CommandResult StopRoomDevelopment(GameState& gs, UiPort& ui, int room);

}  // namespace hk
