// The action script's casino verbs: whole hands of poker, blackjack and card change with the
// company's casino coins, played through the machines' own commands.
#include <string>
#include <vector>

#include "minigames/casino_play.h"
#include "sim/script_verbs.h"

namespace hk {

namespace {

// Bets are coins, far below this; the machines' own rules check the real limits.
constexpr IntRange kCoins{0, 1'000'000, "bets are 0 to 1000000 coins"};
constexpr IntRange kCount{0, 1'000'000, "counts are 0 to 1000000"};

// poker BET HOLDS DOUBLEUPS: HOLDS marks the cards kept with 1 (e.g. 11001).
CommandResult Poker(GameState& gs, UiPort& ui, const VerbArgs& a) {
  int bet = 0, doubleUps = 0;
  if (CommandResult r = VerbIntIn(a, 0, kCoins, bet); !r) return r;
  if (CommandResult r = VerbIntIn(a, 2, kCount, doubleUps); !r) return r;
  return PlayPokerHand(gs, ui, bet, a[1], doubleUps);
}
// blackjack BET STANDAT: takes cards while the total is below STANDAT.
CommandResult Blackjack(GameState& gs, UiPort& ui, const VerbArgs& a) {
  int bet = 0, standAt = 0;
  if (CommandResult r = VerbIntIn(a, 0, kCoins, bet); !r) return r;
  if (CommandResult r = VerbIntIn(a, 1, kCount, standAt); !r) return r;
  return PlayBlackjackHand(gs, ui, bet, standAt);
}
// cardchange BET: plays the first card that fits until the run ends.
CommandResult CardChange(GameState& gs, UiPort& ui, const VerbArgs& a) {
  int bet = 0;
  if (CommandResult r = VerbIntIn(a, 0, kCoins, bet); !r) return r;
  return PlayCardChangeRun(gs, ui, bet);
}

}  // namespace

std::vector<ScriptVerb> CasinoVerbs() {
  return {
      {"poker", {VerbArg::Int, VerbArg::Text, VerbArg::Int}, Poker},
      {"blackjack", {VerbArg::Int, VerbArg::Int}, Blackjack},
      {"cardchange", {VerbArg::Int}, CardChange},
  };
}

}  // namespace hk
