// The trade show: choosing at most five exhibits among the games in development and on sale, the
// fee, the visitors drawn tick by tick, the record and the popularity gains with their cap.
#include <gtest/gtest.h>

#include "development/trade_show.h"
#include "frame/main_loop.h"
#include "ground/random.h"
#include "market_fixture.h"
#include "ground/format_money.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

using test::NewGame;

// Both rooms developing and `titles` titles on sale, money enough for every fee.
std::unique_ptr<GameState> ShowGame(int titles, uint64_t seed = 7) {
  // The seed sets the random generator, so a test that passes its own gets repeatable visitor
  // draws.
  auto gs = NewGame(seed);
  for (int room = 0; room < 2; ++room) {
    // Room 0 gets phase 1 and room 1 phase 2, both at 171 of 300 points. The popularity of 10 is
    // the base the later gain checks add to.
    DevRoom& r = gs->DevRoom[room];
    r.state = 1;
    r.phase = room + 1;
    r.requiredPoints = 300;
    r.progressPoints = 171.0;
    r.popularity = 10;
  }
  for (int i = 0; i < titles; ++i) {
    test::TitleFigures figures;
    figures.name = "展示" + std::to_string(i);
    const int64_t t = test::ShipTitle(*gs, figures);
    // State 2 puts a title on the entry's list. The first test sets one back to 1 to take it off.
    gs->OwnTitle[t].state = 2;
  }
  gs->Money = 1'000'000'000;
  return gs;
}

// Texts keep the order in which they were spoken, so back() is the latest line and an index picks
// one report out of a sequence.
std::vector<std::string> Said(const ScriptedPort& ui) {
  std::vector<std::string> texts;
  for (const auto& e : ui.EventsOfKind("conversation")) texts.push_back(e.text);
  return texts;
}

TEST(TradeShow, TheEntryListsDevelopingRoomsAndTitlesOnSaleNewestFirst) {
  auto gs = ShowGame(3);
  gs->OwnTitle[1].state = 1;  // not on sale
  gs->DevRoom[1].state = 0;
  const TradeShowEntry e = OpenTradeShowEntry(*gs);
  EXPECT_EQ(e.titles, (std::vector<int>{2, 0}));
  EXPECT_TRUE(RoomExhibitable(*gs, 0));
  EXPECT_FALSE(RoomExhibitable(*gs, 1));
  // 171 of 300 points is 57%, and phase 1 supplies the α版 prefix. Phase 0, set next, shows the
  // bare percentage.
  EXPECT_EQ(RoomProgressText(*gs, 0), "α版57%");
  gs->DevRoom[0].phase = 0;
  gs->DevRoom[0].requiredPoints = 0;  // never divides by nothing
  EXPECT_EQ(RoomProgressText(*gs, 0), "0%");
}

TEST(TradeShow, ASixthChoiceIsRefusedAndAClickUnselects) {
  auto gs = ShowGame(6);
  ScriptedPort ui;
  TradeShowEntry e = OpenTradeShowEntry(*gs);
  for (int x : {5, kExhibitRoom2, 0, kExhibitRoom1, 3}) ASSERT_TRUE(ToggleExhibit(*gs, ui, e, x));
  // Rooms first, then titles in index order, whatever the order of the clicks.
  EXPECT_EQ(e.exhibits, (std::vector<int>{kExhibitRoom1, kExhibitRoom2, 0, 3, 5}));
  // Five exhibits at 10,000,000 each.
  EXPECT_EQ(e.Cost(), 50'000'000);
  // Title 4 is on sale and not yet chosen, so only the limit of five can refuse it.
  const CommandResult sixth = ToggleExhibit(*gs, ui, e, 4);
  EXPECT_FALSE(sixth);
  EXPECT_EQ(sixth.reason, "展示できるのは最大５個までです。");
  EXPECT_EQ(Said(ui).back(), "展示できるのは最大５個までです。");
  EXPECT_FALSE(e.Selected(4));
  ASSERT_TRUE(ToggleExhibit(*gs, ui, e, 0));  // unselect, then the sixth fits
  ASSERT_TRUE(ToggleExhibit(*gs, ui, e, 4));
  EXPECT_EQ(e.exhibits, (std::vector<int>{kExhibitRoom1, kExhibitRoom2, 3, 4, 5}));
  // Rows that cannot be shown take no click.
  gs->DevRoom[1].state = 0;
  // An empty entry rules out the limit as the cause of the refusals below. Six titles have indices
  // 0 to 5, so 6 is one past the end.
  TradeShowEntry fresh = OpenTradeShowEntry(*gs);
  EXPECT_FALSE(ToggleExhibit(*gs, ui, fresh, kExhibitRoom2));
  EXPECT_FALSE(ToggleExhibit(*gs, ui, fresh, 6));
  EXPECT_TRUE(fresh.exhibits.empty());
}

