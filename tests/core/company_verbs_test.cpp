// The action script's verbs for the company's spending reach the same commands as the windows, and
// the simulator's player spends through them too.
#include <gtest/gtest.h>

#include <algorithm>

#include "company_fixture.h"
#include "frame/calendar_events.h"
#include "sim/script_verbs.h"
#include "sim/sim_autoplay.h"
#include "state/game_state.h"

namespace hk {
namespace {

using company_test::FreshGame;

// Looks the verb up by name and runs it with the arguments as text, as a script would. The list
// stays in a local variable because the iterator points into it until the call returns. An unknown
// name becomes a refusal with its own reason, and a wrong number of arguments is reported before
// the verb runs.
CommandResult Verb(GameState& gs, UiPort& ui, const std::string& verb, const std::vector<std::string>& args) {
  const auto verbs = CompanyVerbs();
  const auto it = std::find_if(verbs.begin(), verbs.end(), [&](const ScriptVerb& v) { return v.name == verb; });
  if (it == verbs.end()) return CommandResult::Refused("no verb " + verb);
  EXPECT_EQ(it->args.size(), args.size()) << verb;
  return it->run(gs, ui, args);
}

// All steps share one game, so their order matters: several refusals depend on what an earlier
// verb has already done.
TEST(CompanyVerbs, EachVerbCarriesOutItsCommandOrNamesTheRefusal) {
  auto gs = FreshGame();
  ScriptedPort ui;
  gs->Money = 2'000'000'000;
  EXPECT_TRUE(Verb(*gs, ui, "buy-pc", {"2"}));
  EXPECT_EQ(gs->CurrentDevMachine, 2);
  // Machine 2 is now in use, so going back to machine 1 is refused for its lower bit count.
  // Comparing the text proves that this was the cause.
  EXPECT_EQ(Verb(*gs, ui, "buy-pc", {"1"}).reason, "現在使っているパソコンより低いビット数のパソコンを買うことは出来ません。");
  EXPECT_FALSE(Verb(*gs, ui, "buy-pc", {"9"}));
  EXPECT_TRUE(Verb(*gs, ui, "buy-backup", {}));
  EXPECT_EQ(gs->BackupDeviceOwned, 1);
  EXPECT_TRUE(Verb(*gs, ui, "buy-tech", {"5"}));
  EXPECT_EQ(gs->Technology[5].owned, 3);
  EXPECT_TRUE(Verb(*gs, ui, "borrow", {"2"}));
  // The loan is stored by its number, not as a sum of money.
  EXPECT_EQ(gs->Loans[0].amount, 2);
  EXPECT_FALSE(Verb(*gs, ui, "borrow", {"4"}));
  EXPECT_FALSE(Verb(*gs, ui, "expand", {"everything"}));
  EXPECT_TRUE(Verb(*gs, ui, "expand", {"production"}));
  // The expansion of production has used up this week's turn, so a different kind of expansion is
  // refused as well.
  EXPECT_EQ(Verb(*gs, ui, "expand", {"fame"}).reason, " 来週まで開拓はできません。");

  // The last console that is on the market and still unlicensed is taken; -1 means there was none
  // and stops the test.
  int console = -1;
  for (int c = 0; c < gs->HardwareCount; ++c)
    if (gs->Hardware[c].onMarket == 1 && gs->Hardware[c].licensed != 1) console = c;
  ASSERT_GE(console, 0);
  EXPECT_TRUE(Verb(*gs, ui, "licence", {std::to_string(console)}));
  EXPECT_EQ(gs->Hardware[console].licensed, 1);

  const int64_t p = company_test::Seat(*gs, 11, 1);
  gs->Staff[11].TechLimit = 2;
  gs->Staff[11].Experience = 100;
  EXPECT_TRUE(Verb(*gs, ui, "learn", {"11", "5"}));
  EXPECT_EQ(gs->Character[p].LearningTech, 5);
  // Learning has only begun, so the technology cannot be used yet.
  EXPECT_EQ(Verb(*gs, ui, "use-tech", {"11", "5"}).reason, "そのテクノロジーは習得していません。");
}

}  // namespace
}  // namespace hk

namespace hk {
namespace {

// The simulator's player spends through the same commands.
struct PlayerGame {
  std::unique_ptr<GameState> gs = company_test::FreshGame(13);
  ScriptedPort ui;
  Autoplay player;
  PlayerGame() {
    player.Start(*gs, ui);
    gs->WeekFrame = 0;
  }
};

TEST(ScriptedPlayer, NegotiatesALicenceWhenNoConsoleCanBeDevelopedFor) {
  PlayerGame g;
  GameState& gs = *g.gs;
  // With every licence removed, the player has to obtain one before developing.
  for (auto& h : gs.Hardware) h.licensed = 0;
  const int64_t money = gs.Money;
  g.player.BetweenFrames(gs, g.ui);
  int licensed = -1;
  for (int c = 0; c < gs.HardwareCount; ++c)
    if (gs.Hardware[c].licensed == 1) licensed = c;
  ASSERT_GE(licensed, 0);
  std::vector<int> scenes;
  for (const auto& e : g.ui.EventsOfKind("window"))
    if (e.text == "meeting") scenes.push_back(e.detail);
  EXPECT_EQ(scenes, (std::vector<int>{2, 3}));
  // The bound is not an equality, since the player may spend on other things in the same call.
  EXPECT_LE(gs.Money, money - gs.Hardware[licensed].licenceFee);
}

TEST(ScriptedPlayer, BorrowsTheSmallestLoanThatCoversThePayrollOnlyWhenShort) {
  PlayerGame g;
  GameState& gs = *g.gs;
  gs.Week = 4;
  // One yen above the payroll is enough, so no loan may be taken.
  gs.Money = Payroll(gs) + 1;
  g.player.BetweenFrames(gs, g.ui);
  EXPECT_EQ(gs.Loans[0].amount, 0);
  gs.Money = Payroll(gs) - 30'000'000;
  g.player.BetweenFrames(gs, g.ui);
  EXPECT_EQ(gs.Loans[0].amount, 2);  // 50,000,000 covers what 10,000,000 would not
}

TEST(ScriptedPlayer, ExpandsProductionWhenAFinishedTitleWouldExceedIt) {
  PlayerGame g;
  GameState& gs = *g.gs;
  gs.DevRoom[0].state = 1;
  gs.DevRoom[0].phase = 3;
  gs.UnitCost = 1000;
  gs.Money = 100'000'000;  // 95,000 copies affordable after the fee, 5,000 allowed
  g.player.BetweenFrames(gs, g.ui);
  EXPECT_GT(gs.ProductionPower, 50);
  EXPECT_EQ(gs.ExpansionDoneThisWeek, 1);
}

}  // namespace
}  // namespace hk
