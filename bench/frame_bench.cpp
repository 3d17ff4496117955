// Benchmarks of the core's hot paths: one frame of a running game, and the sales step with a
// full ranking. The target is a frame under 5 microseconds, so a game year (9,600 frames)
// simulates in about 0.01 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "frame/main_loop.h"
#include "market/market_ranking.h"
#include "market/sales.h"
#include "frame/session_commands.h"
#include "state/game_state.h"
#include "start/new_game.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

std::unique_ptr<GameState> RunningGame(ScriptedPort& ui) {
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(42);
  BeginNewGame(*gs, "ベンチ");
  EnterGameLoop(*gs);
  for (int f = 0; f < 3 * 200; ++f) DriveTick(*gs, ui, false);  // a few weeks in
  return gs;
}

// One frame: the week counter, the weekly tick every 200th frame, office events, sales every
// 20th frame, the ranking sort and the record check every frame.
void BM_Frame(benchmark::State& state) {
  ScriptedPort ui;
  auto gs = RunningGame(ui);
  for (auto _ : state) {
    DriveTick(*gs, ui, false);
    if (ui.events.size() > 1000) ui.events.clear();
  }
  state.SetLabel("game reached year " + std::to_string(gs->Year.get()));
}
// A game year per run, starting a few weeks in, so the figure is that of an early game.
BENCHMARK(BM_Frame)->Iterations(9600);

// One frame of a long game loaded from a save, headless and without a player: the save named by
// HARUKAZE_BENCH_SAVE, made by the simulator's scripted player (see README.md). A game year per
// run, as for BM_Frame, whose figure it is compared with. Nobody reads the messages here, so they
// are dropped as the conversation window would take them.
void BM_FrameLoadedGame(benchmark::State& state) {
  const char* path = std::getenv("HARUKAZE_BENCH_SAVE");
  if (!path || !*path) {
    state.SkipWithError("HARUKAZE_BENCH_SAVE names no save");
    return;
  }
  ScriptedPort ui;
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(42);
  if (!LoadSavedGame(*gs, path)) {
    state.SkipWithError("the save does not load");
    return;
  }
  const int64_t startYear = gs->Year;
  for (auto _ : state) {
    DriveTick(*gs, ui, false);
    if (ui.events.size() > 1000) ui.events.clear();
    gs->run.ConversationQueue.clear();
  }
  state.SetLabel("from year " + std::to_string(startYear) + ", " + std::to_string(gs->OwnTitleCount.get()) +
                 " own titles, " + std::to_string(gs->RankingCount.get()) + " ranking rows");
}
BENCHMARK(BM_FrameLoadedGame)->Iterations(9600);

// A ranking of 257 rows: the 65 rival titles of a long game and 192 own titles on sale, every
// row selling. Momentum and demand are topped up each pass so that every row keeps doing the
// full computation (a few stores per row, a small part of the time).
std::unique_ptr<GameState> FullRankingGame() {
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(42);
  BeginNewGame(*gs, "ベンチ");
  for (int64_t k = gs->RankingCount; k < 65; ++k) {
    auto& row = gs->RankingEntry[k];
    row.name = "ライバル";
    row.sales = 0;
    row.maker = 3;
    row.console = 0;
    row.strength = 500;
  }
  gs->RankingCount = 65;
  for (int64_t j = 0; j < 192; ++j) {
    auto& t = gs->OwnTitle[j];
    t.name = "自社タイトル" + std::to_string(j);
    t.fun = 60;
    t.originality = 50;
    t.music = 40;
    t.graphics = 40;
    t.bugs = 5;
    t.popularity = 30;
    t.userTier = j % 7;
    t.content = j % 40;
    t.console = j % 3;
    t.price = 4800;
    t.hitFactor = 1.0;
    t.stock = 1'000'000'000'000;
    t.salesModel = 1;
    t.milestone = 4;  // past every milestone
    t.recall = 1;     // the consumer group has been
    t.rankIndex = gs->RankingCount;
    gs->RankingEntry[gs->RankingCount].name = t.name.str();
    gs->RankingEntry[gs->RankingCount].maker = -1;
    gs->RankingCount += 1;
  }
  gs->OwnTitleCount = 192;
  gs->RankingDirty = 1;
  SortRanking(*gs);
  return gs;
}

void BM_SalesStepFullRanking(benchmark::State& state) {
  ScriptedPort ui;
  auto gs = FullRankingGame();
  for (auto _ : state) {
    for (int64_t k = 0; k < 65; ++k) gs->RankingEntry[k].momentum = 120;
    for (int64_t j = 0; j < 192; ++j) gs->OwnTitle[j].demand = 100;
    SalesStep(*gs, ui);
    SortRanking(*gs);
    benchmark::DoNotOptimize(gs->RankingOrder[0].get());
  }
  state.counters["rows"] = static_cast<double>(gs->RankingCount.get());
}
BENCHMARK(BM_SalesStepFullRanking);

// A frame of a long game: 257 ranking rows sorted every frame, 192 own titles selling every
// 20th frame. A game year per run.
void BM_FrameFullRanking(benchmark::State& state) {
  ScriptedPort ui;
  auto gs = FullRankingGame();
  for (int64_t j = 0; j < 192; ++j) gs->OwnTitle[j].demand = 100;
  EnterGameLoop(*gs);
  for (auto _ : state) {
    DriveTick(*gs, ui, false);
    if (ui.events.size() > 1000) ui.events.clear();
  }
}
BENCHMARK(BM_FrameFullRanking)->Iterations(9600);

// The sort alone on a nearly sorted ranking of 257 rows, as in every frame.
void BM_SortRankingNearlySorted(benchmark::State& state) {
  auto gs = std::make_unique<GameState>();
  for (int64_t k = 0; k < 257; ++k) gs->RankingEntry[k].sales = 1'000'000 - k * 1000;
  gs->RankingCount = 257;
  gs->RankingDirty = 1;
  SortRanking(*gs);
  int64_t k = 0;
  for (auto _ : state) {
    gs->RankingEntry[k].sales += 1500;  // one row overtakes its neighbour
    k = (k + 7) % 257;
    SortRanking(*gs);
  }
}
BENCHMARK(BM_SortRankingNearlySorted);

}  // namespace
}  // namespace hk
