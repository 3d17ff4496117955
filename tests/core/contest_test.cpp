// The December contest: the rival entrants, the year's own entries, each award's chance at the
// edges of its bands, the host's announcements with prize and fine, the award kept by the title,
// the grand prix's arrival record, and a fine that ends the game at the end of the frame.
#include <gtest/gtest.h>

#include "development/contest.h"
#include "frame/main_loop.h"
#include "market_fixture.h"
#include "state/master_data.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

using test::NewGame;
using test::TitleFigures;

// Sets the date to the last week of December and gives enough money that prizes and fines can be
// compared without the balance becoming a concern. The seed fixes the draws, so a failing case can
// be repeated.
std::unique_ptr<GameState> ContestGame(uint64_t seed = 7, int64_t year = 2) {
  auto gs = NewGame(seed);
  gs->Year = year;
  gs->Month = 12;
  gs->Week = 4;
  gs->Money = 1'000'000'000;
  return gs;
}

// Ships a title and marks it as released in the game's current year, which makes it eligible. Call
// it after the year is set and before the contest starts, because the entries are collected at the
// start. The returned index refers to the company's own titles.
int64_t Enter(GameState& gs, TitleFigures figures, int64_t sold = 0) {
  const int64_t t = test::ShipTitle(gs, figures);
  gs.OwnTitle[t].releaseYear = gs.Year;
  gs.OwnTitle[t].state = 2;
  gs.OwnTitle[t].sold = sold;
  return t;
}

// Selects the host's lines by caption and keeps their order, so remarks by other speakers do not
// disturb the first and last line or the count.
std::vector<ScriptedPort::Event> HostLines(const ScriptedPort& ui) {
  std::vector<ScriptedPort::Event> out;
  for (const auto& e : ui.EventsOfKind("conversation"))
    if (e.caption == kContestHostCaption) out.push_back(e);
  return out;
}

bool Said(const ScriptedPort& ui, const std::string& text) {
  for (const auto& e : ui.EventsOfKind("conversation"))
    if (e.text == text) return true;
  return false;
}

TEST(Contest, RivalEntrantsComeFromTheRankingButNeverItsLastRowAndOnlyThisYearsTitlesEnter) {
  // The entrants are drawn at random, and with a single seed the last row might be missed by luck.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    auto gs = ContestGame(seed);
    const int64_t old = Enter(*gs, {});
    // The contest is held in year 2, so this title is a year too old and must be missing from the
    // two entries counted below.
    gs->OwnTitle[old].releaseYear = 1;
    const int64_t a = Enter(*gs, {}), b = Enter(*gs, {});
    // The last row is a rival's: the draw must still leave it out.
    const int64_t last = gs->RankingCount;
    gs->RankingEntry[last].name = "最後の行";
    gs->RankingEntry[last].maker = 3;
    gs->RankingCount = last + 1;
    StartContest(*gs);
    // A value of -1 would mean that no rival was found, and a negative maker would mean the row is
    // not a rival's.
    for (int64_t row : gs->ContestEntrant) {
      ASSERT_GE(row, 0);
      ASSERT_LT(row, last);
      EXPECT_GE(gs->RankingEntry[row].maker, 0);
    }
    ASSERT_EQ(gs->ContestOwnCount, 2);
    EXPECT_EQ(gs->ContestOwn[0], a);
    EXPECT_EQ(gs->ContestOwn[1], b);
    EXPECT_EQ(gs->ContestPhase, 0);
  }
}

TEST(Contest, ARankingWithoutRivalsStillEndsTheContest) {
  auto gs = ContestGame();
  // Without a single rival row the search for entrants has nothing to find; it must give up with
  // -1 and let the contest run to its end.
  for (int64_t r = 0; r < gs->RankingCount; ++r) gs->RankingEntry[r].maker = -1;
  ScriptedPort ui;
  RunWholeContest(*gs, ui);
  EXPECT_EQ(gs->ContestEntrant[0], -1);
  EXPECT_EQ(gs->ContestPhase, kContestClosingPhase + 1);
  EXPECT_FALSE(WinnerOfPhase(*gs, 1).own);
}

