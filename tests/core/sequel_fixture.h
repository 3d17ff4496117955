// A rich company ready for sequels and manga games: two titles on sale, the second in the hall of
// fame, and the first console of the planning list licensed.
#pragma once

#include <string>

#include "development/planning.h"
#include "market_fixture.h"

namespace hk::test {

// Returns the licensed console.
inline int ReadyForSequels(GameState& gs) {
  gs.Money = 2'000'000'000;
  for (int i = 0; i < 2; ++i) {
    TitleFigures s;
    s.name = "名作" + std::to_string(i);
    ShipTitle(gs, s);
    gs.OwnTitle[i].state = 2;
  }
  gs.OwnTitle[1].hallOfFame = 1;
  const int console = PlanConsoles(gs)[0];
  gs.Hardware[console].licensed = 1;
  return console;
}

}  // namespace hk::test
