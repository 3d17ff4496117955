// The headhunting negotiation, its rival script and outcome, and the graduates' contract offer.
#include "staff/headhunt.h"

#include <array>
#include <cmath>

#include "ground/money.h"
#include "staff/hiring.h"
#include "state/game_state.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"
#include "port/port.h"

namespace hk {

namespace {

// Runs a timed auction for one person between the player and a scripted rival, and also hires
// graduates at their listed fee. StartNegotiation sets both sides level; NegotiationTick then
// plays the rival's moves, turns the latest reaction into a thought and advances the clock, while
// RaiseOwnFee and Donate change the player's side between ticks. These calls share the Negotiation
// record, whose ended flag closes the bidding. When a tick returns true, the caller passes the
// record to ConcludeNegotiation, which compares the totals and settles where the person goes.
std::string Yen(const GameState& gs, int64_t v) { return FormatMoney(v, static_cast<int>(gs.NumberStyle)); }

bool ValidStaff(const GameState& gs, int64_t staff) {
  return staff >= 0 && staff < gs.StaffCount && staff < static_cast<int64_t>(kStaffSize);
}

// One step of the rival's script: the amount added for each of the three draws and its line.
struct RivalStep {
  double time;
  bool donation;  // else a fee raise
  std::array<int64_t, 3> amount;
  std::array<const char*, 3> line;
};
constexpr std::array<RivalStep, 3> kRivalScript = {{
    {20, true, {1'000'000, 5'000'000, 10'000'000},
     {"100万円献金いたしましょう。", "500万円献金いたしましょう。", "1000万円献金いたしましょう。"}},
    {40, false, {10'000'000, 20'000'000, 40'000'000},
     {"契約金を1000万円プラスしましょう。", "契約金を2000万円プラスしましょう。", "契約金を4000万円プラスしましょう。"}},
    {55, true, {5'000'000, 10'000'000, 15'000'000},
     {"さらに500万円献金いたしましょう！", "さらに1000万円献金いたしましょう！", "さらに1500万円献金いたしましょう！"}},
}};
constexpr double kRivalLastOfferTime = 80;
constexpr std::array<int64_t, 3> kRivalLastOverbid = {10'000'000, 15'000'000, 5'000'000};

constexpr std::array<const char*, kBidOptions> kFeeRaiseLines = {
    "契約金を1000万円プラスしましょう。", "契約金を2000万円プラスしましょう。", "契約金を5000万円プラスしましょう。",
    "契約金を1億円プラスしましょう。"};

void RivalScript(GameState& gs, Negotiation& n) {
  for (const RivalStep& step : kRivalScript) {
    // Exact comparison of doubles works because the clock moves in steps of 0.5, which binary
    // holds exactly; a script time off that grid would never match.
    if (n.time != step.time) continue;
    const size_t r = static_cast<size_t>(gs.run.rng.Draw(3));
    (step.donation ? n.rivalDonation : n.rivalFee) += step.amount[r];
    n.rivalLine = step.line[r];
    n.reaction = step.donation ? Reaction::Donation : Reaction::FeeRaise;
    n.rivalSpeechTicks = 0;
  }
  // Only the fees are compared, not the donations, and a tie also triggers the bid. With our fee
  // at 50,000,000 and the rival's at 40,000,000, a draw of 0 lifts the rival to 60,000,000.
  if (n.time == kRivalLastOfferTime && n.rivalFee <= n.ownFee) {
    const size_t r = static_cast<size_t>(gs.run.rng.Draw(3));
    n.rivalFee = n.ownFee + kRivalLastOverbid[r];
    n.rivalLine = "うーん、これが契約金の限界だ！";
    n.reaction = Reaction::FeeRaise;
    n.rivalSpeechTicks = 0;
  }
}

// Later tests override earlier ones, so a bid at time 90 shows thanks instead of the decision.
// Clearing the reaction makes a bid count once.
void Thoughts(Negotiation& n) {
  if (n.time == 0) n.thought = "うーん・・・どうしよう・・・";
  if (n.time == 90) n.thought = "うーん・・・決めた！";
  if (n.reaction == Reaction::Donation) n.thought = "ありがとうございます、、、こんなにお金をもらえて・・・傾いてきたな。。。";
  if (n.reaction == Reaction::FeeRaise) n.thought = "ありがとうございます。契約金があがるのはうれしいな。。。";
  n.reaction = Reaction::None;
}

constexpr std::array<const char*, 4> kGraduateThanks = {
    "ありがとうございます。育ててもらったご恩をわすれずにがんばります。", "ゲーム専門学校での経験をいかしてすばらしいゲームを作ります！。",
    "私の成績が評価されたのですね。いいゲームを作ります。", "うむ、まあ私ならあたりまえですな。"};

}  // namespace

// Rounds down, so 99.5 left shows as 99.
int Negotiation::RemainingTime() const { return static_cast<int>(std::floor(kNegotiationEnd - time)); }

std::vector<int64_t> HeadhuntCandidates(const GameState& gs) {
  std::vector<int64_t> out;
  for (int64_t i = 0; ValidStaff(gs, i); ++i)
    if (gs.Staff[i].Employed != 1 && gs.Staff[i].HeadhuntOnly == 1) out.push_back(i);
  return out;
}

CommandResult BeginHeadhunt(GameState& gs, UiPort& ui, int64_t staff) {
  if (CommandResult r = AskHeadhunt(gs, ui, staff); !r) return r;
  ui.HeadhuntWindow(gs, static_cast<int>(staff), false);
  return CommandResult::Done();
}

CommandResult AskHeadhunt(GameState& gs, UiPort& ui, int64_t staff) {
  if (!ValidStaff(gs, staff) || gs.Staff[staff].Employed == 1 || gs.Staff[staff].HeadhuntOnly != 1)
    return CommandResult::Refused("not a famous developer at a rival");
  if (!RoomForAnotherEmployee(gs, ui)) return CommandResult::Refused(kOfficeFullText);
  SecretarySays(gs, ui, gs.Staff[staff].Name.str() + "さんの引き抜き交渉をします。");
  if (!AskYesNo(gs, ui, "引き抜き交渉をします。")) return CommandResult::Refused("declined");
  return CommandResult::Done();
}

Negotiation StartNegotiation(const GameState& gs, int64_t staff, HeadhuntMode mode) {
  Negotiation n;
  n.staff = staff;
  n.mode = mode;
  // Both sides start from the same fee, 0 for an invalid record, and since a tie goes to the
  // player, the rival must add something to win.
  const int64_t fee = ValidStaff(gs, staff) ? gs.Staff[staff].ContractFee.get() : 0;
  n.rivalFee = fee;
  n.ownFee = fee;
  return n;
}

bool NegotiationTick(GameState& gs, Negotiation& n) {
  if (n.ended) return false;
  // Tested before the counters go up, so a line set with counter 0 survives 15 more ticks and is
  // cleared on the 16th.
  if (n.rivalSpeechTicks == kSpeechTicks) n.rivalLine.clear();
  if (n.ownSpeechTicks == kSpeechTicks) n.ownLine.clear();
  ++n.rivalSpeechTicks;
  ++n.ownSpeechTicks;
  RivalScript(gs, n);
  Thoughts(n);
  // From 0 in steps of 0.5, 200 calls move the clock to 100 and the 201st reports the end.
  if (n.time >= kNegotiationEnd) {
    n.ended = true;  // before any window opens, so the decision is taken once
    return true;
  }
  n.time += kNegotiationStep;
  return false;
}

void ConcludeNegotiation(GameState& gs, UiPort& ui, Negotiation& n) {
  n.ended = true;
  if (!ValidStaff(gs, n.staff)) return;
  hk::Staff& s = gs.Staff[n.staff];
  const std::string name = s.Name.str();
  const int face = static_cast<int>(s.Face);
  SecretarySays(gs, ui, "交渉が終了しました。はたして" + name + "さんの決断は・・・");
  const bool rival = n.RivalWins();
  ShowConversation(gs, ui, "結論がでました！私が今後ついてゆく会社は・・・", "社員", face, name + "さん", false);
  ShowConversation(gs, ui,
                   rival ? std::string("ライバル社に決めました。今後よろしくお願いします。")
                         : gs.CompanyName.str() + "に決めました。今後よろしくお願いします。",
                   "社員", face, name + "さん", true);
  const bool lure = n.mode == HeadhuntMode::Lure;
  if (rival) {
    if (lure) {
      SecretarySays(gs, ui, "残念ながらライバル社に残る決断をしたようです。");
    } else {
      SecretarySays(gs, ui, "なんと、" + name + "さんがライバル社へ行ってしまうようです。残念ですね・・・");
      if (s.Employed == 1) DismissStaff(gs, n.staff);
    }
    return;
  }
  if (lure) {
    SecretarySays(gs, ui, name + "さんが我が社に入社することになりました！");
    // HireStaff charges the fee still on the record; the negotiated one is stored further down. A
    // listed fee of 30,000,000 raised to 50,000,000 costs 30,000,000 now, and a failed hire
    // returns with the old fee kept.
    if (s.Employed != 1 && !HireStaff(gs, n.staff)) {
      SecretarySays(gs, ui, kOfficeFullText);
      return;
    }
  } else {
    SecretarySays(gs, ui, name + "さんは我が社に残ってくれるようです。よかったですね！");
  }
  s.ContractFee = n.ownFee;  // the fee of every later renewal
}

CommandResult RaiseOwnFee(Negotiation& n, int option) {
  if (option < 0 || option >= kBidOptions || n.ended) return CommandResult::Refused("no such offer");
  n.ownFee += kFeeRaises[option];
  n.ownLine = kFeeRaiseLines[static_cast<size_t>(option)];
  n.ownSpeechTicks = 0;
  n.reaction = Reaction::FeeRaise;
  return CommandResult::Done();
}

CommandResult Donate(GameState& gs, UiPort& ui, Negotiation& n, int option) {
  if (option < 0 || option >= kBidOptions || n.ended) return CommandResult::Refused("no such donation");
  const int64_t a = kDonations[option];
  // Checked before the offer changes, so a refused donation adds no line, reaction or total to the
  // negotiation.
  if (gs.Money < a) {
    return SecretaryRefuses(gs, ui, "お金が足りませんよ。");
  }
  const std::string name = ValidStaff(gs, n.staff) ? gs.Staff[n.staff].Name.str() : "";
  SecretarySays(gs, ui, name + "さん" + Yen(gs, a) + "円献金しました。");
  n.ownDonation += a;
  n.reaction = Reaction::Donation;
  // Counts in units of 10,000 yen: 5,000,000 becomes 500万円.
  n.ownLine = std::to_string(a / 10'000) + "万円献金しましょう。";
  n.ownSpeechTicks = 0;
  AddMoney(gs, -a);
  return CommandResult::Done();
}

void OutbidAfterRivalsLastOffer(GameState&, UiPort&, Negotiation& n) {
  // RunNegotiation calls the policy before the tick, so at exactly 80 the rival's last bid is
  // still to come; the first chance to answer it is 80.5.
  if (n.time <= kRivalLastOfferTime) return;
  // Needs a negotiation that has not ended: RaiseOwnFee refuses afterwards, and the gap would
  // never close.
  while (n.RivalWins()) {
    const int64_t gap = n.RivalTotal() - n.OwnTotal();
    int option = kBidOptions - 1;
    // Walking down from the largest leaves the smallest raise that covers the gap, or the largest
    // if none does. A gap of 130,000,000 takes 100,000,000, then 50,000,000 for the remaining
    // 30,000,000.
    for (int k = kBidOptions - 1; k >= 0; --k)
      if (kFeeRaises[k] >= gap) option = k;
    RaiseOwnFee(n, option);
  }
}

void RunNegotiation(GameState& gs, UiPort& ui, Negotiation& n, const BiddingPolicy& policy) {
  while (!n.ended) {
    if (policy) policy(gs, ui, n);
    if (NegotiationTick(gs, n)) ConcludeNegotiation(gs, ui, n);
  }
}

CommandResult HireGraduate(GameState& gs, UiPort& ui, int64_t staff) {
  if (!ValidStaff(gs, staff) || gs.Staff[staff].Employed == 1) return CommandResult::Refused("not a free graduate");
  hk::Staff& s = gs.Staff[staff];
  // HireStaff does not look at the funds, so they are tested first; a balance equal to the fee is
  // enough.
  if (gs.Money < s.ContractFee) {
    return SecretaryRefuses(gs, ui, "お金がたりません！");
  }
  if (!HireStaff(gs, staff)) {
    return SecretaryRefuses(gs, ui, kOfficeFullText);
  }
  ShowConversation(gs, ui, kGraduateThanks[static_cast<size_t>(gs.run.rng.Draw(4))], "社員", static_cast<int>(s.Face),
                   s.Name.str() + "さん", true);
  return CommandResult::Done();
}

std::string GraduateWindowCaption(const GameState& gs) { return "契約更新　資金 " + Yen(gs, gs.Money) + "円"; }

}  // namespace hk
