/*
 * Plays blackjack hands with chosen cards and checks the totals, the dealer's play, the winning
 * lines, the double-up and the coins. A hand runs from bets and deal through hits and a stand to
 * an offered win or a lost bet, with RunCasinoTicks stepping BlackjackTick until a condition on
 * the table holds. The helpers overwrite the dealt cards before the first tick, so each result
 * follows from the listed ranks. The bet is gone from the coins when a hand is lost, and a win
 * reaches them only after it is collected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "casino_fixture.h"
#include "minigames/blackjack_rules.h"
#include "minigames/casino_play.h"

namespace hk {
namespace {

using casino_test::Table;

// Ranks: 0 ace, 1..8 two..nine, 9 ten, 10 J, 11 Q, 12 K.
void Lay(CasinoTable& t, int side, const std::vector<int>& ranks) {
  // Places beyond the given ranks keep the cards they had, so a test lists as many as the hand may
  // turn up.
  for (size_t p = 0; p < ranks.size() && p < kHandPlaces; ++p) {
    t.HandRank[p][side] = ranks[p];
    t.HandSuit[p][side] = static_cast<int>(p % 4);
  }
}

// A win is waiting: the hand goes no further until the player collects it or doubles up.
bool Offered(const CasinoTable& t) { return t.view.betCaption == "終わる" && t.view.betEnabled; }
bool Idle(const CasinoTable& t) { return t.CasinoState == 0 && t.CasinoBet == 0; }

// Bets, deals, and lays the player's and the dealer's nine places.
void Deal(Table& m, int bet, const std::vector<int>& player, const std::vector<int>& dealer) {
  OpenBlackjack(*m.gs);
  for (int i = 0; i < bet; ++i) ASSERT_TRUE(BlackjackBet(*m.gs, m.ui));
  ASSERT_TRUE(BlackjackDeal(*m.gs));
  // Laid after the deal, so that these cards replace the dealt ones, and before any tick turns a
  // card up.
  Lay(m.t(), kPlayer, player);
  Lay(m.t(), kDealer, dealer);
  // An ace with a king goes straight to an offered win without a player's turn, so the wait must
  // accept either.
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, BlackjackTick,
                             [](const CasinoTable& t) { return t.CasinoState == kBjPlayerTurn || Offered(t); }, 200));
}

void Hit(Table& m) {
  ASSERT_TRUE(BlackjackHit(*m.gs));
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, BlackjackTick, [](const CasinoTable& t) { return t.CasinoState != kBjPlayerCard; }, 20));
}

// Runs the hand to its end: a win offered, or the hand over.
void Settle(Table& m) {
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, BlackjackTick, [](const CasinoTable& t) { return Offered(t) || Idle(t); }, 500));
}

TEST(BlackjackRules, TotalsCountAcesTogether) {
  struct Case {
    std::vector<int> ranks;
    int total;
  } cases[] = {{{0, 0, 8}, 11}, {{0, 4, 8}, 15}, {{0, 12}, 21}, {{12, 11, 4}, 25}, {{0, 0}, 2}, {{0, 0, 0, 0, 1}, 6}};
  // All aces change value together: ace, ace, nine would be 31 with both at 11, so both count 1
  // and the total is 11, not 21. Two aces alone are 2 for the same reason.
  for (const Case& c : cases) {
    CasinoTable t;
    Lay(t, kPlayer, c.ranks);
    EXPECT_EQ(BlackjackTotal(t, kPlayer, static_cast<int>(c.ranks.size())), c.total);
  }
}

TEST(BlackjackRules, AceAndKingPayTwiceWithoutTheDealer) {
  Table m(10);
  Deal(m, 4, {0, 12}, {9, 9});
  Settle(m);
  EXPECT_EQ(m.t().view.total[kPlayer], "Black Jack.");
  EXPECT_EQ(m.t().PayoutLine, kLineWin);
  EXPECT_EQ(m.t().CasinoWin, 8);
  EXPECT_EQ(m.t().HandCount[kDealer], 1);  // the dealer's second card stays face down
  ASSERT_TRUE(BlackjackCollect(*m.gs));
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, BlackjackTick, Idle, 100));
  EXPECT_EQ(m.gs->CasinoCoins, 14);
  EXPECT_TRUE(m.t().view.gameOver);
}

TEST(BlackjackRules, TheDealerPlaysAgainstThePlayersTotal) {
  struct Case {
    const char* what;
    std::vector<int> player, dealer;
    int line;         // -1: lost
    int dealerCards;  // cards the dealer turned up
  } cases[] = {
      {"tie below 17 is even", {9, 3}, {9, 3}, kLineEven, 2},
      {"dealer draws to a tie", {9, 6}, {9, 4, 1}, kLineEven, 3},
      {"dealer above the player stops even at 13", {9, 1}, {9, 2}, -1, 2},
      {"dealer lower at 17 stands and loses", {9, 9}, {9, 6}, kLineWin, 2},
      {"dealer busts", {9, 4}, {9, 1, 9}, kLineWin, 3},
      {"dealer stands with nine cards", {9, 9}, {0, 0, 0, 0, 1, 1, 1, 1, 2}, kLineWin, 9},
  };
  // The dealer draws only while below both 17 and the player's total: 15 against 17 draws a two
  // and ties, 13 against 12 stops and wins, and 17 against 20 stands and loses. With nine cards
  // the dealer holds 15 against 20 but has no place left for another.
  for (const Case& c : cases) {
    Table m(10);
    Deal(m, 2, c.player, c.dealer);
    ASSERT_TRUE(BlackjackStand(*m.gs));
    Settle(m);
    EXPECT_EQ(m.t().HandCount[kDealer], c.dealerCards) << c.what;
    if (c.line < 0) {
      EXPECT_TRUE(Idle(m.t())) << c.what;
      EXPECT_EQ(m.gs->CasinoCoins, 8) << c.what;
    } else {
      EXPECT_EQ(m.t().PayoutLine, c.line) << c.what;
      EXPECT_EQ(m.t().CasinoWin, kBlackjackTable[c.line].multiplier * 2) << c.what;
    }
  }
}

TEST(BlackjackRules, StandingOnManyCardsPaysItsLine) {
  struct Case {
    std::vector<int> player;
    int hits, line;
  } cases[] = {
      {{1, 1, 1, 1, 1}, 3, kLine5Cards},           // 2,2,2,2,2
      {{1, 1, 1, 1, 1, 1}, 4, kLine6Cards},
      {{0, 0, 0, 0, 1, 1, 1}, 5, kLine7Cards},
      {{5, 5, 5}, 1, kLineThreeSixes},
      {{0, 0, 0, 0, 1, 1, 1, 1}, 6, kLine8Cards},
  };
  for (const Case& c : cases) {
    Table m(100);
    Deal(m, 3, c.player, {9, 9, 9});
    // Two cards come with the deal, so hits is the number of listed cards less two. The three
    // sixes make only 18 against a dealer's laid 20, yet still pay, because these lines are
    // settled without the dealer.
    for (int i = 0; i < c.hits; ++i) Hit(m);
    ASSERT_TRUE(BlackjackStand(*m.gs));
    Settle(m);
    EXPECT_EQ(m.t().PayoutLine, c.line);
    EXPECT_EQ(m.t().CasinoWin, kBlackjackTable[c.line].multiplier * 3);
    EXPECT_EQ(m.t().HandCount[kDealer], 1);  // the dealer never plays
  }
}

TEST(BlackjackRules, NoTenthCardAndABustEndsAtOnce) {
  Table m(10);
  Deal(m, 1, {0, 0, 0, 0, 1, 1, 1, 1, 1}, {9, 9});
  // Two dealt cards and seven hits fill the nine places at a total of 14, so it is the lack of a
  // place, not a bust, that refuses the next hit. Nine cards pay the eight-card line.
  for (int i = 0; i < 7; ++i) Hit(m);
  EXPECT_EQ(m.t().HandCount[kPlayer], 9);
  EXPECT_FALSE(m.t().view.decideEnabled);
  EXPECT_FALSE(BlackjackHit(*m.gs));
  ASSERT_TRUE(BlackjackStand(*m.gs));
  Settle(m);
  EXPECT_EQ(m.t().PayoutLine, kLine8Cards);

  Table bust(10);
  Deal(bust, 2, {9, 5, 9}, {9, 9});
  // Ten, six and ten make 26. The hand is over when Hit returns, so neither a stand nor Settle is
  // needed.
  Hit(bust);
  EXPECT_TRUE(Idle(bust.t()));
  EXPECT_TRUE(bust.t().view.gameOver);
  EXPECT_EQ(bust.t().view.total[kPlayer], "26");
  EXPECT_EQ(bust.gs->CasinoCoins, 8);
  EXPECT_FALSE(BlackjackStand(*bust.gs));
}

TEST(BlackjackRules, DoubleUpComparesTheSecondPickWithTheFirst) {
  Table m(10);
  Deal(m, 2, {9, 8}, {9, 7});
  BlackjackStand(*m.gs);
  Settle(m);
  ASSERT_EQ(m.t().CasinoWin, 4);
  ASSERT_TRUE(BlackjackDoubleUp(*m.gs));
  EXPECT_TRUE(m.t().view.doubleArea);
  // Replaces the cards BlackjackDoubleUp put out: five, ten, ace, three, four. The ace has rank 0
  // but beats the ten, so ranks cannot be compared as plain numbers.
  m.t().CardRank = {4, 9, 0, 2, 3};
  ASSERT_TRUE(BlackjackPick(*m.gs, 1));    // a ten first
  EXPECT_FALSE(BlackjackPick(*m.gs, 1));   // not the same card twice
  ASSERT_TRUE(BlackjackPick(*m.gs, 2));    // then an ace: higher
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, BlackjackTick, Offered, 60));
  EXPECT_EQ(m.t().CasinoWin, 8);
  EXPECT_EQ(m.t().view.panelRows, (std::array<int64_t, 3>{4, 8, 16}));

  ASSERT_TRUE(BlackjackDoubleUp(*m.gs));
  m.t().CardRank = {4, 9, 0, 2, 3};
  BlackjackPick(*m.gs, 2);
  BlackjackPick(*m.gs, 0);  // a five after an ace: the stake is lost
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, BlackjackTick, Idle, 60));
  // Only the 2 coins bet at the start are gone from the 10; the win of 8 was never collected.
  EXPECT_EQ(m.gs->CasinoCoins, 8);
  EXPECT_TRUE(BlackjackLeave(*m.gs));
}

TEST(BlackjackRules, CoinsNeverGoMissingOverManyHands) {
  Table m(100000, 99);
  for (int hand = 0; hand < 400; ++hand) {
    const int64_t before = m.gs->CasinoCoins;
    // Bets run from 1 to 50, so 400 hands stake 10,200 coins in all and the 100,000 at the start
    // cannot run out.
    const int bet = 1 + hand % 50;
    ASSERT_TRUE(PlayBlackjackHand(*m.gs, m.ui, bet, 12 + hand % 8));
    ASSERT_TRUE(Idle(m.t()));
    // Each hand must change the coins by exactly its win less its bet: a lost bet of 5 gives -5,
    // and an even hand gives 0.
    ASSERT_EQ(m.gs->CasinoCoins - before, m.t().FirstWin - bet) << "hand " << hand;
  }
}

}  // namespace
}  // namespace hk
