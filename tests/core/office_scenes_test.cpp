// The office scenes' effects with a seeded generator: the room scenes (size, breakdown), the
// consumer group, the lawyer's negotiations and the mystery lab's results.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../common/seeded_game.h"
#include "development/office_scenes.h"
#include "staff/hiring.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

// Calls the office scenes directly on a seeded game and compares money, room, titles and staff
// before and after. The scenes take their subject from the state, so EventRoom, EventStaff,
// EventTitle or NazoLabResult must be set before the call, and answers to questions are queued in
// the port beforehand. The fixture prepares room 0 in development and staff record 2 at a desk;
// sales titles are added by the tests that need them.
struct SceneGame {
  std::unique_ptr<GameState> gs = test::SeededNewGame(21);
  ScriptedPort ui;

  SceneGame() {
    hk::DevRoom& r = gs->DevRoom[0];
    r.state = 1;
    r.phase = 1;
    r.requiredPoints = 1000;
    r.console = 0;
    gs->EventRoom = 0;
    EXPECT_TRUE(HireStaff(*gs, 2));
    gs->EventStaff = 2;
    for (int64_t p = 0; p < gs->CharacterCount; ++p) {
      if (gs->CharacterStaff[p] != 2 || gs->Character[p].State == kPersonAbsent) continue;
      gs->Character[p].State = kPersonSeated;
      gs->Character[p].Seat = 6;
    }
    // A known middle value, so that a rise to 60 or 90, a fall to 0 and no change can all be told
    // apart.
    gs->Staff[2].Stress = 50;
  }
  // Appends a title behind the existing ones and returns its index, which the consumer scenes
  // expect in EventTitle. Recall starts at 1, so a result of 2 or 3 shows that the scene has
  // decided.
  int Title(int64_t price, int64_t sold, int64_t stock, int64_t state = 2) {
    const int j = static_cast<int>(gs->OwnTitleCount.get());
    gs->OwnTitleCount = j + 1;
    hk::OwnTitle& t = gs->OwnTitle[j];
    t.name = "バグだらけ";
    t.price = price;
    t.sold = sold;
    t.stock = stock;
    t.state = state;
    t.recall = 1;
    return j;
  }
};

