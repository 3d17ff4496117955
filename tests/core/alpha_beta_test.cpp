// Alpha, beta and completion: the contents and genres offered, what a choice costs and brings,
// the good-combination bonus, stopping at a milestone, the completion remarks, and sequels
// inheriting content and genre without a meeting.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "development/alpha_beta.h"
#include "development/completion.h"
#include "development/shipping.h"
#include "work/desk_work.h"
#include "market_fixture.h"
#include "state/master_data.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

using test::NewGame;

void RoomAt(GameState& gs, int room, int phase, int tier) {
  DevRoom& r = gs.DevRoom[room];
  // Clears what a former title left in the room, so fun, bugs, genre, kind and source are at their
  // defaults unless a test sets them.
  r = DevRoom{};
  r.state = 1;
  r.phase = phase;
  r.userTier = tier;
  r.console = 0;
  r.content = 0;
  // Half the points are done. These round numbers are the base the tests add to: a choice raises
  // requiredPoints from 200 by its own devPoints.
  r.requiredPoints = 200;
  r.progressPoints = 100;
  r.popularity = 5;
}

std::vector<std::string> Lines(const ScriptedPort& ui) {
  std::vector<std::string> out;
  for (const auto& e : ui.EventsOfKind("conversation")) out.push_back(e.text);
  return out;
}

TEST(AlphaBeta, ContentListHasAtLeastFiveDifferentRowsAndSuitsTheTier) {
  int allAgesRows = 0;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    auto gs = NewGame(seed);
    // Even seeds take tier 0 and odd ones tier 3, so each tier gets 100 lists; that is why the sum
    // for tier 0 is divided by 100 below.
    RoomAt(*gs, 0, 0, seed % 2 == 0 ? 0 : 3);  // 全年齢 or 高校生
    const std::vector<int> list = ContentCandidates(*gs, 0);
    ASSERT_GE(list.size(), 5u) << "seed " << seed;
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size()) << "no content twice";
    if (seed % 2 == 0) allAgesRows += static_cast<int>(list.size());
    // Past the filled-up rows every row suits the tier; the first pass only takes suited ones.
    if (list.size() > 5) {
      for (int c : list) EXPECT_TRUE(SuitsTier(*gs, c, gs->DevRoom[0].userTier));
    }
  }
  // 51 contents, a sixth of them on average, so about 8.5 rows for 全年齢.
  EXPECT_GT(allAgesRows / 100.0, 7.0);
  EXPECT_LT(allAgesRows / 100.0, 10.0);
}

TEST(AlphaBeta, ChoosingAContentCostsItsPriceAndAddsItsPointsAndPopularity) {
  auto gs = NewGame();
  ScriptedPort ui;
  RoomAt(*gs, 0, 0, 2);
  const Content& c = gs->Content[4];
  // One short of the price: the refusal must leave both the phase and the funds as they were.
  gs->Money = c.price - 1;
  EXPECT_FALSE(ChooseContent(*gs, ui, 0, 4));
  EXPECT_EQ(Lines(ui).back(), "お金が足りません！");
  EXPECT_EQ(gs->DevRoom[0].phase, 0);
  EXPECT_EQ(gs->Money, c.price - 1);

  gs->Money = c.price;  // exactly enough
  ASSERT_TRUE(ChooseContent(*gs, ui, 0, 4));
  const DevRoom& r = gs->DevRoom[0];
  EXPECT_EQ(gs->Money, 0);
  EXPECT_EQ(r.content, 4);
  EXPECT_EQ(r.phase, 1);
  EXPECT_EQ(r.requiredPoints, 200 + c.devPoints);
  EXPECT_EQ(gs->CompanyPopularity, 12);
  // 12 / 3 = 4 is added to the 5 from RoomAt, giving the 9 that the last line reports.
  EXPECT_EQ(r.popularity, 5 + 4) << "a third of the company's popularity, rounded down";
  EXPECT_EQ(Lines(ui).back(), "会社の宣伝網を利用した結果、ゲームの知名度が9になりました！");
}