// Three exhibits cost 30,000,000. One yen less is refused and the exact sum is accepted, which
// leaves the company with 0.
TEST(TradeShow, ConfirmingNeedsAChoiceAndTheFundsAndMayTakeThemAll) {
  const struct {
    int choices;
    int64_t money;
    const char* line;  // the secretary's last line
    bool done;
  } cases[] = {
      {0, 100'000'000, "なにも選択されていませんよ。", false},
      {3, 29'999'999, "お金が足りませんよ。", false},
      {3, 30'000'000, "我が社は3つの商品を展示することにしました。", true},
  };
  for (const auto& c : cases) {
    auto gs = ShowGame(2);
    ScriptedPort ui;
    TradeShowEntry e = OpenTradeShowEntry(*gs);
    const int picks[] = {kExhibitRoom1, 0, 1};
    for (int i = 0; i < c.choices; ++i) ASSERT_TRUE(ToggleExhibit(*gs, ui, e, picks[i]));
    // Money is lowered only after the choices are made, so the funds are tested at the
    // confirmation alone.
    gs->Money = c.money;
    EXPECT_EQ(static_cast<bool>(ConfirmExhibits(*gs, ui, e)), c.done) << c.line;
    EXPECT_EQ(Said(ui).back(), c.line);
    EXPECT_EQ(gs->Money, c.done ? 0 : c.money);
  }
}

TEST(TradeShow, TwentyTwoDrawsOf450To799VisitorsEndOnTheNinetiethTick) {
  auto gs = ShowGame(0, 1234);
  ScriptedPort ui;
  TradeShowEntry e = OpenTradeShowEntry(*gs);
  ASSERT_TRUE(ToggleExhibit(*gs, ui, e, kExhibitRoom1));
  // This is a copy, so drawing from it leaves the game's generator where it is. It has to be taken
  // before the first tick, or the two sequences would no longer line up.
  Rng twin = gs->run.rng;  // the same draws from here on
  int64_t expected = 0;
  // Draw(350) gives 0 to 349, so the total lies between 9,900 and 17,578. That is a gain of 19 to
  // 35, which from a popularity of 10 stays well below the cap of 100.
  for (int i = 0; i < 22; ++i) expected += 450 + twin.Draw(350);
  TradeShowSession s = StartTradeShow(e);
  std::vector<std::string> captions;
  // This loop stops one tick short of the end; the single call after it must be the one that
  // returns true and gives the reports.
  for (int t = 1; t < kTradeShowTicks; ++t) {
    std::string caption;
    ASSERT_FALSE(TradeShowTick(*gs, ui, s, &caption)) << t;
    // The first four captions show the dots growing from none to three.
    if (t <= 4) captions.push_back(caption);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"ゲームデックス開催中>>", "ゲームデックス開催中・>>",
                                                "ゲームデックス開催中・・>>", "ゲームデックス開催中・・・>>"}));
  EXPECT_TRUE(Said(ui).empty());
  EXPECT_TRUE(TradeShowTick(*gs, ui, s));
  EXPECT_EQ(s.visitors, expected);
  // Whole-number division: visitors beyond the last full 500 add nothing.
  EXPECT_EQ(s.gain, expected / 500);
  EXPECT_EQ(gs->DevRoom[0].popularity, 10 + expected / 500);
  // The first show sets the record without beating anything.
  EXPECT_EQ(gs->TradeShowRecordVisitors, expected);
  const auto said = Said(ui);
  ASSERT_EQ(said.size(), 3u);
  EXPECT_EQ(said[0], "ゲームデックスは好評のうちに終了しました。");
  EXPECT_EQ(said[1], "我が社のブースへの来客は" + FormatMoney(expected, static_cast<int>(gs->NumberStyle.get())) +
                         "人でした。かなりアピールできたようです。");
  EXPECT_EQ(said[2], "出展したゲームの知名度が" + std::to_string(expected / 500) + "ポイント上がりました。");
}

TEST(TradeShow, TheGainStopsARoomAt100AndTheLoweredGainHoldsForLaterExhibits) {
  const struct {
    int64_t room1, room2;  // popularity before; -1: not exhibited
    int64_t gain;
    int64_t after1, after2, titleAfter;
  } cases[] = {
      {50, 60, 22, 72, 82, 62},   // 11,000 visitors: 22 for everyone
      {90, 20, 10, 100, 30, 50},  // room 1 caps the gain at 10 for the rest
      {20, 95, 5, 42, 100, 45},   // the cap comes at the second exhibit; the first keeps 22
      {120, 20, 0, 120, 20, 40},  // already past 100: nothing gained, nothing lowered
      {-1, 100, 0, -1, 100, 40},
  };
  for (const auto& c : cases) {
    auto gs = ShowGame(1);
    ScriptedPort ui;
    // The -1 that marks an absent room must not reach the state as a popularity.
    gs->DevRoom[0].popularity = std::max<int64_t>(0, c.room1);
    gs->DevRoom[1].popularity = c.room2;
    gs->OwnTitle[0].popularity = 40;
    // The session is filled in by hand and no tick runs, so the visitors are exactly 11,000 and
    // the uncapped gain is 11,000 / 500 = 22. The order of the exhibits matters, because a lowered
    // gain carries on to those after it.
    TradeShowSession s;
    if (c.room1 >= 0) s.exhibits.push_back(kExhibitRoom1);
    s.exhibits.push_back(kExhibitRoom2);
    s.exhibits.push_back(0);
    s.visitors = 11'000;
    EndTradeShow(*gs, ui, s);
    SCOPED_TRACE(c.room1);
    // The session ends with the lowered gain, and the last message quotes it too. In the third
    // case room 1 goes from 20 to 42, room 2 has space for only 5, and the title then goes from 40
    // to 45.
    EXPECT_EQ(s.gain, c.gain);
    if (c.room1 >= 0) {
      EXPECT_EQ(gs->DevRoom[0].popularity, c.after1);
    }
    EXPECT_EQ(gs->DevRoom[1].popularity, c.after2);
    EXPECT_EQ(gs->OwnTitle[0].popularity, c.titleAfter);
    EXPECT_EQ(Said(ui).back(), "出展したゲームの知名度が" + std::to_string(c.gain) + "ポイント上がりました。");
  }
}

