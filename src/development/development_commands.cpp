// The commands of a title's road, over the rules the windows use.
#include "development/development_commands.h"

#include <algorithm>

#include "company/own_console.h"
#include "development/desk.h"
#include "development/planning.h"
#include "development/shipping.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "conversation/tutorial.h"

namespace hk {

namespace {

// Checks each step a player takes with a title and, where the step is allowed, writes the choice
// into GameState or calls the rule that carries it out. Planning goes from room and kind to
// console and tier, then to the meeting and its answer; PlanOriginalTitle runs that chain in one
// call. Shipping and reshipping first open their rule, then store the entered values, then
// confirm. The steps hand data on through GameState fields such as PlannedRoom, ChosenConsole and
// ShipQuantity, so their order matters.
bool IsRoom(int room) { return room == 0 || room == 1; }

}  // namespace

// Checks the room number alone; whether the room is free is tested later by BeginPlanning.
CommandResult ChoosePlanRoom(GameState& gs, int room) {
  if (!IsRoom(room)) return CommandResult::Refused("no such development room");
  gs.PlannedRoom = room;
  return CommandResult::Done();
}

CommandResult BeginPlanning(GameState& gs, int room, PlanKind kind) {
  if (!IsRoom(room)) return CommandResult::Refused("no such development room");
  if (gs.DevRoom[room].state != kRoomFree) return CommandResult::Refused("the room is developing a title already");
  gs.PlannedRoom = room;
  gs.DevKind = static_cast<int>(kind);
  return CommandResult::Done();
}

// Both tests come before the write, so a refused console leaves the earlier ChosenConsole and its
// cost in place.
CommandResult ChoosePlanConsole(GameState& gs, int console) {
  const std::vector<int> offered = PlanConsoles(gs);
  if (std::find(offered.begin(), offered.end(), console) == offered.end())
    return CommandResult::Refused("the console is not on the market");
  if (!ConsoleSelectable(gs, console)) return CommandResult::Refused("the company has no licence for the console");
  gs.ChosenConsole = console;
  // The cost rule gets no console argument, so the choice must already be stored in gs when it
  // runs. The same holds for the tier in ChoosePlanTier.
  KaihatuCostKeisan(gs);
  return CommandResult::Done();
}

CommandResult ChoosePlanTier(GameState& gs, int tier) {
  if (tier < 0 || tier >= gs.UserTierCount) return CommandResult::Refused("no such user tier");
  gs.ChosenTier = tier;
  KaihatuCostKeisan(gs);
  return CommandResult::Done();
}

// Cancel changes nothing in gs and comes back as a refusal, so a caller can tell it from the two
// answers that were carried through.
CommandResult AnswerProposal(GameState& gs, UiPort& ui, ProposalAnswer answer) {
  switch (answer) {
    case ProposalAnswer::Accept: AcceptPlan(gs, ui); return CommandResult::Done();
    case ProposalAnswer::Replan: ReplanMessage(gs, ui); return CommandResult::Done();
    case ProposalAnswer::Cancel: break;
  }
  return CommandResult::Refused("the proposal was cancelled");
}

CommandResult PlanOriginalTitle(GameState& gs, UiPort& ui, int room, int console, int tier) {
  // The first refusal ends the chain, and earlier steps are not undone: with an unlicensed
  // console, PlannedRoom and DevKind are already set when the refusal returns.
  if (CommandResult r = BeginPlanning(gs, room, PlanKind::Original); !r) return r;
  if (CommandResult r = ChoosePlanConsole(gs, console); !r) return r;
  if (CommandResult r = ChoosePlanTier(gs, tier); !r) return r;
  SelectionOpened(gs);
  if (CommandResult r = RequestPlanningMeeting(gs, ui); !r) return r;
  RunPlanningMeeting(gs, ui);
  return AnswerProposal(gs, ui, ProposalAnswer::Accept);
}

CommandResult ShipRoomTitle(GameState& gs, UiPort& ui, int room, const std::string& name, int64_t price,
                            int64_t quantity) {
  if (!IsRoom(room) || gs.DevRoom[room].state != kRoomGame) return CommandResult::Refused("no title is developed in the room");
  if (CommandResult r = RequestShipping(gs, ui, room); !r) return r;
  if (price < 0) return CommandResult::Refused("the price cannot be below 0");
  // Both limits are themselves allowed: exactly kMinQuantity copies or exactly MaxShipQuantity
  // copies pass.
  if (quantity < kMinQuantity || quantity > MaxShipQuantity(gs))
    return CommandResult::Refused("copies must be " + std::to_string(kMinQuantity) + " to " +
                                  std::to_string(MaxShipQuantity(gs)));
  // The price and copies are stored after the opening call, so they replace whatever values it
  // leaves in those two fields.
  OpenShipping(gs, ui, room);
  gs.ShipPrice = price;
  gs.ShipQuantity = quantity;
  int title = -1;
  // Every result but Shipped returns from inside the switch, so AfterShipping runs only for a
  // title that was really shipped, with the index ConfirmShipping wrote over the -1.
  switch (ConfirmShipping(gs, ui, room, name, &title)) {
    case ShipResult::Shipped: break;
    case ShipResult::DuplicateName: return CommandResult::Refused("過去に同じ名前のゲームソフトを発売しています。");
    case ShipResult::NotEnoughMoney: return CommandResult::Refused("お金が足りませんよ。");
    case ShipResult::EmptyName: return CommandResult::Refused("ゲームタイトルが入力されていません。");
  }
  AfterShipping(gs, ui, title);
  return CommandResult::Done();
}

CommandResult ReshipOwnTitle(GameState& gs, UiPort& ui, int title, int64_t quantity) {
  // The index is tested before the table is read; the order of the three conditions keeps a bad
  // index away from OwnTitle.
  if (title < 0 || title >= gs.OwnTitleCount || gs.OwnTitle[title].state != kTitleOnSale)
    return CommandResult::Refused("no such title on sale");
  if (CommandResult r = CanOpenReshipping(gs, ui, title); !r) return r;
  OpenReshipping(gs, title);
  if (quantity < kMinQuantity || quantity > MaxShipQuantity(gs))
    return CommandResult::Refused("copies must be " + std::to_string(kMinQuantity) + " to " +
                                  std::to_string(MaxShipQuantity(gs)));
  gs.ShipQuantity = quantity;
  if (!ConfirmReshipping(gs, ui, title)) return CommandResult::Refused("お金が足りませんよ。");
  return CommandResult::Done();
}

CommandResult StopRoomDevelopment(GameState& gs, UiPort& ui, int room) {
  if (!IsRoom(room) || gs.DevRoom[room].state == kRoomFree) return CommandResult::Refused("no title is developed in the room");
  // Only a game's desk has the stop button; the own console, once begun, is finished.
  if (gs.DevRoom[room].state == kConsoleRoomState)
    return CommandResult::Refused("the own console's development cannot be stopped");
  // By now the room is known to hold a game, so false from StopDevelopment is taken as the
  // player's no.
  if (!StopDevelopment(gs, ui, room)) return CommandResult::Refused("the player answered いいえ");
  return CommandResult::Done();
}

}  // namespace hk
