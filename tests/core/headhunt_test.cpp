// Headhunting both ways against the rival's script, and the game school's graduates.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "company_fixture.h"
#include "frame/calendar_events.h"
#include "staff/headhunt.h"
#include "staff/headhunt_defence.h"
#include "ground/format_money.h"

namespace hk {
namespace {

using company_test::FreshGame;
using company_test::LastSaid;
using company_test::Said;

// Gives -1 when nobody can be lured; check for that before using the result as an index into
// Staff.
int64_t FirstFamous(const GameState& gs) {
  const auto c = HeadhuntCandidates(gs);
  return c.empty() ? -1 : c.front();
}

// Bids at given moments of a negotiation.
struct Bid {
  // Compared with == against the negotiation's clock, so a bid at a moment the clock never lands
  // on is silently left out. Whole and half values are exact in a double and can be used.
  double at;
  bool donation;
  // The index counts within its own list: option 0 is a donation of 5 million, option 3 a fee
  // raise of 100 million. Option 3 as a donation is 50 million, as the table below shows.
  int option;
};

// The lambda holds its own copy of the bids, because it is called again and again during the
// negotiation, after the argument is gone. Bids for the same moment are made in the order listed,
// and the result of each is dropped on purpose.
BiddingPolicy Bids(std::vector<Bid> bids) {
  return [bids](GameState& gs, UiPort& ui, Negotiation& n) {
    for (const Bid& b : bids)
      if (n.time == b.at) (void)(b.donation ? Donate(gs, ui, n, b.option) : RaiseOwnFee(n, b.option));
  };
}

TEST(Headhunt, TheOutcomeFollowsTheTotalsAgainstTheRivalsScript) {
  struct Case {
    const char* name;
    HeadhuntMode mode;
    std::vector<Bid> bids;
    bool weWin;
    // Checked only after a win. When the rival wins, the fee must be the old one, whatever was
    // promised during the talks.
    int64_t feeAfterOverBefore;  // the person's fee after a win, over the fee before
    int64_t donated;
  } cases[] = {
      {"lure, no bids: the rival always donates", HeadhuntMode::Lure, {}, false, 0, 0},
      {"lure, raise before 80 is overtaken", HeadhuntMode::Lure, {{10, false, 3}}, false, 0, 0},
      {"lure, raise after 80 is not answered", HeadhuntMode::Lure, {{85, false, 3}}, true, 100'000'000, 0},
      {"lure, donations beat the rival", HeadhuntMode::Lure, {{10, true, 3}, {30, true, 3}}, true, 0, 100'000'000},
      {"lure, a small donation is lost and stays paid", HeadhuntMode::Lure, {{10, true, 0}}, false, 0, 5'000'000},
      {"defend, no bids: the employee leaves", HeadhuntMode::Defend, {}, false, 0, 0},
      {"defend, raise after 80 keeps him", HeadhuntMode::Defend, {{95.5, false, 2}, {96, false, 2}}, true, 100'000'000, 0},
  };
  for (const Case& c : cases) {
    // The rival's moves are partly random, so each outcome has to hold for several seeds and not
    // just for a lucky one.
    for (uint64_t seed : {1u, 2u, 3u}) {
      SCOPED_TRACE(std::string(c.name) + " seed " + std::to_string(seed));
      auto gs = FreshGame(seed);
      ScriptedPort ui;
      gs->Money = 1'000'000'000;
      int64_t staff = c.mode == HeadhuntMode::Lure ? FirstFamous(*gs) : 3;
      ASSERT_GE(staff, 0);
      if (c.mode == HeadhuntMode::Defend) {
        ASSERT_TRUE(HireStaff(*gs, staff));
      }
      // Read after the hiring above, so that in the defending cases the cost of employing the
      // person does not count as spent in the negotiation.
      const int64_t fee = gs->Staff[staff].ContractFee, money = gs->Money;
      Negotiation n = StartNegotiation(*gs, staff, c.mode);
      RunNegotiation(*gs, ui, n, Bids(c.bids));
      const bool employed = gs->Staff[staff].Employed == 1;
      EXPECT_EQ(employed, c.weWin);
      EXPECT_EQ(n.RivalWins(), !c.weWin);
      EXPECT_EQ(gs->Staff[staff].ContractFee, fee + (c.weWin ? c.feeAfterOverBefore : 0));
      // Winning a new developer costs the fee as it stood before the talks; the raise goes into
      // the contract but is not paid now. Defending an employee costs nothing beyond the
      // donations.
      const int64_t hirePaid = c.mode == HeadhuntMode::Lure && c.weWin ? fee : 0;  // the old fee
      EXPECT_EQ(gs->Money, money - c.donated - hirePaid);
      const auto said = Said(ui);
      // Guards the subtraction below: with fewer than four lines the unsigned index would wrap
      // around.
      ASSERT_GE(said.size(), 4u);
      EXPECT_EQ(said[said.size() - 4], "交渉が終了しました。はたして" + gs->Staff[staff].Name.str() + "さんの決断は・・・");
      const std::string name = gs->Staff[staff].Name.str();
      const char* mode = c.mode == HeadhuntMode::Lure ? "lure" : "defend";
      const std::string expected = c.weWin ? (std::string(mode) == "lure" ? name + "さんが我が社に入社することになりました！"
                                                                           : name + "さんは我が社に残ってくれるようです。よかったですね！")
                                           : (std::string(mode) == "lure" ? std::string("残念ながらライバル社に残る決断をしたようです。")
                                                                          : "なんと、" + name + "さんがライバル社へ行ってしまうようです。残念ですね・・・");
      EXPECT_EQ(said.back(), expected);
    }
  }
}

TEST(Headhunt, EqualTotalsGoToUsAndTheRivalOverbidsOnlyAtEighty) {
  auto gs = FreshGame();
  ScriptedPort ui;
  const int64_t staff = FirstFamous(*gs);
  // Concluded directly, without the timer. The rival gains 20 million in fee and 5 million in
  // donations, we gain 25 million in donations, so the totals are level and the person must come
  // to us.
  Negotiation tie = StartNegotiation(*gs, staff, HeadhuntMode::Lure);
  tie.rivalFee += 20'000'000;
  tie.rivalDonation = 5'000'000;
  tie.ownDonation = 25'000'000;
  ConcludeNegotiation(*gs, ui, tie);
  EXPECT_EQ(gs->Staff[staff].Employed, 1);
  EXPECT_EQ(LastSaid(ui), gs->Staff[staff].Name.str() + "さんが我が社に入社することになりました！");

  // The timer's part: the rival's last answer, the end after 200 ticks, and no second end.
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    auto g = FreshGame(seed);
    Negotiation n = StartNegotiation(*g, FirstFamous(*g), HeadhuntMode::Lure);
    // Our raise of 100 million gives the rival something to answer, and the answer is then
    // measured against our fee.
    RaiseOwnFee(n, 3);
    int ticks = 0;
    // The count covers the ticks that did not end the talks; the call that returns true is not in
    // it. The limit of 1000 stops a timer that never ends.
    while (!NegotiationTick(*g, n) && ticks < 1000) {
      ++ticks;
      if (n.time == 80.5) {
        EXPECT_EQ(n.rivalLine, "うーん、これが契約金の限界だ！");
        // The last answer goes over our own fee by one, two or three steps of 5 million, so a
        // raise made after it can no longer be topped.
        const int64_t over = n.rivalFee - n.ownFee;
        EXPECT_TRUE(over == 5'000'000 || over == 10'000'000 || over == 15'000'000) << over;
      }
    }
    EXPECT_EQ(ticks, 200);
    EXPECT_EQ(n.RemainingTime(), 0);
    EXPECT_EQ(n.thought, "うーん・・・決めた！");
    EXPECT_FALSE(NegotiationTick(*g, n)) << "the decision is taken once";
  }
}

TEST(Headhunt, DonationsAreTestedAgainstTheFundsAndFeeRaisesAreNot) {
  auto gs = FreshGame();
  ScriptedPort ui;
  const int64_t staff = FirstFamous(*gs);
  Negotiation n = StartNegotiation(*gs, staff, HeadhuntMode::Lure);
  // One short of the smallest donation: the refusal must leave the donation total at 0. With
  // exactly 5 million it goes through and the funds end at 0.
  gs->Money = 4'999'999;
  EXPECT_FALSE(Donate(*gs, ui, n, 0));
  EXPECT_EQ(LastSaid(ui), "お金が足りませんよ。");
  EXPECT_EQ(n.ownDonation, 0);
  gs->Money = 5'000'000;
  ASSERT_TRUE(Donate(*gs, ui, n, 0));
  EXPECT_EQ(gs->Money, 0);
  EXPECT_EQ(n.ownLine, "500万円献金しましょう。");
  // The amount in this message follows the player's number style, while the spoken line above has
  // fixed wording.
  EXPECT_EQ(LastSaid(ui), gs->Staff[staff].Name.str() + "さん" + FormatMoney(int64_t{5'000'000}, static_cast<int>(gs->NumberStyle)) +
                             "円献金しました。");
  // The funds are at 0 and the raise is still accepted, since a fee raise is a promise and takes
  // no money at this point.
  ASSERT_TRUE(RaiseOwnFee(n, 3));
  EXPECT_EQ(n.ownLine, "契約金を1億円プラスしましょう。");
  EXPECT_EQ(gs->Money, 0);
  EXPECT_EQ(n.reaction, Reaction::FeeRaise);
  // A bid only records the reaction; the next tick turns it into the text of the person's thought.
  NegotiationTick(*gs, n);
  EXPECT_EQ(n.thought, "ありがとうございます。契約金があがるのはうれしいな。。。");
}

void FillOffice(GameState& gs) {
  // Enough money that no hiring fails for lack of funds, so only the places in the office can end
  // the loop.
  gs.Money = 100'000'000'000;
  for (int64_t i = 0; i < gs.RecruitPoolSize && FreeOfficePerson(gs) >= 0; ++i)
    if (gs.Staff[i].Employed != 1) HireStaff(gs, i);
  // FreeOfficePerson gives -1 when every place is taken. ASSERT leaves the current function with a
  // plain return, which is why this helper has to return void.
  ASSERT_EQ(FreeOfficePerson(gs), -1);
}

TEST(Headhunt, AFullOfficeStopsTheHeadhuntAndTheGraduatesOffers) {
  auto gs = FreshGame();
  ScriptedPort ui;
  FillOffice(*gs);
  // The office is checked before anything opens, so no negotiation starts that could not end in a
  // hiring.
  EXPECT_FALSE(BeginHeadhunt(*gs, ui, FirstFamous(*gs)));
  EXPECT_EQ(LastSaid(ui), kOfficeFullText);
  EXPECT_TRUE(ui.EventsOfKind("window").empty());

  gs->FloorTenant[1] = 0;  // a game school
  SchoolGraduates(*gs, ui);
  EXPECT_EQ(LastSaid(ui), kOfficeFullText);
  EXPECT_TRUE(ui.EventsOfKind("window").empty()) << "no contract window for a graduate who cannot be hired";
}

TEST(Headhunt, OnlyFreeFamousDevelopersAreListedAndARivalsAttemptNeedsAnEmployee) {
  auto gs = FreshGame();
  ScriptedPort ui;
  const auto famous = HeadhuntCandidates(*gs);
  ASSERT_FALSE(famous.empty());
  for (int64_t s : famous) EXPECT_EQ(gs->Staff[s].HeadhuntOnly, 1);
  EXPECT_FALSE(BeginHeadhunt(*gs, ui, 3)) << "a pool member is recruited, not lured";
  // This bidding waits until the rival has made the last offer, which makes the win below certain
  // enough to rely on the employment.
  ui.headhuntBidding = OutbidAfterRivalsLastOffer;
  gs->Money = 1'000'000'000;
  ASSERT_TRUE(BeginHeadhunt(*gs, ui, famous.front()));
  EXPECT_EQ(gs->Staff[famous.front()].Employed, 1);
  EXPECT_EQ(HeadhuntCandidates(*gs).size(), famous.size() - 1);

  // A rival's attempt on somebody who is not an employee opens nothing (no employee at all).
  const size_t windows = ui.EventsOfKind("window").size();
  EXPECT_EQ(DefendAgainstRival(*gs, ui, famous.back()), HeadhuntOutcome::Kept);
  EXPECT_EQ(ui.EventsOfKind("window").size(), windows);
}

TEST(Graduates, HiringAGraduateChecksTheFundsAndThanksThePlayer) {
  auto gs = FreshGame();
  ScriptedPort ui;
  // The students' records follow directly after the recruit pool, from RecruitPoolSize up to and
  // including SchoolLastIndex.
  const int64_t s = gs->RecruitPoolSize;  // the first student
  ASSERT_EQ(gs->Staff[s].Employed, 0);
  // One short of the fee is refused and the exact fee is accepted, leaving 0.
  gs->Money = gs->Staff[s].ContractFee - 1;
  EXPECT_FALSE(HireGraduate(*gs, ui, s));
  EXPECT_EQ(LastSaid(ui), "お金がたりません！");
  gs->Money = gs->Staff[s].ContractFee;
  ASSERT_TRUE(HireGraduate(*gs, ui, s));
  EXPECT_EQ(gs->Money, 0);
  EXPECT_EQ(gs->Staff[s].Employed, 1);
  const auto e = ui.EventsOfKind("conversation").back();
  EXPECT_EQ(e.caption, "社員");
  EXPECT_EQ(e.label, gs->Staff[s].Name.str() + "さん");

  // The scripted player answers the April offers by record.
  auto g = FreshGame(4);
  ScriptedPort answers;
  g->FloorTenant[2] = 0;
  g->Money = 10'000'000'000;
  // Which students are offered is not known beforehand, so all of them get a yes; each offer that
  // opens a window must then end in a hiring.
  for (int64_t i = g->RecruitPoolSize; i <= g->SchoolLastIndex; ++i) answers.graduateAnswers[i] = true;
  SchoolGraduates(*g, answers);
  const auto offers = answers.EventsOfKind("window");
  ASSERT_FALSE(offers.empty());
  // The code of a window event carries the staff index of the graduate it was opened for.
  for (const auto& o : offers) EXPECT_EQ(g->Staff[o.code].Employed, 1);
}

}  // namespace
}  // namespace hk
