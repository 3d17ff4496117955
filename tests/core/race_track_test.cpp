// The race track: the card draw, odds and returns, stakes and their refusals, the money of a
// visit, and races that run the same way for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "market_fixture.h"
#include "minigames/race_card.h"
#include "minigames/race_run.h"
#include "minigames/race_stakes.h"
#include "minigames/race_texts.h"
#include "minigames/race_track.h"

namespace hk {
namespace {

using test::NewGame;

// At the track with a fresh card drawn from `seed`.
std::unique_ptr<GameState> AtTrack(uint64_t seed, int64_t money = 1'000'000) {
  // The game itself is built from a fixed seed. The generator is seeded again before entering
  // because entering draws the card, so cards differ by `seed` alone.
  auto gs = NewGame(7);
  gs->Money = money;
  gs->run.rng.Seed(seed);
  EXPECT_TRUE(EnterRaceTrack(*gs));
  return gs;
}

// The race's result as the board sees it, without running: winner and second put in place.
void Finished(GameState& gs, int winner, int second) {
  // Only the first two places are set, which is all that the returns and the board need. Posts are
  // internal numbers from 0, so winner 0 is post 1 on the board. No stake is taken, as StartRace
  // is skipped.
  gs.Race.phase = RacePhase::Results;
  gs.Race.FinishOrder[0] = winner;
  gs.Race.FinishOrder[1] = second;
  gs.Race.FinishedCount = kRacePosts;
}

void RunToResults(GameState& gs) {
  ASSERT_TRUE(StartRace(gs));
  // The cap of 2000 steps turns a race that never ends into a failed check instead of a hanging
  // test.
  for (int i = 0; i < 2000 && gs.Race.phase == RacePhase::Running; ++i) RaceStep(gs);
  ASSERT_EQ(gs.Race.phase, RacePhase::Results);
}

TEST(RaceCard, EightDistinctHorsesAndJockeysRankedAndPricedOnEveryCard) {
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    auto gs = AtTrack(seed);
    const RaceTrack& r = gs->Race;
    // A set drops duplicates, so a size of 8 proves that no horse or jockey was drawn twice, and
    // its last element is the largest index to hold against the count.
    std::set<int64_t> horses(r.Runner.begin(), r.Runner.end()), jockeys(r.RunnerJockey.begin(), r.RunnerJockey.end());
    ASSERT_EQ(horses.size(), 8u) << seed;
    ASSERT_EQ(jockeys.size(), 8u) << seed;
    EXPECT_LT(*horses.rbegin(), gs->HorseCount.get());
    EXPECT_LT(*jockeys.rbegin(), gs->JockeyCount.get());
    int picked = 0;
    // Summed over the whole stable, so a mark left on a horse that does not run would show as
    // well.
    for (int64_t h = 0; h < gs->HorseCount; ++h) picked += static_cast<int>(gs->RaceHorse[h].picked.get());
    EXPECT_EQ(picked, 8) << seed;
    for (int p = 0; p < kRacePosts; ++p) {
      const double rating = gs->RaceHorse[r.Runner[p]].rating;
      for (int t = 0; t < kTipsters; ++t) {
        const int64_t s = r.PredictScore[p][t];
        // A tipster's score is the horse's rating plus 0, 1 or 2, rounded half to even.
        EXPECT_TRUE(s == RoundHalfEven(rating) || s == RoundHalfEven(rating + 1) || s == RoundHalfEven(rating + 2)) << seed;
        int better = 0;
        // The rank counts the other posts with an equal or higher score. Scores 90, 80, 70 rank 0,
        // 1, 2, but 90, 90, 80 rank 1, 1, 2: a tie pushes both down and leaves rank 0 empty.
        for (int q = 0; q < kRacePosts; ++q) better += q != p && r.PredictScore[q][t] >= s;
        EXPECT_EQ(r.PredictRank[p][t], better);
      }
      // The odds follow the first tipster alone; the other tipsters' ranks do not enter.
      EXPECT_EQ(r.WinOdds[p], WinOddsForRank(r.PredictRank[p][0]));
      EXPECT_NE(r.WeightChange[p], 0);
      EXPECT_LE(std::abs(r.WeightChange[p]), 8);
      for (int row = 0; row < kExactaRows; ++row)
        EXPECT_EQ(r.ExactaOdds[row][p], ExactaOddsOf(r.WinOdds[p], r.WinOdds[ExactaSecond(row, p)]));
    }
    EXPECT_EQ(r.RaceFunds, 1'000'000);
    EXPECT_EQ(r.BetMode, BetPanel::Win);
    EXPECT_EQ(r.ExactaFirst, 0);
  }
  // The same seed draws the same card.
  EXPECT_EQ(AtTrack(5)->Race, AtTrack(5)->Race);
  EXPECT_NE(AtTrack(5)->Race.Runner, AtTrack(6)->Race.Runner);
}

TEST(RaceCard, PostsTiedForTheBestScoreShareTheSecondMark) {
  int tiedCards = 0;
  // Ties depend on the draw, so seeds are tried until three cards with exactly two posts at the
  // top are found.
  for (uint64_t seed = 1; seed <= 400 && tiedCards < 3; ++seed) {
    auto gs = AtTrack(seed);
    const RaceTrack& r = gs->Race;
    int64_t best = 0;
    for (int p = 0; p < kRacePosts; ++p) best = std::max(best, r.PredictScore[p][0]);
    int atBest = 0;
    for (int p = 0; p < kRacePosts; ++p) atBest += r.PredictScore[p][0] == best;
    if (atBest != 2) continue;
    ++tiedCards;
    for (int p = 0; p < kRacePosts; ++p) {
      // Odds of 21 belong to rank 0, which nobody holds when two posts share the best score.
      EXPECT_NE(r.WinOdds[p], 21) << "no favourite at 2.1 on a tied card, seed " << seed;
      if (r.PredictScore[p][0] == best) {
        EXPECT_EQ(r.PredictRank[p][0], 1);
        EXPECT_STREQ(TipsterMark(r.PredictRank[p][0]), "○");
        EXPECT_EQ(r.WinOdds[p], 45);
      }
    }
  }
  // Without this the test would pass even if no tied card had ever been looked at.
  EXPECT_EQ(tiedCards, 3) << "the seeds should hold tied cards";
}

TEST(RaceCard, OddsTextsAndExactaRows) {
  // Odds are whole tenths, so 21 is 2.1. The two texts differ only for whole odds: one keeps the
  // ".0", the other drops it.
  EXPECT_EQ(OddsText(21), "2.1");
  EXPECT_EQ(OddsText(110), "11.0");
  EXPECT_EQ(PlainOddsText(110), "11");
  EXPECT_EQ(PlainOddsText(477), "47.7");
  // Rows of first post 3 (internal 2): 3-1, 3-2, 3-4 .. 3-8.
  const int expected[kExactaRows] = {0, 1, 3, 4, 5, 6, 7};
  for (int row = 0; row < kExactaRows; ++row) {
    // The seven rows skip the first post itself, so rows below it match the second post and later
    // ones are one off. ExactaRowOf must undo ExactaSecond for every row.
    EXPECT_EQ(ExactaSecond(row, 2), expected[row]);
    EXPECT_EQ(ExactaRowOf(2, expected[row]), row);
  }
  // A post cannot also be its own second, so this pair has no row.
  EXPECT_EQ(ExactaRowOf(2, 2), -1);
  // The product of both win odds is divided by 2.4 and rounded to a tenth. In tenths: 21 x 45 / 24
  // = 39.375, which gives 39.
  EXPECT_EQ(ExactaOddsOf(21, 45), 39);   // 3.9375 -> 3.9
  EXPECT_EQ(ExactaOddsOf(45, 57), 107);  // 10.6875 -> 10.7
  EXPECT_EQ(ExactaOddsOf(286, 477), 5684);  // 5684.25 -> 568.4
}

TEST(RacePayout, WinningAndLosingTicketsReturnExactYen) {
  auto gs = AtTrack(3);
  RaceTrack& r = gs->Race;
  // Fixed odds replace the drawn ones, and the exacta returns expected below follow from them:
  // posts 2 and 3 have 21 and 45, hence 3.9.
  r.WinOdds = {75, 21, 45, 110, 57, 89, 286, 477};
  r.WinStake[0] = 1000;
  r.WinStake[1] = 500;          // loses
  r.ExactaStake[1][2] = 1000;   // 2-3: pays only when 2 wins and 3 is second
  r.ExactaStake[2][1] = 300;    // 3-2: another ticket
  r.ExactaStake[2][4] = 700;    // 3-5 at 4.5 x 5.7 / 2.4 = 10.6875 -> 10.7

  Finished(*gs, 0, 3);
  EXPECT_EQ(WinReturn(*gs), 7500);
  EXPECT_EQ(ExactaReturn(*gs), 0);
  // Only the ticket that won gets a row, though five are staked.
  ASSERT_EQ(PayoutRows(*gs).size(), 1u);
  const PayoutRow row = PayoutRows(*gs)[0];
  EXPECT_EQ(row.kind, "単勝");
  EXPECT_EQ(row.stake, "1,000");
  EXPECT_EQ(row.odds, "7.5");
  EXPECT_EQ(row.payout, "7,500円");

  Finished(*gs, 1, 2);
  EXPECT_EQ(WinReturn(*gs), 1050);   // 500 x 2.1
  EXPECT_EQ(ExactaReturn(*gs), 3900);  // 1000 x 3.9
  EXPECT_EQ(BoardTexts(*gs).pair, "2-3");
  // The board shows the return on 100 yen whatever was staked: 2.1 gives 210, while the ticket of
  // 500 returned 1,050.
  EXPECT_EQ(BoardTexts(*gs).winReturn, "210円");
  EXPECT_EQ(BoardTexts(*gs).exactaReturn, "390円");

  Finished(*gs, 2, 4);
  EXPECT_EQ(WinReturn(*gs), 0);
  // The odds are rounded before they are multiplied: 700 x 10.7 = 7,490, where 700 x 10.6875 would
  // give 7,481.
  EXPECT_EQ(ExactaReturn(*gs), 7490);  // not 7,489: the odds are exact tenths
  Finished(*gs, 4, 2);
  // The same two horses the other way round pay nothing on a 3-5 ticket.
  EXPECT_EQ(ExactaReturn(*gs), 0);

  Finished(*gs, 3, 0);  // odds 11: "11" in the payout window
  r.WinStake[3] = 200;
  EXPECT_EQ(PayoutRows(*gs)[0].odds, "11");
  EXPECT_EQ(PayoutRows(*gs)[0].payout, "2,200円");
}

TEST(RacePayout, CollectingAddsTheReturnsAndDrawsTheNextCard) {
  auto gs = AtTrack(11);
  ASSERT_TRUE(PlaceStake(*gs, BetPanel::Win, 0, 0, 1000));
  Finished(*gs, 0, 1);
  // Finished skips StartRace, which is what takes the stakes from Money, so the 1,000 yen are
  // taken off by hand.
  gs->Money = 999'000;  // as the start of the race left it
  // One tick before the end of the results, so the next step decides between payout and next card.
  gs->Race.ResultTick = 99;
  EXPECT_EQ(ResultStep(*gs), ResultTickEvent::PayoutDue);
  // Odds are tenths, so the stake is multiplied first and then divided by 10; with 1,000 yen
  // nothing is lost to whole-number division.
  const int64_t expected = 999'000 + 1000 * gs->Race.WinOdds[0] / 10;
  EXPECT_FALSE(StartRace(*gs)) << "no race while the payout waits";
  ASSERT_TRUE(CollectPayout(*gs));
  EXPECT_EQ(gs->Money, expected);
  EXPECT_EQ(gs->Race.phase, RacePhase::Betting);
  EXPECT_EQ(gs->Race.RaceFunds, expected);
  EXPECT_EQ(StakesOnCard(*gs), 0);
  EXPECT_EQ(gs->RaceNumber, 2);
  EXPECT_FALSE(CollectPayout(*gs)) << "paid once";
}

struct StakeCase {
  const char* what;
  // The money brought to the track becomes the race funds on entering, so it stands for the funds
  // before the step.
  int64_t money, stakeBefore;
  StakeButtonHeld button;
  bool done;
  const char* reason;
  int64_t stakeAfter, fundsAfter;
};

TEST(RaceStakes, EachStepMovesAHundredYenOrIsRefusedWithItsReason) {
  // A plus asks only for funds above 0, not for the full hundred: 50 - 100 = -50 is accepted,
  // while 0 or -300 is refused. This is how funds can end below zero, by 99 yen at most.
  const StakeCase cases[] = {
      {"plus", 10'000, 0, StakeButtonHeld::Plus, true, "", 100, 9'900},
      {"plus with 50 yen left overdraws", 50, 0, StakeButtonHeld::Plus, true, "", 100, -50},
      {"plus with no funds", 0, 0, StakeButtonHeld::Plus, false, kRaceTextNoFunds, 0, 0},
      {"plus with funds below 0", -300, 0, StakeButtonHeld::Plus, false, kRaceTextNoFunds, 0, -300},
      {"plus at the limit", 10'000, kStakeLimit, StakeButtonHeld::Plus, false, kRaceTextStakeLimit, kStakeLimit, 10'000},
      {"minus", 10'000, 500, StakeButtonHeld::Minus, true, "", 400, 10'100},
      {"minus at 0", 10'000, 0, StakeButtonHeld::Minus, false, kRaceTextNoStake, 0, 10'000},
      {"no button", 10'000, 0, StakeButtonHeld::None, false, kRaceTextNoButton, 0, 10'000},
  };
  for (const StakeCase& c : cases) {
    for (BetPanel panel : {BetPanel::Win, BetPanel::Exacta}) {
      auto gs = AtTrack(2, c.money);
      ShowStakePanel(*gs, panel);
      ChooseExactaFirst(*gs, 4);
      // Rows of both panels share one numbering, with the exacta rows after the win rows. With
      // first post 4, row 2 lies before the skipped post, so it means second post 2.
      const int row = panel == BetPanel::Win ? 6 : kWinRows + 2;  // post 7; pair 5-3
      int64_t& stake = panel == BetPanel::Win ? gs->Race.WinStake[6] : gs->Race.ExactaStake[4][2];
      // Written straight into the card, so the funds still equal the starting money and only the
      // tick's own change shows.
      stake = c.stakeBefore;
      // Pressing succeeds even for a step that will be refused, or for no button; the refusal and
      // its reason come from StakeTick.
      ASSERT_TRUE(PressStakeButton(*gs, c.button, row));
      const CommandResult r = StakeTick(*gs);
      EXPECT_EQ(r.done, c.done) << c.what;
      EXPECT_EQ(r.reason, c.reason) << c.what;
      EXPECT_EQ(stake, c.stakeAfter) << c.what;
      EXPECT_EQ(gs->Race.RaceFunds, c.fundsAfter) << c.what;
    }
  }
}

TEST(RaceStakes, AStakeStaysWithItsPairAndScriptStakesAreAllOrNothing) {
  auto gs = AtTrack(4, 300'000);
  ASSERT_TRUE(PlaceStake(*gs, BetPanel::Exacta, 2, 4, 1500));  // 3-5
  ChooseExactaFirst(*gs, 4);                                   // the panel of 5-x
  // Stakes are stored by ordered pair, so turning the panel to another first post shows other
  // tickets and turning it back brings 1,500 up again.
  EXPECT_EQ(StakeOfRow(*gs, kWinRows + ExactaRowOf(4, 2)), 0) << "5-3 is another ticket";
  ChooseExactaFirst(*gs, 2);
  EXPECT_EQ(StakeOfRow(*gs, kWinRows + ExactaRowOf(2, 4)), 1500);
  EXPECT_EQ(gs->Race.RaceFunds, 298'500);

  EXPECT_EQ(PlaceStake(*gs, BetPanel::Win, 0, 0, 150).reason, kRaceTextStakeSteps);
  EXPECT_EQ(PlaceStake(*gs, BetPanel::Win, 8, 0, 100).reason, kRaceTextNoSuchPost);
  EXPECT_EQ(PlaceStake(*gs, BetPanel::Exacta, 3, 3, 100).reason, kRaceTextNoSuchPost);
  // 298,500 yen would cover this, so the refusal is due to the limit; 99,900 is accepted just
  // below.
  EXPECT_EQ(PlaceStake(*gs, BetPanel::Win, 1, 0, 100'000).reason, kRaceTextStakeLimit);
  ASSERT_TRUE(PlaceStake(*gs, BetPanel::Win, 2, 0, 99'900));
  ASSERT_TRUE(PlaceStake(*gs, BetPanel::Win, 3, 0, 99'900));
  // 298,500 - 2 x 99,900 leaves 98,700. Step by step the funds would run out after 987 of the 999
  // hundreds, yet none of those may remain on the card.
  EXPECT_EQ(PlaceStake(*gs, BetPanel::Win, 4, 0, 99'900).reason, kRaceTextNoFunds);
  EXPECT_EQ(gs->Race.WinStake[1], 0) << "a refused stake leaves nothing behind";
  EXPECT_EQ(gs->Race.WinStake[4], 0);
  EXPECT_EQ(gs->Race.RaceFunds, 98'700);
  // A scripted stake must not leave a button held down, or a later tick would go on staking.
  EXPECT_EQ(gs->Race.StakeButton, StakeButtonHeld::None);
}

TEST(RaceMoney, StakesArePaidAtTheStartAndOnlyThen) {
  // Leaving after staking costs nothing.
  auto gs = AtTrack(8, 500'000);
  ASSERT_TRUE(PlaceStake(*gs, BetPanel::Win, 3, 0, 20'000));
  ASSERT_TRUE(PlaceStake(*gs, BetPanel::Exacta, 3, 1, 5'000));
  // Staking lowers RaceFunds only; Money stays whole until the race starts.
  EXPECT_EQ(gs->Money, 500'000);
  ASSERT_TRUE(LeaveRaceTrack(*gs));
  EXPECT_EQ(gs->Money, 500'000);
  EXPECT_EQ(gs->ReturnedFromOuting, 1);
  EXPECT_EQ(gs->Race.phase, RacePhase::Closed);

  // A series of bets, then the start: Money is what the funds show, 99 yen overdraw included.
  gs = AtTrack(8, 30'050);
  ASSERT_TRUE(PlaceStake(*gs, BetPanel::Win, 0, 0, 10'000));
  ASSERT_TRUE(PlaceStake(*gs, BetPanel::Exacta, 0, 7, 20'000));
  // 30,050 - 10,000 - 20,000 = 50, just enough above 0 to allow one more hundred.
  EXPECT_EQ(gs->Race.RaceFunds, 50);
  ASSERT_TRUE(PlaceStake(*gs, BetPanel::Win, 7, 0, 100));
  EXPECT_EQ(gs->Race.RaceFunds, -50);
  EXPECT_EQ(PlaceStake(*gs, BetPanel::Win, 7, 0, 100).reason, kRaceTextNoFunds);
  EXPECT_EQ(StakesOnCard(*gs), 30'100);
  ASSERT_TRUE(StartRace(*gs));
  // The whole card is paid at once: 30,050 - 30,100 = -50, the same figure the funds showed.
  EXPECT_EQ(gs->Money, -50);
  EXPECT_EQ(LeaveRaceTrack(*gs).reason, kRaceTextRunning);
  EXPECT_EQ(PlaceStake(*gs, BetPanel::Win, 1, 0, 100).reason, kRaceTextNoBetting);
  EXPECT_EQ(gs->ProfitThisWeek, 0) << "the track's money is no profit of the company";
}

TEST(RaceMoney, ClosingMidRunSettlesAsWatchingWould) {
  // From the moment of the start to late in the race; a race takes between about 313 and 500
  // ticks.
  for (int stopAt : {0, 30, 120, 250, 380}) {
    auto watched = AtTrack(21, 200'000);
    ASSERT_TRUE(PlaceStake(*watched, BetPanel::Win, 0, 0, 5'000));
    ASSERT_TRUE(PlaceStake(*watched, BetPanel::Win, 5, 0, 5'000));
    ASSERT_TRUE(PlaceStake(*watched, BetPanel::Exacta, 5, 0, 2'000));
    // Copied after staking and before either race starts, so both hold the same card, stakes and
    // generator state and must come to the same finish.
    auto closed = std::make_unique<GameState>(*watched);
    ASSERT_TRUE(RunWholeRace(*watched));
    ASSERT_TRUE(StartRace(*closed));
    for (int i = 0; i < stopAt; ++i) RaceStep(*closed);
    SettleRaceOnClosing(*closed);
    EXPECT_EQ(closed->Money, watched->Money) << stopAt;
    EXPECT_EQ(closed->Race.phase, RacePhase::Closed);
    // Closing counts the race as run, so the next visit starts with race 2.
    EXPECT_EQ(closed->RaceNumber, 2);
  }
}

TEST(RaceRun, TheSameSeedRunsTheSameRaceInAboutHalfAMinute) {
  // Collects the distinct finishing orders, to show that the seed really changes the race.
  std::set<std::vector<int>> orders;
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    auto a = AtTrack(seed), b = AtTrack(seed);
    RunToResults(*a);
    RunToResults(*b);
    const std::vector<int> order(a->Race.FinishOrder.begin(), a->Race.FinishOrder.end());
    EXPECT_EQ(a->Race, b->Race) << seed;
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 8u) << seed;
    // One tick stands for 0.08 seconds, so the bounds of 25 and 40 seconds mean 312.5 and 500
    // ticks.
    const double seconds = a->Race.RaceTick * 0.08;
    EXPECT_GT(seconds, 25) << seed;
    EXPECT_LT(seconds, 40) << seed;
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 20u) << "races differ from seed to seed";
  // Pinned: seed 1's race, so a change in the draws or the tables shows.
  auto gs = AtTrack(1);
  RunToResults(*gs);
  // Internal posts from 0, so post 2 wins this race and post 7 comes last. Any change in the
  // number or order of random draws is likely to alter this list.
  EXPECT_EQ(std::vector<int>(gs->Race.FinishOrder.begin(), gs->Race.FinishOrder.end()),
            (std::vector<int>{1, 5, 7, 2, 3, 4, 0, 6}));
}

TEST(RaceRun, RunnersPastThePostInOneTickFinishInPostOrder) {
  auto gs = AtTrack(6);
  ASSERT_TRUE(StartRace(*gs));
  RaceTrack& r = gs->Race;
  // Puts the race at its end by hand instead of stepping there.
  r.RaceView = RaceViewKind::HomeStraight;
  r.RaceTick = 250;
  r.CameraScroll = kCameraStop;
  // Distances run downwards, so internal post 5 is ahead of post 2 by 1.5. At equal speed both
  // pass the line in the next step, while the runners at 0 stay far from it.
  r.RunnerDistance = {0, 0, -1918, 0, 0, -1919.5, 0, 0};
  r.RunnerSpeed.fill(10);
  RaceStep(*gs);
  EXPECT_EQ(r.FinishedCount, 2);
  // The lower post is placed first although the other was further along: arrivals within one tick
  // are taken in post order, not by distance.
  EXPECT_EQ(r.FinishOrder[0], 2);
  EXPECT_EQ(r.FinishOrder[1], 5);
}

TEST(RaceTrackVisit, ResultsLightUpThenTheNextCardAndRace12IsFollowedBy1) {
  auto gs = AtTrack(9);
  // The last number of the day, so that the next card has to start again at 1.
  gs->RaceNumber = 12;
  RunToResults(*gs);
  EXPECT_EQ(BoardItemsShown(*gs), 0);
  int items = 0;
  ResultTickEvent e = ResultTickEvent::None;
  for (int i = 0; i < 100; ++i) {
    e = ResultStep(*gs);
    if (e == ResultTickEvent::ItemShown) {
      // Items light up one at a time, and the count must already include the new one when the
      // event is returned.
      EXPECT_EQ(BoardItemsShown(*gs), ++items);
    }
  }
  EXPECT_EQ(items, 6);
  // `e` holds the event of the hundredth step, so the next card comes exactly then and not a tick
  // earlier or later.
  EXPECT_EQ(e, ResultTickEvent::NextCard) << "no stake, no payout window";
  EXPECT_EQ(gs->RaceNumber, 1);
  EXPECT_EQ(RaceHeading(*gs), "第1R");
  EXPECT_EQ(gs->Race.phase, RacePhase::Betting);
}

}  // namespace
}  // namespace hk
