// The simulator's action script: lines checked before the run, each verb carried out through its
// command at the first frame of its week, refusals reported and the run going on.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "common/seeded_game.h"
#include "frame/main_loop.h"
#include "sim/action_script.h"
#include "sim_process.h"
#include "sim/sim_run.h"
#include "staff/headhunt.h"
#include "staff/hiring.h"
#include "staff/recruiting.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

// Tests the action script from the parsing of single lines, through single commands on a prepared
// game, to whole simulator runs. ParseScriptLine appends the lines it accepts to a vector,
// ActionScript takes that vector over, and BetweenFrames carries out what is due before DriveTick
// runs the frame, printing refusals to the stream it is given. A command therefore counts as
// carried out when the stream stays empty and the GameState shows the effect. The helpers between
// the tests look up staff, persons and hardware in the seeded game, so that the table can build
// lines that fit it.
TEST(ActionScript, LinesAreCheckedBeforeTheRun) {
  struct Case {
    const char* line;
    bool ok;
    size_t lines;       // lines it gives
    const char* error;  // part of the message when refused
  } cases[] = {
      {"0 hire 3", true, 1, ""},
      {"  12 seat 3 6   # to work", true, 1, ""},
      {"# only a comment", true, 0, ""},
      {"", true, 0, ""},
      {"2 ship 1 \"星の 勇者\" 5800 100", true, 1, ""},
      {"0 dance 3", false, 0, "unknown verb \"dance\""},
      {"hire 3", false, 0, "WEEK VERB"},
      {"-1 hire 3", false, 0, "WEEK VERB"},
      {"0", false, 0, "WEEK VERB"},
      {"0 hire", false, 0, "expected hire NUMBER"},
      {"0 hire 3 4", false, 0, "expected hire NUMBER"},
      {"0 seat three 6", false, 0, "expected seat NUMBER NUMBER"},
      {"0 hire 99999999999999999999", false, 0, "expected hire NUMBER"},
      {"0 ship 1 \"unclosed 5800 100", false, 0, "unclosed quote"},
      {"0 exhibit room:1 title:0 title:4", true, 1, ""},
      {"0 exhibit", false, 0, "expected exhibit TEXT..."},
  };
  for (const Case& c : cases) {
    // Both are fresh for each case because the parser appends to the vector: lines left over from
    // an earlier case would spoil the count.
    std::vector<ScriptLine> out;
    std::string error;
    EXPECT_EQ(ParseScriptLine(c.line, out, error), c.ok) << c.line;
    EXPECT_EQ(out.size(), c.lines) << c.line;
    // Only a part of the message is looked for, so the wording around it can change without
    // touching the table.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.line << " -> " << error;
  }
  std::vector<ScriptLine> out;
  std::string error;
  ASSERT_TRUE(ParseScriptLine("2 ship 1 \"星の 勇者\" 5800 100", out, error));
  EXPECT_EQ(out[0].week, 2);
  EXPECT_EQ(out[0].verb->name, "ship");
  // Week and verb are not among the arguments. The quoted name arrives as one argument, with its
  // space and without its quotes, and the numbers are still text at this point.
  EXPECT_EQ(out[0].args, (std::vector<std::string>{"1", "星の 勇者", "5800", "100"}));
}

TEST(ActionScript, EveryVerbNameIsUnique) {
  const auto& verbs = AllScriptVerbs();
  // The inner loop starts behind i, so no verb is compared with itself and each pair is compared
  // once.
  for (size_t i = 0; i < verbs.size(); ++i)
    for (size_t j = i + 1; j < verbs.size(); ++j) EXPECT_NE(verbs[i].name, verbs[j].name);
}

// What a line leaves in the game, read after it ran.
std::string Captured(std::FILE* f) {
  // The stream was just written to and stands at its end. C also requires a repositioning call
  // such as this one between writing and reading the same stream.
  std::rewind(f);
  std::string s;
  // A line longer than 511 characters comes back in several pieces, which the appending below
  // joins again.
  char buf[512];
  while (std::fgets(buf, sizeof buf, f)) s += buf;
  return s;
}

int64_t EmployeeCount(const GameState& gs) {
  int64_t n = 0;
  for (int64_t s = 0; s < gs.StaffCount; ++s) n += gs.Staff[s].Employed == 1;
  return n;
}

// The lowest employed index. The table calls it while the founding employee is the only one, so
// that is who it finds; it gives -1 when nobody is employed.
int64_t Founder(const GameState& gs) {
  for (int64_t s = 0; s < gs.StaffCount; ++s)
    if (gs.Staff[s].Employed == 1) return s;
  return -1;
}

