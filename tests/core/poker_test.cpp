/*
 * Plays the casino machines through their commands and checks hand values, coins, sounds and what
 * the table view shows. A test builds a Table with a number of coins, calls commands such as
 * PokerBet and PokerDeal, then lets RunCasinoTicks step the machine until a condition on the table
 * holds. Poker tests that need a certain hand write their cards over the dealt ones after the deal
 * has finished and before the player holds or picks. The last test leaves the cards to the seeded
 * game and checks the coin balance over many hands.
 */
#include <gtest/gtest.h>

#include "casino_fixture.h"
#include "minigames/blackjack_rules.h"
#include "minigames/card_change_rules.h"
#include "minigames/casino_play.h"
#include "minigames/poker_rules.h"

namespace hk {
namespace {

using casino_test::Card;
using casino_test::LayFive;
using casino_test::Table;

// Ranks: 0 ace, 1..8 two..nine, 9 ten, 10 J, 11 Q, 12 K.
TEST(PokerHands, EveryRowOfTheTableAndItsEdges) {
  struct Case {
    const char* what;
    Card cards[5];
    PokerHand want;
  };
  // Rows sit on both sides of a limit. A pair of rank 8 scores nothing while rank 9 does. The ace,
  // rank 0, closes a straight at either end (0-1-2-3-4 and 9-10-11-12-0) but does not link king
  // and two, so 11-12-0-1-2 is nothing. The royal flush is given out of order, so the result may
  // not depend on card positions.
  const Case cases[] = {
      {"pair of nines scores nothing", {{0, 8}, {1, 8}, {2, 2}, {3, 4}, {0, 11}}, PokerHand::None},
      {"pair of tens", {{0, 9}, {1, 9}, {2, 2}, {3, 4}, {0, 6}}, PokerHand::HighPair},
      {"pair of aces", {{0, 0}, {1, 0}, {2, 2}, {3, 4}, {0, 6}}, PokerHand::HighPair},
      {"two low pairs", {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {0, 6}}, PokerHand::TwoPair},
      {"three of a kind", {{0, 3}, {1, 3}, {2, 3}, {3, 7}, {0, 11}}, PokerHand::ThreeOfAKind},
      {"ace-low straight", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {0, 4}}, PokerHand::Straight},
      {"ten to ace straight", {{0, 9}, {1, 10}, {2, 11}, {3, 12}, {0, 0}}, PokerHand::Straight},
      {"Q-K-A-2-3 is no straight", {{0, 11}, {1, 12}, {2, 0}, {3, 1}, {0, 2}}, PokerHand::None},
      {"flush", {{1, 0}, {1, 3}, {1, 5}, {1, 8}, {1, 11}}, PokerHand::Flush},
      {"flush beats straight only when suited", {{2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8}}, PokerHand::StraightFlush},
      {"full house", {{0, 6}, {1, 6}, {2, 6}, {3, 12}, {0, 12}}, PokerHand::FullHouse},
      {"four of a kind", {{0, 10}, {1, 10}, {2, 10}, {3, 10}, {0, 1}}, PokerHand::FourOfAKind},
      {"ace-low straight flush", {{3, 0}, {3, 1}, {3, 2}, {3, 3}, {3, 4}}, PokerHand::StraightFlush},
      {"royal flush", {{0, 12}, {0, 0}, {0, 11}, {0, 9}, {0, 10}}, PokerHand::RoyalFlush},
  };
  for (const Case& c : cases) {
    std::array<int, 5> suit{}, rank{};
    for (int p = 0; p < 5; ++p) suit[p] = c.cards[p].suit, rank[p] = c.cards[p].rank;
    EXPECT_EQ(EvaluatePokerHand(suit, rank), c.want) << c.what;
  }
}

// Deals with `bet` coins and runs the machine until the player chooses.
void DealAndWait(Table& m, int bet) {
  // Opening again is also how a test starts its next hand; the coins live in the game state and
  // carry over. The ASSERTs leave this helper only, so after a failure here the calling test still
  // goes on.
  OpenPoker(*m.gs);
  for (int i = 0; i < bet; ++i) ASSERT_TRUE(PokerBet(*m.gs, m.ui));
  ASSERT_TRUE(PokerDeal(*m.gs));
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, PokerTick, [](const CasinoTable& t) { return t.view.decideEnabled; }));
}

