// Office events of the frame: the secretary's automatic boost against the week's allowance and
// the funds, her comments, the interview, the rival's headhunting and the virus.
#include <gtest/gtest.h>

#include <memory>

#include "../common/seeded_game.h"
#include "development/office_scenes.h"
#include "frame/frame_steps.h"
#include "frame/office_events.h"
#include "staff/hiring.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

// Runs the office-event steps on a seeded game and reads their effect from the state and from what
// the scripted port has recorded. A test sets the few fields an event depends on, calls the step
// once per simulated frame, and then compares the status line, the counters, and the windows and
// conversations shown. Seat and Develop supply the usual preconditions, a person at a desk and a
// room with a running development. State carries over between calls on one fixture, so a table of
// cases builds a new one for each case.
struct OfficeGame {
  std::unique_ptr<GameState> gs = test::SeededNewGame(11);
  ScriptedPort ui;

  // Hires staff record i and seats its person at a desk; returns the person.
  int64_t Seat(int64_t staff, int place) {
    EXPECT_TRUE(HireStaff(*gs, staff));
    for (int64_t p = 0; p < gs->CharacterCount; ++p) {
      // A person's entry can name the staff record and still be absent, so both are checked before
      // the entry is taken.
      if (gs->CharacterStaff[p] != staff || gs->Character[p].State == kPersonAbsent) continue;
      hk::Character& c = gs->Character[p];
      c.State = kPersonSeated;
      c.Seat = place;
      c.Destination = place;
      // The link has two sides: the person holds the place and the place holds the person.
      // Destination equals the seat, so the person has nowhere left to walk.
      gs->Seat[place].Character = p;
      return p;
    }
    return -1;
  }
  int64_t Employed() const {
    int64_t n = 0;
    for (int64_t i = 0; i < gs->StaffCount; ++i) n += gs->Staff[i].Employed == 1;
    return n;
  }
  // Leaves the room at 100 of 1000 points, 10 %, far from the near-completion comment; tests that
  // need it move progressPoints themselves.
  void Develop(int room) {
    hk::DevRoom& r = gs->DevRoom[room];
    r.state = 1;
    r.phase = 2;
    r.requiredPoints = 1000;
    r.progressPoints = 100;
    r.content = 0;
  }
};

TEST(OfficeEvents, AutoBoostFollowsTheOrderTheFundsAndTheWeeklyAllowance) {
  struct Case {
    int mode;
    int64_t money;
    int frame;
    int allowanceUsed;
    bool boosts;
  };
  // The cases sit on both sides of each border: mode 0 needs 300,000,000, mode 1 needs
  // 100,000,000, and the exact sum is enough. Mode 2 does not boost even with 900,000,000, frame
  // 159 is too early where 160 is not, and a used allowance blocks the boost.
  const Case cases[] = {
      {0, 299'999'999, 160, 0, false}, {0, 300'000'000, 160, 0, true},  {1, 99'999'999, 170, 0, false},
      {1, 100'000'000, 199, 0, true},  {2, 900'000'000, 160, 0, false}, {0, 900'000'000, 159, 0, false},
      {0, 900'000'000, 160, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " money " << c.money << " frame " << c.frame);
    OfficeGame g;
    GameState& gs = *g.gs;
    gs.AutoBoostMode = c.mode;
    gs.Money = c.money;
    gs.WeekFrame = c.frame;
    gs.ExpansionDoneThisWeek = c.allowanceUsed;
    const int64_t power = gs.ProductionPower, cost = gs.CompanyDevCost;
    AutoProductionBoost(gs, g.ui);
    AutoProductionBoost(gs, g.ui);  // at most once a week
    if (!c.boosts) {
      EXPECT_EQ(gs.ProductionPower, power);
      EXPECT_EQ(gs.Money, c.money);
      continue;
    }
    const int64_t gain = gs.ProductionPower - power;
    // Two small boosts would add 8 to 14 and fall between the ranges, but a small and a large one
    // could add 21 and pass. The money check settles it: exactly one cost may be gone after two
    // calls.
    EXPECT_TRUE((gain >= 4 && gain <= 7) || (gain >= 17 && gain <= 24)) << gain;
    EXPECT_EQ(gs.Money, c.money - cost);
    EXPECT_EQ(gs.ExpansionDoneThisWeek, 1);
    EXPECT_EQ(gs.StatusTicks, 0);
    // The opening of the message is not fixed here, so only its end, with the old and new power,
    // and its first bracket are compared.
    const std::string tail = std::to_string(power) + "から " + std::to_string(gs.ProductionPower) + "になりました。』　秘書のコメント";
    EXPECT_NE(gs.StatusText.str().find(tail), std::string::npos) << gs.StatusText.str();
    EXPECT_EQ(gs.StatusText.str().rfind("『", 0), 0u);
  }
}