TEST(Contest, AnOwnTitlesChanceAtTheEdgesOfEveryBand) {
  struct Case {
    const char* what;
    int phase;
    TitleFigures figures;
    int64_t sold;
    double chance;
  };
  // The arguments are fun, originality, music and graphics, in that order, so the first case below
  // has music 150 and graphics 0.
  auto figures = [](int64_t fun, int64_t originality, int64_t music, int64_t graphics) {
    TitleFigures s;
    s.fun = fun, s.originality = originality, s.music = music, s.graphics = graphics;
    return s;
  };
  // The semi and worst cases are named by the average of fun and originality: 100 and 99 give
  // 99.5, just under the band that starts at 100. The music case at 69 has graphics of 200 to show
  // that the other figure does not help. In "worst both" two separate chances apply, 0.1 and 0.5,
  // so at least one succeeds with 1 - 0.9 x 0.5 = 0.55.
  const Case cases[] = {
      {"music 150", 1, figures(50, 50, 150, 0), 0, 1.0},
      {"music 149", 1, figures(50, 50, 149, 0), 0, 1.0 / 3},
      {"music 100", 1, figures(50, 50, 100, 0), 0, 1.0 / 3},
      {"music 99", 1, figures(50, 50, 99, 0), 0, 0.1},
      {"music 70", 1, figures(50, 50, 70, 0), 0, 0.1},
      {"music 69", 1, figures(50, 50, 69, 200), 0, 0.0},
      {"graphics 150", 2, figures(50, 50, 0, 150), 0, 1.0},
      {"graphics 69", 2, figures(50, 50, 200, 69), 0, 0.0},
      {"semi 140", 3, figures(140, 140, 0, 0), 0, 1.0 / 3},
      {"semi 100", 3, figures(100, 100, 0, 0), 0, 0.25},
      {"semi 99.5", 3, figures(100, 99, 0, 0), 0, 0.1},
      {"semi 80", 3, figures(80, 80, 0, 0), 0, 0.1},
      {"semi 79.5", 3, figures(80, 79, 0, 0), 0, 0.0},
      {"worst a 50", 4, figures(60, 40, 0, 0), 0, 0.1},
      {"worst a 50.5", 4, figures(31, 70, 0, 0), 0, 0.0},
      {"worst fun 30", 4, figures(30, 80, 0, 0), 0, 0.5},
      {"worst both", 4, figures(30, 70, 0, 0), 0, 1 - 0.9 * 0.5},
      {"grand 210", 5, figures(210, 210, 210, 210), 0, 0.5},
      {"grand 170", 5, figures(170, 170, 170, 170), 0, 0.25},
      {"grand 120", 5, figures(120, 120, 120, 120), 0, 0.1},
      {"grand 119", 5, figures(119, 120, 120, 120), 999'999, 0.0},
      {"grand million", 5, figures(0, 0, 0, 0), 1'000'000, 1.0},
  };
  // With 600 draws the standard deviation of the share is at most about 0.02, so the tolerance of
  // 0.07 leaves room for chance and still separates 1/3 from 1/4.
  constexpr int kTrials = 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto gs = ContestGame(static_cast<uint64_t>(c.phase) * 31 + 5);
    const int64_t t = Enter(*gs, c.figures, c.sold);
    StartContest(*gs);
    int wins = 0;
    for (int i = 0; i < kTrials; ++i) {
      const int64_t w = DrawOwnWinner(*gs, c.phase);
      ASSERT_TRUE(w == -1 || w == t);
      wins += w == t;
    }
    // Certain and impossible awards must hold in every draw, so they are counted exactly, without
    // a tolerance.
    if (c.chance == 0.0 || c.chance == 1.0) {
      EXPECT_EQ(wins, static_cast<int>(c.chance * kTrials));
    } else {
      EXPECT_NEAR(static_cast<double>(wins) / kTrials, c.chance, 0.07);
    }
  }
}

