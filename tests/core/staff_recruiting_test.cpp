// The recruiting window's rules: who is offered, the checks before opening, and the hire.
#include <gtest/gtest.h>

#include <set>

#include "staff/hiring.h"
#include "staff/recruiting.h"
#include "staff_fixture.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

using staff_test::FreshGame;

// The draw is random, so the rules are checked on 300 openings of one unchanged game. Nobody is
// hired in between, so the same members stay free throughout and the offers can be gathered into
// one set.
TEST(RecruitDraw, OffersOnlyFreePoolMembersInIndexOrderAndAtLeastFive) {
  auto gs = FreshGame();
  // Employ a few pool members, and leave the school's graduates and the famous developers free:
  // none of them may ever be offered.
  for (int64_t i : {0, 5, 11, 17, 34}) gs->Staff[i].Employed = 1;
  std::set<int64_t> seen;
  for (int opening = 0; opening < 300; ++opening) {
    std::vector<int64_t> list = DrawRecruitCandidates(*gs);
    ASSERT_GE(list.size(), 5u);
    for (size_t k = 0; k < list.size(); ++k) {
      // Records at or above RecruitPoolSize are the graduates and famous developers; the index
      // bound alone keeps them off the list.
      EXPECT_LT(list[k], gs->RecruitPoolSize);
      EXPECT_EQ(gs->Staff[list[k]].Employed, 0) << list[k];
      // Strictly rising indices prove the order and also that nobody is offered twice in one list.
      if (k > 0) { EXPECT_LT(list[k - 1], list[k]); }
      seen.insert(list[k]);
    }
  }
  // Every free member turns up sooner or later: the draw is not stuck on a fixed list.
  EXPECT_EQ(seen.size(), static_cast<size_t>(gs->RecruitPoolSize - 5));
}

TEST(RecruitDraw, FewerThanFiveFreeAreAllOfferedAndNoneFreeKeepsTheWindowShut) {
  struct Case {
    int free;
  } cases[] = {{4}, {1}, {0}};
  for (const Case& c : cases) {
    auto gs = FreshGame();
    // Everyone from index c.free upwards is employed, which leaves exactly records 0 to c.free - 1
    // free. With 4 free the expected list is 0, 1, 2, 3.
    for (int64_t i = c.free; i < gs->RecruitPoolSize; ++i) gs->Staff[i].Employed = 1;
    std::vector<int64_t> expected;
    for (int64_t i = 0; i < c.free; ++i) expected.push_back(i);
    EXPECT_EQ(DrawRecruitCandidates(*gs), expected) << c.free << " free";
    ScriptedPort ui;
    // RecruitingMayOpen speaks only when it refuses: one conversation with nobody free, and no
    // event at all with even one member left.
    EXPECT_EQ(RecruitingMayOpen(*gs, ui), c.free > 0);
    if (c.free == 0) {
      ASSERT_EQ(ui.EventsOfKind("conversation").size(), 1u);
      EXPECT_EQ(ui.events[0].text, kNobodyToRecruitText);
    } else {
      EXPECT_TRUE(ui.events.empty());
    }
  }
}

TEST(RecruitHire, FundsExactlyEqualToTheFeeAreEnoughAndOneYenLessIsNot) {
  struct Case {
    int64_t shortBy;
    HireResult result;
  } cases[] = {{0, HireResult::Hired}, {1, HireResult::NotEnoughMoney}};
  for (const Case& c : cases) {
    auto gs = FreshGame();
    const int64_t fee = gs->Staff[7].ContractFee;
    // The funds sit on the boundary: equal to the fee leaves 0 after the hire, while one yen less
    // must leave both the money and the Employed flag untouched.
    gs->Money = fee - c.shortBy;
    ScriptedPort ui;
    EXPECT_EQ(ConfirmHire(*gs, ui, 7), c.result);
    auto talk = ui.EventsOfKind("conversation");
    // Both outcomes speak exactly once. The caption tells who talks: the new employee on a hire,
    // the secretary on a refusal.
    ASSERT_EQ(talk.size(), 1u);
    if (c.result == HireResult::Hired) {
      EXPECT_EQ(gs->Money, 0);
      EXPECT_EQ(gs->Staff[7].Employed, 1);
      EXPECT_EQ(talk[0].caption, "新入社員");
      EXPECT_EQ(talk[0].portrait, gs->Staff[7].Face);
      EXPECT_EQ(talk[0].label, "社員の" + gs->Staff[7].Name + "さん");
    } else {
      EXPECT_EQ(gs->Money, fee - 1);
      EXPECT_EQ(gs->Staff[7].Employed, 0);
      EXPECT_EQ(talk[0].text, kRecruitNoMoneyText);
      EXPECT_EQ(talk[0].caption, "秘書");
    }
  }
}

TEST(RecruitHire, GreetingsComeFromTheTableAndTheLastNamesTheCompany) {
  auto gs = FreshGame();
  EXPECT_EQ(GreetingText(*gs, 0), "役にたてるようがんばっていきます。よろしくおねがいします。");
  EXPECT_EQ(GreetingText(*gs, 9), "やったー！是非春風ソフトに入ってみたかったんですよ。よろしく！");
  std::set<std::string> said;
  for (int64_t i = 0; i < 20; ++i) {
    ScriptedPort ui;
    // The funds are refilled before each hire, so that twenty fees in a row cannot end in a
    // refusal.
    gs->Money = 1000000000;
    ASSERT_EQ(ConfirmHire(*gs, ui, i), HireResult::Hired);
    said.insert(ui.events.at(0).text);
  }
  std::set<std::string> table;
  for (int64_t x = 0; x < 10; ++x) table.insert(GreetingText(*gs, x));
  for (const auto& s : said) EXPECT_TRUE(table.count(s)) << s;
  // A greeting is drawn per hire, so the test asks for membership in the table of ten and for more
  // than three different lines among twenty hires, not for exact texts.
  EXPECT_GT(said.size(), 3u);
}

TEST(RecruitHire, OpeningMovesTheTutorialOnOnlyFromStepTwo) {
  auto gs = FreshGame();
  // Only 2 becomes 3. The other steps, -1 included, must come through unchanged, so opening the
  // window again later cannot disturb the tutorial.
  for (auto [before, after] : {std::pair{2, 3}, std::pair{1, 1}, std::pair{5, 5}, std::pair{-1, -1}}) {
    gs->TutorialStep = before;
    RecruitingOpened(*gs);
    EXPECT_EQ(gs->TutorialStep, after) << before;
  }
}

}  // namespace
}  // namespace hk