// An equal count is not a new record. A record of 0 means there was no earlier show, so the count
// is stored but the line about beating the past is not used.
TEST(TradeShow, OnlyABetterCountReplacesTheRecordAndIsAnnounced) {
  const struct {
    int64_t record, visitors, after;
    const char* line;
  } cases[] = {
      {12'000, 13'500, 13'500, "我が社のブースへの来客は過去の12,000人を上回り、13,500人でした！！"},
      {12'000, 12'000, 12'000, "我が社のブースへの来客は12,000人でした。かなりアピールできたようです。"},
      {12'000, 11'000, 12'000, "我が社のブースへの来客は11,000人でした。かなりアピールできたようです。"},
      {0, 11'000, 11'000, "我が社のブースへの来客は11,000人でした。かなりアピールできたようです。"},
  };
  for (const auto& c : cases) {
    auto gs = ShowGame(0);
    // Style 1 writes numbers with comma groups, as the expected lines have them.
    gs->NumberStyle = 1;
    ScriptedPort ui;
    gs->TradeShowRecordVisitors = c.record;
    TradeShowSession s;
    s.exhibits = {kExhibitRoom1};
    s.visitors = c.visitors;
    EndTradeShow(*gs, ui, s);
    EXPECT_EQ(gs->TradeShowRecordVisitors, c.after);
    // Index 1 is the visitor report, between the closing line and the popularity line.
    EXPECT_EQ(Said(ui)[1], c.line);
  }
}

// The tick is called again from inside the reports it opened itself. If that inner call ran the
// ending once more, there would be more than three lines and the gain would be added twice.
TEST(TradeShow, ATickArrivingWhileTheReportsAreOpenChangesNothing) {
  auto gs = ShowGame(0, 5);
  ScriptedPort ui;
  TradeShowEntry e = OpenTradeShowEntry(*gs);
  ASSERT_TRUE(ToggleExhibit(*gs, ui, e, kExhibitRoom2));
  TradeShowSession s = StartTradeShow(e);
  // The show's timer firing inside every report window.
  ui.whileOpen = [&](GameState& g) { EXPECT_TRUE(TradeShowTick(g, ui, s)); };
  // The body is empty because the condition does the work. Its last call opens the reports, and
  // the inner ticks happen during that call.
  while (!TradeShowTick(*gs, ui, s)) {
  }
  ui.whileOpen = nullptr;
  EXPECT_EQ(Said(ui).size(), 3u);
  EXPECT_EQ(gs->DevRoom[1].popularity, 10 + s.gain);
  EXPECT_EQ(s.tick, kTradeShowTicks);
}

TEST(TradeShow, TheWeeklyTickOpensTheEntryAndTheScriptedPlayersChoiceIsShownAndPaid) {
  auto gs = ShowGame(1, 11);
  ScriptedPort ui;
  ui.exhibitPolicy = [](const GameState&) { return std::vector<int>{kExhibitRoom1, 0}; };
  // The date is the one before the tick: week 4 of September leads into week 1 of October, when
  // the show opens.
  gs->Month = 9;
  gs->Week = 4;
  ASSERT_TRUE(TradeShowOpensThisWeek(*gs));
  const int64_t money = gs->Money;
  EnterGameLoop(*gs);
  // At frame 199 a single DriveTick is enough to finish the week and run the weekly steps.
  gs->WeekFrame = 199;
  DriveTick(*gs, ui, false);
  EXPECT_EQ(gs->Month, 10);
  ASSERT_EQ(ui.showVisitors.size(), 1u);
  // The bounds are the least and the most that 22 draws can give, 9,900 and 17,578.
  EXPECT_GE(ui.showVisitors[0], 22 * 450);
  EXPECT_LE(ui.showVisitors[0], 22 * 799);
  EXPECT_EQ(gs->OwnTitle[0].popularity, 40 + ui.showVisitors[0] / 500);
  EXPECT_LE(gs->Money, money - 20'000'000);  // the fee, and the month's salaries
  // The main clock must be running again once the show is over.
  EXPECT_TRUE(gs->run.MainClock);
}

}  // namespace
}  // namespace hk