// Stop condition for RunCasinoTicks: this caption on the bet button marks that a win is waiting to
// be collected or doubled.
bool Offered(const CasinoTable& t) { return t.view.betCaption == "終わる"; }

TEST(PokerMachine, RoyalFlushAtFiftyCoinsPaysFiftyThousandCoinByCoin) {
  Table m(50);
  DealAndWait(m, 50);
  EXPECT_EQ(m.gs->CasinoCoins, 0);
  EXPECT_EQ(m.Sounds(kSoundRise), 5);  // each card turned up
  // The deal is over, so these cards stay. Holding all five below keeps the draw from replacing
  // them.
  LayFive(m.t(), {{0, 9}, {0, 10}, {0, 11}, {0, 12}, {0, 0}});
  for (int p = 0; p < 5; ++p) ASSERT_TRUE(PokerHold(*m.gs, p));
  ASSERT_TRUE(PokerDraw(*m.gs));
  PokerTick(*m.gs, m.ui);  // every card held: the result comes at the first tick
  EXPECT_EQ(m.t().CasinoState, kPokerResult);
  EXPECT_EQ(m.t().HandCode, 9);
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, PokerTick, Offered, 100));
  EXPECT_EQ(m.t().CasinoWin, 50000);
  // Multiplier 1000 on 50 coins gives 50,000. The last row is what a won double-up would bring, 2
  // x 50,000.
  EXPECT_EQ(m.t().view.panelRows, (std::array<int64_t, 3>{50000, 50000, 100000}));
  EXPECT_FALSE(m.t().view.quitEnabled);
  ASSERT_TRUE(PokerCollect(*m.gs));
  EXPECT_FALSE(PokerLeave(*m.gs));  // never while coins are still to pay
  // The payout runs faster while much is left: the timer is still 10 ms when the win has dropped
  // below 300, and back at 50 ms once the machine is idle.
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, PokerTick, [](const CasinoTable& t) { return t.CasinoWin < 300; }));
  EXPECT_EQ(m.t().TimerMs, 10);
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, PokerTick, [](const CasinoTable& t) { return t.CasinoState == 0; }));
  EXPECT_EQ(m.gs->CasinoCoins, 50000);
  EXPECT_EQ(m.t().TimerMs, 50);
  EXPECT_TRUE(m.t().view.gameOver);
  EXPECT_TRUE(PokerLeave(*m.gs));
  EXPECT_EQ(m.gs->ReturnedFromOuting, 1);
}

// A pair of aces pays 1 x the bet: 10 - 3 + 3 = 10 coins. The second hand, a pair of nines, pays
// nothing: 10 - 4 = 6.
TEST(PokerMachine, PairOfAcesReturnsTheBetAndALosingHandTakesIt) {
  Table m(10);
  DealAndWait(m, 3);
  LayFive(m.t(), {{0, 0}, {1, 0}, {2, 4}, {3, 6}, {0, 8}});
  for (int p = 0; p < 5; ++p) PokerHold(*m.gs, p);
  PokerDraw(*m.gs);
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, PokerTick, Offered, 100));
  EXPECT_EQ(m.t().CasinoWin, 3);
  PokerCollect(*m.gs);
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, PokerTick, [](const CasinoTable& t) { return t.CasinoState == 0; }));
  EXPECT_EQ(m.gs->CasinoCoins, 10);

  DealAndWait(m, 4);
  LayFive(m.t(), {{0, 8}, {1, 8}, {2, 4}, {3, 6}, {0, 1}});
  for (int p = 0; p < 5; ++p) PokerHold(*m.gs, p);
  PokerDraw(*m.gs);
  // A losing hand has nothing to offer or pay, so this single tick takes the machine straight to
  // idle.
  PokerTick(*m.gs, m.ui);
  EXPECT_EQ(m.t().CasinoState, 0);
  EXPECT_TRUE(m.t().view.gameOver);
  EXPECT_EQ(m.gs->CasinoCoins, 6);
}

