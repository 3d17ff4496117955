#include <gtest/gtest.h>

#include "casino_fixture.h"
#include "minigames/card_change_rules.h"
#include "minigames/casino_play.h"

namespace hk {
namespace {

using casino_test::Card;
using casino_test::DeckOnly;
using casino_test::LayFive;
using casino_test::Table;

bool Offered(const CasinoTable& t) { return t.view.betCaption == "終わる"; }
bool Idle(const CasinoTable& t) { return t.CasinoState == 0 && t.CasinoBet == 0; }

void Deal(Table& m, int bet) {
  OpenCardChange(*m.gs);
  for (int i = 0; i < bet; ++i) ASSERT_TRUE(CardChangeBet(*m.gs, m.ui));
  ASSERT_TRUE(CardChangeDeal(*m.gs));
}

// Plays the card at `place` and runs the timer until the play is over.
void Play(Table& m, int place) {
  ASSERT_TRUE(CardChangePlay(*m.gs, m.ui, place));
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, CardChangeTick, [](const CasinoTable& t) { return t.CasinoState != kCcPlayingCard; }, 10));
}

// A run already `played` cards long with the five-card hand given and the pile topped by `top`;
// the deck holds only `deck`.
void Midway(Table& m, int bet, int played, Card top, const Card (&hand)[5], std::initializer_list<Card> deck) {
  Deal(m, bet);
  CasinoTable& t = m.t();
  t.CardsPlayed = played;
  t.TopSuit = top.suit;
  t.TopRank = top.rank;
  LayFive(t, hand);
  DeckOnly(t, deck);
  t.BonusCoins = 0;
}

TEST(CardChangeRules, ShortRunsPayOnlyFromTenCardsOrByBonus) {
  struct Case {
    const char* what;
    int played;            // before the last play
    Card hand[5];          // place 0 is played onto a pile topped by a black six
    Card left;             // the only card left: the replacement, which fits nothing
    int64_t win;           // with a bet of 4; 0 = the bet is lost
  } cases[] = {
      {"nine cards, no bonus", 8, {{0, 2}, {1, 7}, {2, 8}, {3, 9}, {1, 10}}, {2, 11}, 0},
      {"nine cards with a flush", 8, {{0, 2}, {1, 7}, {1, 8}, {1, 9}, {1, 12}}, {1, 11}, 4},
      {"exactly ten cards", 9, {{0, 2}, {1, 7}, {2, 8}, {3, 9}, {1, 10}}, {2, 11}, 4},
      {"ten cards and a flush", 9, {{0, 2}, {1, 7}, {1, 8}, {1, 9}, {1, 12}}, {1, 11}, 8},
  };
  for (const Case& c : cases) {
    Table m(20);
    Midway(m, 4, c.played, {0, 5}, c.hand, {c.left});
    Play(m, 0);
    EXPECT_EQ(m.t().CardsPlayed, c.played + 1) << c.what;
    if (c.win == 0) {
      EXPECT_TRUE(Idle(m.t())) << c.what;
      EXPECT_TRUE(m.t().view.gameOver) << c.what;
    } else {
      EXPECT_TRUE(Offered(m.t())) << c.what;
      EXPECT_EQ(m.t().CasinoWin, c.win) << c.what;
    }
  }
}

TEST(CardChangeRules, OnlyAFittingCardIsPlayedButEveryClickSounds) {
  Table m(20);
  Midway(m, 1, 3, {0, 5}, {{1, 7}, {0, 8}, {2, 5}, {3, 9}, {1, 10}}, {{0, 1}, {0, 2}});
  const CasinoTable before = m.t();
  EXPECT_FALSE(CardChangePlay(*m.gs, m.ui, 0));  // neither suit nor rank
  EXPECT_EQ(m.Sounds(kSoundRise), 1);
  EXPECT_EQ(m.t(), before);
  Play(m, 2);  // same rank
  EXPECT_EQ(m.t().TopSuit, 2);
  EXPECT_EQ(m.t().CardsPlayed, 4);
  EXPECT_EQ(m.t().Tracker[5][2], 2);  // the played card leaves the tracker
}

TEST(CardChangeRules, AnExhaustedDeckLeavesPlacesEmptyAndReachesFiftyTwo) {
  Table m(20);
  // 45 played; the hand and the last two cards of the deck are all hearts, so every play fits.
  Midway(m, 2, 45, {1, 12}, {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}}, {{1, 5}, {1, 6}});
  for (int play = 0; play < 7; ++play) {
    int place = 0;
    while (place < kTablePlaces && !m.t().view.labelFits[place]) ++place;
    ASSERT_LT(place, kTablePlaces) << "play " << play;
    Play(m, place);
    const int empty = play >= 2 ? play - 1 : 0;  // the third play onwards finds no replacement
    if (Offered(m.t())) break;
    int hidden = 0;
    for (int p = 0; p < kTablePlaces; ++p) hidden += !m.t().view.labelShown[p];
    EXPECT_EQ(hidden, empty) << "play " << play;
  }
  EXPECT_EQ(m.t().CardsPlayed, 52);
  ASSERT_TRUE(Offered(m.t()));
  EXPECT_EQ(m.t().CasinoWin, 100 * 2 + m.t().BonusCoins);
  EXPECT_FALSE(CardChangePlay(*m.gs, m.ui, 0));
}

TEST(CardChangeRules, TwoHundredCoinsPayTenAtATimeDownTo140) {
  Table m(20);
  Midway(m, 4, 45, {0, 5}, {{0, 2}, {1, 7}, {2, 8}, {3, 9}, {1, 10}}, {{2, 11}});
  Play(m, 0);  // 46 cards: 60 x 4 = 240
  ASSERT_TRUE(Offered(m.t()));
  m.t().CasinoWin = 200;
  const int64_t coins = m.gs->CasinoCoins;
  ASSERT_TRUE(CardChangeCollect(*m.gs));
  std::vector<int64_t> steps;
  int64_t last = coins;
  ASSERT_TRUE(RunCasinoTicks(*m.gs, m.ui, CardChangeTick, [&](const CasinoTable& t) {
    if (m.gs->CasinoCoins != last) steps.push_back(m.gs->CasinoCoins - last), last = m.gs->CasinoCoins;
    return Idle(t);
  }));
  ASSERT_EQ(steps.size(), 6u + 140u);
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], i < 6 ? 10 : 1) << i;
  EXPECT_EQ(m.gs->CasinoCoins, coins + 200);
  EXPECT_EQ(m.t().TimerMs, 40);
}

TEST(CardChangeRules, AFlushThatStaysAFlushPaysAgain) {
  Table m(20);
  Midway(m, 3, 2, {1, 0}, {{1, 2}, {1, 4}, {1, 6}, {1, 8}, {1, 10}}, {{1, 11}, {1, 12}});
  Play(m, 0);
  EXPECT_EQ(m.t().BonusCoins, 3);
  Play(m, 1);
  EXPECT_EQ(m.t().BonusCoins, 6);
  EXPECT_EQ(m.t().BonusRow, 1);
}

TEST(CardChangeRules, CoinsNeverGoMissingOverManyRuns) {
  Table m(100000, 5);
  for (int run = 0; run < 300; ++run) {
    const int64_t before = m.gs->CasinoCoins;
    const int bet = 1 + run % 50;
    ASSERT_TRUE(PlayCardChangeRun(*m.gs, m.ui, bet));
    ASSERT_TRUE(Idle(m.t()));
    ASSERT_EQ(m.gs->CasinoCoins - before, m.t().FirstWin - bet) << "run " << run;
  }
}

}  // namespace
}  // namespace hk