TEST(AlphaBeta, GenresFollowTheFrontierAndTheGoodCombinationNeedsATargetTier) {
  auto gs = NewGame();
  ScriptedPort ui;
  gs->GenreFrontier = 0;
  for (int g : GenreCandidates(*gs)) EXPECT_LE(gs->Genre[g].level, 0);
  gs->GenreFrontier = 23;
  const std::vector<int> all = GenreCandidates(*gs);
  EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));

  // A genre among the content's good genres.
  const int64_t goodId = gs->Content[0].goodGenres[0];
  // goodGenres holds ids, while GoodCombination and ChooseGenre take an index into Genre, so the
  // id is looked up first. The check after the loop keeps -1 from being used as an index.
  int good = -1;
  for (int g = 0; g < gs->GenreCount; ++g)
    if (gs->Genre[g].id == goodId) good = g;
  ASSERT_GE(good, 0);

  // Content and genre are the same in both halves and only the tier differs: tier 0 brings no fun,
  // tier 6 brings 20.
  RoomAt(*gs, 0, 1, 0);  // 全年齢
  EXPECT_FALSE(GoodCombination(*gs, 0, good));
  ASSERT_TRUE(ChooseGenre(*gs, ui, 0, good));
  EXPECT_EQ(gs->DevRoom[0].fun, 0);
  EXPECT_EQ(gs->DevRoom[0].phase, 2);

  RoomAt(*gs, 1, 1, 6);  // おじいちゃん
  // Taken after the first choice has been paid for, so the difference below is the price of the
  // second alone.
  const int64_t money = gs->Money;
  ASSERT_TRUE(ChooseGenre(*gs, ui, 1, good));
  EXPECT_EQ(gs->DevRoom[1].fun, 20);
  EXPECT_EQ(gs->DevRoom[1].genre, good);
  EXPECT_EQ(gs->DevRoom[1].requiredPoints, 200 + gs->Genre[good].devPoints);
  EXPECT_EQ(money - gs->Money, gs->Genre[good].price);
  EXPECT_EQ(Lines(ui).back(), "このゲームのおもしろさが 20プラスされました。");
}

TEST(AlphaBeta, StoppingAsksAndOnYesFreesTheRoomAndStressesItsStaff) {
  auto gs = NewGame();
  ScriptedPort ui;
  RoomAt(*gs, 0, 1, 2);
  gs->CharacterCount = std::max<int64_t>(gs->CharacterCount, 1);
  const int64_t staff = 0;
  gs->CharacterStaff[0] = staff;
  gs->Character[0].Seat = 7;  // a desk of room 0
  gs->Staff[staff].Stress = 90;
  // The one scripted answer is the no for the first call. The second call goes through only
  // because the port says yes once the list is used up.
  ui.yesNoAnswers = {false};
  EXPECT_FALSE(StopAtMilestone(*gs, ui, 0));
  EXPECT_EQ(gs->DevRoom[0].state, 1);
  EXPECT_EQ(gs->Staff[staff].Stress, 90);
  EXPECT_TRUE(StopAtMilestone(*gs, ui, 0));
  EXPECT_EQ(gs->DevRoom[0].state, 0);
  EXPECT_EQ(gs->Staff[staff].Stress, 99);
  const auto lines = Lines(ui);
  EXPECT_EQ(lines.back(), "第1開発室にいた人のストレスが急上昇してしまいました。");
  // Searched for rather than taken as the last line, because the stress message comes last.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "第1開発室のゲームを破棄しました。"), lines.end());
}

TEST(AlphaBeta, CompletionRemarksByBugs) {
  struct Case {
    int64_t bugs;
    std::vector<size_t> windowSizes;  // lines per opened conversation after the greeting
  };
  // 30..59: warning and advice together; 10..29: remark, then advice; below 10 one line.
  const Case cases[] = {{60, {2}}, {30, {2}}, {29, {1, 1}}, {10, {1, 1}}, {9, {1}}};
  for (const auto& c : cases) {
    auto gs = NewGame();
    RoomAt(*gs, 0, 3, 2);
    gs->DevRoom[0].bugs = c.bugs;
    struct Recorder : ScriptedPort {
      std::vector<size_t> sizes;
      // Notes how many lines each window opens with, then passes the call on so the base port
      // still does its own part.
      void ShowConversationWindow(GameState& g, const std::vector<ConversationLine>& l) override {
        sizes.push_back(l.size());
        ScriptedPort::ShowConversationWindow(g, l);
      }
    } ui;
    CompletionComments(*gs, ui, 0);
    ASSERT_FALSE(ui.sizes.empty());
    // The first window is the greeting and is skipped; the check above makes begin() + 1 valid. 30
    // and 29 bugs sit on either side of one limit, 10 and 9 of the other.
    EXPECT_EQ(std::vector<size_t>(ui.sizes.begin() + 1, ui.sizes.end()), c.windowSizes) << "bugs " << c.bugs;
  }
}

