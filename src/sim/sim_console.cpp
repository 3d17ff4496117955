// The scripted player's own console.
#include "sim/sim_console.h"

#include <array>
#include <cstdint>

#include "company/own_console.h"
#include "company/purchases.h"
#include "company/staff_technology.h"
#include "company/tenants.h"
#include "work/desk_work.h"
#include "sim/sim_autoplay.h"
#include "sim/sim_shipping.h"
#include "staff/roster.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"

namespace hk {

namespace {

// The same form and medium go into every cost estimate and into StartConsoleDesign, so the funds
// check prices the design that is really started.
constexpr ConsoleForm kForm = ConsoleForm::Handheld;
constexpr ConsoleMedium kMedium = ConsoleMedium::CdRom;
// Places 6 to 17 cover the desks of both development rooms, so a search there must also filter by
// RoomOfSeat.
constexpr int kFirstWorkstation = 1, kLastWorkstation = 5, kFirstRoomPlace = 6, kLastRoomPlace = 17;
constexpr int64_t kOwnConsoleBits = 64;

// The technology that switches each of the console's four flags on (fun, originality, graphics,
// music), by table index.
constexpr std::array<int, 4> kFlagTechnology = {6, 7, 1, 3};

// The funds a step may spend: its price while keeping twice the planning reserve and a fine.
bool PriceAffordable(const GameState& gs, int64_t price) {
  // With a reserve of 20,000,000, a price of 5,000,000 and no fine to hold back, the funds must
  // reach 45,000,000.
  return gs.Money >= price + 2 * Autoplay::kPlanReserve + ContestFineReserve(gs);
}

// An owned technology counts as zero, so the funds demanded for the project fall with each
// purchase.
int64_t TechnologiesStillToBuy(const GameState& gs) {
  int64_t sum = 0;
  for (int t : kFlagTechnology) sum += gs.Technology[t].owned >= 1 ? 0 : gs.Technology[t].price.get();
  return sum;
}

// The link is checked in both directions: a figure that is out of range or now stands for someone
// else gives -1, which callers must test before indexing Character.
int64_t PersonOf(const GameState& gs, int64_t staff) {
  const int64_t p = gs.Staff[staff].Figure;
  return p >= 0 && p < gs.CharacterCount && p < static_cast<int64_t>(kCharacterStaffSize) && gs.CharacterStaff[p] == staff
             ? p
             : -1;
}

// A negative room accepts any free place in the range. Only the first match is tried, and the
// result of SendTo is passed on even when it is false.
bool SendToFreePlace(GameState& gs, int64_t person, int first, int last, int room) {
  for (int place = first; place <= last; ++place) {
    if (gs.Seat[place].Character != -1) continue;
    if (room >= 0 && RoomOfSeat(place) != room) continue;
    return SendTo(gs, person, place);
  }
  return false;
}

// Rent, design and missing technologies must be affordable together, so that the laboratory is not
// rented for a console the company cannot go on to pay for.
void RentLaboratory(GameState& gs, ScriptedPort& ui) {
  const int64_t price = TenantPrice(gs, kTenantHardwareLab);
  if (!PriceAffordable(gs, price + ConsoleDesignCost(kForm, kMedium) + TechnologiesStillToBuy(gs))) return;
  for (int floor = 0; floor < kFloorCount; ++floor)
    if (FloorTenantType(gs, floor) < 0) {
      RentTenant(gs, ui, floor, kTenantHardwareLab);
      return;
    }
  const int school = FloorOfTenant(gs, kTenantGameSchool);
  if (school < 0) return;
  // The yes goes to the front so that closing the school does not use up an answer queued for a
  // later question.
  ui.yesNoAnswers.push_front(true);
  if (CloseTenant(gs, ui, school)) RentTenant(gs, ui, school, kTenantHardwareLab);
}

// One flag's technology: bought, learned by someone with room for it, and used in the room.
void SwitchOn(GameState& gs, ScriptedPort& ui, int room, int tech) {
  // Each call advances the technology by one step at most; after a purchase, learning waits for a
  // later call.
  if (gs.Technology[tech].owned < 1) {
    if (PriceAffordable(gs, gs.Technology[tech].price)) BuyTechnology(gs, ui, tech);
    return;
  }
  int64_t learner = -1;
  for (int64_t s : EmployeeList(gs)) {
    const int64_t p = PersonOf(gs, s);
    if (p < 0) continue;
    // The first employee found who knows the technology ends the search, even while walking or
    // resting, so a second one is not trained for the same flag.
    if (gs.TechLevel[tech][s] >= 1) {
      const hk::Character& c = gs.Character[p];
      if (c.State == kPersonSeated && RoomOfSeat(c.Seat) == room) {
        if (c.TechActive != 1) UseTechnology(gs, ui, static_cast<int>(s), tech);
      } else if (c.State == kPersonSeated && c.Activity != kLearningActivity) {
        SendToFreePlace(gs, p, kFirstRoomPlace, kLastRoomPlace, room);
      }
      return;
    }
    // Someone learning this technology ends the search; someone busy with another is passed over
    // as a candidate.
    if (gs.Character[p].Activity == kLearningActivity) {
      if (gs.Character[p].LearningTech == tech) return;  // under way
      continue;
    }
    // The first suitable employee is kept, but the loop goes on because a later one may already
    // know the technology or be learning it.
    if (learner < 0 && LearnedTechnologyCount(gs, static_cast<int>(s)) < gs.Staff[s].TechLimit &&
        gs.Staff[s].Experience >= static_cast<double>(gs.Technology[tech].learnExperience[1]))
      learner = s;
  }
  if (learner < 0) return;
  const int64_t p = PersonOf(gs, learner);
  // Learning is tried where the employee is; if refused, a seated one is sent to a free
  // workstation and a later call tries again.
  if (!StartLearning(gs, ui, static_cast<int>(learner), tech) && gs.Character[p].State == kPersonSeated)
    SendToFreePlace(gs, p, kFirstWorkstation, kLastWorkstation, -1);
}

}  // namespace

bool ConsoleRoomWanted(const GameState& gs) {
  return FloorOfTenant(gs, kTenantHardwareLab) >= 0 && !OwnConsoleReleased(gs) && ConsoleRoom(gs) < 0 &&
         PriceAffordable(gs, ConsoleDesignCost(kForm, kMedium) + TechnologiesStillToBuy(gs));
}

void ConsolePolicy(GameState& gs, ScriptedPort& ui) {
  ui.ownConsoleName = kScriptedConsoleName;
  if (OwnConsoleReleased(gs)) {
    // The PC is raised one model at a time, at most once a week, until it reaches 64 bits.
    const int next = static_cast<int>(gs.CurrentDevMachine) + 1;
    if (gs.WeekFrame == 0 && gs.DevMachine[gs.CurrentDevMachine].bits < kOwnConsoleBits && next < gs.DevMachineCount &&
        PriceAffordable(gs, gs.DevMachine[next].price))
      BuyDevMachine(gs, ui, next);
    return;
  }
  if (FloorOfTenant(gs, kTenantHardwareLab) < 0) {
    if (gs.WeekFrame == 0) RentLaboratory(gs, ui);
    return;
  }
  // BetweenFrames runs this before PlanTitles, so the design gets the free room ahead of a new
  // title.
  if (ConsoleRoomWanted(gs) && gs.DevRoom[kConsoleDesignRoom].state == kRoomFree)
    StartConsoleDesign(gs, ui, kConsoleDesignRoom, kForm, kMedium);
  const int room = ConsoleRoom(gs);
  if (room < 0 || gs.WeekFrame % 20 != 0) return;
  if (gs.DevRoom[room].phase == kConsoleCompletePhase) {
    ReleaseOwnConsole(gs, ui, room, kScriptedConsoleName);
    return;
  }
  // Flags still off advance independently in the same pass: flag 0 needs technology 6, flag 1
  // technology 7.
  for (size_t flag = 0; flag < kFlagTechnology.size(); ++flag)
    if (gs.DevRoom[room].hwFlag[flag] != 1) SwitchOn(gs, ui, room, kFlagTechnology[flag]);
}

int OwnConsoleForTitles(const GameState& gs) {
  if (!OwnConsoleReleased(gs)) return -1;
  for (int64_t i = 0; i < gs.HardwareCount && i < static_cast<int64_t>(kHardwareSize); ++i)
    if (gs.Hardware[i].id == kOwnConsoleId && gs.Hardware[i].onMarket == 1 &&
        gs.DevMachine[gs.CurrentDevMachine].bits >= gs.Hardware[i].bits)
      return static_cast<int>(i);
  // On -1, BestConsole falls back to the other consoles.
  return -1;
}

}  // namespace hk
