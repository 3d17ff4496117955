// The action script's casino verbs: whole hands of poker, blackjack and card change with the
// company's casino coins, played through the machines' own commands.
#include <string>
#include <vector>

#include "minigames/casino_play.h"
#include "sim/script_verbs.h"

namespace hk {

namespace {

int Arg(const std::vector<std::string>& args, size_t i) {
  // Checked as a whole number by the parser; a value past int's range is no valid bet anyway.
  const long long v = std::stoll(args[i]);
  return v < -1'000'000 || v > 1'000'000 ? -1 : static_cast<int>(v);
}

// poker BET HOLDS DOUBLEUPS: HOLDS marks the cards kept with 1 (e.g. 11001).
CommandResult Poker(GameState& gs, UiPort& ui, const std::vector<std::string>& a) {
  return PlayPokerHand(gs, ui, Arg(a, 0), a[1], Arg(a, 2));
}
// blackjack BET STANDAT: takes cards while the total is below STANDAT.
CommandResult Blackjack(GameState& gs, UiPort& ui, const std::vector<std::string>& a) {
  return PlayBlackjackHand(gs, ui, Arg(a, 0), Arg(a, 1));
}
// cardchange BET: plays the first card that fits until the run ends.
CommandResult CardChange(GameState& gs, UiPort& ui, const std::vector<std::string>& a) {
  return PlayCardChangeRun(gs, ui, Arg(a, 0));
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