// Brings a hand of two pairs (2 x bet) to the double-up deal with the first card chosen.
void ToDoubleUp(Table& m, int bet) {
  DealAndWait(m, bet);
  // Twos and fives make two pairs, so the win on offer is 2 x bet, for example 10 coins for a bet
  // of 5.
  LayFive(m.t(), {{0, 1}, {1, 1}, {2, 4}, {3, 4}, {0, 8}});
  for (int p = 0; p < 5; ++p) PokerHold(*m.gs, p);
  PokerDraw(*m.gs);
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, PokerTick, Offered, 100));
  ASSERT_TRUE(PokerDoubleUp(*m.gs));
  // PokerHold also picks the card in a double-up, and is refused until the labels show.
  EXPECT_FALSE(PokerHold(*m.gs, 1));  // not before the cards lie
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, PokerTick, [](const CasinoTable& t) { return t.view.labelShown[1]; }, 40));
}

// The stake is followed through three rounds: a bet of 5 wins 10, the higher card makes it 20, the
// equal card leaves it at 20, and the lower card takes it all.
TEST(PokerMachine, DoubleUpHigherDoublesLowerLosesEqualDealsAgain) {
  Table m(100);
  ToDoubleUp(m, 5);
  // Card 0 is the open card and the player picks among the others. Only the ranks are overwritten,
  // as they decide the round.
  m.t().CardRank[0] = 6;
  m.t().CardRank[2] = 0;  // an ace beats everything
  EXPECT_FALSE(PokerHold(*m.gs, 0));  // the open card cannot be taken
  ASSERT_TRUE(PokerHold(*m.gs, 2));
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, PokerTick, [](const CasinoTable& t) { return t.CasinoState == kPokerResult; }, 40));
  EXPECT_EQ(m.t().CasinoWin, 20);
  EXPECT_EQ(m.t().view.panelRows, (std::array<int64_t, 3>{10, 20, 40}));
  EXPECT_TRUE(Offered(m.t()));

  // Equal: TRY AGAIN, then a new deal with the same stake.
  ASSERT_TRUE(PokerDoubleUp(*m.gs));
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, PokerTick, [](const CasinoTable& t) { return t.view.labelShown[1]; }, 40));
  m.t().CardRank[0] = 6;
  m.t().CardRank[1] = 6;
  ASSERT_TRUE(PokerHold(*m.gs, 1));
  // TRY AGAIN is gone by the time the new deal lies, so the stop condition has to note it on the
  // way.
  bool sawTryAgain = false;
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, PokerTick, [&](const CasinoTable& t) {
    sawTryAgain = sawTryAgain || t.view.tryAgain;
    return t.CasinoState == kPokerDoubleDeal && t.view.labelShown[1];
  }, 100));
  EXPECT_TRUE(sawTryAgain);
  EXPECT_EQ(m.t().CasinoWin, 20);

  // Lower: the stake is gone and nothing is paid.
  m.t().CardRank[0] = 0;
  m.t().CardRank[3] = 12;
  // The bet left the coin box at the start of the hand, so losing the doubled stake may not touch
  // the coins again.
  const int64_t coins = m.gs->CasinoCoins;
  ASSERT_TRUE(PokerHold(*m.gs, 3));
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, PokerTick, [](const CasinoTable& t) { return t.CasinoState == 0; }, 40));
  EXPECT_TRUE(m.t().view.gameOver);
  EXPECT_EQ(m.t().CasinoBet, 0);
  EXPECT_EQ(m.gs->CasinoCoins, coins);
}

