// The cross review: score ranges by base and multiplier, marks, the total's thresholds with the
// hall of fame at exactly 32, the series line of sequels, and a timeline that never repeats a step.
#include <gtest/gtest.h>

#include <algorithm>

#include "development/cross_review.h"
#include "market_fixture.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

using test::NewGame;

// Checks the magazine review from the single score to the closing summary. ReviewBase turns a
// title's figures into a base value, and ReviewScore draws a score around it. A ReviewSession from
// StartReview carries the four scores, and repeated ReviewStep calls fill them in and then
// announce the total. From 32 points on, the title enters the hall of fame, which changes the game
// state and opens a window. closeEnabled marks the end of a session.
struct ScoreCase {
  double base, hit;
  int lo, hi;
};

TEST(Review, ScoreRangesByBaseAndMultiplier) {
  const ScoreCase cases[] = {
      {0, 1, 1, 3},       {129.9, 5, 1, 3},  {130, 1, 2, 4},  {199.9, 1, 2, 4},  {200, 1, 3, 5},
      {250, 1, 4, 6},     {300, 1, 5, 7},    {350, 1, 6, 8},  {399.9, 3, 6, 8},  {400, 1, 7, 8},
      {400, 2, 7, 9},     {449.9, 1.99, 7, 8}, {450, 1, 8, 9}, {450, 2, 7, 9},    {799.9, 1, 8, 9},
      {800, 1, 8, 10},    {800, 2, 7, 10},   {1e6, 1, 8, 10},
  };
  // A fixed seed makes the draws the same in each run.
  Rng rng(11);
  for (const auto& c : cases) {
    // Both start outside the possible scores, so the first draw replaces them.
    int lo = 99, hi = 0;
    for (int i = 0; i < 2000; ++i) {
      const int s = ReviewScore(rng, c.base, c.hit);
      lo = std::min(lo, s);
      hi = std::max(hi, s);
    }
    // Equality checks both directions: no draw may leave the range, and 2000 draws must reach both
    // of its ends. The multiplier matters only in the upper bands: base 400 gives 7 to 8 with
    // multiplier 1 but 7 to 9 with 2, while base 450 falls from 8 to 9 down to 7 to 9.
    EXPECT_EQ(lo, c.lo) << "base " << c.base << " hit " << c.hit;
    EXPECT_EQ(hi, c.hi) << "base " << c.base << " hit " << c.hit;
  }
}

TEST(Review, BaseFollowsQualitiesMultiplierAndAppeal) {
  auto gs = NewGame();
  OwnTitle& t = gs->OwnTitle[0];
  t.fun = 100;
  t.originality = 50;
  t.graphics = 30;
  t.music = 20;
  t.hitFactor = 1.5;
  t.content = 0;
  gs->Content[0].appeal = 3;
  // The four qualities count equally here: 100 + 50 + 30 + 20 = 200, times 1.5 for the multiplier
  // and 1.0 for an appeal of 3, which gives 300.
  EXPECT_DOUBLE_EQ(ReviewBase(*gs, 0), 200 * 1.5 * 1.0);
}

TEST(Review, BandMarksAndANineKeepsThePlainMark) {
  // Entry 0 is a filler, since scores start at 1. The marks rise in pairs up to 8, a 9 falls back
  // to 0, and only a 10 gets 5.
  const int expected[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 0, 5};
  for (int s = 1; s <= 10; ++s) EXPECT_EQ(BandMark(s), expected[s]) << "score " << s;
}

TEST(Review, CommentsNameTheGenreContentAndCompany) {
  auto gs = NewGame(3);
  OwnTitle& t = gs->OwnTitle[0];
  t.genre = 1;
  t.content = 2;
  bool sawCompany = false;
  // Comments vary from call to call, and not each one names the company, so one hit among 200 is
  // enough. The other checks hold for each comment.
  for (int i = 0; i < 200; ++i) {
    const std::string c = ReviewComment(*gs, 9, 0);
    EXPECT_FALSE(c.empty());
    // No control byte may be left in a finished comment.
    EXPECT_EQ(c.find('\x01'), std::string::npos);
    if (c.find(gs->CompanyName.str()) != std::string::npos) sawCompany = true;
  }
  EXPECT_TRUE(sawCompany);
}

// The summary for four given scores.
struct Summary {
  int64_t hallOfFameAdded;
  int reviewFlag;
  std::vector<std::string> lines;
  int hallWindows;
};
// Puts the given scores straight into a new session, so the summary can be tested without drawing
// any. A kind of 0 is an original and 1 a sequel. The hall of fame count is returned as a
// difference, which does not depend on where the game starts.
Summary Announce(std::array<int, 4> scores, int kind) {
  auto gs = NewGame();
  ScriptedPort ui;
  gs->OwnTitle[0].kind = kind;
  gs->OwnTitle[0].seriesName = "勇者伝説";
  ReviewSession s = StartReview(*gs, 0);
  s.scores = scores;
  const int64_t before = gs->HallOfFameCount;
  AnnounceReviewTotal(*gs, ui, s);
  EXPECT_TRUE(s.closeEnabled);
  Summary out{gs->HallOfFameCount - before, gs->ReviewHallOfFame, {}, 0};
  for (const auto& e : ui.events) {
    if (e.kind == "conversation") out.lines.push_back(e.text);
    if (e.kind == "window" && e.text == "halloffame") ++out.hallWindows;
  }
  return out;
}

