// Advertising: the price and the funds, the gains that shrink with every campaign and stop at 99
// popularity (a title already past it is never lowered), the report, and the scene's caption and
// timing.
#include <gtest/gtest.h>

#include <set>

#include "development/advertising.h"
#include "market_fixture.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

using test::NewGame;

// A title past alpha in `room`.
std::unique_ptr<GameState> Developing(int room, int64_t popularity = 0, uint64_t seed = 7) {
  auto gs = NewGame(seed);
  DevRoom& r = gs->DevRoom[room];
  r.state = 1;
  // Advertise asks for a title past alpha; the same room at phase 0 is refused in the refusal
  // test.
  r.phase = 1;
  r.popularity = popularity;
  gs->Money = 1'000'000'000;
  return gs;
}

TEST(Advertising, GainsShrinkWithEveryCampaignWithinEachMediumsRanges) {
  const int expected[kAdMedia][3][2] = {{{6, 14}, {3, 11}, {0, 8}},  {{7, 15}, {3, 11}, {0, 8}},
                                        {{10, 18}, {5, 13}, {0, 8}}, {{8, 16}, {4, 12}, {0, 8}},
                                        {{11, 21}, {5, 15}, {0, 10}}, {{12, 24}, {6, 18}, {0, 12}}};
  Rng rng(99);
  for (int m = 0; m < kAdMedia; ++m)
    for (int before = 0; before < 4; ++before) {
      // The second index is capped at 2, so three earlier campaigns must draw from the same range
      // as two.
      const auto& range = expected[m][std::min(before, 2)];
      std::set<int> seen;
      // The widest range holds 13 values (12 to 24), so 2000 draws from a fixed seed leave
      // practically no chance of missing one, and the lowest and highest seen can be compared with
      // the exact limits.
      for (int i = 0; i < 2000; ++i) seen.insert(DrawAdGain(rng, m, before));
      EXPECT_EQ(*seen.begin(), range[0]) << m << " " << before;
      EXPECT_EQ(*seen.rbegin(), range[1]) << m << " " << before;
      EXPECT_EQ(static_cast<int>(seen.size()), range[1] - range[0] + 1);  // every whole number in between
    }
}

TEST(Advertising, ACampaignPaysCountsAndReportsItsGain) {
  auto gs = Developing(1, 20);
  ScriptedPort ui;
  const int64_t money = gs->Money;
  ASSERT_TRUE(Advertise(*gs, ui, 1, 2));  // television
  // A reference, so the checks after the second campaign read the new values through it; gain is a
  // copy and keeps the first result.
  const DevRoom& r = gs->DevRoom[1];
  const int64_t gain = r.popularity - 20;
  EXPECT_GE(gain, 10);
  EXPECT_LE(gain, 18);
  EXPECT_EQ(r.adCount, 1);
  EXPECT_EQ(gs->Money, money - 20'000'000);
  const auto said = ui.EventsOfKind("conversation");
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back().text,
            "テレビコマーシャルを放送しました。第 2開発室のゲームソフトは知名度が" + std::to_string(gain) + "アップしました。");
  // The second campaign draws from the smaller range.
  ASSERT_TRUE(Advertise(*gs, ui, 1, 2));
  // What remains after the starting 20 and the first gain is the second gain, at most 13 for this
  // medium after one campaign.
  EXPECT_LE(r.popularity - 20 - gain, 13);
  EXPECT_EQ(r.adCount, 2);
}

TEST(Advertising, PopularityStopsAt99AndIsNeverLowered) {
  const struct {
    int64_t before;
    int64_t after;
  } cases[] = {{90, 99}, {99, 99}, {120, 120}};
  // The smallest first gain of medium 5 is 12, so 90 would reach at least 102 and must end at 99
  // whatever the seed draws.
  for (const auto& c : cases)
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      auto gs = Developing(0, c.before, seed);
      ScriptedPort ui;
      const int64_t money = gs->Money;
      ASSERT_TRUE(Advertise(*gs, ui, 0, 5));  // newspaper: 12..24 on a first campaign
      EXPECT_EQ(gs->DevRoom[0].popularity, c.after) << c.before;
      EXPECT_EQ(gs->Money, money - 25'000'000);  // a gain of 0 is still paid for
    }
}

TEST(Advertising, RefusalsChangeNothingAndExactFundsAreEnough) {
  auto gs = Developing(0, 10);
  ScriptedPort ui;
  gs->Money = 5'000'000 - 1;
  const DevRoom before = gs->DevRoom[0];
  CommandResult r = Advertise(*gs, ui, 0, 0);
  EXPECT_FALSE(r);
  EXPECT_EQ(r.reason, "お金が足りませんよ。");
  EXPECT_EQ(gs->DevRoom[0], before);
  EXPECT_EQ(gs->Money, 5'000'000 - 1);

  gs->Money = 5'000'000;
  EXPECT_TRUE(Advertise(*gs, ui, 0, 0));
  EXPECT_EQ(gs->Money, 0);

  gs->DevRoom[1].state = 1;
  gs->DevRoom[1].phase = 0;  // before alpha
  // Far above the price, so the refusals below cannot come from a lack of money; the last check
  // covers all of them at once.
  gs->Money = 100'000'000;
  EXPECT_EQ(Advertise(*gs, ui, 1, 0).reason, "α版が完成するまで宣伝を行うことは出来ません。");
  EXPECT_FALSE(Advertise(*gs, ui, 1, 6));
  gs->DevRoom[1].state = 0;
  EXPECT_FALSE(Advertise(*gs, ui, 1, 0));  // nothing in development
  EXPECT_EQ(gs->Money, 100'000'000);
}

TEST(Advertising, TheSceneAnimatesItsCaptionAndEndsOnThe28thTick) {
  auto gs = Developing(0);
  ScriptedPort ui;
  ASSERT_TRUE(ChooseAdMedium(*gs, ui, 2));
  gs->CurrentRoom = 0;
  gs->MeetingTick = 0;
  gs->MeetingCaptionTick = 0;
  std::vector<std::string> captions;
  int ticks = 0;
  // ticks also counts the call that ends the scene, since it rises after the body even when ended
  // is true. The limit of 100 stops a scene that never ends.
  for (bool ended = false; !ended; ++ticks) {
    std::string c;
    ended = AdvertisingSceneTick(*gs, ui, 2, &c);
    captions.push_back(c);
    ASSERT_LT(ticks, 100);
  }
  EXPECT_EQ(ticks, 28);
  EXPECT_EQ(captions[0], "テレビコマーシャル中<<");
  EXPECT_EQ(captions[1], "");
  // A dot is added for every two ticks: ticks 0, 4 and 12 show 0, 2 and 6 of them. Tick 13 begins
  // a new round, so the blank after the bare caption falls on 14 as it did on 1.
  EXPECT_EQ(captions[4], "テレビコマーシャル中・・<<");
  EXPECT_EQ(captions[12], "テレビコマーシャル中・・・・・・<<");
  EXPECT_EQ(captions[13], "テレビコマーシャル中<<");  // the dots start again
  EXPECT_EQ(captions[14], "");
  EXPECT_EQ(gs->DevRoom[0].adCount, 1);
}

}  // namespace
}  // namespace hk