// Turns a staff index into the index of the person in the office, which is what Character is
// indexed by. Absent persons are passed over even when their staff index matches, and without a
// match the result is 0, still a usable index.
int64_t PersonOf(const GameState& gs, int64_t staff) {
  for (int64_t p = 0; p < gs.CharacterCount; ++p)
    if (gs.CharacterStaff[p] == staff && gs.Character[p].State != kPersonAbsent) return p;
  return 0;
}

// Takes the last member of the pool, or -1 when the pool is empty. The index depends on the seed,
// which is why the lines that hire are built at run time.
int64_t FreePoolMember(const GameState& gs) {
  const auto pool = FreePoolMembers(gs);
  return pool.empty() ? -1 : pool.back();
}

// Puts a room straight into phase 3 without any work done. Progress and required points stay as
// the new game left them, so a test that reads those has to set them itself.
void CompleteRoom(GameState& gs, int room) {
  DevRoom& r = gs.DevRoom[room];
  r.state = 1;
  r.phase = 3;
  r.console = 0;
  r.capacity = 20;
  r.fun = 60;
}

// Counts everyone marked HeadhuntOnly, employed or not. The headhunt case compares this with the
// candidate list, which must be exactly one shorter after the hire.
size_t FamousCount(const GameState& gs) {
  size_t n = 0;
  for (int64_t s = 0; s < gs.StaffCount; ++s) n += gs.Staff[s].HeadhuntOnly == 1;
  return n;
}

// Serves both plan outcomes: with true it finds hardware that a title can be planned for, with
// false hardware that must be refused for want of a licence. Hardware that is not on the market is
// skipped, and -1 means none was found.
int64_t FirstLicensed(const GameState& gs, bool licensed) {
  for (int h = 0; h < gs.HardwareCount; ++h)
    if (gs.Hardware[h].onMarket == 1 && (gs.Hardware[h].licensed == 1) == licensed) return h;
  return -1;
}

