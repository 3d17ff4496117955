// The simulator's player: a sequel of a hall-of-fame title when a room is free, a campaign for a
// title past alpha while the funds allow, and the tenant floors once the company is rich.
#include <gtest/gtest.h>

#include "market_fixture.h"
#include "company/tenants.h"
#include "sim/sim_autoplay.h"
#include "sim/sim_tenants.h"
#include "staff/roster.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

TEST(SimTitles, TheScriptedPlayerContinuesAHitAndAdvertises) {
  auto gs = test::NewGame(4);
  ScriptedPort ui;
  Autoplay player;
  player.Start(*gs, ui);
  gs->Money = 2'000'000'000;
  test::TitleFigures s;
  s.name = "ヒット作";
  const int64_t hit = test::ShipTitle(*gs, s);
  gs->OwnTitle[hit].state = 2;
  gs->OwnTitle[hit].hallOfFame = 1;
  test::ShipTitle(*gs, test::TitleFigures{"凡作"});
  gs->WeekFrame = 100;
  player.BetweenFrames(*gs, ui);
  // Room 1 continues the hit; room 2 plans an original, the hit's sequel being under way.
  ASSERT_EQ(gs->DevRoom[0].state, 1);
  EXPECT_EQ(gs->DevRoom[0].kind, 1);
  EXPECT_EQ(gs->DevRoom[0].source, hit);
  ASSERT_EQ(gs->DevRoom[1].state, 1);
  EXPECT_EQ(gs->DevRoom[1].kind, 0);

  gs->DevRoom[0].phase = 1;  // past alpha: one campaign in the cheapest medium
  const int64_t money = gs->Money;
  player.BetweenFrames(*gs, ui);
  EXPECT_EQ(gs->DevRoom[0].adCount, 1);
  EXPECT_EQ(gs->DevRoom[1].adCount, 0);
  EXPECT_EQ(money - gs->Money, gs->AdMedium[0].price);
  EXPECT_EQ(player.campaigns, 1);
}

// The floors are rented in order, each only once the funds hold ten times its price and the
// reserve; the hot spring is used when someone is worn out.
TEST(SimTitles, TheScriptedPlayerRentsFloorsInOrderOnceRichAndUsesTheHotSpring) {
  auto gs = test::NewGame(4);
  ScriptedPort ui;
  Autoplay player;
  player.Start(*gs, ui);
  gs->Month = 5;
  gs->Week = 2;
  const int64_t hotSpring = 10 * TenantPrice(*gs, kTenantHotSpring) + 2 * Autoplay::kPlanReserve;
  gs->Money = hotSpring - 1;
  TenantsPolicy(*gs, ui);
  EXPECT_EQ(FloorTenantType(*gs, 0), -1);
  gs->Money = hotSpring;
  TenantsPolicy(*gs, ui);
  EXPECT_EQ(FloorTenantType(*gs, 0), kTenantHotSpring);
  TenantsPolicy(*gs, ui);  // the lawyer's ten times are far beyond these funds
  EXPECT_EQ(FloorTenantType(*gs, 1), -1);

  const int64_t s = EmployeeList(*gs).at(0);
  gs->Staff[s].Stress = 70;
  TenantsPolicy(*gs, ui);  // not the first week: no stay
  EXPECT_EQ(gs->Staff[s].Stress, 70);
  gs->Week = 1;
  TenantsPolicy(*gs, ui);
  EXPECT_EQ(gs->Staff[s].Stress, 0);
}

}  // namespace
}  // namespace hk