TEST(Contest, TheLastEntryThatPassesWins) {
  auto gs = ContestGame();
  TitleFigures sure;
  sure.music = 150;
  sure.fun = 0;
  Enter(*gs, sure);
  TitleFigures never;
  never.music = 0;
  // This is the second of three entries. The third has no music and cannot pass, so the winner is
  // the last entry that passes and not simply the last one entered.
  const int64_t second = Enter(*gs, sure);
  Enter(*gs, never);
  StartContest(*gs);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(DrawOwnWinner(*gs, 1), second);
  // Worst game: both low-fun entries pass in half the draws each; the later one wins when it does.
  int first = 0, later = 0;
  // The first entry wins only when the later one fails, so with even chances it wins about half as
  // often.
  for (int i = 0; i < 400; ++i) {
    const int64_t w = DrawOwnWinner(*gs, 4);
    first += w == 0;
    later += w == second;
  }
  EXPECT_GT(later, first);
}

TEST(Contest, TheHostAnnouncesEveryAwardAndAnOwnWinnerKeepsItAndItsPrize) {
  auto gs = ContestGame(21);
  TitleFigures figures;
  figures.name = "音の勇者";
  figures.music = 160;
  figures.graphics = 160;
  figures.fun = 100;
  figures.originality = 100;
  const int64_t t = Enter(*gs, figures);
  ScriptedPort ui;
  // Read after the title is shipped, so only the contest can change the balance from here on.
  const int64_t money = gs->Money;
  RunWholeContest(*gs, ui);
  // Music and graphics are certain; the rest depends on the draw.
  int64_t prizes = 0;
  // The phases are walked in the order of the announcements, so each own win overwrites the one
  // before, just as the title keeps only its latest award.
  int last = 0;
  for (int phase = 1; phase <= 5; ++phase) {
    const AwardWinner w = WinnerOfPhase(*gs, phase);
    const AwardInfo& a = AwardOfPhase(phase);
    if (phase <= 2) {
      ASSERT_TRUE(w.own);
    }
    // Fun and originality of 100 put the worst-game award out of reach, so no fine enters this
    // sum.
    if (w.own) {
      EXPECT_EQ(w.title, t);
      prizes += a.prize;
      last = a.award;
      EXPECT_TRUE(Said(ui, std::string(a.introOwn) + "テスト工房社の音の勇者が受賞しました！おめでとうございます！"));
      EXPECT_TRUE(Said(ui, a.cheers[2]));
    } else {
      // For a rival the winner's number is a position among the entrants and has to be translated
      // to a ranking row; for an own title it is the title's index directly.
      const int64_t row = gs->ContestEntrant[w.title];
      EXPECT_EQ(w.company, MakerName(gs->RankingEntry[row].maker));
      EXPECT_TRUE(Said(ui, std::string(a.introRival) + w.company + "社の" + gs->RankingEntry[row].name.str() +
                               "が受賞しました！おめでとうございます。"));
    }
  }
  EXPECT_EQ(gs->Money, money + prizes);
  EXPECT_EQ(gs->OwnTitle[t].contestAward, last);  // the award announced last
  EXPECT_TRUE(Said(ui, "我が社からは今年発売された1本のソフトがエントリーされています！"));
  const auto host = HostLines(ui);
  ASSERT_FALSE(host.empty());
  EXPECT_EQ(host.front().text, "こんにちはみなさん。今年も恒例の第2回 全日本ゲームコンテストがやってまいりました。");
  EXPECT_EQ(host.front().portrait, kContestHostPortrait);
  EXPECT_EQ(host.front().label, kContestHostLabel);
  EXPECT_EQ(host.back().text, "それでは来年までごきげんよう。");
}

