// Buying a development PC, the backup device and technologies; the licence negotiation.
#include <gtest/gtest.h>

#include "company/purchases.h"
#include "company_fixture.h"
#include "state/game_state.h"

namespace hk {
namespace {

using company_test::FreshGame;
using company_test::LastSaid;
using company_test::Said;

// Checks which refusal wins when several apply, and that a refused purchase changes neither the
// machine nor the money.
TEST(Purchases, DevelopmentPcRefusalsComeInTheirOrderAndFundsEqualToThePriceAreEnough) {
  struct Case {
    const char* what;
    int current, buy;
    int64_t moneyBelowPrice;  // funds = price - this
    const char* line;         // nullptr: bought
  };
  // The first row is also one yen short, yet must name the PC in use, so that check comes before
  // the funds. The second has 1,000 yen more than the price, which leaves the bits as the only
  // ground for refusal.
  const Case cases[] = {
      {"the PC in use, even when short", 1, 1, 1, "パワーステションは現在我が社で使ってますよ。"},
      {"fewer bits than the PC in use", 2, 1, -1000, "現在使っているパソコンより低いビット数のパソコンを買うことは出来ません。"},
      {"one yen short", 0, 2, 1, "お金が足りません！"},
      {"exactly the price", 0, 3, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto gs = FreshGame();
    ScriptedPort ui;
    gs->CurrentDevMachine = c.current;
    const int64_t price = gs->DevMachine[c.buy].price;
    // A negative value means money to spare: -1000 gives price + 1000.
    gs->Money = price - c.moneyBelowPrice;
    gs->ProfitThisYear = 0;
    const CommandResult r = BuyDevMachine(*gs, ui, c.buy);
    if (c.line) {
      EXPECT_FALSE(r);
      EXPECT_EQ(r.reason, c.line);
      EXPECT_EQ(LastSaid(ui), c.line);
      EXPECT_EQ(gs->CurrentDevMachine, c.current);
      EXPECT_EQ(gs->Money, price - c.moneyBelowPrice);
      continue;
    }
    ASSERT_TRUE(r) << r.reason;
    EXPECT_EQ(gs->CurrentDevMachine, c.buy);
    EXPECT_EQ(gs->Money, 0);
    EXPECT_EQ(gs->ProfitThisYear, -price);  // booked through AddMoney
    EXPECT_EQ(LastSaid(ui), "スーパー64ブルーを購入しました。");
    const Sprite& pc = gs->Sprite[gs->DevMachineSprite];
    EXPECT_EQ(pc.X, 91);
    EXPECT_EQ(pc.Y, 96);
    // 571 + 74 * 3 = 793; the 3 is the index of the machine bought, so the picture in the room has
    // to change with the purchase.
    EXPECT_EQ(pc.SrcX, 571 + 74 * 3);
    EXPECT_EQ(pc.SrcY, 318);
  }
}

// One game goes through all four outcomes in turn: declined, one yen short, bought, and refused
// because it is already owned.
TEST(Purchases, BackupDeviceIsOfferedAskedForAndPaidOnce) {
  auto gs = FreshGame();
  ScriptedPort ui;
  gs->Money = 100'000'000;
  // Holds one answer, for the first offer only. The later offers fall back on the port's yes,
  // which is why the purchase below goes through unprompted.
  ui.yesNoAnswers = {false};
  EXPECT_FALSE(BuyBackupDevice(*gs, ui));
  EXPECT_EQ(gs->BackupDeviceOwned, 0);
  EXPECT_EQ(ui.EventsOfKind("yesno").back().text, "1億円でバックアップ装置を購入しますか？");

  gs->Money = 99'999'999;
  EXPECT_EQ(BuyBackupDevice(*gs, ui).reason, "お金が足りませんよ。");
  EXPECT_EQ(gs->BackupDeviceOwned, 0);

  gs->Money = 100'000'000;
  ASSERT_TRUE(BuyBackupDevice(*gs, ui));
  EXPECT_EQ(gs->BackupDeviceOwned, 1);
  EXPECT_EQ(gs->Money, 0);
  EXPECT_EQ(LastSaid(ui), "これで一安心ですね。");

  // Counted before the call, so the check shows that ownership is tested ahead of the question.
  const size_t asked = ui.EventsOfKind("yesno").size();
  EXPECT_EQ(BuyBackupDevice(*gs, ui).reason, "すでにバックアップ装置は購入していますよ。ご安心下さい。");
  EXPECT_EQ(ui.EventsOfKind("yesno").size(), asked);  // no second offer
}

TEST(Purchases, TechnologyIsBoughtForItsPriceOnceAndOpensEveryLevel) {
  auto gs = FreshGame();
  ScriptedPort ui;
  const int64_t price = gs->Technology[2].price;
  gs->Money = price - 1;
  EXPECT_EQ(BuyTechnology(*gs, ui, 2).reason, "お金が足りません！");
  EXPECT_EQ(gs->Technology[2].owned, 0);
  gs->Money = price;
  ASSERT_TRUE(BuyTechnology(*gs, ui, 2));
  // A single purchase sets 3 and not 1.
  EXPECT_EQ(gs->Technology[2].owned, 3);
  EXPECT_EQ(gs->Money, 0);
  EXPECT_EQ(gs->ProfitThisWeek, -price);
  EXPECT_EQ(LastSaid(ui), "「バグつぶし」テクノロジーを購入しました。これを利用してより良いゲームを作りましょう！");
  // With the full price in hand again, the refusal can only come from the technology being owned
  // already.
  gs->Money = price;
  EXPECT_FALSE(BuyTechnology(*gs, ui, 2));
  EXPECT_EQ(gs->Money, price);
}

// The first console on the market that is not licensed.
int UnlicensedConsole(const GameState& gs) {
  // Returns the console's index, or -1 when every console on the market is licensed; the index is
  // used on Hardware unchecked in some tests.
  for (int c : LicenceConsoles(gs))
    if (gs.Hardware[c].licensed != 1) return c;
  return -1;
}

TEST(LicenceNegotiation, TheStaffSeeTheSecretaryOffAndTheFeeIsPaidInTheNegotiation) {
  auto gs = FreshGame(9);
  ScriptedPort ui;
  const int c = UnlicensedConsole(*gs);
  ASSERT_GE(c, 0);
  // A reference into the game state, so the checks after the negotiation see the new licence.
  const Hardware& h = gs->Hardware[c];
  gs->Money = h.licenceFee;  // exactly the fee
  ASSERT_TRUE(NegotiateLicence(*gs, ui, c));
  EXPECT_EQ(h.licensed, 1);
  EXPECT_EQ(gs->Money, 0);
  EXPECT_EQ(gs->ProfitThisMonth, -h.licenceFee.get());
  const auto meetings = ui.EventsOfKind("window");
  ASSERT_EQ(meetings.size(), 2u);
  EXPECT_EQ(meetings[0].detail, 2);
  EXPECT_EQ(meetings[1].detail, 3);
  const auto said = Said(ui);
  // Guards the fixed index below: with fewer lines the test stops here instead of reading past the
  // end.
  ASSERT_GE(said.size(), 8u);
  EXPECT_EQ(said[2], "このライセンスが取得できれば我が社のゲームの幅が広がりますな。");
  EXPECT_EQ(said.back(), "では正式に契約をいたしましょう。");
  const auto lines = ui.EventsOfKind("conversation");
  EXPECT_EQ(lines.back().caption, "担当者");
  EXPECT_EQ(lines.back().portrait, 4);
  EXPECT_NE(lines.back().label.find("社の担当者"), std::string::npos);

  // Once licensed the window's button is refused at once.
  const CommandResult again = NegotiateLicence(*gs, ui, c);
  EXPECT_EQ(again.reason, h.name.str() + "のライセンスは既に取得済みです。");
  // Still the two windows of the first negotiation, so the refusal came before any meeting was
  // opened.
  EXPECT_EQ(ui.EventsOfKind("window").size(), 2u);
}

TEST(LicenceNegotiation, ShortFundsAreToldAndAskedAgainUntilThePlayerDeclines) {
  auto gs = FreshGame(9);
  ScriptedPort ui;
  const int c = UnlicensedConsole(*gs);
  gs->Money = gs->Hardware[c].licenceFee - 1;  // the trip itself needs no funds
  const int64_t money = gs->Money;
  // Each yes while short brings the funds message and the question again, and the no ends it:
  // three questions, two messages.
  ui.yesNoAnswers = {true, true, false};
  EXPECT_FALSE(NegotiateLicence(*gs, ui, c));
  EXPECT_EQ(ui.EventsOfKind("yesno").size(), 3u);
  const auto said = Said(ui);
  EXPECT_EQ(std::count(said.begin(), said.end(), "お金が足りません！"), 2);
  EXPECT_EQ(said.back(), "そうですか・・・残念です。");
  EXPECT_EQ(gs->Hardware[c].licensed, 0);
  EXPECT_EQ(gs->Money, money);
}

// A player who says yes every time would be asked for ever, so the call has to end by itself, with
// the same closing line as a refusal by the player.
TEST(LicenceNegotiation, TheScriptedPlayerWhoCannotPayStopsAskingAndTheRunGoesOn) {
  auto gs = FreshGame(9);
  ScriptedPort ui;  // answers yes
  const int c = UnlicensedConsole(*gs);
  gs->Money = 0;
  EXPECT_FALSE(NegotiateLicence(*gs, ui, c));
  EXPECT_EQ(gs->Hardware[c].licensed, 0);
  EXPECT_EQ(LastSaid(ui), "そうですか・・・残念です。");
}

TEST(LicenceNegotiation, TheSameSeedGivesTheSameScene) {
  // Each run builds its own game and port, so nothing but the seed links the two. The outcome of
  // the negotiation is ignored; speaker labels and lines are compared in order.
  auto run = [] {
    auto gs = FreshGame(21);
    ScriptedPort ui;
    NegotiateLicence(*gs, ui, UnlicensedConsole(*gs));
    std::vector<std::string> out;
    for (const auto& e : ui.EventsOfKind("conversation")) out.push_back(e.label + ":" + e.text);
    return out;
  };
  EXPECT_EQ(run(), run());
}

}  // namespace
}  // namespace hk