TEST(PokerMachine, RefusalsChangeNothing) {
  Table m(0);
  OpenPoker(*m.gs);
  EXPECT_FALSE(PokerBet(*m.gs, m.ui));  // no coins: BET does nothing
  EXPECT_FALSE(PokerDeal(*m.gs));       // no bet
  EXPECT_EQ(m.Sounds(kSoundCoins), 0);
  EXPECT_TRUE(PokerLeave(*m.gs));

  Table full(60);
  OpenPoker(*full.gs);
  // The bet stops at 50 although 10 of the 60 coins are left, so this refusal comes from the limit
  // and not from an empty box.
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(PokerBet(*full.gs, full.ui));
  EXPECT_FALSE(PokerBet(*full.gs, full.ui));
  EXPECT_EQ(full.gs->CasinoCoins, 10);
  EXPECT_EQ(full.t().view.payoutFactor, 50);
  EXPECT_FALSE(PokerLeave(*full.gs));  // coins once bet stay on the table
  ASSERT_TRUE(PokerDeal(*full.gs));
  EXPECT_FALSE(PokerHold(*full.gs, 0));  // cards not yet turned up
  EXPECT_FALSE(PokerDraw(*full.gs));
  EXPECT_FALSE(PokerBet(*full.gs, full.ui));
}

// An empty coin box: each machine's BET has the secretary say where coins are bought, and the
// table stays as it was (the bet opens nothing, the machine may still be left).
TEST(CasinoMachines, BetWithAnEmptyCoinBoxSaysWhereCoinsComeFrom) {
  struct Machine {
    const char* name;
    // The three machines share these signatures, so one loop can run the same check on each.
    void (*open)(GameState&);
    CommandResult (*bet)(GameState&, UiPort&);
  };
  const Machine machines[] = {{"poker", OpenPoker, PokerBet},
                              {"blackjack", OpenBlackjack, BlackjackBet},
                              {"card change", OpenCardChange, CardChangeBet}};
  for (const Machine& machine : machines) {
    Table m(0);
    machine.open(*m.gs);
    // A copy and not a reference, as it is compared with the live table after the refused bet.
    const CasinoTable before = m.t();
    const CommandResult r = machine.bet(*m.gs, m.ui);
    EXPECT_FALSE(r) << machine.name;
    EXPECT_EQ(r.reason, kNoCoinsWhere) << machine.name;
    const auto said = m.ui.EventsOfKind("conversation");
    ASSERT_EQ(said.size(), 1u) << machine.name;
    EXPECT_EQ(said[0].text, kNoCoinsWhere) << machine.name;
    EXPECT_TRUE(m.t() == before) << machine.name;
    EXPECT_EQ(m.gs->CasinoCoins, 0) << machine.name;
    EXPECT_TRUE(LeaveCasinoTable(*m.gs)) << machine.name;
  }
}

TEST(PokerMachine, CoinsNeverGoMissingOverManyHands) {
  // Bets run from 1 to 50 eight times over, 10,200 coins in all, so even 400 lost hands could not
  // empty the box and make a bet fail.
  Table m(100000, 2024);
  const std::string holds[] = {"00000", "11000", "11111", "10101", "00111"};
  for (int hand = 0; hand < 400; ++hand) {
    const int64_t before = m.gs->CasinoCoins;
    const int bet = 1 + hand % 50;
    // The five hold patterns and the three double-up values repeat at 5 and 3, so every pairing
    // comes up once in 15 hands.
    ASSERT_TRUE(PlayPokerHand(*m.gs, m.ui, bet, holds[hand % 5], hand % 3));
    const CasinoTable& t = m.t();
    // A hand ends idle: either lost, or its last win paid in full.
    ASSERT_EQ(t.CasinoState, 0);
    ASSERT_EQ(t.CasinoWin, 0);
    // Judged from the cards left on the table. That is the paid hand only without a double-up,
    // since a double-up deals into the same card slots.
    const int code = static_cast<int>(EvaluatePokerHand(t.CardSuit, t.CardRank));
    if (hand % 3 == 0) {  // no double-up: paid exactly by the table
      // Two pairs at a bet of 7 should pay 14, a net gain of 7. A hand of code 0 has no table row
      // to look up and loses the bet.
      const int64_t want = code == 0 ? 0 : kPokerTable[PokerRowOf(code)].multiplier * bet;
      ASSERT_EQ(m.gs->CasinoCoins - before, want - bet) << "hand " << hand;
    } else {
      // The outcome of a double-up is not worked out here, only its floor: a hand can cost no more
      // than its bet.
      ASSERT_GE(m.gs->CasinoCoins, before - bet);
    }
  }
}

}  // namespace
}  // namespace hk