TEST(Contest, WithoutOwnTitlesTheFirstYearsContestGoesToRivalsAndCostsNothing) {
  auto gs = ContestGame(3, 1);
  ScriptedPort ui;
  const int64_t money = gs->Money;
  RunWholeContest(*gs, ui);
  EXPECT_EQ(gs->Money, money);
  for (int phase = 1; phase <= 5; ++phase) EXPECT_FALSE(WinnerOfPhase(*gs, phase).own);
  const auto host = HostLines(ui);
  ASSERT_FALSE(host.empty());
  EXPECT_EQ(host.front().text, "みなさんはじめまして。今年も全日本ゲームコンテストがやってまいりました。");
  // Openings (3, 2, 2, 2, 3), five results and three closing lines; no entry message.
  EXPECT_EQ(host.size(), 12u + 5u + 3u);
  // The host speaks every line, which also proves that no message about own entries appeared.
  EXPECT_EQ(ui.EventsOfKind("conversation").size(), host.size());
}

TEST(Contest, AGrandPrixSetsTheArrivalRecordOnlyAtAnEarlierDate) {
  // The contest takes place in year 2, month 12, week 4. A flag of -1 stands for no record yet, a
  // record from year 3 is beaten, and one from the same week or from year 1 stays.
  const struct {
    int64_t flag, year, month, week;
    bool set;
  } cases[] = {{-1, 0, 0, 0, true}, {1, 3, 1, 1, true}, {1, 2, 12, 4, false}, {1, 1, 12, 4, false}};
  for (const auto& c : cases) {
    auto gs = ContestGame(9);
    TitleFigures figures;
    figures.fun = 100;  // no worst-game award to override the grand prix
    // A million copies sold make the grand prix certain, whatever the other figures are.
    Enter(*gs, figures, 1'000'000);
    ArrivalRecord& r = gs->run.Arrivals[static_cast<size_t>(Arrival::GrandPrix)];
    r = ArrivalRecord{};
    r.flag = c.flag;
    r.year = c.year, r.month = c.month, r.week = c.week;
    ScriptedPort ui;
    RunWholeContest(*gs, ui);
    ASSERT_TRUE(WinnerOfPhase(*gs, 5).own);
    EXPECT_EQ(Said(ui, "グランプリ獲得の到達時間ランキングが更新されました！"), c.set) << c.year;
    EXPECT_EQ(r.year, c.set ? 2 : c.year);
    if (c.set) {
      EXPECT_EQ(r.company.str(), "テスト工房");
      EXPECT_EQ(r.dateText.str(), "2年12月4週");
    }
  }
}

TEST(Contest, AFineBelowZeroEndsTheGameAtTheEndOfTheContestsFrame) {
  auto gs = ContestGame(4);
  gs->Week = 3;
  // With fun and originality at zero each entry has a 0.55 chance of the worst-game award, so all
  // eight escape with only 0.45 to the eighth power, about 0.2 percent.
  for (int i = 0; i < 8; ++i) {
    TitleFigures awful;
    awful.fun = 0, awful.originality = 0, awful.music = 0, awful.graphics = 0;
    awful.stock = 0;  // no sales in the frame to pay the fine
    Enter(*gs, awful);
  }
  gs->Money = 100'000'000;
  EnterGameLoop(*gs);
  // Set after entering the loop so that the call cannot change it. The single tick below then
  // carries the game from week 3 into the contest.
  gs->WeekFrame = 199;
  ScriptedPort ui;
  EXPECT_EQ(DriveTick(*gs, ui, false), TickOutcome::GameEnded);
  // This must hold before the title number is used as an index into the company's own titles.
  ASSERT_EQ(gs->ContestAwardOwn5, 1);
  EXPECT_EQ(gs->OwnTitle[gs->ContestAwardTitle5].contestAward, kWorstGame);
  EXPECT_LT(gs->Money, 0);
  EXPECT_TRUE(Said(ui, "罰金払えるかな・・・"));
  EXPECT_EQ(ui.EventsOfKind("title").size(), 1u);
}

}  // namespace
}  // namespace hk
