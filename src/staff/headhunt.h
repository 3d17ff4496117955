// Headhunting: luring a rival's famous developer, and keeping an employee a rival tries to lure.
// Both are one timed negotiation: each tick the rival follows its script, the player may raise the
// contract fee offered or pay donations, and when the time runs out the person goes to whoever
// offers more in total (equal totals to us). The graduates' contract offer lives here too.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ground/command.h"

namespace hk {

struct GameState;
class UiPort;

enum class HeadhuntMode { Lure = 0, Defend = 1 };

// The four fee raises of 契約金変更 and the four donations of 献金する, top to bottom.
inline constexpr int kBidOptions = 4;
inline constexpr int64_t kFeeRaises[kBidOptions] = {10'000'000, 20'000'000, 50'000'000, 100'000'000};
inline constexpr int64_t kDonations[kBidOptions] = {5'000'000, 10'000'000, 20'000'000, 50'000'000};
inline constexpr double kNegotiationEnd = 100.0, kNegotiationStep = 0.5;
inline constexpr int kSpeechTicks = 15;  // a line stays this many ticks in its speech box

enum class Reaction { None = 0, Donation = 1, FeeRaise = 2 };

// The state of one negotiation while its window is open.
struct Negotiation {
  int64_t staff = -1;
  HeadhuntMode mode = HeadhuntMode::Lure;
  double time = 0;  // 0 .. 100
  int64_t rivalFee = 0, rivalDonation = 0, ownFee = 0, ownDonation = 0;
  Reaction reaction = Reaction::None;
  int rivalSpeechTicks = 0, ownSpeechTicks = 0;
  std::string rivalLine, ownLine, thought;
  bool ended = false;  // the decision has been taken (set before it is announced)

  int64_t RivalTotal() const { return rivalFee + rivalDonation; }
  int64_t OwnTotal() const { return ownFee + ownDonation; }
  bool RivalWins() const { return RivalTotal() > OwnTotal(); }
  int RemainingTime() const;
};

// Famous developers at the rivals: free records that only headhunting reaches, in index order.
std::vector<int64_t> HeadhuntCandidates(const GameState& gs);
// 引き抜き交渉 in the chooser: refused for someone not listed or a full office; otherwise the
// secretary announces it and asks; on yes the negotiation window opens.
CommandResult BeginHeadhunt(GameState& gs, UiPort& ui, int64_t staff);
// The chooser's part of it alone (checks, announcement, question); done on yes. The chooser
// closes and then opens the negotiation.
CommandResult AskHeadhunt(GameState& gs, UiPort& ui, int64_t staff);

Negotiation StartNegotiation(const GameState& gs, int64_t staff, HeadhuntMode mode);
// One tick of the timer: speech boxes, the rival's script, the person's thoughts, and the clock.
// True when the time is up: the caller stops its timer and calls ConcludeNegotiation once.
bool NegotiationTick(GameState& gs, Negotiation& n);
// The decision: announced, then the person is hired, kept, dismissed or stays at the rival;
// a person we keep or win is paid the offered fee from the next renewal on.
void ConcludeNegotiation(GameState& gs, UiPort& ui, Negotiation& n);

// 契約金変更 (option 0..3): the offer grows; nothing is paid now.
CommandResult RaiseOwnFee(Negotiation& n, int option);
// 献金する (option 0..3): paid at once, whatever the outcome; refused for short funds.
CommandResult Donate(GameState& gs, UiPort& ui, Negotiation& n, int option);

// A player's part in a negotiation run without a window: called before every tick.
using BiddingPolicy = std::function<void(GameState&, UiPort&, Negotiation&)>;
// The scripted player's policy: no bids until the rival's last answer (time 80), then the
// smallest fee raises that bring our total level with the rival's.
void OutbidAfterRivalsLastOffer(GameState& gs, UiPort& ui, Negotiation& n);
// Runs a whole negotiation tick by tick and concludes it; the policy may be empty (no bids).
void RunNegotiation(GameState& gs, UiPort& ui, Negotiation& n, const BiddingPolicy& policy);

// The game school's graduate offered a contract: 雇用する. Refused for short funds or a full
// office; otherwise hired, and the new employee thanks the player.
CommandResult HireGraduate(GameState& gs, UiPort& ui, int64_t staff);
// The contract window's caption "契約更新　資金 …円".
std::string GraduateWindowCaption(const GameState& gs);

}  // namespace hk
