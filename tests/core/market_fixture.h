// Shared set-up of the calendar, market and sales tests: a new game and a shipped own title.
#pragma once

#include <memory>
#include <string>

#include "common/seeded_game.h"
#include "state/game_state.h"
#include "start/new_game.h"

namespace hk::test {

inline std::unique_ptr<GameState> NewGame(uint64_t seed = 7) {
  return SeededNewGame(seed, "テスト工房");
}

struct TitleFigures {
  std::string name = "テストゲーム";
  int64_t fun = 50, originality = 50, music = 50, graphics = 50, bugs = 0;
  int64_t popularity = 40, userTier = 0, content = 0, console = 0;
  int64_t price = 5000, demand = 100, stock = 1'000'000;
  double hitFactor = 1.0;
};

// A title as shipping leaves it: its own record and its ranking row (maker -1).
inline int64_t ShipTitle(GameState& gs, const TitleFigures& s) {
  const int64_t j = gs.OwnTitleCount;
  auto& t = gs.OwnTitle[j];
  t.name = s.name;
  t.fun = s.fun;
  t.originality = s.originality;
  t.music = s.music;
  t.graphics = s.graphics;
  t.bugs = s.bugs;
  t.popularity = s.popularity;
  t.userTier = s.userTier;
  t.content = s.content;
  t.console = s.console;
  t.price = s.price;
  t.demand = s.demand;
  t.stock = s.stock;
  t.sold = 0;
  t.hitFactor = s.hitFactor;
  t.salesModel = 1;
  t.milestone = 0;
  t.recall = 0;
  const int64_t row = gs.RankingCount;
  gs.RankingEntry[row].name = s.name;
  gs.RankingEntry[row].maker = -1;
  t.rankIndex = row;
  gs.RankingCount = row + 1;
  gs.RankingDirty = 1;
  gs.OwnTitleCount = j + 1;
  return j;
}

}  // namespace hk::test
