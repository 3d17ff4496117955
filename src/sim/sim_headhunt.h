// The scripted player's answer to a rival's attempt on an employee: it waits for the rival's last
// offer (time 80), after which the rival no longer answers, and then closes the gap when the
// employee is worth it and the funds allow: with donations, paid once, while the funds keep the
// planning reserve and a contest fine; else with fee raises, paid at every later renewal, while
// today's funds would cover the raised fee once.
#pragma once

#include <cstdint>

namespace hk {

struct GameState;
class UiPort;
struct Negotiation;

// An employee is worth keeping when closing the gap costs at most this many times his contract
// fee (a comparable hire costs about his fee, and his levels leave with him), or at most this
// share of the funds (a rich company keeps its people: it hires only once a year), or when he is
// the company's only employee.
inline constexpr int64_t kKeepWorthFees = 3;
inline constexpr int64_t kKeepShareOfFunds = 10;

// A BiddingPolicy (staff/headhunt.h): bids only in a defence.
void DefendWhenWorthIt(GameState& gs, UiPort& ui, Negotiation& n);
// Bids only in a defence, closing any gap after the rival's last offer with fee raises.
void DefendAlways(GameState& gs, UiPort& ui, Negotiation& n);

}  // namespace hk
