// Hiring, dismissal, the office's limit of 23 employees and the founding employee.
#include <gtest/gtest.h>

#include <memory>

#include "staff/hiring.h"
#include "staff/recruiting.h"
#include "staff_fixture.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

using staff_test::FreshGame;

// Hires, dismisses and refuses employees in a seeded new game, checking the staff record, the
// office person and the books together. A hire links a staff index to the first absent person,
// whose index becomes the employee's Figure; a dismissal makes that person absent and so available
// again. Staff 11 is hired first and takes person 0, which is why staff 9 gets person 1. The
// founding employee goes through the same office slots but leaves money and profit untouched.
TEST(Hiring, AHireTakesTheFirstFreePersonWalksInAndBooksTheFee) {
  auto gs = FreshGame();
  const int64_t money = gs->Money;
  ASSERT_TRUE(HireStaff(*gs, 11));
  ASSERT_TRUE(HireStaff(*gs, 9));
  const Staff& s = gs->Staff[9];
  EXPECT_EQ(s.Employed, 1);
  EXPECT_EQ(s.Figure, 1);
  EXPECT_EQ(gs->CharacterStaff[1], 9);
  EXPECT_NE(gs->Character[1].State, kPersonAbsent);
  EXPECT_GE(gs->Character[1].Destination, 18);  // on the way to the rest room
  const int64_t fees = gs->Staff[11].ContractFee + s.ContractFee;
  EXPECT_EQ(gs->Money, money - fees);
  EXPECT_EQ(gs->ProfitThisWeek, -fees);
  EXPECT_EQ(gs->ProfitThisYear, -fees);
}

TEST(Hiring, DismissalFreesThePersonForTheNextHireAndKeepsTheRecord) {
  auto gs = FreshGame();
  HireStaff(*gs, 3);
  HireStaff(*gs, 4);
  gs->Staff[3].Stress = 70;
  gs->Staff[3].Experience = 42.5;
  // A page other than 0, so that the reset by the dismissal shows.
  gs->ToolPage = 1;
  const int64_t money = gs->Money;
  DismissStaff(*gs, 3);
  EXPECT_EQ(gs->Staff[3].Employed, 0);
  EXPECT_EQ(gs->Staff[3].Stress, 0.0);
  EXPECT_EQ(gs->Staff[3].Experience, 42.5);
  EXPECT_EQ(gs->Character[0].State, kPersonAbsent);
  EXPECT_EQ(gs->ToolPage, 0);
  EXPECT_EQ(gs->Money, money);  // nothing refunded
  // Person 0 is free again while staff 4 still holds person 1, so the new hire gets 0 and not 2.
  HireStaff(*gs, 20);
  EXPECT_EQ(gs->Staff[20].Figure, 0);
}

TEST(Hiring, TheTwentyFourthHireIsRefusedWithoutTouchingAnyone) {
  auto gs = FreshGame();
  // Ample funds, so that only the office limit can refuse a hire.
  gs->Money = 100000000000;
  for (int64_t i = 0; i < 23; ++i) ASSERT_TRUE(HireStaff(*gs, i)) << i;
  const auto before = std::make_unique<GameState>(*gs);
  EXPECT_EQ(FreeOfficePerson(*gs), -1);
  EXPECT_FALSE(HireStaff(*gs, 30));
  // Comparing the whole state catches any field changed before the refusal, not just money or the
  // staff record.
  EXPECT_TRUE(*gs == *before);

  ScriptedPort ui;
  EXPECT_FALSE(RoomForAnotherEmployee(*gs, ui));
  EXPECT_FALSE(RecruitingMayOpen(*gs, ui));
  EXPECT_EQ(ConfirmHire(*gs, ui, 30), HireResult::OfficeFull);
  for (const auto& e : ui.EventsOfKind("conversation")) EXPECT_EQ(e.text, kOfficeFullText);
  // One message from each of the three calls; without this count the loop above would also pass on
  // an empty list.
  EXPECT_EQ(ui.EventsOfKind("conversation").size(), 3u);
  EXPECT_EQ(gs->Staff[30].Employed, 0);
  EXPECT_EQ(gs->Money, before->Money);
  // Sprites that follow the persons (the first is a workstation chair) never become a person.
  EXPECT_EQ(gs->Character[23].State, before->Character[23].State);
}

TEST(FoundingEmployee, IsACheapFreePoolMemberWhoCostsNothing) {
  // The pick depends on the seeded game, so the rules are checked over many seeds.
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    auto gs = FreshGame(seed);
    const int64_t money = gs->Money;
    const int64_t pick = HireFoundingEmployee(*gs);
    // Must stop here on -1, since `pick` is used as an index below.
    ASSERT_GE(pick, 0);
    EXPECT_LT(pick, gs->RecruitPoolSize) << "seed " << seed;
    EXPECT_LE(gs->Staff[pick].ContractFee, kFounderFeeLimit) << "seed " << seed;
    EXPECT_EQ(gs->Staff[pick].Employed, 1);
    EXPECT_EQ(gs->Staff[pick].Figure, 0);
    EXPECT_EQ(gs->Money, money);
    EXPECT_EQ(gs->ProfitThisWeek, 0);
    EXPECT_EQ(gs->ToolPage, 0);
    EXPECT_EQ(gs->Character[0].State, kPersonWalking);
  }
}

TEST(FoundingEmployee, NobodyJoinsWhenNobodyQualifiesOrTheCompanyHasStaff) {
  auto gs = FreshGame();
  // One above the limit is enough to disqualify, so this moves each eligible member just past it.
  for (int64_t i = 0; i < gs->RecruitPoolSize; ++i)
    if (gs->Staff[i].ContractFee <= kFounderFeeLimit) gs->Staff[i].ContractFee = kFounderFeeLimit + 1;
  EXPECT_EQ(HireFoundingEmployee(*gs), -1);
  EXPECT_EQ(gs->Character[0].State, kPersonAbsent);

  auto second = FreshGame();
  ASSERT_GE(HireFoundingEmployee(*second), 0);
  // The company already has its founder, so the second call must refuse and leave person 1 absent.
  EXPECT_EQ(HireFoundingEmployee(*second), -1);
  EXPECT_EQ(second->Character[1].State, kPersonAbsent);
}

}  // namespace
}  // namespace hk
