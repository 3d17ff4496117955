// Staff management: levelling up at and below the experience needed, the gains' ceiling, firing
// with its two questions, the programming challenge's roulette and scenes with a seeded
// generator, the roster's figures, the tool window's company page, the action-script verbs and
// the scripted player's level-ups and payroll cuts.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "development/office_scenes.h"
#include "sim/script_verbs.h"
#include "sim/sim_autoplay.h"
#include "staff/challenge.h"
#include "staff/firing.h"
#include "staff/hiring.h"
#include "staff/level_up.h"
#include "staff/roster.h"
#include "staff_fixture.h"
#include "office/office_mouse.h"
#include "ground/format_money.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"
#include "shell/tool_page.h"

namespace hk {
namespace {

using staff_test::FreshGame;

// Hires the record and sits its person down at the place at once.
int64_t SeatedEmployee(GameState& gs, int64_t staff, int place) {
  // Not an ASSERT, since gtest's fatal checks can only be used in functions returning void.
  EXPECT_TRUE(HireStaff(gs, staff));
  const int64_t p = gs.Staff[staff].Figure;
  hk::Character& c = gs.Character[p];
  c.State = kPersonSeated;
  c.AtDesk = 1;
  c.Seat = place;
  c.Destination = place;
  // The link between person and seat is kept on both sides, here and in the person's Seat. Setting
  // just one would leave code that starts from the other side without the person.
  gs.Seat[place].Character = p;
  return p;
}

std::vector<std::string> Texts(const ScriptedPort& ui, const std::string& kind) {
  // Texts of the events of one kind, in the order they happened.
  std::vector<std::string> out;
  for (const auto& e : ui.EventsOfKind(kind)) out.push_back(e.text);
  return out;
}

TEST(LevelUp, ExactlyTheExperienceNeededLevelsUpAndOneShortIsRefused) {
  // For a success, said is only the part of the secretary's first line after the name; for a
  // refusal it is the whole line and also the command's reason.
  struct Case {
    const char* name;
    int64_t level;
    double experience;
    bool done;
    const char* said;  // the secretary's first line
  };
  const Case cases[] = {
      {"level 1 with exactly 100", 1, 100, true, "さんがレベルアップします。"},
      {"level 1 one short", 1, 99.9, false, "経験値がたりません。次のレベルアップには100の経験値が必要です。"},
      {"level 9 with 600 reaches the top", 9, 600, true, "さんがレベルアップします。"},
      {"level 10 never", 10, 5000, false, "これ以上レベルアップできません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto gs = FreshGame();
    ASSERT_TRUE(HireStaff(*gs, 3));
    Staff& s = gs->Staff[3];
    s.Level = c.level;
    s.Experience = c.experience;
    // An odd fee shows the rounding: 1.5 times 3,000,001 is 4,500,001.5, and the half yen is
    // dropped.
    s.ContractFee = 3000001;
    gs->RosterRefresh = 0;
    // A copy of the whole state, so that a refusal can be shown to change nothing anywhere, not
    // just in the fields this test knows of.
    const GameState before = *gs;
    ScriptedPort ui;
    const CommandResult r = LevelUp(*gs, ui, 3);
    EXPECT_EQ(r.done, c.done);
    ASSERT_FALSE(ui.events.empty());
    EXPECT_NE(ui.events.front().text.find(c.said), std::string::npos) << ui.events.front().text;
    if (!c.done) {
      EXPECT_EQ(r.reason, c.said);
      EXPECT_TRUE(*gs == before);
      EXPECT_TRUE(Texts(ui, "window").empty());
      continue;
    }
    EXPECT_EQ(s.Level, c.level + 1);
    EXPECT_EQ(s.Experience, 0.0);
    // The need is looked up by the new level: going from 1 to 2 reads entry 2, and going from 9 to
    // 10 reads entry 10, so the table must have an entry for the top level too.
    EXPECT_EQ(s.ExperienceNeeded, gs->LevelExperience[c.level + 1]);
    EXPECT_EQ(s.ContractFee, 4500001);  // Int(1.5 x 3,000,001)
    // The flag was cleared before the call, so the 1 comes from the level-up and tells the roster
    // to redraw.
    EXPECT_EQ(gs->RosterRefresh, 1);
    EXPECT_EQ(Texts(ui, "window"), std::vector<std::string>{"levelup"});
    const int style = static_cast<int>(gs->NumberStyle.get());
    // The last line quotes the old and the new fee in the player's number style, so the old fee
    // has to be remembered before it is raised.
    EXPECT_EQ(ui.events.back().text, s.Name + "さんの契約金が" + FormatMoney(int64_t{3000001}, style) + "円から" +
                                         FormatMoney(int64_t{4500001}, style) + "に上昇しました。");
  }
  EXPECT_FALSE(LevelUp(*FreshGame(), *std::make_unique<ScriptedPort>(), 3).done);  // nobody employed
}

TEST(LevelUp, GainsStopAtNinetyNineAndASuperLevelUpAddsTen) {
  auto gs = FreshGame();
  ASSERT_TRUE(HireStaff(*gs, 3));
  Staff& s = gs->Staff[3];
  s.Growth = 21;  // at least 7 a value
  s.Fun = 95;
  s.Graphics = 99;
  LevelUpGains g = DrawLevelUpGains(*gs, 3);
  // The ceiling is already applied to the drawn gains: 95 plus at least 7 would pass 99, so the
  // gain is 4, and a value already at 99 gains 0. ApplyLevelUpGains can then simply add, and the
  // figures drawn are the figures gained.
  EXPECT_EQ(g.gain[static_cast<size_t>(LevelValue::Fun)], 4);
  EXPECT_EQ(g.gain[static_cast<size_t>(LevelValue::Graphics)], 0);
  ApplyLevelUpGains(*gs, 3, g);
  EXPECT_EQ(s.Fun, 99);
  EXPECT_EQ(s.Graphics, 99);

  // Growth 1: a normal level-up adds nothing, a super one exactly the bonus.
  s.Growth = 1;
  s.Music = 50;
  bool sawNormal = false, sawSuper = false;
  // Seeds are tried until both kinds of level-up have come up. With Growth 1 the ordinary gain is
  // 0, so the music gain shows the bonus alone. The limit of 200 ends the search, and the check
  // below fails if a kind is still missing.
  for (uint64_t seed = 1; seed < 200 && !(sawNormal && sawSuper); ++seed) {
    gs->run.rng.Seed(seed);
    g = DrawLevelUpGains(*gs, 3);
    const int64_t music = g.gain[static_cast<size_t>(LevelValue::Music)];
    EXPECT_EQ(music, g.super ? kSuperBonus : 0);
    (g.super ? sawSuper : sawNormal) = true;
  }
  EXPECT_TRUE(sawNormal && sawSuper);

  // The window of a super level-up says so at its first tick.
  s.Experience = 100;
  s.Level = 1;
  // Looks for a seed whose first Draw(10) gives 0, the draw that makes a level-up super. Testing a
  // seed uses up that number, so the generator is seeded again before leaving the loop. This
  // relies on LevelUp making the super draw first; another draw put ahead of it would break the
  // setup.
  for (uint64_t seed = 1;; ++seed) {
    gs->run.rng.Seed(seed);
    if (gs->run.rng.Draw(10) != 0) continue;
    gs->run.rng.Seed(seed);
    break;
  }
  ScriptedPort ui;
  ASSERT_TRUE(LevelUp(*gs, ui, 3).done);
  const auto windows = ui.EventsOfKind("window");
  ASSERT_EQ(windows.size(), 1u);
  // The window event's detail carries the super flag, 1 for a super level-up.
  EXPECT_EQ(windows[0].detail, 1);
  const auto said = ui.EventsOfKind("conversation");
  ASSERT_GE(said.size(), 3u);
  // The remark on the super level-up is the second conversation, after the announcement and before
  // the closing lines about the contract fee.
  EXPECT_EQ(said[1].text, "スーパーレベルアップになりました。プラスが大きいです。");
  EXPECT_EQ(said[1].label, "秘書の山下さん");
  EXPECT_EQ(said[1].portrait, 2);
}

TEST(FireStaff, AskingTwiceThenTheSelectedEmployeeLeavesAndFreesHisSeat) {
  // Both answers start from the same state: the employee seated at place 7, selected, and shown on
  // the tool window's staff page. No must keep all of it, Yes must undo all of it.
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "はい" : "いいえ");
    auto gs = FreshGame();
    const int64_t p = SeatedEmployee(*gs, 3, 7);
    // A colleague stays behind at place 8, so the firing does not empty the company.
    SeatedEmployee(*gs, 4, 8);
    SelectEmployee(*gs, 3);
    ASSERT_EQ(gs->ToolPage, 1);
    const int64_t money = gs->Money;
    ScriptedPort ui;
    // The port gives this answer to the yes or no question. The first question is only a line of
    // conversation and takes no answer.
    ui.yesNoAnswers = {yes};
    const CommandResult r = FireStaff(*gs, ui, 3);
    EXPECT_EQ(r.done, yes);
    const std::string name = gs->Staff[3].Name;
    ASSERT_GE(ui.events.size(), 2u);
    EXPECT_EQ(ui.events[0].text, "本当に" + name + "さんを解雇しますか？");
    EXPECT_EQ(ui.events[1].kind, "yesno");
    EXPECT_EQ(ui.events[1].text, name + "さんを解雇します。");
    if (!yes) {
      EXPECT_EQ(gs->Staff[3].Employed, 1);
      EXPECT_EQ(gs->SelectedStaff, 3);
      // The seat still points at the same person, so a No has not touched the office either.
      EXPECT_EQ(gs->Seat[7].Character, p);
      continue;
    }
    ASSERT_EQ(ui.events.size(), 3u);
    EXPECT_EQ(ui.events[2].caption, "社員");
    EXPECT_EQ(ui.events[2].label, name + "さん");
    EXPECT_EQ(ui.events[2].portrait, gs->Staff[3].Face);
    EXPECT_EQ(gs->Staff[3].Employed, 0);
    EXPECT_EQ(gs->Character[p].State, kPersonAbsent);
    // Seat, selection and tool page all refer to the fired person, and each has to be cleared.
    // Leaving one set would keep pointing at somebody who is absent.
    EXPECT_EQ(gs->Seat[7].Character, -1);
    EXPECT_EQ(gs->SelectedStaff, -1);
    EXPECT_EQ(gs->SelectedCharacter, -1);
    EXPECT_EQ(gs->ToolPage, 0);
    EXPECT_EQ(gs->RosterRefresh, 1);
    // Firing costs nothing; the funds are the same before and after.
    EXPECT_EQ(gs->Money, money);
    EXPECT_EQ(ShownToolPage(*gs), ToolPageKind::Company);
  }
}

TEST(Challenge, SlotsFollowInspiration) {
  auto count = [](const ChallengeSlots& s, ChallengeSlot k) { return std::count(s.begin(), s.end(), k); };
  // 19 is the top of the lowest band: two successes, no great success, failures for the rest.
  const ChallengeSlots low = ChallengeSlotsFor(19);
  EXPECT_EQ(count(low, ChallengeSlot::Success), 2);
  EXPECT_EQ(count(low, ChallengeSlot::GreatSuccess), 0);
  // The bands change at multiples of twenty here: 20 and 39 share a table, while 40 already has
  // another one.
  EXPECT_EQ(ChallengeSlotsFor(20), ChallengeSlotsFor(39));
  EXPECT_NE(ChallengeSlotsFor(39), ChallengeSlotsFor(40));
  const ChallengeSlots top = ChallengeSlotsFor(80);
  EXPECT_EQ(top[0], ChallengeSlot::GreatSuccess);
  // At 80 the ten slots split into two great successes, four failures and four plain successes.
  EXPECT_EQ(count(top, ChallengeSlot::GreatSuccess), 2);
  EXPECT_EQ(count(top, ChallengeSlot::Failure), 4);
}

TEST(Challenge, TheRouletteSlowsForFiveOrSixStepsAndDecidesThirteenTicksLater) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    // The copy has the same seed, so it foretells the draw that Stop will make: 0 means five
    // slowed steps, 1 means six.
    Rng rng(seed), copy(seed);
    const int steps = copy.Draw(2) != 0 ? 6 : 5;
    ChallengeRoulette r(85);
    // A tick before Start must not move the light.
    r.Tick();
    EXPECT_EQ(r.highlight(), 0);  // idle until スタート
    r.Start();
    // At full speed each tick moves the light one slot.
    for (int i = 0; i < 13; ++i) r.Tick();
    EXPECT_EQ(r.highlight(), 3);  // 13 steps: once round and three more
    r.Stop(rng);
    int ticks = 0;
    // The limit keeps a roulette that never decides from hanging the test; the tick count below
    // then fails instead.
    while (!r.decided() && ticks < 100) {
      r.Tick();
      ++ticks;
    }
    // Each slowed step takes three ticks and the decision thirteen more, so the wait is 28 ticks
    // for five steps and 31 for six.
    EXPECT_EQ(ticks, 3 * steps + 13);
    // From slot 3 the light ends on 8 or 9; the remainder keeps it within the ten slots.
    EXPECT_EQ(r.highlight(), (3 + steps) % 10);
    // The roulette was built with inspiration 85, so the same table must be read to know what the
    // final slot means.
    const ChallengeSlot slot = ChallengeSlotsFor(85)[static_cast<size_t>(r.highlight())];
    const int scene = slot == ChallengeSlot::Failure   ? kSceneProgramFailed
                      : slot == ChallengeSlot::Success ? kSceneProgramSucceeded
                                                       : kSceneProgramTriumph;
    EXPECT_EQ(r.Scene(), scene);
  }
}

