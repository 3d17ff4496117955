// The secretary: her advice by the state of the company, her standing orders, replacing her, and
// her salary in the monthly payroll.
#include <gtest/gtest.h>

#include <memory>

#include "../common/seeded_game.h"
#include "frame/calendar_events.h"
#include "staff/secretary.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

// A company with nothing special to report: a development under way, every advice's condition off.
std::unique_ptr<GameState> QuietCompany(int64_t money) {
  // The assignments below each take away something she could comment on. With nobody employed
  // there are no contract fees to cover, and June lies outside the months with reminders, so only
  // the comment on the funds remains.
  auto gs = test::SeededNewGame(31);
  gs->DevRoom[0].state = 1;
  gs->Month = 6;
  gs->Money = money;
  for (int64_t h = 0; h < 3; ++h) gs->Hardware[h].onMarket = gs->Hardware[h].licensed = 1;
  for (int64_t i = 0; i < gs->StaffCount; ++i) gs->Staff[i].Employed = 0;
  return gs;
}

TEST(Secretary, TheFundsCommentIsAlwaysTheLastAdvice) {
  struct Case {
    int64_t money;
    const char* last;
  };
  // The limit itself still counts as little money: 50,000,000 brings the warning and one yen more
  // brings the reassurance.
  const Case cases[] = {
      {50'000'000, "ちょっと資金が少ないので気をつけてください。"},
      {50'000'001, "資金はなかなか沢山あるので心配はいらないでしょう。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    auto gs = QuietCompany(c.money);
    ScriptedPort ui;
    ConsultSecretary(*gs, ui);
    const auto said = ui.EventsOfKind("conversation");
    ASSERT_EQ(said.size(), 1u);  // nothing else to report
    EXPECT_EQ(said[0].text, c.last);
  }
  auto gs = QuietCompany(60'000'000);
  gs->Staff[0].Employed = 1;
  // One yen more than the company owns. The contract fees take precedence over the limit of 50
  // million, because 60 million alone would have brought the reassuring comment.
  gs->Staff[0].ContractFee = 60'000'001;
  EXPECT_EQ(SecretaryAdvice(*gs).back(), "最低でも契約金を払えるくらいの資金を持ってなくてはいけませんよ。");
}

TEST(Secretary, RenewalAndContestRemindersComeEveryTime) {
  struct Case {
    int month, week;
    const char* reminder;
  };
  const Case cases[] = {
      {2, 4, "来月は社員の契約更新がありますので、資金には十分に注意しておいてください。"},
      {3, 1, "今月は社員の契約更新がありますので、資金には十分に注意しておいてください。"},
      {12, 3, "今月は全日本ゲームコンテストがあります、楽しみですね。"},
      {12, 4, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.month << "月" << c.week << "週");
    // 55 million is above the limit and nobody is employed, so exactly one comment on the funds
    // follows the reminder. That makes two lines with a reminder and one without.
    auto gs = QuietCompany(55'000'000);
    gs->Month = c.month;
    gs->Week = c.week;
    // The advice is asked for repeatedly on the same game, because a reminder must depend neither
    // on a random draw nor on having been given before.
    for (int i = 0; i < 5; ++i) {
      const auto advice = SecretaryAdvice(*gs);
      EXPECT_EQ(advice.size(), c.reminder ? 2u : 1u);
      if (c.reminder) {
        EXPECT_EQ(advice[0], c.reminder);
      }
    }
  }
}

TEST(Secretary, StandingOrdersAreStoredOnlyWithinTheirRanges) {
  auto gs = test::SeededNewGame(1);
  EXPECT_TRUE(SetStandingOrders(*gs, {2, 0, 1}));
  EXPECT_EQ(gs->AutoBoostMode, 2);
  EXPECT_EQ(gs->AutoRestMode, 0);
  EXPECT_EQ(gs->ReturnMode, 1);  // kept while staff go to rest only when sent
  // Each triple has just one value out of range, in a different place, so each of the three checks
  // has to refuse by itself.
  for (const StandingOrders bad : {StandingOrders{3, 0, 0}, StandingOrders{0, 4, 0}, StandingOrders{0, 0, -1}}) {
    EXPECT_FALSE(SetStandingOrders(*gs, bad));
    // The last two triples begin with a valid 0. If the values were stored one by one before the
    // check had finished, the mode would now be 0 instead of 2.
    EXPECT_EQ(gs->AutoBoostMode, 2);
  }
}

TEST(Secretary, HiringAnotherSecretaryPaysHerFeeAndChangesTheVoice) {
  auto gs = test::SeededNewGame(1);
  ScriptedPort ui;
  ASSERT_EQ(gs->CurrentSecretary, 1);
  // The candidates are the five secretaries without the current one, in index order, so the list
  // changes with every hiring.
  EXPECT_EQ(SecretaryCandidates(*gs), (std::vector<int>{0, 2, 3, 4}));
  EXPECT_FALSE(HireSecretary(*gs, ui, 1));  // she is already ours

  gs->Money = 99'999'999;
  const CommandResult poor = HireSecretary(*gs, ui, 2);
  EXPECT_EQ(poor.reason, "お金が足りませんよ。");
  EXPECT_EQ(gs->CurrentSecretary, 1);

  gs->Money = 100'000'000;  // exactly her fee is enough
  ASSERT_TRUE(HireSecretary(*gs, ui, 2));
  EXPECT_EQ(gs->Money, 0);
  EXPECT_EQ(gs->CurrentSecretary, 2);
  // Secretary 2 uses portrait 4, and the sprite sheet has one portrait every 152 pixels from 48
  // on: 48 + 152 * 3 = 504. Secretary index and portrait number are different numberings.
  EXPECT_EQ(gs->Sprite[gs->SecretarySprite].SrcX, 48 + 152 * (4 - 1));
  const auto said = ui.EventsOfKind("conversation");
  // The two checks on portraits count back from the end of the list, which needs at least two
  // conversations. What was said during the refused attempts does not disturb them.
  ASSERT_GE(said.size(), 2u);
  EXPECT_EQ(said.back().text, "新しく秘書になりました花田　葵です。これからよろしくお願いいたします。");
  EXPECT_EQ(said.back().portrait, 4);
  EXPECT_EQ(said[said.size() - 2].portrait, 2);  // the outgoing one says goodbye
  EXPECT_EQ(SecretaryCandidates(*gs), (std::vector<int>{0, 1, 3, 4}));
}

TEST(Secretary, HerSalaryIsPaidWithTheStaffs) {
  auto gs = test::SeededNewGame(1);
  int64_t staff = 0;
  for (int64_t i = 0; i < gs->StaffCount; ++i)
    if (gs->Staff[i].Employed == 1) staff += gs->Staff[i].Salary;
  EXPECT_EQ(Payroll(*gs), staff + 2'000'000);
  // Changing the index alone changes the payroll, so her salary is looked up for the current
  // secretary each time and not stored at hiring.
  gs->CurrentSecretary = 4;
  EXPECT_EQ(Payroll(*gs), staff + 200'000);
}

}  // namespace
}  // namespace hk