TEST(Review, HallOfFameFromExactlyThirtyTwo) {
  const Summary in = Announce({8, 8, 8, 8}, 0);
  EXPECT_EQ(in.reviewFlag, 1);
  EXPECT_EQ(in.hallOfFameAdded, 1);
  EXPECT_EQ(in.hallWindows, 1);
  ASSERT_EQ(in.lines.size(), 2u);
  EXPECT_EQ(in.lines[0], "合計点数が32点でファミリオン通信の殿堂入りをはたしました！これは大ヒット間違い無しですね。");
  EXPECT_EQ(in.lines[1], "殿堂入りを果たしましたので、このゲームの続編が開発可能になりました。");

  // One point less, 31, loses the flag, the count and the window together.
  const Summary out = Announce({8, 8, 8, 7}, 0);
  EXPECT_EQ(out.reviewFlag, 0);
  EXPECT_EQ(out.hallOfFameAdded, 0);
  EXPECT_EQ(out.hallWindows, 0);
  ASSERT_EQ(out.lines.size(), 1u) << "an original that misses gets no series line";
  EXPECT_EQ(out.lines[0], "合計点数が31点でした。なかなかな点数ですね、わりと売れるとおもいます。");

  EXPECT_EQ(Announce({6, 6, 6, 5}, 0).lines[0], "合計点数が23点でした。ちょっと低いですが、次のゲームは頑張って作りましょう！");
  // 12 is the lowest total that still gets the middle text; 11 in the next check gets the weakest
  // one.
  EXPECT_EQ(Announce({3, 3, 3, 3}, 0).lines[0], "合計点数が12点でした。ちょっと低いですが、次のゲームは頑張って作りましょう！");
  EXPECT_EQ(Announce({3, 3, 3, 2}, 0).lines[0],
            "合計点数が11点でした・・・ま、まあ雑誌の評価ですから市場で受け入れられるかもしれません。。。");

  // Only a sequel gets a second line when it misses, because its series ends there.
  const Summary sequel = Announce({8, 8, 8, 7}, 1);
  ASSERT_EQ(sequel.lines.size(), 2u);
  EXPECT_EQ(sequel.lines[1], "殿堂入りしませんでしたので、「勇者伝説」シリーズの続編は開発できなくなりました。");
  EXPECT_EQ(Announce({8, 8, 8, 8}, 1).lines.size(), 2u) << "a sequel in the hall of fame keeps its series";
}

TEST(Review, TimelineScoresAtTwoSecondStepsAndAnnouncesOnce) {
  auto gs = NewGame(5);
  ScriptedPort ui;
  OwnTitle& t = gs->OwnTitle[0];
  t.fun = t.originality = t.graphics = t.music = 10;  // base below 130: 1..3 each
  t.hitFactor = 1;
  ReviewSession s = StartReview(*gs, 0);
  for (int tick = 0; tick < 90; ++tick) {
    ReviewStep(*gs, ui, s);
    const int scored = std::count_if(s.scores.begin(), s.scores.end(), [](int v) { return v > 0; });
    EXPECT_EQ(scored, s.turn);
    // One score falls due every 20 ticks: none up to tick 19, one at tick 20, three at tick 79 and
    // four from tick 80 on. The total waits until tick 90.
    EXPECT_EQ(s.turn, tick >= 20 ? std::min(tick / 20, 4) : 0) << "tick " << tick;
    // The first mark shows 10 ticks before the first score.
    EXPECT_EQ(s.marks[0] >= 0, tick >= 10);
    EXPECT_FALSE(s.closeEnabled);
  }
  for (int k = 0; k < 4; ++k) {
    EXPECT_GE(s.scores[k], 1);
    EXPECT_LE(s.scores[k], 3);
    // For scores of 1 to 3 the face has the same number as the score.
    EXPECT_EQ(s.faces[k], s.scores[k]);
  }
  EXPECT_LE(s.Total(), 12);
  ReviewStep(*gs, ui, s);  // t = 90: the total
  EXPECT_TRUE(s.closeEnabled);
  const size_t lines = ui.EventsOfKind("conversation").size();
  EXPECT_EQ(lines, 1u);
  for (int i = 0; i < 5; ++i) ReviewStep(*gs, ui, s);
  EXPECT_EQ(ui.EventsOfKind("conversation").size(), lines) << "later ticks announce nothing";
}

// The port calls ReviewStep again while a window is open, so the announcement is entered a second
// time before the first has returned. The session must already be marked as announced by then, or
// the title would be counted twice.
TEST(Review, ATimerFiringInsideTheHallOfFameWindowDoesNotCountTwice) {
  auto gs = NewGame(9);
  ScriptedPort ui;
  OwnTitle& t = gs->OwnTitle[0];
  t.fun = t.originality = t.graphics = t.music = 500;  // base of 800 or more: 8..10 each
  t.hitFactor = 1;
  ReviewSession s = StartReview(*gs, 0);
  // While a summary window is open the window's timer keeps firing.
  ui.whileOpen = [&](GameState& g) { ReviewStep(g, ui, s); };
  while (!s.closeEnabled) ReviewStep(*gs, ui, s);
  // Four scores of at least 8 make at least 32, so the hall of fame is certain whatever is drawn.
  EXPECT_GE(s.Total(), 32);
  EXPECT_EQ(gs->HallOfFameCount, 1);
  EXPECT_EQ(ui.EventsOfKind("window").size(), 1u);
}

TEST(Review, HallOfFameCelebrationAlternatesTwoPictures) {
  // The caller keeps the counter, and HallOfFameTick advances it through the reference. From the
  // fourth call on the pattern repeats every five calls: picture 1, a 0, picture 2, then two 0s.
  int counter = 0;
  std::vector<int> pictures;
  for (int i = 0; i < 12; ++i) pictures.push_back(HallOfFameTick(counter));
  EXPECT_EQ(pictures, (std::vector<int>{0, 0, 0, 1, 0, 2, 0, 0, 1, 0, 2, 0}));
}

}  // namespace
}  // namespace hk
