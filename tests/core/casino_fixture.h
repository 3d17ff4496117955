// A bare game state with casino coins for the card-game tests, and helpers that lay chosen cards.
#pragma once

#include <memory>

#include "minigames/casino_table.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"

namespace hk::casino_test {

struct Card {
  int suit, rank;
};

struct Table {
  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  ScriptedPort ui;
  explicit Table(int64_t coins = 1000, uint64_t seed = 7) {
    gs->run.rng.Seed(seed);
    gs->CasinoCoins = coins;
  }
  CasinoTable& t() { return gs->Casino; }
  int Sounds(int code) const {
    int n = 0;
    for (const auto& e : ui.events) n += e.kind == "sound" && e.code == code;
    return n;
  }
};

// Lays five cards into the table places and marks them out of the deck.
inline void LayFive(CasinoTable& t, const Card (&cards)[kTablePlaces]) {
  for (int p = 0; p < kTablePlaces; ++p) {
    t.CardSuit[p] = cards[p].suit;
    t.CardRank[p] = cards[p].rank;
    t.CardUsed[cards[p].rank][cards[p].suit] = 1;
  }
}

// Leaves only the given cards in the deck.
inline void DeckOnly(CasinoTable& t, std::initializer_list<Card> left) {
  for (auto& r : t.CardUsed) r.fill(1);
  for (const Card& c : left) t.CardUsed[c.rank][c.suit] = 0;
}

}  // namespace hk::casino_test