TEST(OfficeScenes, RoomScenesChangeTheRoomAndTheStaff) {
  struct Case {
    const char* what;
    int scene;
    std::vector<bool> answers;
    int64_t money;
    std::function<void(const GameState& before, const GameState& after)> check;
  };
  // The repair costs 10,000,000: exactly that sum is enough and leaves 0, while one less leaves
  // the money alone. Only the refusal leaves the room broken, with a countdown of 5 and 10 more
  // stress.
  const Case cases[] = {
      {"size blown up", kSceneSizeBlownUp, {}, 500'000'000,
       [](const GameState& b, const GameState& a) {
         // The growth is 20 times a factor of the console, here at least 0.6, so at least 12; the
         // tiny allowance covers rounding.
         EXPECT_GE(a.DevRoom[0].capacity - b.DevRoom[0].capacity, 20 * 0.6 - 1e-9);  // the smallest factor
         EXPECT_EQ(a.DevRoom[0].bugs - b.DevRoom[0].bugs, 20);
       }},
      {"repair paid", kSceneBreakdown, {true}, 10'000'000,
       [](const GameState&, const GameState& a) {
         EXPECT_EQ(a.Money, 0);
         EXPECT_EQ(a.DevRoom[0].broken, 0);
         EXPECT_DOUBLE_EQ(a.Staff[2].Stress, 50);
       }},
      {"repair unaffordable", kSceneBreakdown, {true}, 9'999'999,
       [](const GameState&, const GameState& a) {
         EXPECT_EQ(a.Money, 9'999'999);
         EXPECT_EQ(a.DevRoom[0].broken, 0);
         EXPECT_DOUBLE_EQ(a.Staff[2].Stress, 50);
       }},
      {"left broken", kSceneBreakdown, {false}, 500'000'000,
       [](const GameState&, const GameState& a) {
         EXPECT_EQ(a.Money, 500'000'000);
         EXPECT_EQ(a.DevRoom[0].broken, 1);
         EXPECT_EQ(a.DevRoom[0].repairCountdown, 5);
         EXPECT_DOUBLE_EQ(a.Staff[2].Stress, 60);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneGame g;
    g.gs->Money = c.money;
    g.ui.yesNoAnswers.assign(c.answers.begin(), c.answers.end());
    // Copied after the money is set, so that differences come from the scene alone.
    const auto before = std::make_unique<GameState>(*g.gs);
    ASSERT_TRUE(RunOfficeScene(*g.gs, g.ui, c.scene));
    c.check(*before, *g.gs);
    // Each scene has its own tally slot, found by adding its number to the first one.
    EXPECT_EQ(g.gs->run.Tally[kTallySceneFirst + c.scene], 1);
  }
}

TEST(OfficeScenes, TheSizeBlownUpGrowsByTheConsolesFactor) {
  SceneGame g;
  for (int64_t h = 0; h < g.gs->HardwareCount; ++h) {
    // The room stores the index in the hardware table, not the catalogue number, so the entry has
    // to be searched for.
    if (g.gs->Hardware[h].id != 2) continue;  // the console whose games grow four times as fast
    g.gs->DevRoom[0].console = h;
    const double before = g.gs->DevRoom[0].capacity;
    SizeBlownUpScene(*g.gs, g.ui);
    // 20 times the factor 4 gives 80.
    EXPECT_DOUBLE_EQ(g.gs->DevRoom[0].capacity - before, 80);
    return;
  }
  // Reached only if no entry matched; without it the test would pass with nothing checked.
  FAIL() << "no console with catalogue number 2";
}

TEST(OfficeScenes, TheConsumerGroupInvestigatesAndDecides) {
  SceneGame g;
  GameState& gs = *g.gs;
  gs.EventTitle = g.Title(5800, 120'000, 30'000);
  ConsumerGroupScene(gs, g.ui);
  EXPECT_EQ(gs.OwnTitle[gs.EventTitle].investigation, 5);

  // Over many seeds every result shows up, each with its own effect.
  bool seen[4] = {};
  for (uint64_t seed = 1; seed < 60; ++seed) {
    SceneGame h;
    // Replaces the fixture's fixed seed, otherwise all rounds would draw the same result.
    h.gs->run.rng.Seed(seed);
    // Enough for the dearest result: 5800 for each of 150,000 copies is 870,000,000.
    h.gs->Money = 2'000'000'000;
    h.gs->EventTitle = h.Title(5800, 120'000, 30'000);
    ConsumerResultScene(*h.gs, h.ui);
    const hk::OwnTitle& t = h.gs->OwnTitle[h.gs->EventTitle];
    const int64_t spent = 2'000'000'000 - h.gs->Money;
    // Recall 3 costs nothing and keeps the stock; recall 2 empties the stock and charges for all
    // copies, at the full price or at 1000 each.
    if (t.recall == 3) {
      seen[3] = true;
      EXPECT_EQ(spent, 0);
      EXPECT_EQ(t.stock, 30'000);
      continue;
    }
    ASSERT_EQ(t.recall, 2);
    EXPECT_EQ(t.stock, 0);
    ASSERT_TRUE(spent == 5800 * 150'000 || spent == 1000 * 150'000) << spent;  // sold + stock copies
    seen[spent == 5800 * 150'000 ? 0 : 1] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[3]);
}

TEST(OfficeScenes, TheLawyerLowersASharePerStepDownToTheLimit) {
  SceneGame g;
  GameState& gs = *g.gs;
  gs.CarrierShare = 1500;
  LawyerCarrierScene(gs, g.ui);
  EXPECT_EQ(gs.CarrierShare, 1300);  // certain from 1500
  gs.RetailerShare = 500;
  // 500 is the limit, so twenty tries in a row must leave it untouched.
  for (int i = 0; i < 20; ++i) LawyerRetailerScene(gs, g.ui);
  EXPECT_EQ(gs.RetailerShare, 500);
  EXPECT_EQ(g.ui.EventsOfKind("conversation").back().text, "交渉失敗です。残念ながら本当に限界なようです。");
  // From 1300 the chance is one in two: over many tries both outcomes happen, never two steps at once.
  int lowered = 0;
  for (int i = 0; i < 200; ++i) {
    // Set back each round, since a success leaves 1100 and the next try would no longer start from
    // 1300.
    gs.CarrierShare = 1300;
    LawyerCarrierScene(gs, g.ui);
    ASSERT_TRUE(gs.CarrierShare == 1300 || gs.CarrierShare == 1100);
    lowered += gs.CarrierShare == 1100;
  }
  // 200 even chances average 100 with a spread of about 7, so 60 and 140 lie more than five
  // spreads away.
  EXPECT_GT(lowered, 60);
  EXPECT_LT(lowered, 140);
}

TEST(OfficeScenes, EveryMysteryLabResultTakesItsEffect) {
  struct Case {
    int result;
    int64_t money, power, fame;
    double stress;
    int64_t stock;
  };
  // Before: money 100,000,001, power 50, fame 85, stress 50, stock 1000 + 2000 (one title off sale).
  const Case cases[] = {
      {0, 150'000'001, 50, 85, 50, 3000}, {1, 50'000'000, 50, 85, 50, 3000},
      {2, 100'000'001, 100, 85, 50, 3000}, {3, 100'000'001, 40, 85, 50, 3000},
      {4, 100'000'001, 50, 99, 50, 3000},  {5, 100'000'001, 50, 85, 0, 3000},
      {6, 100'000'001, 50, 85, 90, 3000},  {7, 100'000'001 + 5000 * 1000, 50, 85, 50, 2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "result " << c.result);
    SceneGame g;
    GameState& gs = *g.gs;
    gs.Money = 100'000'001;
    gs.ProductionPower = 50;
    gs.CompanyPopularity = 85;
    g.Title(4800, 0, 1000, 2);
    g.Title(4800, 0, 2000, 3);
    gs.NazoLabResult = c.result;
    MysteryLabScene(gs, g.ui);
    EXPECT_EQ(gs.Money, c.money);
    EXPECT_EQ(gs.ProductionPower, c.power);
    EXPECT_EQ(gs.CompanyPopularity, c.fame);
    EXPECT_DOUBLE_EQ(gs.Staff[2].Stress, c.stress);
    EXPECT_EQ(gs.OwnTitle[0].stock + gs.OwnTitle[1].stock, c.stock);
  }
  SceneGame g;  // no stock anywhere: both lines, with nothing to collect
  g.gs->NazoLabResult = 7;
  MysteryLabScene(*g.gs, g.ui);
  EXPECT_EQ(g.ui.EventsOfKind("conversation").back().text, "0本のソフトが0円になりました！");
}

}  // namespace
}  // namespace hk