TEST(OfficeEvents, TheTirednessCommentComesOnceUntilTheStressFallsBelow85) {
  OfficeGame g;
  GameState& gs = *g.gs;
  g.Seat(0, 6);
  gs.Staff[0].Stress = 85;
  OfficeEventsBeforeSales(gs, g.ui);
  EXPECT_EQ(gs.StatusText.str(), "『" + gs.Staff[0].Name.str() + "さんが相当つかれているようです！休憩室へ移動させましょう。』　秘書のコメント");
  // Without clearing the line, the old comment would still stand there and a silent call could not
  // be told from a repeated one.
  gs.StatusText = "";
  OfficeEventsBeforeSales(gs, g.ui);
  EXPECT_EQ(gs.StatusText.str(), "");  // once
  // The warning is held back by TiredWarned, which is released just below 85. Going straight from
  // 85 to 90 would stay silent.
  gs.Staff[0].Stress = 84.9;
  OfficeEventsBeforeSales(gs, g.ui);
  EXPECT_EQ(gs.Staff[0].TiredWarned, 0);
  gs.Staff[0].Stress = 90;
  OfficeEventsBeforeSales(gs, g.ui);
  EXPECT_NE(gs.StatusText.str(), "");  // and again after a rest
  EXPECT_EQ(gs.run.Tally[kTallyTiredComment], 2);
}

TEST(OfficeEvents, NearCompletionAndIdleComments) {
  OfficeGame g;
  GameState& gs = *g.gs;
  // The idle comment needs 200 calls in a row, so 199 must leave the line empty.
  for (int i = 0; i < 199; ++i) OfficeEventsBeforeSales(gs, g.ui);
  EXPECT_EQ(gs.StatusText.str(), "");
  OfficeEventsBeforeSales(gs, g.ui);  // frame 200 of two free rooms
  EXPECT_EQ(gs.StatusText.str(), "『何かゲームを開発したほうがよろしいのでは？』　秘書のコメント");

  g.Develop(1);
  // 899 of 1000 points is still under 90 %, and 900 reaches it. One busy room is enough to set the
  // idle counter back to 0. The text counts rooms from 1, so room 1 appears as 第2.
  gs.DevRoom[1].progressPoints = 899;
  gs.StatusText = "";
  OfficeEventsBeforeSales(gs, g.ui);
  EXPECT_EQ(gs.StatusText.str(), "");
  EXPECT_EQ(gs.IdleCounter, 0);
  gs.DevRoom[1].progressPoints = 900;
  OfficeEventsBeforeSales(gs, g.ui);
  EXPECT_EQ(gs.StatusText.str(), "『第2開発室のゲームの完成がかなり近づいます』　秘書のコメント");
  gs.StatusText = "";
  OfficeEventsBeforeSales(gs, g.ui);
  EXPECT_EQ(gs.StatusText.str(), "");  // hinted once per development
}

TEST(OfficeEvents, TheStartCheerShowsBalloonsOnceAtTheFifthFrame) {
  OfficeGame g;
  GameState& gs = *g.gs;
  const int64_t p = g.Seat(0, 7);
  g.Develop(0);
  // The tick starts at 1, so three silent calls bring it to 4 and the fourth call is the fifth
  // frame. Afterwards it reads 11.
  gs.DevRoom[0].animTick = 1;
  for (int f = 0; f < 3; ++f) OfficeEventsBeforeSales(gs, g.ui);
  EXPECT_EQ(gs.Character[p].Balloon, 0);
  OfficeEventsBeforeSales(gs, g.ui);
  EXPECT_GE(gs.Character[p].Balloon, 7);
  EXPECT_LE(gs.Character[p].Balloon, 9);
  EXPECT_EQ(gs.DevRoom[0].animTick, 11);
}