TEST(Challenge, TheScenesChangeTheRoomAndThePerson) {
  struct Case {
    // The gain goes to one of the four points, which the scene picks; the case therefore gives
    // only its size.
    int scene;
    int gain;  // of one of the four points
    int bugs, size;
    const char* first;
  };
  const Case cases[] = {
      {kSceneProgramFailed, 0, 60, 6, "た！大変です！"},
      {kSceneProgramSucceeded, 40, 0, 0, "さんが高度なプログラムに挑戦し、成功しました！！"},
      {kSceneProgramTriumph, 100, 0, 0, "さんが高度なプログラムに挑戦し、超成功しました！！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    auto gs = FreshGame();
    SeatedEmployee(*gs, 3, 13);
    // The scene takes no person or room as arguments. It reads them from EventStaff and EventRoom,
    // which have to be set before it runs. Place 13 is a desk in that same room, index 1.
    gs->EventStaff = 3;
    gs->EventRoom = 1;
    DevRoom& r = gs->DevRoom[1];
    // The four points add up to 100, so the sum afterwards shows the gain whichever point received
    // it. The fraction in the capacity must survive: a failure turns 100.5 into 106.5.
    r.fun = 10, r.originality = 20, r.graphics = 30, r.music = 40, r.bugs = 5, r.capacity = 100.5;
    gs->Staff[3].Experience = 90;
    gs->Staff[3].ExperienceNeeded = 100;
    ScriptedPort ui;
    RunOfficeScene(*gs, ui, c.scene);
    EXPECT_EQ(r.bugs, 5 + c.bugs);
    EXPECT_EQ(r.capacity, 100.5 + c.size);
    EXPECT_EQ(r.fun + r.originality + r.graphics + r.music, 100 + c.gain);
    // Success would take 90 to 120, but the experience stops at the 100 needed. A failure gives
    // none.
    EXPECT_EQ(gs->Staff[3].Experience, c.gain ? 100.0 : 90.0);  // +30, no further than the need
    const auto said = ui.EventsOfKind("conversation");
    ASSERT_EQ(said.size(), 3u);
    EXPECT_NE(said[0].text.find(c.first), std::string::npos);
    // rfind from position 0 tests for a prefix: the second line opens with the room's name,
    // counted from 1, so index 1 reads as room 2.
    EXPECT_EQ(said[1].text.rfind("第2開発室の", 0), 0u) << said[1].text;
    EXPECT_EQ(said[2].label, "社員" + gs->Staff[3].Name + "さん");
  }
}

TEST(Challenge, TheScriptVerbPlaysTheChallengeOnlyAtADeskOfADevelopingRoom) {
  auto gs = FreshGame();
  SeatedEmployee(*gs, 3, 2);  // a workstation
  ScriptedPort ui;
  EXPECT_FALSE(ChallengeCommand(*gs, ui, 3, 0).done);
  SeatedEmployee(*gs, 4, 6);
  EXPECT_FALSE(ChallengeCommand(*gs, ui, 4, 0).done);  // room 1 is not developing
  gs->DevRoom[0].state = 1;
  // The slots are numbered 0 to 9, so a stop at 10 is refused even though the desk and the room
  // are in order.
  EXPECT_FALSE(ChallengeCommand(*gs, ui, 4, 10).done);
  // None of the refusals so far has shown the player anything; the reason is only in the command's
  // result.
  EXPECT_TRUE(ui.events.empty());
  gs->Staff[4].Inspiration = 10;  // low: a failure unless the roulette stops on slot 2 or 6
  const int64_t bugs = gs->DevRoom[0].bugs;
  ASSERT_TRUE(ChallengeCommand(*gs, ui, 4, 7).done);
  EXPECT_EQ(gs->EventRoom, 0);
  const auto meetings = ui.EventsOfKind("window");
  ASSERT_EQ(meetings.size(), 1u);
  EXPECT_EQ(meetings[0].text, "meeting");
  // Stopped at 7: 5 or 6 more steps end on 2 (success) or 3 (failure).
  EXPECT_TRUE(meetings[0].detail == kSceneProgramSucceeded || meetings[0].detail == kSceneProgramFailed);
  // The scene behind the meeting has really run: a failure adds its 60 bugs to room 0, a success
  // adds none.
  EXPECT_EQ(gs->DevRoom[0].bugs, bugs + (meetings[0].detail == kSceneProgramFailed ? 60 : 0));
  EXPECT_EQ(ui.events[0].text, gs->Staff[4].Name + "さんが高度なプログラムに挑戦することになりました！！");
  // The warning about low inspiration follows the announcement, before the roulette's result is
  // known.
  EXPECT_EQ(ui.events[1].text, gs->Staff[4].Name + "さんはひらめき度が低いので、成功するかは難しいところです。");
}

TEST(Roster, PlacesStressColoursAndCaption) {
  auto gs = FreshGame();
  // A fixed number style, so that the caption can be compared with FormatMoney in the same style.
  gs->NumberStyle = 1;
  const int64_t p = SeatedEmployee(*gs, 3, 4);
  // The place decides the roster's column: 4 is a workstation, 12 a desk of the second room.
  SeatedEmployee(*gs, 5, 12);
  EXPECT_EQ(RosterCaption(*gs), "自社社員 (2人) 年間契約金 " +
                                    FormatMoney(gs->Staff[3].ContractFee + gs->Staff[5].ContractFee, 1) + "円");
  EXPECT_EQ(RosterPlaceOf(*gs, 3), RosterPlace::Workstation);
  EXPECT_EQ(RosterPlaceOf(*gs, 5), RosterPlace::Room2);
  const struct {
    // 80.0 itself already counts as high and 79.9 does not. Resting wins over the figure, so 95.0
    // shows the resting look.
    double stress;
    int state;
    StressLook look;
  } looks[] = {{79.9, kPersonSeated, StressLook::Normal},
               {80.0, kPersonSeated, StressLook::High},
               {95.0, kPersonResting, StressLook::Resting}};
  for (const auto& l : looks) {
    gs->Staff[3].Stress = l.stress;
    gs->Character[p].State = l.state;
    EXPECT_EQ(StressLookOf(*gs, 3), l.look) << l.stress;
  }
  gs->Staff[3].Experience = 42.9;
  gs->Staff[3].ExperienceNeeded = 150;
  // The experience is cut to a whole number, so 42.9 reads 42 and never shows a point that is not
  // yet earned.
  EXPECT_EQ(RosterExperienceText(*gs, 3), "42/150");
  DismissStaff(*gs, 5);
  EXPECT_EQ(EmployeeList(*gs), std::vector<int64_t>{3});
  // After the dismissal the place can still be asked for; the answer is Elsewhere, not an old
  // seat.
  EXPECT_EQ(RosterPlaceOf(*gs, 5), RosterPlace::Elsewhere);
}

TEST(ToolPage, CompanyPageAndTheBestSellingTitle) {
  auto gs = FreshGame();
  gs->NumberStyle = 1;
  CompanyPageTexts t = CompanyPage(*gs);
  // With no titles released the page still has its lines: an empty name between the brackets and 0
  // copies sold.
  EXPECT_EQ(t.bestTitle, "最高売上「」");
  EXPECT_EQ(t.bestSold, "0本");
  EXPECT_EQ(t.rank, "小企業");
  EXPECT_EQ(t.tenants[0], "なし");
  EXPECT_EQ(t.week, "第 1週");
  EXPECT_EQ(t.production, "50 (5,000本)");
  gs->OwnTitleCount = 3;
  gs->OwnTitle[0].name = "ひとつめ";
  gs->OwnTitle[1].name = "ふたつめ";
  gs->OwnTitle[2].name = "みっつめ";
  t = CompanyPage(*gs);
  EXPECT_EQ(t.bestTitle, "最高売上「ひとつめ」");  // nothing sold: title 0
  // Titles 1 and 2 tie at 5,000, so the winner must be the earlier one. A search that replaced the
  // best on equal sales would name the third title.
  gs->OwnTitle[1].sold = 5000;
  gs->OwnTitle[2].sold = 5000;  // a tie keeps the first
  t = CompanyPage(*gs);
  EXPECT_EQ(t.bestTitle, "最高売上「ふたつめ」");
  EXPECT_EQ(t.bestSold, "5,000本");
  // FloorTenant holds an index into the tenant table, and the page shows that tenant's name.
  gs->FloorTenant[1] = 1;
  EXPECT_EQ(CompanyPage(*gs).tenants[1], gs->Tenant[1].name.str());

  // The staff page needs an employee: the office click selects him, a floor click clears it.
  gs->ToolPage = 1;
  // ToolPage asks for the staff page, but nobody is selected, so the company page is shown
  // instead.
  EXPECT_EQ(ShownToolPage(*gs), ToolPageKind::Company);
  ASSERT_TRUE(HireStaff(*gs, 7));
  gs->Staff[7].TechLimit = 0;
  EXPECT_TRUE(StaffTechRows(*gs, 7).empty());
  SelectEmployee(*gs, 7);
  EXPECT_EQ(ShownToolPage(*gs), ToolPageKind::Staff);
  EXPECT_EQ(StaffPage(*gs, 7).level, "レベル " + std::to_string(gs->Staff[7].Level.get()) + "/10");
}

TEST(StaffVerbs, EachVerbRunsItsCommand) {
  auto gs = FreshGame();
  ASSERT_TRUE(HireStaff(*gs, 3));
  ASSERT_TRUE(HireStaff(*gs, 4));
  // Enough for one level-up. The level-up sets the experience to 0, so the second call fails for
  // want of it, not because 500 would cover only one.
  gs->Staff[3].Experience = 500;
  auto verb = [](const std::string& name) {
    // Returns a copy of the verb, so it stays valid once the list is gone. An unknown name is
    // reported as a failure of the test.
    for (const ScriptVerb& v : StaffVerbs())
      if (v.name == name) return v;
    ADD_FAILURE() << name;
    return ScriptVerb{};
  };
  ScriptedPort ui;
  const int64_t level = gs->Staff[3].Level;
  EXPECT_TRUE(verb("levelup").run(*gs, ui, {"3"}).done);
  EXPECT_EQ(gs->Staff[3].Level, level + 1);
  EXPECT_FALSE(verb("levelup").run(*gs, ui, {"3"}).done);  // the experience is spent
  // A number beyond the staff records is refused like any other failed command.
  EXPECT_FALSE(verb("levelup").run(*gs, ui, {"99999"}).done);
  // One No is queued and used by the first firing. With the queue empty the port says Yes, so the
  // second firing goes through.
  ui.yesNoAnswers = {false};
  EXPECT_FALSE(verb("fire").run(*gs, ui, {"4"}).done);
  EXPECT_TRUE(verb("fire").run(*gs, ui, {"4"}).done);
  EXPECT_EQ(gs->Staff[4].Employed, 0);
  EXPECT_FALSE(verb("challenge").run(*gs, ui, {"3", "0"}).done);  // not at a desk
  EXPECT_EQ(verb("challenge").args.size(), 2u);
}

TEST(Autoplay, LevelsUpAndNeverFiresTheLastEmployee) {
  auto gs = FreshGame();
  gs->Month = 5;  // no hiring this week
  ScriptedPort ui;
  Autoplay player;
  ASSERT_TRUE(HireStaff(*gs, 3));
  gs->Staff[3].Experience = 1000;
  gs->WeekFrame = 0;
  // The raised fee is one and a half times the present one, and the player wants kLevelUpFeeShare
  // times that in hand. One yen less must hold the level-up back.
  gs->Money = gs->Staff[3].ContractFee * 3 / 2 * Autoplay::kLevelUpFeeShare - 1;  // the raise is too dear
  player.BetweenFrames(*gs, ui);
  EXPECT_EQ(gs->Staff[3].Experience, 1000.0);
  gs->Money = 10000000000;
  player.BetweenFrames(*gs, ui);
  EXPECT_EQ(gs->Staff[3].Experience, 0.0);  // levelled up
  gs->Money = -1;  // a month of salaries is out of reach, but he is the last one
  player.BetweenFrames(*gs, ui);
  EXPECT_EQ(gs->Staff[3].Employed, 1);
  ASSERT_TRUE(HireStaff(*gs, 4));
  // Two salaries of 100 and 200 against 1 yen: one person has to go, and the one with 200 is
  // chosen.
  gs->Money = 1;
  gs->Staff[3].Salary = 100;
  gs->Staff[4].Salary = 200;
  player.BetweenFrames(*gs, ui);
  EXPECT_EQ(gs->Staff[4].Employed, 0);  // the best paid goes
  EXPECT_EQ(gs->Staff[3].Employed, 1);
  // The remaining salary of 100 is still out of reach, yet the last employee stays however often
  // the player looks again.
  player.BetweenFrames(*gs, ui);
  EXPECT_EQ(gs->Staff[3].Employed, 1);
}

}  // namespace
}  // namespace hk