TEST(AlphaBeta, CompletionButtonsMoveTheTutorialAndOpenShipping) {
  auto gs = NewGame();
  ScriptedPort ui;
  RoomAt(*gs, 1, 3, 2);
  gs->TutorialStep = 11;
  OpenCompletion(*gs);
  EXPECT_EQ(gs->TutorialStep, 12);
  ShipFromCompletion(*gs, ui, 1);
  EXPECT_EQ(gs->TutorialStep, 14);
  ASSERT_FALSE(ui.EventsOfKind("window").empty());
  EXPECT_EQ(ui.EventsOfKind("window").back().text, "shipping");
  EXPECT_EQ(ui.EventsOfKind("window").back().code, 1);
  // Back to step 12 to take the other way out of completion: shipping jumps to 14, while going on
  // with the bugs moves to 13 and leaves the phase at 3.
  gs->TutorialStep = 12;
  KeepRemovingBugs(*gs);
  EXPECT_EQ(gs->TutorialStep, 13);
  EXPECT_EQ(gs->DevRoom[1].phase, 3);
}

TEST(AlphaBeta, SequelsInheritContentAtAlphaAndGenreAtBetaWithoutAMeeting) {
  auto gs = NewGame();
  ScriptedPort ui;
  OwnTitle& pre = gs->OwnTitle[0];
  pre.name = "前作";
  pre.content = 7;
  pre.genre = 3;
  gs->OwnTitleCount = 1;
  RoomAt(*gs, 0, 0, 2);
  DevRoom& r = gs->DevRoom[0];
  // kind 1 with source 0 makes this a sequel of OwnTitle[0], whose content 7 and genre 3 it must
  // take over.
  r.kind = 1;
  r.source = 0;
  r.requiredPoints = 100;
  r.progressPoints = 50;
  gs->CharacterStaff[0] = 0;  // the person whose work crossed the line
  const int64_t money = gs->Money;
  RoomMilestones(*gs, ui, 0, 0);
  EXPECT_EQ(r.phase, 1);
  EXPECT_EQ(r.content, 7);
  EXPECT_EQ(r.requiredPoints, 100 + gs->Content[7].devPoints);
  // Alpha raised requiredPoints, so progress is set anew as a share of the raised total, one point
  // over 81 percent, to cross the beta line.
  r.progressPoints = static_cast<double>(r.requiredPoints) * 0.81 + 1;
  RoomMilestones(*gs, ui, 0, 0);
  EXPECT_EQ(r.phase, 2);
  EXPECT_EQ(r.genre, 3);
  EXPECT_EQ(r.requiredPoints, 100 + gs->Content[7].devPoints + gs->Genre[3].devPoints);
  EXPECT_EQ(gs->Money, money) << "nothing is paid for what the prequel decided";
  EXPECT_TRUE(ui.EventsOfKind("window").empty()) << "no meeting window";
}


TEST(AlphaBeta, TutorialStepsFollowTheTitleFromAlphaToReshipping) {
  auto gs = NewGame();
  ScriptedPort ui;
  RoomAt(*gs, 0, 0, 2);
  gs->TutorialStep = 7;
  const std::vector<int> contents = OpenAlpha(*gs, ui, 0);
  EXPECT_EQ(gs->TutorialStep, 8);
  ASSERT_TRUE(ChooseContent(*gs, ui, 0, contents[0]));
  EXPECT_EQ(gs->TutorialStep, 9);
  OpenBeta(*gs, ui, 0);
  EXPECT_EQ(gs->TutorialStep, 10);
  ASSERT_TRUE(ChooseGenre(*gs, ui, 0, GenreCandidates(*gs)[0]));
  EXPECT_EQ(gs->TutorialStep, 11);
  // Set by hand, as no development work runs in this test to carry the title from beta to
  // completion.
  gs->DevRoom[0].phase = 3;
  OpenCompletion(*gs);
  EXPECT_EQ(gs->TutorialStep, 12);
  ShipFromCompletion(*gs, ui, 0);
  EXPECT_EQ(gs->TutorialStep, 14);
  OpenShipping(*gs, ui, 0);
  int title = -1;
  ASSERT_EQ(ConfirmShipping(*gs, ui, 0, "はじめての出荷", &title), ShipResult::Shipped);
  EXPECT_EQ(gs->TutorialStep, 15);
  // Cleared by hand because no weekly tick runs between the shipment and the reshipment.
  gs->ShippedThisWeek = 0;
  OpenReshipping(*gs, title);
  ASSERT_TRUE(ConfirmReshipping(*gs, ui, title));
  EXPECT_EQ(gs->TutorialStep, 16);
  // In a normal game nothing moves.
  gs->TutorialStep = -1;
  OpenAlpha(*gs, ui, 1);
  EXPECT_EQ(gs->TutorialStep, -1);
}

}  // namespace
}  // namespace hk