TEST(OfficeEvents, AMagazineInterviewsAPopularGameButNeverOneAt100) {
  OfficeGame g;
  GameState& gs = *g.gs;
  g.Develop(0);
  gs.DevRoom[0].popularity = 100;
  for (int f = 0; f < 20000; ++f) OfficeEventsAfterSales(gs, g.ui);
  EXPECT_EQ(gs.DevRoom[0].interviewed, 0);

  gs.DevRoom[0].popularity = 95;
  // Stops at the first interview, so the last recorded window and lines belong to it; the frame
  // limit keeps the test finite if none comes.
  for (int f = 0; f < 20000 && gs.DevRoom[0].interviewed == 0; ++f) OfficeEventsAfterSales(gs, g.ui);
  ASSERT_EQ(gs.DevRoom[0].interviewed, 1);
  EXPECT_EQ(gs.DevRoom[0].popularity, 100);  // 5 more, not 20
  const auto windows = g.ui.EventsOfKind("window");
  ASSERT_FALSE(windows.empty());
  EXPECT_EQ(windows.back().text, "meeting");
  EXPECT_EQ(windows.back().detail, kSceneInterview);
  const auto said = g.ui.EventsOfKind("conversation");
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.back().text, "第1のゲームの知名度が 5アップしました！");
  EXPECT_EQ(said[said.size() - 2].label, "記者");
}

TEST(OfficeEvents, RivalHeadhuntingNeedsAnEmployeeAndThenWinsWithoutOurOffer) {
  OfficeGame g;
  GameState& gs = *g.gs;
  for (int64_t i = 0; i < gs.StaffCount; ++i)
    if (gs.Staff[i].Employed == 1) DismissStaff(gs, i);
  // Every call adds one even with nobody to headhunt: 100,000 plus 50,000 calls gives 150,000, and
  // no event is shown.
  gs.RivalHeadhuntCounter = 100'000;
  for (int f = 0; f < 50'000; ++f) OfficeEventsAfterSales(gs, g.ui);
  EXPECT_TRUE(g.ui.events.empty());
  EXPECT_EQ(gs.RivalHeadhuntCounter, 150'000);  // it waits

  // With a single employee the rival's target can only be record 3, which fixes the name in the
  // expected lines.
  g.Seat(3, 8);
  ASSERT_EQ(g.Employed(), 1);
  for (int f = 0; f < 200'000 && g.Employed() == 1; ++f) OfficeEventsAfterSales(gs, g.ui);
  EXPECT_EQ(g.Employed(), 0);
  EXPECT_EQ(gs.Staff[3].Employed, 0);
  EXPECT_LT(gs.RivalHeadhuntCounter, 200'000);
  const auto said = g.ui.EventsOfKind("conversation");
  ASSERT_GE(said.size(), 4u);
  EXPECT_EQ(said[0].text, "た！大変です！" + gs.Staff[3].Name.str() + "さんがライバル社に引き抜きをかけられているようです。");
  EXPECT_EQ(said.back().text, "なんと、" + gs.Staff[3].Name.str() + "さんがライバル社へ行ってしまうようです。残念ですね・・・");
  EXPECT_EQ(gs.run.Tally[kTallyHeadhuntLost], 1);
}

TEST(OfficeEvents, AVirusDestroysTheGameOnlyWithoutTheBackupDevice) {
  for (const bool backup : {false, true}) {
    SCOPED_TRACE(backup ? "with backup" : "without backup");
    OfficeGame g;
    GameState& gs = *g.gs;
    g.Seat(0, 12);
    g.Develop(1);
    gs.BackupDeviceOwned = backup ? 1 : 0;
    gs.Staff[0].Stress = 90;
    ComputerVirus(gs, g.ui, 1);
    EXPECT_EQ(gs.DevRoom[1].state, backup ? 1 : 0);
    // Without the backup 90 + 20 would be 110 and is cut to 99; with it the stress stays at 90.
    EXPECT_DOUBLE_EQ(gs.Staff[0].Stress, backup ? 90.0 : 99.0);  // +20, at most 99
    const auto said = g.ui.EventsOfKind("conversation");
    ASSERT_GE(said.size(), 3u);
    EXPECT_EQ(said[0].text, "大変です！！第 2開発室のゲームにコンピューターウイルスが侵入し全て破壊されてしまいました！");
    int spoke = 0;
    // Counts the lines labelled with the seated employee: exactly one is expected whether or not
    // the game survives.
    for (const auto& e : said) spoke += e.label == "社員の" + gs.Staff[0].Name.str() + "さん";
    EXPECT_EQ(spoke, 1);
    if (!backup) {
      EXPECT_EQ(said.back().text, "今後このようなことが無いように、バックアップ装置を購入しましょう。");
    }
    if (backup) {
      EXPECT_EQ(said[1].text, "しかしバックアップ装置を購入していたので大事にはいたりませんでした。");
    }
  }
}

}  // namespace
}  // namespace hk
