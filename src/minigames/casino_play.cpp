// Whole hands of the card games, played as a player would through the machines' commands.
#include "minigames/casino_play.h"

#include "minigames/blackjack_rules.h"
#include "minigames/card_change_rules.h"
#include "minigames/casino_table.h"
#include "minigames/poker_rules.h"
#include "state/game_state.h"

namespace hk {

namespace {

// Plays whole hands by machine: each opens its table, bets coin by coin, deals, then alternates
// between running ticks until a decision is due and sending the command for it. RunCasinoTicks
// drives the timer step directly and gives up after a budget, which the callers turn into a
// refusal. A win still on offer at the end is collected, and the ticks run on until the table is
// idle.
constexpr const char* kStuck = "台が止まりました。";  // a tick budget ran out: a fault of the machine

// The state is 0 during betting as well, so the bet and the pending win must also be gone.
bool Idle(const CasinoTable& t) { return t.CasinoState == 0 && t.CasinoBet == 0 && t.WinPending == 0; }
bool WinOffered(const CasinoTable& t) { return t.view.betCaption == "終わる" && t.view.betEnabled; }

CommandResult Bet(GameState& gs, int bet, const std::function<CommandResult()>& one) {
  if (bet < 1 || bet > kMaxBet) return CommandResult::Refused("賭けるコインは1枚から50枚です。");
  // Checked for the whole bet first, so a lack of coins doesn't stop it half placed.
  if (gs.CasinoCoins < bet) return CommandResult::Refused(kNoCoins);
  for (int i = 0; i < bet; ++i)
    if (CommandResult r = one(); !r) return r;
  return CommandResult::Done();
}

}  // namespace

bool RunCasinoTicks(GameState& gs, UiPort& ui, CasinoTickFn tick, const std::function<bool(const CasinoTable&)>& done,
                    int budget) {
  // The test comes before each tick and once after the last, so a condition met by the final tick
  // still counts.
  for (int i = 0; i < budget; ++i) {
    if (done(gs.Casino)) return true;
    tick(gs, ui);
  }
  return done(gs.Casino);
}

CommandResult PlayPokerHand(GameState& gs, UiPort& ui, int bet, const std::string& holds, int doubleUps) {
  if (holds.size() != kTablePlaces || holds.find_first_not_of("01") != std::string::npos)
    return CommandResult::Refused("残すカードは0と1の5文字で指定します。");
  OpenPoker(gs);
  if (CommandResult r = Bet(gs, bet, [&] { return PokerBet(gs, ui); }); !r) return r;
  PokerDeal(gs);
  if (!RunCasinoTicks(gs, ui, PokerTick, [](const CasinoTable& t) { return t.view.decideEnabled; }))
    return CommandResult::Refused(kStuck);
  for (int p = 0; p < kTablePlaces; ++p)
    if (holds[p] == '1') PokerHold(gs, p);
  PokerDraw(gs);
  // A pick is due once the cards lie and no TRY AGAIN is running.
  const auto picking = [](const CasinoTable& t) {
    return t.CasinoState == kPokerDoubleDeal && t.CasinoTick >= 18 && t.TryAgainTick == 0;
  };
  const auto next = [&](const CasinoTable& t) { return Idle(t) || WinOffered(t) || picking(t); };
  for (int rounds = 0;;) {
    if (!RunCasinoTicks(gs, ui, PokerTick, next)) return CommandResult::Refused(kStuck);
    if (Idle(gs.Casino)) break;
    if (picking(gs.Casino)) {
      // The double-up takes place 1 each time; an equal card leads back here without using up a
      // round.
      PokerHold(gs, 1);
      continue;
    }
    // With doubleUps 2, the first two offers are staked and the third is collected; with 0 the
    // first is.
    if (rounds++ >= doubleUps) {
      PokerCollect(gs);
      if (!RunCasinoTicks(gs, ui, PokerTick, Idle)) return CommandResult::Refused(kStuck);
      break;
    }
    PokerDoubleUp(gs);
  }
  return CommandResult::Done();
}

CommandResult PlayBlackjackHand(GameState& gs, UiPort& ui, int bet, int standAt) {
  OpenBlackjack(gs);
  if (CommandResult r = Bet(gs, bet, [&] { return BlackjackBet(gs, ui); }); !r) return r;
  BlackjackDeal(gs);
  // The player's turn waits for More or STAY; a special line paid on STAY leaves it for the offer.
  const auto turn = [](const CasinoTable& t) { return t.CasinoState == kBjPlayerTurn && t.WinPending == 0; };
  const auto decides = [&](const CasinoTable& t) { return Idle(t) || WinOffered(t) || turn(t); };
  while (true) {
    if (!RunCasinoTicks(gs, ui, BlackjackTick, decides)) return CommandResult::Refused(kStuck);
    const CasinoTable& t = gs.Casino;
    if (!turn(t)) break;
    // With standAt 17, a total of 16 draws and 17 stands; a disabled More button also means
    // standing.
    const bool hit = t.PlayerTotal < standAt && t.view.decideEnabled;
    hit ? BlackjackHit(gs) : BlackjackStand(gs);
  }
  if (WinOffered(gs.Casino)) {
    BlackjackCollect(gs);
    if (!RunCasinoTicks(gs, ui, BlackjackTick, Idle)) return CommandResult::Refused(kStuck);
  }
  return CommandResult::Done();
}

CommandResult PlayCardChangeRun(GameState& gs, UiPort& ui, int bet) {
  OpenCardChange(gs);
  if (CommandResult r = Bet(gs, bet, [&] { return CardChangeBet(gs, ui); }); !r) return r;
  CardChangeDeal(gs);
  while (gs.Casino.CasinoState == kCcPlaying) {
    bool played = false;
    // Takes the first place whose label fits; before the first play that is place 0.
    for (int p = 0; p < kTablePlaces && !played; ++p)
      if (gs.Casino.view.labelFits[p]) played = CardChangePlay(gs, ui, p).done;
    // StepPlay ends a run that has no fitting card, so finding none here means the machine is
    // stuck.
    if (!played) return CommandResult::Refused(kStuck);
    if (!RunCasinoTicks(gs, ui, CardChangeTick, [](const CasinoTable& t) { return t.CasinoState != kCcPlayingCard; }))
      return CommandResult::Refused(kStuck);
  }
  if (WinOffered(gs.Casino)) {
    CardChangeCollect(gs);
    if (!RunCasinoTicks(gs, ui, CardChangeTick, Idle)) return CommandResult::Refused(kStuck);
  }
  return CommandResult::Done();
}

}  // namespace hk
