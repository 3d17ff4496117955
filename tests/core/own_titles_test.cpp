// Own titles: the sequel chooser's candidates and refusals (a console room's stale fields block
// nothing), what a sequel carries over from its prequel through to its shipping, and the scale
// of the twelve-week sales graph.
#include <gtest/gtest.h>

#include "development/own_titles.h"
#include "development/planning.h"
#include "development/shipping.h"
#include "market_fixture.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

using test::NewGame;
using test::ShipTitle;
using test::TitleFigures;

struct Shipped {
  int hallOfFame, hasSequel;
};

TEST(SequelChooser, OffersHallOfFameTitlesWithoutAShippedSequelNewestFirst) {
  const struct {
    const char* what;
    std::vector<Shipped> titles;
    std::vector<int> offered;
  } cases[] = {
      {"no title shipped", {}, {}},
      {"no hall of fame", {{0, 0}, {0, 0}}, {}},
      {"one hall-of-fame title", {{0, 0}, {1, 0}, {0, 0}}, {1}},
      {"its sequel shipped", {{1, 1}, {0, 0}}, {}},
      {"several, newest first", {{1, 0}, {1, 1}, {1, 0}, {0, 0}, {1, 0}}, {4, 2, 0}},
  };
  for (const auto& c : cases) {
    auto gs = NewGame();
    for (size_t i = 0; i < c.titles.size(); ++i) {
      TitleFigures s;
      s.name = "作品" + std::to_string(i);
      const int64_t t = ShipTitle(*gs, s);
      gs->OwnTitle[t].state = 2;
      gs->OwnTitle[t].hallOfFame = c.titles[i].hallOfFame;
      gs->OwnTitle[t].hasSequel = c.titles[i].hasSequel;
    }
    EXPECT_EQ(SequelCandidates(*gs), c.offered) << c.what;
  }
}

// Three titles; title 1 is in the hall of fame.
std::unique_ptr<GameState> WithHallOfFameTitle() {
  auto gs = NewGame();
  for (int i = 0; i < 3; ++i) {
    TitleFigures s;
    s.name = "作品" + std::to_string(i);
    s.fun = 101;
    s.originality = 57;
    s.graphics = 33;
    s.music = 10;
    s.popularity = 99;
    ShipTitle(*gs, s);
    gs->OwnTitle[i].state = 2;
    gs->OwnTitle[i].seriesName = s.name;
  }
  gs->OwnTitle[1].hallOfFame = 1;
  return gs;
}

TEST(SequelChooser, RefusesWhatItDoesNotOfferAndASequelAlreadyUnderWay) {
  auto gs = WithHallOfFameTitle();
  ScriptedPort ui;
  EXPECT_FALSE(ChoosePrequel(*gs, ui, 0));  // not in the hall of fame
  EXPECT_FALSE(ChoosePrequel(*gs, ui, 7));  // no such title
  EXPECT_TRUE(ui.EventsOfKind("yesno").empty());

  // A sequel of title 1 in development in room 2: refused with the secretary's line, no question.
  gs->DevRoom[1].state = 1;
  gs->DevRoom[1].kind = 1;
  gs->DevRoom[1].source = 1;
  const CommandResult r = ChoosePrequel(*gs, ui, 1);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.reason, "「作品1」の続編は現在開発中です。");
  EXPECT_TRUE(ui.EventsOfKind("yesno").empty());

  // The same room building the own console keeps the old kind and source: no refusal.
  gs->DevRoom[1].state = 2;
  ui.yesNoAnswers = {false};
  EXPECT_FALSE(ChoosePrequel(*gs, ui, 1));  // the player says no: the window stays open
  ASSERT_EQ(ui.EventsOfKind("yesno").size(), 1u);
  EXPECT_EQ(ui.EventsOfKind("yesno")[0].text, "「作品1」の続編を開発しますか？");
  gs->DevKind = 0;
  EXPECT_TRUE(ChoosePrequel(*gs, ui, 1));
  EXPECT_EQ(gs->DevKind, 1);
  EXPECT_EQ(gs->ChosenPrequel, 1);
}

