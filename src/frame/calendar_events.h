// The date-bound steps of the weekly tick: the month and year roll-over with the payroll, the
// end-of-March renewal, the December contest, the trade shows, loan repayments and the game
// school's April graduation.
#pragma once

#include <cstdint>
#include <vector>

namespace hk {

struct GameState;
class UiPort;

// At the end of a month's fourth week: the new month (and year) and the payroll.
void MonthRollOver(GameState& gs);
// Sum of the salaries of every employed staff record and of the secretary.
int64_t Payroll(const GameState& gs);

void ContractRenewalEvent(GameState& gs, UiPort& ui);
void ContestEvent(GameState& gs, UiPort& ui);
// Spring show in week 1 of April, autumn show in week 1 of October.
void TradeShowEvents(GameState& gs, UiPort& ui);

// Loans taken exactly one year ago are repaid with 30 % interest, whatever the funds.
void LoanRepayments(GameState& gs, UiPort& ui);

// Week 2 of April with a game school on a floor: the draw of graduates and their contract offers.
void SchoolGraduates(GameState& gs, UiPort& ui);
// The draw alone: indexes of the students who graduate.
std::vector<int> DrawGraduates(GameState& gs);

}  // namespace hk
