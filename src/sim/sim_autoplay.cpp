// The scripted player of the simulator.
#include "sim/sim_autoplay.h"

#include <vector>

#include "company/bank.h"
#include "company/expansion.h"
#include "company/purchases.h"
#include "company/staff_technology.h"
#include "development/advertising.h"
#include "development/alpha_beta.h"
#include "development/contest.h"
#include "development/own_titles.h"
#include "development/planning.h"
#include "development/shipping.h"
#include "development/trade_show.h"
#include "frame/calendar_events.h"
#include "work/desk_work.h"
#include "sim/sim_console.h"
#include "sim/sim_headhunt.h"
#include "sim/sim_shipping.h"
#include "sim/sim_tenants.h"
#include "state/master_data.h"
#include "office/office_walk.h"
#include "staff/firing.h"
#include "staff/hiring.h"
#include "staff/level_up.h"
#include "staff/recruiting.h"
#include "staff/renewal.h"
#include "staff/roster.h"
#include "state/game_state.h"
#include "state/room_states.h"
#include "sim/scripted_port.h"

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
    if (fee * Autoplay::kFeeShareOfFunds + ContestFineReserve(gs) > gs.Money) continue;
    if (best < 0 || fee < gs.Staff[best].ContractFee) best = s;
  }
  return best;
}

// The own console once it can be developed for, else the console with the most units sold that
// the company may develop for, or -1.
int BestConsole(const GameState& gs) {
  if (const int own = OwnConsoleForTitles(gs); own >= 0) return own;
  int best = -1;
  const int64_t pcBits = gs.DevMachine[gs.CurrentDevMachine].bits;
  for (int h : PlanConsoles(gs)) {
    if (!ConsoleSelectable(gs, h) || gs.Hardware[h].bits > pcBits) continue;
    if (best < 0 || gs.Hardware[h].installedBase > gs.Hardware[best].installedBase) best = h;
  }
  return best;
}

// What the company needs to develop: the licence of the console with the most units sold that
// the development PC can handle, or a stronger PC when there is none; bought through the windows'
// commands (the scripted port sits through the negotiation and says yes).
void BuyForDevelopment(GameState& gs, ScriptedPort& ui) {
  if (BestConsole(gs) >= 0) return;
  const int64_t pcBits = gs.DevMachine[gs.CurrentDevMachine].bits;
  int best = -1;
  for (int h : LicenceConsoles(gs))
    if (gs.Hardware[h].bits <= pcBits && (best < 0 || gs.Hardware[h].installedBase > gs.Hardware[best].installedBase))
      best = h;
  if (best >= 0) {
    if (gs.Money >= gs.Hardware[best].licenceFee + Autoplay::kPlanReserve + ContestFineReserve(gs))
      NegotiateLicence(gs, ui, best);
    return;
  }
  const int next = static_cast<int>(gs.CurrentDevMachine) + 1;
  if (next < gs.DevMachineCount &&
      gs.Money >= gs.DevMachine[next].price + Autoplay::kPlanReserve + ContestFineReserve(gs))
    BuyDevMachine(gs, ui, next);
}

// The week's expansion goes to production when a finished title waits, the funds would press more
// copies than the production power allows, and a run is still smaller than a title's first weeks
// sell: beyond that, a raise every week costs more than the copies it adds bring in.
void ExpandProductionWhenShort(GameState& gs, ScriptedPort& ui) {
  if (gs.ExpansionDoneThisWeek != 0 || gs.UnitCost <= 0) return;
  if (gs.Money < gs.CompanyDevCost + Autoplay::kPlanReserve + ContestFineReserve(gs)) return;
  bool waiting = false;
  for (int room = 0; room < 2; ++room) waiting |= gs.DevRoom[room].state == kRoomGame && gs.DevRoom[room].phase >= kPhaseBeta;
  const int64_t run = MaxShipQuantity(gs);
  if (!waiting || run >= Autoplay::kProductionRun || (gs.Money - gs.CompanyDevCost) / gs.UnitCost <= run) return;
  if (OpenExpansion(gs, ui)) Expand(gs, ui, kExpandProduction);
}

