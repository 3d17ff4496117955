// Person rules: resting lowers stress, the secretary's rest orders by mode (never with mode 0,
// not during a great bug unit) and the way back, and quitting at stress 100.
#include <gtest/gtest.h>

#include <memory>

#include "staff/staff_behaviour.h"
#include "staff/hiring.h"
#include "start/new_game.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

struct Office {
  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  ScriptedPort ui;
  int64_t person = -1;

  explicit Office(int place) {
    gs->run.rng.Seed(4);
    BeginNewGame(*gs, "テスト");
    EXPECT_TRUE(HireStaff(*gs, 0));
    for (int64_t p = 0; p < gs->CharacterCount; ++p)
      if (gs->CharacterStaff[p] == 0 && gs->Character[p].State != kPersonAbsent) person = p;
    hk::Character& c = gs->Character[person];
    c.State = kPersonSeated;
    c.AtDesk = 1;
    c.Seat = place;
    c.Destination = place;
    gs->Seat[place].Character = person;
  }
  hk::Staff& staff() { return gs->Staff[0]; }
  hk::Character& person_() { return gs->Character[person]; }
};

TEST(StaffBehaviour, RestingLowersStressNotBelowZero) {
  Office o(6);
  o.person_().State = kPersonResting;
  o.staff().Stress = 0.3;
  PersonRules(*o.gs, o.ui, o.person);
  EXPECT_DOUBLE_EQ(o.staff().Stress, 0.15);
  PersonRules(*o.gs, o.ui, o.person);
  PersonRules(*o.gs, o.ui, o.person);
  EXPECT_DOUBLE_EQ(o.staff().Stress, 0.0);
}

TEST(StaffBehaviour, SecretarySendsToRestByModeAndBringsBack) {
  struct Case {
    int mode;
    double stress;
    bool sent;
  };
  const Case cases[] = {{0, 100, false}, {1, 99.9, false}, {1, 100, true}, {2, 80, true}, {3, 59.9, false}, {3, 60, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " stress " << c.stress);
    Office o(7);
    o.gs->AutoRestMode = c.mode;
    o.staff().Stress = c.stress;
    PersonRules(*o.gs, o.ui, o.person);
    EXPECT_EQ(o.person_().SentToRest == 1, c.sent);
    EXPECT_EQ(o.person_().Destination >= 18, c.sent);
    if (c.sent) { EXPECT_EQ(o.person_().ReturnSeat, 7); }
  }

  Office o(7);
  o.gs->AutoRestMode = 2;
  o.gs->ReturnMode = 1;
  o.staff().Stress = 85;
  PersonRules(*o.gs, o.ui, o.person);
  o.staff().Stress = 20.5;
  PersonRules(*o.gs, o.ui, o.person);
  EXPECT_EQ(o.person_().SentToRest, 1);  // not yet down to 20
  o.staff().Stress = 20;
  PersonRules(*o.gs, o.ui, o.person);
  EXPECT_EQ(o.person_().SentToRest, 0);
  EXPECT_EQ(o.person_().Destination, 7);
}

TEST(StaffBehaviour, AGreatBugUnitIsNotInterruptedByTheRestOrder) {
  Office o(8);
  o.gs->AutoRestMode = 2;
  o.staff().Stress = 90;
  o.person_().Grade = 3;
  o.person_().Task = 5;
  o.person_().UnitFrame = 40;
  PersonRules(*o.gs, o.ui, o.person);
  EXPECT_EQ(o.person_().SentToRest, 0);
  EXPECT_EQ(o.person_().Destination, 8);
  o.person_().UnitFrame = 0;  // the unit has ended: now the order goes through
  PersonRules(*o.gs, o.ui, o.person);
  EXPECT_EQ(o.person_().SentToRest, 1);
}

TEST(StaffBehaviour, AtStress100TheEmployeeEventuallyQuits) {
  Office o(9);
  o.staff().Stress = 100;
  for (int i = 0; i < 5000 && o.staff().Employed == 1; ++i) PersonRules(*o.gs, o.ui, o.person);
  EXPECT_NE(o.staff().Employed, 1);
  EXPECT_EQ(o.gs->Character[o.person].State, kPersonAbsent);
  EXPECT_NE(o.gs->Seat[9].Character, o.person);  // the desk is free for someone else
  EXPECT_EQ(o.gs->run.Tally[kTallyQuit], 1);
  const auto said = o.ui.EventsOfKind("conversation");
  ASSERT_GE(said.size(), 2u);
  EXPECT_EQ(said[said.size() - 2].text, "会社の環境がひどすぎる！こんな会社やめてやる！！");
}

// A person the secretary sent to rest who quits on the way leaves no order behind: the next hire,
// who takes over the office slot, is never sent to the old desk when his stress is low.
TEST(StaffBehaviour, ANewHireInAQuittersSlotKeepsNoRestOrder) {
  Office o(7);
  o.gs->AutoRestMode = 2;
  o.gs->ReturnMode = 0;
  o.staff().Stress = 85;
  PersonRules(*o.gs, o.ui, o.person);
  ASSERT_EQ(o.person_().SentToRest, 1);
  ASSERT_EQ(o.person_().ReturnSeat, 7);
  o.staff().Stress = 100;
  for (int i = 0; i < 5000 && o.staff().Employed == 1; ++i) PersonRules(*o.gs, o.ui, o.person);
  ASSERT_NE(o.staff().Employed, 1);
  EXPECT_EQ(o.person_().SentToRest, 0);
  EXPECT_EQ(o.person_().ReturnSeat, 0);

  ASSERT_EQ(FreeOfficePerson(*o.gs), o.person);  // the slot is taken again
  ASSERT_TRUE(HireStaff(*o.gs, 1));
  ASSERT_EQ(o.gs->CharacterStaff[o.person], 1);
  EXPECT_EQ(o.person_().SentToRest, 0);
  EXPECT_EQ(o.person_().ReturnSeat, 0);
  o.gs->Staff[1].Stress = 0;
  PersonRules(*o.gs, o.ui, o.person);
  EXPECT_NE(o.person_().Destination, 7);
  EXPECT_GE(o.person_().Destination, 18);  // still on the way to the rest room, as every hire
}

// A slot reused without passing through a dismissal (a save from before the rule) is cleaned when
// someone enters through it.
TEST(StaffBehaviour, EnteringTheOfficeClearsAnOldRestOrder) {
  Office o(7);
  ASSERT_TRUE(HireStaff(*o.gs, 1));
  int64_t p = -1;
  for (int64_t q = 0; q < o.gs->CharacterCount; ++q)
    if (o.gs->CharacterStaff[q] == 1 && o.gs->Character[q].State != kPersonAbsent) p = q;
  ASSERT_GE(p, 0);
  o.gs->Character[p].SentToRest = 1;
  o.gs->Character[p].ReturnSeat = 9;
  EnterAtEntrance(*o.gs, p);
  EXPECT_EQ(o.gs->Character[p].SentToRest, 0);
  EXPECT_EQ(o.gs->Character[p].ReturnSeat, 0);
}

}  // namespace
}  // namespace hk