TEST(ActionScript, EachVerbIsCarriedOutOrRefusedWithItsReason) {
  struct Case {
    const char* name;
    // May be null. It runs after the founding employee is hired and the loop entered, so it can
    // override anything those steps set, such as the money or the month.
    std::function<void(GameState&)> setUp;
    // Called after setUp, so that the indices in the lines come from the prepared state.
    std::function<std::vector<std::string>(const GameState&)> lines;
    // Null in the refused cases, which never call it. A case that is to be carried out must supply
    // it.
    std::function<bool(const GameState&)> done;  // the command's effect
    const char* refusal;  // part of the refusal printed, "" when carried out
  } cases[] = {
      {"hire", nullptr, [](const GameState& g) { return std::vector<std::string>{"0 hire " + std::to_string(FreePoolMember(g))}; },
       [](const GameState& g) { return EmployeeCount(g) == 2; }, ""},
      {"hire someone employed", nullptr,
       [](const GameState& g) { return std::vector<std::string>{"0 hire " + std::to_string(Founder(g))}; }, nullptr,
       "is not free in the recruiting pool"},
      {"hire without money", [](GameState& g) { g.Money = 0; },
       [](const GameState& g) { return std::vector<std::string>{"0 hire " + std::to_string(FreePoolMember(g))}; }, nullptr,
       kRecruitNoMoneyText},
      {"seat", nullptr, [](const GameState& g) { return std::vector<std::string>{"0 seat " + std::to_string(Founder(g)) + " 6"}; },
       [](const GameState& g) { return g.Character[PersonOf(g, Founder(g))].Destination == 6; }, ""},
      {"seat nobody", nullptr, [](const GameState&) { return std::vector<std::string>{"0 seat 90 6"}; }, nullptr,
       "is not an employee"},
      {"seat nowhere", nullptr,
       [](const GameState& g) { return std::vector<std::string>{"0 seat " + std::to_string(Founder(g)) + " 21"}; }, nullptr,
       "places are 1 to 20"},
      {"plan", nullptr,
       [](const GameState& g) { return std::vector<std::string>{"0 plan 2 " + std::to_string(FirstLicensed(g, true)) + " 0"}; },
       [](const GameState& g) { return g.DevRoom[1].state == 1 && g.DevRoom[1].requiredPoints > 0; }, ""},
      {"plan without a licence", nullptr,
       [](const GameState& g) { return std::vector<std::string>{"0 plan 1 " + std::to_string(FirstLicensed(g, false)) + " 0"}; },
       nullptr, "no licence"},
      {"plan without money", [](GameState& g) { g.Money = 0; },
       [](const GameState& g) { return std::vector<std::string>{"0 plan 1 " + std::to_string(FirstLicensed(g, true)) + " 0"}; },
       nullptr, "お金がたりません！"},
      {"plan a third room", nullptr, [](const GameState&) { return std::vector<std::string>{"0 plan 3 0 0"}; }, nullptr,
       "rooms are 1 and 2"},
      {"ship", [](GameState& g) { CompleteRoom(g, 0); },
       [](const GameState&) { return std::vector<std::string>{"0 ship 1 \"春の 嵐\" 6400 1000"}; },
       [](const GameState& g) {
         // Copies may already be selling in the frames after the shipment, so only stock and sold
         // together are sure to make 1000.
         return g.OwnTitleCount == 1 && g.OwnTitle[0].name == "春の 嵐" && g.OwnTitle[0].price == 6400 &&
                g.OwnTitle[0].stock + g.OwnTitle[0].sold == 1000 && g.DevRoom[0].state == 0;
       },
       ""},
      {"ship unfinished", [](GameState& g) { CompleteRoom(g, 0), g.DevRoom[0].phase = 2; },
       [](const GameState&) { return std::vector<std::string>{"0 ship 1 名前 6400 1000"}; }, nullptr,
       "まだ完成していないので出荷することは出来ません。"},
      {"ship too many", [](GameState& g) { CompleteRoom(g, 0); },
       [](const GameState&) { return std::vector<std::string>{"0 ship 1 名前 6400 99999999"}; }, nullptr, "copies must be"},
      {"reship", [](GameState& g) { CompleteRoom(g, 0); },
       [](const GameState&) { return std::vector<std::string>{"0 ship 1 名前 6400 1000", "0 reship 0 500"}; }, nullptr,
       "今週はもう生産してしまいました。"},
      {"reship next week", [](GameState& g) { CompleteRoom(g, 0); },
       [](const GameState&) { return std::vector<std::string>{"0 ship 1 名前 6400 1000", "1 reship 0 500"}; },
       [](const GameState& g) { return g.OwnTitle[0].stock + g.OwnTitle[0].sold == 1500; }, ""},
      {"reship no title", nullptr, [](const GameState&) { return std::vector<std::string>{"0 reship 4 500"}; }, nullptr,
       "no such title on sale"},
      {"stop", [](GameState& g) { CompleteRoom(g, 1); }, [](const GameState&) { return std::vector<std::string>{"0 stop 2"}; },
       [](const GameState& g) { return g.DevRoom[1].state == 0; }, ""},
      {"stop a free room", nullptr, [](const GameState&) { return std::vector<std::string>{"0 stop 1"}; }, nullptr,
       "no title is developed"},
      {"stop the own console", [](GameState& g) { g.DevRoom[0].state = 2, g.DevRoom[0].phase = 1; },
       [](const GameState&) { return std::vector<std::string>{"0 stop 1"}; }, nullptr,
       "the own console's development cannot be stopped"},
      {"close a fourth floor", nullptr, [](const GameState&) { return std::vector<std::string>{"0 close 4"}; }, nullptr,
       "floors are 1 to 3"},
      // The answer waits for the entry window at the end of the last week of September.
      {"exhibit", [](GameState& g) { CompleteRoom(g, 1), g.Month = 9, g.Week = 4; },
       [](const GameState&) { return std::vector<std::string>{"0 exhibit room:2"}; },
       [](const GameState& g) { return g.TradeShowRecordVisitors > 0 && g.DevRoom[1].popularity > 0; }, ""},
      {"exhibit with no show ahead", [](GameState& g) { CompleteRoom(g, 1); },
       [](const GameState&) { return std::vector<std::string>{"0 exhibit room:2"}; }, nullptr, "no trade show"},
      {"exhibit a free room", [](GameState& g) { g.Month = 3, g.Week = 4; },
       [](const GameState&) { return std::vector<std::string>{"0 exhibit room:1"}; }, nullptr, "開発中のゲームがありません"},
      {"exhibit a booth", [](GameState& g) { g.Month = 3, g.Week = 4; },
       [](const GameState&) { return std::vector<std::string>{"0 exhibit booth:1"}; }, nullptr, "items are"},
      {"secretary", nullptr, [](const GameState&) { return std::vector<std::string>{"0 secretary 4"}; },
       [](const GameState& g) { return g.CurrentSecretary == 4; }, ""},
      {"secretary too dear", [](GameState& g) { g.Money = 1'000'000; },
       [](const GameState&) { return std::vector<std::string>{"0 secretary 0"}; }, nullptr, "お金が足りませんよ。"},
      {"orders", nullptr, [](const GameState&) { return std::vector<std::string>{"0 orders 2 1 0"}; },
       [](const GameState& g) { return g.AutoBoostMode == 2 && g.AutoRestMode == 1 && g.ReturnMode == 0; }, ""},
      {"orders out of range", nullptr, [](const GameState&) { return std::vector<std::string>{"0 orders 0 4 0"}; }, nullptr,
       "no such standing order"},
      {"rent", [](GameState& g) { g.Money = 2'000'000'000; },
       [](const GameState&) { return std::vector<std::string>{"0 rent 2 7", "0 plant"}; },
       [](const GameState& g) { return g.FloorTenant[1] == 7 && g.ProductionPower >= 15; }, ""},
      {"rent too dear", [](GameState& g) { g.Money = 1'000'000; },
       [](const GameState&) { return std::vector<std::string>{"0 rent 1 8"}; }, nullptr, "お金が足りません！"},
      {"close", [](GameState& g) { g.FloorTenant[2] = 4; }, [](const GameState&) { return std::vector<std::string>{"0 close 3"}; },
       [](const GameState& g) { return g.FloorTenant[2] == -1; }, ""},
      {"nazo while brewing", [](GameState& g) { g.FloorTenant[0] = 6, g.NazoLabState = 3.0; },
       [](const GameState&) { return std::vector<std::string>{"0 nazo"}; }, nullptr, "すでにナゾプンテ研究中です。"},
      {"hotspring without the facility", nullptr, [](const GameState&) { return std::vector<std::string>{"0 hotspring"}; },
       nullptr, "no floor holds"},
      {"headhunt", [](GameState& g) { g.Money = 2'000'000'000; },
       [](const GameState& g) { return std::vector<std::string>{"0 headhunt " + std::to_string(HeadhuntCandidates(g).front())}; },
       [](const GameState& g) { return HeadhuntCandidates(g).size() + 1 == FamousCount(g); }, ""},
      {"console-design", [](GameState& g) { g.FloorTenant[1] = 8, g.Money = 2'000'000'000; },
       [](const GameState&) { return std::vector<std::string>{"0 console-design 2 handheld cdrom"}; },
       [](const GameState& g) { return g.DevRoom[1].state == 2 && g.DevRoom[1].genre == 1 && g.DevRoom[1].content == 1; },
       ""},
      {"console-design of no form", [](GameState& g) { g.FloorTenant[1] = 8; },
       [](const GameState&) { return std::vector<std::string>{"0 console-design 1 big cdrom"}; }, nullptr, "home or handheld"},
      {"console-release", [](GameState& g) { g.DevRoom[0].state = 2, g.DevRoom[0].phase = 3, g.DevRoom[0].content = 1; },
       [](const GameState&) { return std::vector<std::string>{"0 console-release 1 ハルカゼ"}; },
       [](const GameState& g) {
         return g.OwnHardwareReleased == 1 && g.Hardware[11].name == "ハルカゼ" && g.Hardware[11].maker == 4 &&
                g.DevRoom[0].state == 0;
       },
       ""},
      {"console-release of a game room", [](GameState& g) { CompleteRoom(g, 1); },
       [](const GameState&) { return std::vector<std::string>{"0 console-release 2 名前"}; }, nullptr, "develops no console"},
      {"graduate", [](GameState& g) { g.FloorTenant[0] = 0, g.Money = 2'000'000'000; },
       [](const GameState& g) {
         std::vector<std::string> lines;
         // One line for each index from RecruitPoolSize to SchoolLastIndex, both included. None of
         // them may be refused, and the check below wants the founder and at least two more
         // employed.
         for (int64_t s = g.RecruitPoolSize; s <= g.SchoolLastIndex; ++s) lines.push_back("0 graduate " + std::to_string(s) + " yes");
         return lines;
       },
       [](const GameState& g) { return EmployeeCount(g) >= 3; }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto gs = test::SeededNewGame(3);
    HireFoundingEmployee(*gs);
    EnterGameLoop(*gs);
    if (c.setUp) c.setUp(*gs);
    std::vector<ScriptLine> lines;
    for (const std::string& text : c.lines(*gs)) {
      std::string error;
      // An ASSERT leaves the whole test, so a line that does not parse also ends the cases after
      // it; the EXPECTs further down let the table go on.
      ASSERT_TRUE(ParseScriptLine(text, lines, error)) << text << ": " << error;
    }
    // This is the last line of the case: in "reship" the shipment has to pass and the second line
    // is the one refused. The text must be copied before the vector is moved into the script
    // below.
    const std::string firstLine = lines.empty() ? "" : lines.back().text;
    ActionScript script(std::move(lines));
    ScriptedPort ui;
    std::FILE* err = std::tmpfile();
    ASSERT_NE(err, nullptr);
    // Two weeks of frames, the script between them.
    for (int f = 0; f < 2 * 200 + 1; ++f) {
      // Runs ahead of the tick, so a line of week 0 acts on the state just as setUp left it.
      script.BetweenFrames(*gs, ui, err);
      DriveTick(*gs, ui, false);
    }
    // Read before closing, because a tmpfile is deleted when it is closed.
    const std::string printed = Captured(err);
    std::fclose(err);
    if (*c.refusal) {
      // Ties the refusal to the expected line; the next check ties it to the expected reason.
      EXPECT_NE(printed.find("refused: " + firstLine + ": "), std::string::npos) << printed;
      EXPECT_NE(printed.find(c.refusal), std::string::npos) << printed;
    } else {
      // Nothing at all may be printed, so in a case of several lines the earlier ones must have
      // passed too.
      EXPECT_EQ(printed, "");
      EXPECT_TRUE(c.done(*gs));
    }
  }
}

TEST(ActionScript, TheProgramStopsBeforeTheRunOnABadLineAndGoesOnAfterARefusal) {
  std::string out;
  int status = test::RunSim("--weeks 1 --do \"0 hire 3\" --do \"1 dance\"", out);
  // RunSim gives a wait status, from which the exit code has to be extracted. The line for week 0
  // is well formed, yet the bad one behind it still stops the program before any week is played.
  EXPECT_EQ(WEXITSTATUS(status), 2) << out;
  EXPECT_NE(out.find("--do: \"1 dance\": unknown verb \"dance\""), std::string::npos) << out;
  EXPECT_EQ(out.find("year="), std::string::npos) << "the run never started";

  status = test::RunSim("--weeks 2 --do \"0 stop 1\" --do \"0 plan 1 0 0\"", out);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("refused: 0 stop 1: no title is developed in the room"), std::string::npos) << out;
  // The game begins in the first week of April, so two weeks played make it week 3.
  EXPECT_NE(out.find("year=1 month=4 week=3 "), std::string::npos) << "the run went on: " << out;
}

}  // namespace
}  // namespace hk

namespace hk {
namespace {

TEST(ActionScript, AHiredEmployeeSeatedAtADeskDevelopsThePlannedTitle) {
  SimOptions opt;
  // The lines below name employee 3 as a literal, so the seed is fixed to keep the new game the
  // same from run to run.
  opt.seed = 1;
  opt.newGameName = "テスト";
  opt.weeks = 30;
  std::vector<ScriptLine> lines;
  std::string error;
  // The order matters: seating is refused for someone who is not an employee, so the hire stands
  // before the seat in week 0.
  for (const char* l : {"0 hire 3", "0 seat 3 6", "1 plan 1 0 0"}) ASSERT_TRUE(ParseScriptLine(l, lines, error)) << error;
  auto gs = std::make_unique<GameState>();
  ScriptedPort port;
  std::FILE* err = std::tmpfile();
  // The same file is passed for both streams, so the check for empty output below covers whatever
  // either of them received.
  ASSERT_EQ(RunSimulation(*gs, port, opt, err, std::move(lines), err), 0);
  const std::string printed = Captured(err);
  std::fclose(err);
  EXPECT_EQ(printed, "");
  EXPECT_EQ(gs->Staff[3].Employed, 1);
  // Stays -1 when employee 3 has no person present in the office, which fails the comparison below
  // instead of passing by chance.
  int64_t seatOf3 = -1;
  for (int64_t p = 0; p < gs->CharacterCount; ++p)
    if (gs->CharacterStaff[p] == 3 && gs->Character[p].State != kPersonAbsent) seatOf3 = gs->Character[p].Destination;
  EXPECT_EQ(seatOf3, 6);
  // Thirty weeks on, the title of room 1 is well under way or already on sale.
  EXPECT_TRUE((gs->DevRoom[0].state == 1 && gs->DevRoom[0].progressPoints > 0) || gs->OwnTitleCount > 0);
}

}  // namespace
}  // namespace hk