// Before the month's payroll (paid when week 4 ends) the company borrows only what keeps it
// from bankruptcy, the smallest amount that covers the salaries.
void BorrowBeforePayroll(GameState& gs, ScriptedPort& ui) {
  if (gs.Week != 4) return;
  const int64_t short_ = Payroll(gs) - gs.Money;
  if (short_ <= 0) return;
  for (int code = kFirstLoanOption; code <= kLastLoanOption; ++code)
    if (LoanAmount(code) >= short_ || code == kLastLoanOption) {
      Borrow(gs, ui, code);
      return;
    }
}

// The meetings at alpha and beta, through the windows' own rules: the cheapest offered content
// that suits the user tier (else the cheapest offered), and the cheapest genre that pairs well with
// the content (else the cheapest genre) while the funds keep the planning reserve.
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
  int cheapest = -1, cheapestGood = -1;
  for (int g : GenreCandidates(gs)) {
    if (cheapest < 0 || gs.Genre[g].price < gs.Genre[cheapest].price) cheapest = g;
    if (GoodCombination(gs, room, g) && (cheapestGood < 0 || gs.Genre[g].price < gs.Genre[cheapestGood].price))
      cheapestGood = g;
  }
  const bool goodAffordable = cheapestGood >= 0 && gs.Money >= gs.Genre[cheapestGood].price + Autoplay::kPlanReserve;
  const int chosen = goodAffordable ? cheapestGood : cheapest;
  if (chosen >= 0) ChooseGenre(gs, ui, room, chosen);
}

// The games in development, as many as the funds pay for while keeping the planning reserve twice
// and a contest fine.
std::vector<int> ExhibitDevelopingGames(const GameState& gs) {
  std::vector<int> chosen;
  const int64_t reserve = 2 * Autoplay::kPlanReserve - AwardOfPhase(4).prize;
  for (int room = 0; room < 2; ++room)
    if (RoomExhibitable(gs, room) && gs.Money >= kExhibitFee * static_cast<int64_t>(chosen.size() + 1) + reserve)
      chosen.push_back(ExhibitOfRoom(room));
  return chosen;
}

}  // namespace

void Autoplay::Start(GameState& gs, ScriptedPort& ui) {
  HireFoundingEmployee(gs);
  ui.renewalPlayer = PlayRenewal;
  ui.headhuntBidding = DefendWhenWorthIt;
  AnswerMeetings(ui);
}

void Autoplay::AnswerMeetings(ScriptedPort& ui) {
  ui.developmentPlayer = [this](GameState& g, UiPort& port, const std::string& window, int room) {
    if (window == "alpha") AnswerAlpha(g, port, room);
    if (window == "beta") AnswerBeta(g, port, room);
    if (window == "completion") ++titlesCompleted;
  };
  ui.exhibitPolicy = ExhibitDevelopingGames;
}

void Autoplay::PlanTitles(GameState& gs, ScriptedPort& ui) {
  for (int room = 0; room < 2; ++room) {
    if (gs.DevRoom[room].state != kRoomFree || (room == kConsoleDesignRoom && ConsoleRoomWanted(gs))) continue;
    const int console = BestConsole(gs);
    if (console < 0) return;
    gs.PlannedRoom = room;
    gs.DevKind = 0;
    gs.ChosenConsole = console;
    gs.ChosenTier = kPlannedTier;
    KaihatuCostKeisan(gs);
    if (gs.Money < gs.PlanCost + kPlanReserve + ContestFineReserve(gs) || !RequestPlanningMeeting(gs, ui)) return;
    // A hall-of-fame title whose sequel is not under way is continued, through the sequel window's rule.
    for (int prequel : SequelCandidates(gs)) {
      const bool underWay = (gs.DevRoom[0].state == kRoomGame && gs.DevRoom[0].kind == 1 && gs.DevRoom[0].source == prequel) ||
                            (gs.DevRoom[1].state == kRoomGame && gs.DevRoom[1].kind == 1 && gs.DevRoom[1].source == prequel);
      if (!underWay && ChoosePrequel(gs, ui, prequel)) break;
    }
    RunPlanningMeeting(gs, ui);
    AcceptPlan(gs, ui);
  }
}

