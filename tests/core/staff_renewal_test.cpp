// The yearly contract renewal: who leaves and in which order, what is paid, and what is refused.
#include <gtest/gtest.h>

#include <set>

#include "staff/hiring.h"
#include "staff/renewal.h"
#include "staff_fixture.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

using staff_test::FreshGame;

// Employs the records (in this order) without paying for them.
std::unique_ptr<GameState> GameWith(std::initializer_list<int64_t> staff) {
  // Money and the week's profit are set after the hiring, so whatever HireStaff does to them
  // cannot leak into the sums the tests compare. The profit starts at 0 and then shows the
  // renewal's own booking.
  auto gs = FreshGame();
  for (int64_t i : staff) HireStaff(*gs, i);
  gs->Money = 450000000;
  gs->ProfitThisWeek = 0;
  return gs;
}

std::vector<RenewalRow> Keep(const GameState& gs, std::set<int64_t> leaving) {
  // Starts from the real rows, all ticked, and clears the tick of those in the set. An empty set
  // therefore means that everybody stays.
  std::vector<RenewalRow> rows = RenewalRows(gs);
  for (auto& r : rows) r.keep = leaving.count(r.staff) == 0;
  return rows;
}

TEST(Renewal, ListsEveryEmployeeInIndexOrderAllTicked) {
  // Hired out of order on purpose: the rows must follow the record index, not the order of hiring.
  auto gs = GameWith({20, 3, 14});
  std::vector<RenewalRow> rows = RenewalRows(*gs);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].staff, 3);
  EXPECT_EQ(rows[1].staff, 14);
  EXPECT_EQ(rows[2].staff, 20);
  for (const auto& r : rows) EXPECT_TRUE(r.keep);
  EXPECT_EQ(RenewalSum(*gs, rows), gs->Staff[3].ContractFee + gs->Staff[14].ContractFee + gs->Staff[20].ContractFee);
}

TEST(Renewal, UntickedLeaveInListOrderWithOneFarewellEachBeforeTheFeesArePaid) {
  auto gs = GameWith({20, 3, 14, 9});
  const int64_t money = gs->Money;
  ScriptedPort ui;
  std::vector<int64_t> moneyAtFarewell;
  // The callback notes the funds while a window is open. Each farewell must still see the full
  // amount, which proves that the fees are taken after the last goodbye.
  ui.whileOpen = [&](GameState& g) { moneyAtFarewell.push_back(g.Money); };
  // Everyone could be paid, yet the unticked still go.
  ASSERT_TRUE(ConfirmRenewal(*gs, ui, Keep(*gs, {20, 3, 14})));
  auto talk = ui.EventsOfKind("conversation");
  ASSERT_EQ(talk.size(), 3u);
  const int64_t order[] = {3, 14, 20};
  std::set<std::string> farewells;
  // The farewell is picked from four texts, so a line is accepted if it is any one of them.
  for (int64_t x = 0; x < 4; ++x) farewells.insert(RenewalFarewell(x));
  for (size_t k = 0; k < 3; ++k) {
    const Staff& s = gs->Staff[order[k]];
    EXPECT_EQ(talk[k].label, s.Name + "さん");
    EXPECT_EQ(talk[k].portrait, s.Face);
    EXPECT_EQ(talk[k].caption, "社員");
    EXPECT_TRUE(farewells.count(talk[k].text)) << talk[k].text;
    EXPECT_EQ(s.Employed, 0);
    EXPECT_EQ(moneyAtFarewell[k], money);
  }
  EXPECT_EQ(gs->Staff[9].Employed, 1);
  // Only the fee of the one who stays is paid, and the same amount is booked as a loss in the
  // week's profit.
  EXPECT_EQ(gs->Money, money - gs->Staff[9].ContractFee);
  EXPECT_EQ(gs->ProfitThisWeek, -gs->Staff[9].ContractFee);
}

TEST(Renewal, FundsDecideWhetherTheSelectionGoesThrough) {
  // A row gives the funds either as an offset from the two fees (relative, so -1 is one yen short)
  // or as a plain amount. The leaving set names the unticked employees.
  struct Case {
    const char* what;
    int64_t money;  // relative to the sum of the two fees when `relative`
    bool relative;
    std::set<int64_t> leaving;
    bool passes;
  } cases[] = {
      {"exactly the sum", 0, true, {}, true},
      {"one yen short", -1, true, {}, false},
      {"debts, keeping one", -5000000, false, {3}, false},
      {"debts, keeping nobody", -5000000, false, {3, 14}, true},
      {"nothing at all, keeping nobody", 0, false, {3, 14}, true},
  };
  for (const Case& c : cases) {
    auto gs = GameWith({3, 14});
    const int64_t sum = gs->Staff[3].ContractFee + gs->Staff[14].ContractFee;
    gs->Money = c.relative ? sum + c.money : c.money;
    const int64_t money = gs->Money;
    ScriptedPort ui;
    EXPECT_EQ(ConfirmRenewal(*gs, ui, Keep(*gs, c.leaving)), c.passes) << c.what;
    if (c.passes) {
      // The rows are rebuilt after the renewal, so they hold only those still employed and their
      // sum is what was paid. With nobody kept the sum is 0, and funds of -5,000,000 stay as they
      // were.
      EXPECT_EQ(gs->Money, money - RenewalSum(*gs, Keep(*gs, {}))) << c.what;
      continue;
    }
    // A refusal is all or nothing: no fee is taken and nobody leaves, not even record 3, which was
    // unticked in the case of debts while keeping one.
    EXPECT_EQ(gs->Money, money) << c.what;
    EXPECT_EQ(gs->Staff[3].Employed, 1) << c.what;
    EXPECT_EQ(gs->Staff[14].Employed, 1) << c.what;
    ASSERT_EQ(ui.events.size(), 1u) << c.what;
    EXPECT_EQ(ui.events[0].text, kRenewalShortText);
  }
}

TEST(Renewal, NobodyEmployedPaysNothingAndCloses) {
  auto gs = GameWith({});
  // Debts do not block the renewal when there is nothing to pay; it passes without a word.
  gs->Money = -100;
  ScriptedPort ui;
  EXPECT_TRUE(RenewalRows(*gs).empty());
  EXPECT_TRUE(ConfirmRenewal(*gs, ui, RenewalRows(*gs)));
  EXPECT_EQ(gs->Money, -100);
  EXPECT_TRUE(ui.events.empty());
}

TEST(Renewal, TheScriptedPlayerKeepsWhomTheFundsCoverFromTheTopOfTheList) {
  auto gs = GameWith({3, 9, 14});
  const auto& st = gs->Staff;
  // The funds cover records 3 and 9 to the yen. Going down the list, the player keeps both, has
  // nothing left for 14 and must untick it, which ends at exactly 0.
  gs->Money = st[3].ContractFee + st[9].ContractFee;
  ScriptedPort ui;
  // The scripted port hands the window to this function, so the renewal runs through the same port
  // call as in play.
  ui.renewalPlayer = PlayRenewal;
  ui.ContractRenewalWindow(*gs);
  EXPECT_EQ(st[3].Employed, 1);
  EXPECT_EQ(st[9].Employed, 1);
  EXPECT_EQ(st[14].Employed, 0);
  EXPECT_EQ(gs->Money, 0);
}

}  // namespace
}  // namespace hk
