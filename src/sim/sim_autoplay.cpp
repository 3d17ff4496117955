// The scripted player of the simulator.
#include "sim/sim_autoplay.h"

#include <vector>

#include "development/alpha_beta.h"
#include "development/planning.h"
#include "engine/desk_work.h"
#include "engine/money.h"
#include "state/master_data.h"
#include "ui/office_walk.h"
#include "staff/hiring.h"
#include "staff/recruiting.h"
#include "staff/renewal.h"
#include "state/game_state.h"
#include "ui/scripted_port.h"

namespace hk {

namespace {

int64_t Employees(const GameState& gs) {
  int64_t n = 0;
  for (int64_t i = 0; i < gs.StaffCount && i < static_cast<int64_t>(kStaffSize); ++i) n += gs.Staff[i].Employed == 1;
  return n;
}

// The cheapest candidate of one recruiting opening that the funds allow, or -1.
int64_t AffordableCandidate(GameState& gs) {
  int64_t best = -1;
  for (int64_t s : DrawRecruitCandidates(gs)) {
    const int64_t fee = gs.Staff[s].ContractFee;
    if (fee * Autoplay::kFeeShareOfFunds > gs.Money) continue;
    if (best < 0 || fee < gs.Staff[best].ContractFee) best = s;
  }
  return best;
}

// The console with the most units sold that the company may develop for, or -1.
int BestConsole(const GameState& gs) {
  int best = -1;
  const int64_t pcBits = gs.DevMachine[gs.CurrentDevMachine].bits;
  for (int h : PlanConsoles(gs)) {
    if (!ConsoleSelectable(gs, h) || gs.Hardware[h].bits > pcBits) continue;
    if (best < 0 || gs.Hardware[h].installedBase > gs.Hardware[best].installedBase) best = h;
  }
  return best;
}

// Until the purchase windows exist the player buys as they would: the licence of the console with
// the most units sold that the development PC can handle, and a stronger PC when none can.
void BuyForDevelopment(GameState& gs) {
  if (BestConsole(gs) >= 0) return;
  const int64_t pcBits = gs.DevMachine[gs.CurrentDevMachine].bits;
  int best = -1;
  for (int h : PlanConsoles(gs))
    if (gs.Hardware[h].bits <= pcBits && (best < 0 || gs.Hardware[h].installedBase > gs.Hardware[best].installedBase))
      best = h;
  if (best >= 0) {
    const int64_t fee = gs.Hardware[best].licenceFee;
    if (gs.Money < fee + Autoplay::kPlanReserve) return;
    AddMoney(gs, -fee);
    gs.Hardware[best].licensed = 1;
    return;
  }
  const int64_t next = gs.CurrentDevMachine + 1;
  if (next >= gs.DevMachineCount || gs.Money < gs.DevMachine[next].price + Autoplay::kPlanReserve) return;
  AddMoney(gs, -gs.DevMachine[next].price);
  gs.CurrentDevMachine = next;
}

// The meetings at alpha and beta, through the windows' own rules: the cheapest offered content
// that suits the user tier (else the cheapest offered), and the cheapest genre the company can make.
void AnswerAlpha(GameState& gs, UiPort& ui, int room) {
  const std::vector<int> offered = OpenAlpha(gs, ui, room);
  int best = -1;
  for (bool suitedOnly : {true, false}) {
    for (int c : offered)
      if ((!suitedOnly || SuitsTier(gs, c, gs.DevRoom[room].userTier)) &&
          (best < 0 || gs.Content[c].price < gs.Content[best].price))
        best = c;
    if (best >= 0) break;
  }
  if (best >= 0) ChooseContent(gs, ui, room, best);
}
void AnswerBeta(GameState& gs, UiPort& ui, int room) {
  OpenBeta(gs, ui, room);
  int best = -1;
  for (int g : GenreCandidates(gs))
    if (best < 0 || gs.Genre[g].price < gs.Genre[best].price) best = g;
  if (best >= 0) ChooseGenre(gs, ui, room, best);
}

}  // namespace

void Autoplay::Start(GameState& gs, ScriptedPort& ui) {
  HireFoundingEmployee(gs);
  ui.renewalPlayer = PlayRenewal;
  AnswerMeetings(ui);
}

void Autoplay::AnswerMeetings(ScriptedPort& ui) {
  ui.developmentPlayer = [this](GameState& g, UiPort& port, const std::string& window, int room) {
    if (window == "alpha") AnswerAlpha(g, port, room);
    if (window == "beta") AnswerBeta(g, port, room);
    if (window == "completion") ++titlesCompleted;
  };
}

void Autoplay::PlanTitles(GameState& gs, ScriptedPort& ui) {
  for (int room = 0; room < 2; ++room) {
    if (gs.DevRoom[room].state != 0) continue;
    const int console = BestConsole(gs);
    if (console < 0) return;
    gs.PlannedRoom = room;
    gs.DevKind = 0;
    gs.ChosenConsole = console;
    gs.ChosenTier = 0;
    KaihatuCostKeisan(gs);
    if (gs.Money < gs.PlanCost + kPlanReserve || !RequestPlanningMeeting(gs, ui)) return;
    RunPlanningMeeting(gs, ui);
    AcceptPlan(gs, ui);
  }
}

// Everyone who stands idle (not resting, not at a desk of a busy room) goes to a free desk of a
// room in development; rested people come back the same way.
void Autoplay::SeatStaff(GameState& gs) {
  for (int64_t p = 0; p < gs.CharacterCount; ++p) {
    const hk::Character& c = gs.Character[p];
    if (c.State != kPersonSeated || c.SentToRest == 1) continue;
    const int room = RoomOfSeat(c.Seat);
    if (room >= 0 && gs.DevRoom[room].state != 0) continue;
    if (gs.Staff[gs.CharacterStaff[p]].Stress >= 80) {
      SendTo(gs, p, 18);
      continue;
    }
    for (int place = 6; place <= 17; ++place) {
      if (gs.DevRoom[RoomOfSeat(place)].state == 0 || gs.Seat[place].Character != -1) continue;
      SendTo(gs, p, place);
      break;
    }
  }
  // Rested people come back to work.
  for (int64_t p = 0; p < gs.CharacterCount; ++p) {
    const hk::Character& c = gs.Character[p];
    if (c.State == kPersonResting && c.SentToRest != 1 && gs.Staff[gs.CharacterStaff[p]].Stress <= 10)
      for (int place = 6; place <= 17; ++place) {
        if (gs.DevRoom[RoomOfSeat(place)].state == 0 || gs.Seat[place].Character != -1) continue;
        SendTo(gs, p, place);
        break;
      }
  }
}

void Autoplay::BetweenFrames(GameState& gs, ScriptedPort& ui) {
  if (gs.WeekFrame == 0) BuyForDevelopment(gs);
  PlanTitles(gs, ui);
  if (gs.WeekFrame % 20 == 0) SeatStaff(gs);
  // Once a year, in the first week of April, the company takes on someone new.
  if (gs.Month != 4 || gs.Week != 1 || lastHireYear_ == gs.Year) return;
  lastHireYear_ = gs.Year;
  if (Employees(gs) >= kMaxEmployees || FreeOfficePerson(gs) < 0) return;
  const int64_t s = AffordableCandidate(gs);
  if (s >= 0) ConfirmHire(gs, ui, s);
}

}  // namespace hk
