// The own console: the design against the funds and the rooms, the completion that waits for all
// four technologies, the release into the console table with its arrival record, games planned
// for it, the console list, and a save in the middle of its development.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "company/own_console.h"
#include "company/tenants.h"
#include "company_fixture.h"
#include "development/planning.h"
#include "development/shipping.h"
#include "work/desk_work.h"
#include "persistence/save_file.h"
#include "sim/sim_console.h"
#include "sim/sim_options.h"
#include "sim/sim_run.h"
#include "state/master_data.h"
#include "ground/format_money.h"

namespace hk {
namespace {

using company_test::FreshGame;
using company_test::LastSaid;

// The default funds lie far above the dearest design, 400 million, so money decides the outcome
// only in tests that pass their own amount.
std::unique_ptr<GameState> GameWithLab(int64_t money = 10'000'000'000) {
  auto gs = FreshGame();
  gs->FloorTenant[1] = kTenantHardwareLab;
  gs->Money = money;
  return gs;
}

// A room whose console has every value and all the progress it needs, with the four switches.
void FinishConsoleWork(DevRoom& r, bool allSwitches) {
  // Progress, the four values and the switches are all conditions of completion. Writing them
  // directly spares a test the weeks of desk work that would otherwise fill them.
  r.progressPoints = static_cast<double>(kConsoleRequiredPoints);
  for (IntField* v : {&r.fun, &r.originality, &r.graphics, &r.music}) *v = kConsoleTarget;
  for (IntField& f : r.hwFlag) f = 1;
  // Only one switch goes back to 0, so a console that stays incomplete can be held up by nothing
  // else.
  if (!allSwitches) r.hwFlag[2] = 0;
}

// Form and medium add up independently: home costs 100 million more than handheld, and a cartridge
// 100 million more than a CD-ROM, whichever the other choice is.
TEST(OwnConsole, DesignCostsFormPlusMediumAndExactFundsAreEnough) {
  struct Case {
    ConsoleForm form;
    ConsoleMedium medium;
    int64_t cost;
  } cases[] = {
      {ConsoleForm::Home, ConsoleMedium::Cartridge, 400'000'000},
      {ConsoleForm::Home, ConsoleMedium::CdRom, 300'000'000},
      {ConsoleForm::Handheld, ConsoleMedium::Cartridge, 300'000'000},
      {ConsoleForm::Handheld, ConsoleMedium::CdRom, 200'000'000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConsoleDesignCost(c.form, c.medium), c.cost);
    // The funds are set to one yen below the cost and then to the cost itself. The first must be
    // refused with the money untouched; the second must succeed and leave exactly 0.
    for (int64_t over : {int64_t{-1}, int64_t{0}}) {
      SCOPED_TRACE(std::to_string(c.cost) + (over < 0 ? " one yen short" : " exact"));
      auto gs = GameWithLab(c.cost + over);
      ScriptedPort ui;
      const CommandResult r = StartConsoleDesign(*gs, ui, 1, c.form, c.medium);
      EXPECT_EQ(r.done, over == 0);
      EXPECT_EQ(gs->Money, over == 0 ? 0 : c.cost - 1);
      EXPECT_EQ(gs->DevRoom[1].state, over == 0 ? kConsoleRoomState : 0);
      if (over < 0) {
        EXPECT_EQ(LastSaid(ui), "お金が足りません！");
      }
    }
  }
}

TEST(OwnConsole, DesignStartsTheRoomWithTheConsolesTargets) {
  auto gs = GameWithLab();
  ScriptedPort ui;
  DevRoom& r = gs->DevRoom[0];
  r.kind = 1;  // the room's last project was a sequel of title 0: nothing of it may stay in force
  r.source = 0;
  r.fun = 321;
  r.hwFlag[1] = 0;
  ASSERT_TRUE(StartConsoleDesign(*gs, ui, 0, ConsoleForm::Handheld, ConsoleMedium::CdRom));
  EXPECT_EQ(r.state, kConsoleRoomState);
  EXPECT_EQ(r.genre, 1);
  EXPECT_EQ(r.content, 1);
  // Starting a design overwrites what the last project left in the room: progress and values
  // return to 0, while the required points and the four targets take the console's constants.
  EXPECT_EQ(r.requiredPoints, kConsoleRequiredPoints);
  EXPECT_EQ(r.progressPoints, 0.0);
  EXPECT_EQ(r.fun, 0);
  for (const IntField* t : {&r.hwTargetFun, &r.hwTargetOriginality, &r.hwTargetGraphics, &r.hwTargetMusic})
    EXPECT_EQ(*t, kConsoleTarget);
  EXPECT_EQ(ConsoleRoom(*gs), 0);
}

TEST(OwnConsole, TheLaboratoryAndTheDesignRefuseWithTheSecretarysLine) {
  struct Case {
    const char* name;
    // Each entry breaks one precondition of a game that would otherwise accept the design. The
    // lambdas capture nothing, which lets them convert to this plain function pointer.
    void (*setUp)(GameState&);
    int room;
    const char* line;  // "" when refused without a line (no window offers it)
  } cases[] = {
      {"no laboratory", [](GameState& gs) { gs.FloorTenant[1] = -1; }, 0, ""},
      {"released already", [](GameState& gs) { gs.OwnHardwareReleased = 1; }, 0, "ゲーム機は一台しか開発できません。"},
      {"one in development", [](GameState& gs) { gs.DevRoom[1].state = kConsoleRoomState; }, 0,
       "ゲーム機は現在開発中です。"},
      {"room busy with a game", [](GameState& gs) { gs.DevRoom[1].state = 1; }, 1, "第2開発室は使用中です。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto gs = GameWithLab();
    ScriptedPort ui;
    c.setUp(*gs);
    // Read after the set-up, so the comparison shows that a refusal charges nothing.
    const int64_t money = gs->Money;
    EXPECT_FALSE(StartConsoleDesign(*gs, ui, c.room, ConsoleForm::Home, ConsoleMedium::Cartridge));
    EXPECT_EQ(gs->Money, money);
    EXPECT_EQ(LastSaid(ui), c.line);
  }
}

TEST(OwnConsole, CompletionWaitsForEveryTechnologyAndOpensTheReleaseWindowOnce) {
  auto gs = GameWithLab();
  ScriptedPort ui;
  ASSERT_TRUE(StartConsoleDesign(*gs, ui, 1, ConsoleForm::Home, ConsoleMedium::CdRom));
  const int64_t person = company_test::Seat(*gs, 0, 2);
  DevRoom& r = gs->DevRoom[1];
  FinishConsoleWork(r, false);
  RoomMilestones(*gs, ui, 1, person);
  EXPECT_TRUE(ui.EventsOfKind("window").empty()) << "one switch off keeps the console incomplete";
  r.hwFlag[2] = 1;
  // The work stays complete through all five calls. A check of the work alone would open five
  // windows, so the room has to remember that completion was already announced.
  for (int frame = 0; frame < 5; ++frame) RoomMilestones(*gs, ui, 1, person);
  const auto windows = ui.EventsOfKind("window");
  ASSERT_EQ(windows.size(), 1u) << "the release window opens once, not every frame";
  EXPECT_EQ(windows[0].text, "console shipping");
  // The window event carries the index of the room, which the release call below needs.
  EXPECT_EQ(windows[0].code, 1);
  EXPECT_EQ(LastSaid(ui), "開発中のゲーム機がついに完成しました！");
  EXPECT_EQ(r.state, kConsoleRoomState) << "unnamed, it waits in its room";
  ASSERT_TRUE(ReleaseOwnConsole(*gs, ui, 1, "ハルカゼＸ"));
  EXPECT_EQ(r.state, 0);
  EXPECT_EQ(gs->OwnHardwareReleased, 1);
}

TEST(OwnConsole, ReleaseAppendsTheTwelfthConsoleByTheDesignsMedium) {
  struct Case {
    ConsoleForm form;
    ConsoleMedium medium;
    int64_t maker, appeal, devPoints;
    double installedBase;
    const char* firstMedium;
    int picture;
  } cases[] = {
      {ConsoleForm::Home, ConsoleMedium::Cartridge, 3, 50, 400, 0.0, "64KBカセット", 11},
      {ConsoleForm::Handheld, ConsoleMedium::CdRom, 4, 36, 600, 10.0, "20MB CD-ROM", 14},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.firstMedium);
    auto gs = GameWithLab();
    ScriptedPort ui;
    // Giving the port a name, even an empty one, makes it answer the release window, so
    // RoomMilestones alone carries the console through to its release. The completion test above
    // gives no name, and there the console waits in its room.
    ui.ownConsoleName = "";  // an empty name is accepted
    ASSERT_TRUE(StartConsoleDesign(*gs, ui, 0, c.form, c.medium));
    FinishConsoleWork(gs->DevRoom[0], true);
    RoomMilestones(*gs, ui, 0, company_test::Seat(*gs, 0, 1));
    // The new console goes to the end of the table. With 12 entries it stands at index 11, which
    // the later tests also use.
    ASSERT_EQ(gs->HardwareCount, 12);
    const Hardware& h = gs->Hardware[11];
    EXPECT_EQ(h.id, kOwnConsoleId);
    EXPECT_EQ(h.name.str(), "");
    EXPECT_EQ(h.maker, c.maker);
    EXPECT_EQ(h.appeal, c.appeal);
    EXPECT_EQ(h.devPoints, c.devPoints);
    EXPECT_EQ(h.installedBase, c.installedBase);
    // The company's own console counts as licensed from the start and at no fee, so games for it
    // need no licence bought first.
    EXPECT_EQ(h.licensed, 1);
    EXPECT_EQ(h.licenceFee, 0);
    EXPECT_EQ(h.onMarket, 1);
    EXPECT_EQ(h.mediumCount, 4);
    EXPECT_EQ(h.media[0].name.str(), c.firstMedium);
    // The picture is not simply the table index: both designs sit at index 11, but the second one
    // shows picture 14.
    EXPECT_EQ(ConsolePictureIndex(*gs, 11), c.picture);
    EXPECT_EQ(gs->OwnHardwareForm, static_cast<int64_t>(c.form));
    EXPECT_EQ(gs->OwnHardwareMedium, static_cast<int64_t>(c.medium));
    EXPECT_TRUE(OwnConsoleWindowMayOpen(*gs, ui));
    EXPECT_FALSE(ReleaseOwnConsole(*gs, ui, 0, "二台目")) << "the room is free: nothing left to release";
    EXPECT_EQ(gs->HardwareCount, 12);
  }
}

// Dates compare by year, then month, then week, and the stored record gives way only when the
// release is strictly earlier. Against a release at 5/6/3, a stored 6/1/1 is replaced because the
// year decides before the smaller month counts; a stored 5/6/3 is a tie and stays, and so does
// 5/6/2.
TEST(OwnConsole, TheArrivalRecordIsReplacedOnlyByAnEarlierDate) {
  struct Case {
    const char* name;
    int64_t flag, year, month, week;  // the stored record; the release is in year 5, month 6, week 3
    bool replaced;
  } cases[] = {
      {"no record yet", -1, 0, 0, 0, true},     {"the same week", 1, 5, 6, 3, false},
      {"a later week", 1, 5, 6, 2, false},      {"an earlier year wins", 1, 6, 1, 1, true},
      {"same year, later month", 1, 5, 7, 1, true}, {"same month, later week", 1, 5, 6, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto gs = GameWithLab();
    ScriptedPort ui;
    // This is a reference into the game state, so the checks after the release read the record as
    // the release left it.
    ArrivalRecord& rec = gs->run.Arrivals[static_cast<size_t>(Arrival::OwnHardware)];
    // A flag of -1 marks an empty record, which any release replaces whatever date is stored with
    // it.
    rec.flag = c.flag;
    rec.company = "先の会社";
    rec.year = c.year;
    rec.month = c.month;
    rec.week = c.week;
    gs->Year = 5;
    gs->Month = 6;
    gs->Week = 3;
    ASSERT_TRUE(StartConsoleDesign(*gs, ui, 0, ConsoleForm::Home, ConsoleMedium::Cartridge));
    FinishConsoleWork(gs->DevRoom[0], true);
    // Setting the phase by hand skips RoomMilestones and its window, so the only release is the
    // direct call below, with a name known to the test.
    gs->DevRoom[0].phase = kConsoleCompletePhase;
    ASSERT_TRUE(ReleaseOwnConsole(*gs, ui, 0, "ハルカゼ"));
    EXPECT_EQ(rec.company.str(), c.replaced ? "春風ソフト" : "先の会社");
    // Both sides are booleans: the announcement must be heard when the record changes and must be
    // absent when it does not.
    EXPECT_EQ(LastSaid(ui) == "自社ハード発売の到達時間ランキングが更新されました！", c.replaced);
    if (c.replaced) {
      EXPECT_EQ(rec.dateText.str(), "5年6月3週");
    }
  }
}

TEST(OwnConsole, GamesForItPayNoLicenceAndCountInMegabytes) {
  auto gs = GameWithLab();
  ScriptedPort ui;
  ui.ownConsoleName = "ハルカゼ\"64\"";  // a quote the save file cannot hold is dropped
  ASSERT_TRUE(StartConsoleDesign(*gs, ui, 0, ConsoleForm::Home, ConsoleMedium::Cartridge));
  FinishConsoleWork(gs->DevRoom[0], true);
  RoomMilestones(*gs, ui, 0, company_test::Seat(*gs, 0, 1));
  ASSERT_EQ(gs->Hardware[11].name.str(), "ハルカゼ64");
  EXPECT_TRUE(ConsoleSelectable(*gs, 11));
  gs->ChosenConsole = 11;
  gs->ChosenTier = 0;
  // The plan's cost is recalculated only by this call, so it has to follow the choice of console
  // and tier. The result equals the tier's cost alone.
  KaihatuCostKeisan(*gs);
  EXPECT_EQ(gs->PlanCost, gs->UserTier[0].devCost) << "the console adds no development cost";
  // Capacity is cut to a whole number, so 64.7 shows as 64 and not 65. The unit depends on the
  // console: the same 30 reads as MB for console 11 and KB for console 0.
  EXPECT_EQ(CapacityText(*gs, 11, 64.7), "64MB") << "megabytes also for the cartridge design";
  EXPECT_EQ(MediaCapacityLine(*gs, 11, 30), "現在の容量は30MBです。");
  EXPECT_EQ(MediaCapacityLine(*gs, 0, 30), "現在の容量は30KBです。");

  const auto rows = ConsoleListRows(*gs);
  // The list must not be empty before back() is called, since that is undefined on an empty
  // vector.
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back().console, 11);
  EXPECT_EQ(rows.back().maker, "春風ソフト");
  EXPECT_EQ(rows.back().licence, "有");
  for (const ConsoleListRow& row : rows) EXPECT_EQ(gs->Hardware[row.console].onMarket, 1) << row.name;
  EXPECT_EQ(OwnConsoleUnitsText(*gs), "0台");
  // The installed base is kept in ten thousands of units, so 10.7 stands for 107,000. As 10.7 has
  // no exact binary form, the conversion must not lose a unit by cutting off the fraction.
  gs->Hardware[11].installedBase = 10.7;  // 107,000 units, not 106,999
  EXPECT_EQ(OwnConsoleUnitsText(*gs), FormatMoney(int64_t{107'000}, static_cast<int>(gs->NumberStyle)) + "台");
}

TEST(OwnConsole, ASaveInTheMiddleOfItsDevelopmentComesBackByteForByte) {
  auto gs = GameWithLab();
  ScriptedPort ui;
  ASSERT_TRUE(StartConsoleDesign(*gs, ui, 1, ConsoleForm::Handheld, ConsoleMedium::Cartridge));
  DevRoom& r = gs->DevRoom[1];
  // The values are partial and differ from one another, and the progress has a fraction, so a
  // swapped field or a rounded number would show after loading.
  r.progressPoints = 1234.5;
  r.fun = 800;
  r.music = 17;
  r.hwFlag[0] = 1;
  r.hwFlag[3] = 1;
  const std::string bytes = SaveFileBytes(*gs);
  auto loaded = std::make_unique<GameState>();
  loaded->run.rng.Seed(5);
  ASSERT_TRUE(ReadSaveBytes(*loaded, bytes));
  EXPECT_EQ(SaveFileBytes(*loaded), bytes);
  // Equal bytes alone would not reveal a field that the save leaves out, because both files would
  // lack it. Comparing the rooms in memory does.
  EXPECT_TRUE(loaded->DevRoom[1] == r);
  EXPECT_EQ(ConsoleRoom(*loaded), 1);
}

}  // namespace
}  // namespace hk

namespace hk {
namespace {

// The scripted player of the simulator builds the console through the same commands, releases it
// once, and its next games are made for it without a licence fee (a game whose twelve years
// reach the console; how far a seed's game gets depends on the whole of the player's policy).
TEST(OwnConsole, TheScriptedPlayerReleasesItsConsoleAndDevelopsForIt) {
  GameState gs;
  ScriptedPort port;
  SimOptions opt;
  opt.seed = 1;
  // A game year has 48 weeks, so this runs 576 weeks.
  opt.weeks = 12 * 48;
  opt.autoplay = true;
  opt.check = true;
  // The temporary file takes the simulator's output and is removed when it is closed.
  std::FILE* out = std::tmpfile();
  ASSERT_EQ(RunSimulation(gs, port, opt, out, {}, out), 0);
  std::fclose(out);
  ASSERT_EQ(gs.OwnHardwareReleased, 1);
  ASSERT_EQ(gs.Hardware[11].id, kOwnConsoleId);
  EXPECT_EQ(gs.Hardware[11].name.str(), kScriptedConsoleName);
  int releaseWindows = 0;
  for (const auto& e : port.EventsOfKind("window")) releaseWindows += e.text == "console shipping";
  EXPECT_EQ(releaseWindows, 1);
  EXPECT_EQ(gs.run.Arrivals[static_cast<size_t>(Arrival::OwnHardware)].flag, 1);
  int forOwnConsole = 0;
  // Shipped titles and games still in a room both count, because the run may end before the first
  // game for the console ships. The room's state must be 1, a game in development, so that a
  // console number left in a free room is not counted.
  for (int64_t t = 0; t < gs.OwnTitleCount; ++t) forOwnConsole += gs.OwnTitle[t].console == 11;
  for (int room = 0; room < 2; ++room) forOwnConsole += gs.DevRoom[room].state == 1 && gs.DevRoom[room].console == 11;
  EXPECT_GT(forOwnConsole, 0);
}

}  // namespace
}  // namespace hk