// Everyone who stands idle (not resting, not at a desk of a busy room) goes to a free desk of a
// room in development; rested people come back the same way.
void Autoplay::SeatStaff(GameState& gs) {
  auto employee = [&gs](int64_t p) {
    return gs.CharacterStaff[p] >= 0 && gs.CharacterStaff[p] < static_cast<int64_t>(kStaffSize);
  };
  for (int64_t p = 0; p < gs.CharacterCount; ++p) {
    const hk::Character& c = gs.Character[p];
    if (c.State != kPersonSeated || c.SentToRest == 1 || c.Activity == kLearningActivity || !employee(p)) continue;
    const int room = RoomOfSeat(c.Seat);
    if (room >= 0 && gs.DevRoom[room].state != kRoomFree) continue;
    if (gs.Staff[gs.CharacterStaff[p]].Stress >= 80) {
      SendTo(gs, p, 18);
      continue;
    }
    for (int place = 6; place <= 17; ++place) {
      if (gs.DevRoom[RoomOfSeat(place)].state == kRoomFree || gs.Seat[place].Character != -1) continue;
      SendTo(gs, p, place);
      break;
    }
  }
  // Rested people come back to work.
  for (int64_t p = 0; p < gs.CharacterCount; ++p) {
    const hk::Character& c = gs.Character[p];
    if (c.State == kPersonResting && c.SentToRest != 1 && employee(p) && gs.Staff[gs.CharacterStaff[p]].Stress <= 10)
      for (int place = 6; place <= 17; ++place) {
        if (gs.DevRoom[RoomOfSeat(place)].state == kRoomFree || gs.Seat[place].Character != -1) continue;
        SendTo(gs, p, place);
        break;
      }
  }
}

// Everyone with the experience for it levels up, as long as next year's contract fees of the
// whole staff, his raise included, stay within a twentieth of the funds: each level adds half
// to a fee, and a company that levels up freely pays itself out of business.
void Autoplay::LevelUpStaff(GameState& gs, ScriptedPort& ui) {
  for (int64_t s : EmployeeList(gs)) {
    if (!CanLevelUp(gs, s)) continue;
    int64_t fees = 0;
    for (int64_t e : EmployeeList(gs)) fees += gs.Staff[e].ContractFee;
    const int64_t raise = Int(0.5 * static_cast<double>(gs.Staff[s].ContractFee));
    if ((fees + raise) * kLevelUpFeeShare + ContestFineReserve(gs) <= gs.Money) LevelUp(gs, ui, s);
  }
}

// When the funds no longer cover a month of salaries, the best-paid employee goes; the last
// employee always stays.
void Autoplay::CutPayroll(GameState& gs, ScriptedPort& ui) {
  const std::vector<int64_t> staff = EmployeeList(gs);
  if (staff.size() <= 1) return;
  int64_t payroll = 0, best = staff.front();
  for (int64_t s : staff) {
    payroll += gs.Staff[s].Salary;
    if (gs.Staff[s].Salary > gs.Staff[best].Salary) best = s;
  }
  if (gs.Money >= payroll) return;
  ui.yesNoAnswers.push_front(true);
  FireStaff(gs, ui, best);
}

// Once a title is past alpha, a campaign in the cheapest medium while the funds keep twice the
// planning reserve; two campaigns a title, after which the gains shrink to little.
void Autoplay::AdvertiseTitles(GameState& gs, ScriptedPort& ui) {
  for (int room = 0; room < 2; ++room) {
    const hk::DevRoom& r = gs.DevRoom[room];
    if (r.state != kRoomGame || r.phase == kPhaseBeforeAlpha || r.adCount >= kCampaignsPerTitle || r.popularity >= 99) continue;
    if (gs.Money < gs.AdMedium[0].price + 2 * kPlanReserve + ContestFineReserve(gs)) return;
    if (Advertise(gs, ui, room, 0)) ++campaigns;
  }
}

void Autoplay::BetweenFrames(GameState& gs, ScriptedPort& ui) {
  if (gs.WeekFrame == 0) {
    BuyForDevelopment(gs, ui);
    ExpandProductionWhenShort(gs, ui);
    LevelUpStaff(gs, ui);
    CutPayroll(gs, ui);
    BorrowBeforePayroll(gs, ui);
    TenantsPolicy(gs, ui);
  }
  if (gs.WeekFrame == 100) AdvertiseTitles(gs, ui);
  ConsolePolicy(gs, ui);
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