TEST(SequelChooser, TheSequelCarriesOverAndShipsAsTheNextOfItsSeries) {
  auto gs = WithHallOfFameTitle();
  ScriptedPort ui;
  gs->OwnTitle[1].sequelNumber = 1;  // itself the second of its series
  gs->OwnTitle[1].seriesName = "作品";
  ASSERT_TRUE(ChoosePrequel(*gs, ui, 1));
  gs->PlannedRoom = 0;
  gs->ChosenConsole = PlanConsoles(*gs)[0];
  gs->ChosenTier = 0;
  KaihatuCostKeisan(*gs);
  RunPlanningMeeting(*gs, ui);
  AcceptPlan(*gs, ui);
  const DevRoom& r = gs->DevRoom[0];
  EXPECT_EQ(r.kind, 1);
  EXPECT_EQ(r.source, 1);  // not own title 0
  EXPECT_EQ(r.fun, 30);    // Int(0.3 × 101)
  EXPECT_EQ(r.originality, 17);
  EXPECT_EQ(r.graphics, 9);
  EXPECT_EQ(r.music, 3);
  EXPECT_EQ(r.popularity, 29);

  // Completed and shipped: the third of the series, and the prequel leaves the chooser.
  gs->DevRoom[0].phase = 3;
  gs->DevRoom[0].genre = 0;
  gs->DevRoom[0].content = 0;
  gs->DevRoom[0].capacity = 10;
  gs->Money = 1'000'000'000;
  const std::string suggested = OpenShipping(*gs, ui, 0);
  EXPECT_EQ(suggested, "作品3");
  int n = -1;
  ASSERT_EQ(ConfirmShipping(*gs, ui, 0, suggested, &n), ShipResult::Shipped);
  EXPECT_EQ(gs->OwnTitle[n].sequelNumber, 2);
  EXPECT_EQ(gs->OwnTitle[n].seriesName, "作品");
  EXPECT_EQ(gs->OwnTitle[1].hasSequel, 1);
  EXPECT_EQ(gs->OwnListRefresh[kOwnListRebuild], 1);
  EXPECT_TRUE(SequelCandidates(*gs).empty());
}

TEST(SalesGraph, ScaleByTheBestWeekAndBarsThatMayPassIt) {
  const struct {
    int64_t best;
    int64_t top;
    const char* label;
  } cases[] = {{0, 20000, "2.0万"},       {19999, 20000, "2.0万"},   {20000, 40000, "4万"},
               {39999, 40000, "4万"},     {40000, 80000, "8万"},     {100000, 200000, "20万"},
               {199999, 200000, "20万"},  {200000, 400000, "40万"},  {500000, 400000, "40万"}};
  for (const auto& c : cases) {
    const SalesScale s = SalesScaleFor(c.best);
    EXPECT_EQ(s.top, c.top) << c.best;
    EXPECT_STREQ(s.labels[0], c.label) << c.best;
    EXPECT_NEAR(static_cast<double>(s.top) * s.factor, kGraphHeight, 1e-9);
  }

  auto gs = NewGame();
  const int64_t t = ShipTitle(*gs, TitleFigures{});
  auto& w = gs->OwnTitle[t].weeklySales;
  w[0] = 500000;  // this week: above the 40万 scale
  w[11] = 100000;  // eleven weeks ago: the first bar
  w[12] = 999999;  // twelve weeks ago: not shown
  const auto bars = SalesBars(*gs, static_cast<int>(t));
  EXPECT_EQ(bars[0], 100000);
  EXPECT_EQ(bars[11], 500000);
  const auto h = SalesBarHeights(*gs, static_cast<int>(t));
  EXPECT_EQ(h[0], 16);
  EXPECT_EQ(h[11], 80);  // taller than the 64 pixels of the scale
  EXPECT_EQ(h[5], 0);
}

}  // namespace
}  // namespace hk
