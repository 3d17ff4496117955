// The action script's numbers: a room is written as the office names it (1 and 2) by every verb,
// and a number beyond its range is refused on its whole value, never narrowed into a valid one.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "market_fixture.h"
#include "sequel_fixture.h"
#include "sim/action_script.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"

namespace hk {
namespace {

using test::NewGame;

// One line run at once through its verb, as the script runs it.
CommandResult RunLine(GameState& gs, UiPort& ui, const std::string& text) {
  std::vector<ScriptLine> lines;
  std::string error;
  // The leading 0 supplies the number a script line starts with before its verb. A line that does
  // not parse comes back as a refusal beginning with "malformed", so a misspelt test line cannot
  // pass for a refusal by the verb.
  if (!ParseScriptLine("0 " + text, lines, error)) return CommandResult::Refused("malformed: " + error);
  return lines.front().verb->run(gs, ui, lines.front().args);
}

TEST(ScriptNumbers, EveryVerbMeansTheSameRoomByTheSameNumber) {
  // One script line with its preparation and its check. Both functions receive the room index,
  // which is one less than the number written in the line.
  struct Step {
    const char* line;  // %R is the room number as written
    std::function<void(GameState&, int)> before;
    std::function<bool(const GameState&, int)> done;  // on room index r
  };
  // The steps run in this order on one game and depend on it: plan fills the room that advertise
  // needs, and each stop empties it for the next project. The kinds 0, 1 and 2 tell a plan, a
  // sequel and a manga game apart.
  const std::vector<Step> steps = {
      {"plan %R %C 0", nullptr, [](const GameState& g, int r) { return g.DevRoom[r].state == 1 && g.DevRoom[r].kind == 0; }},
      {"advertise %R 0", [](GameState& g, int r) { g.DevRoom[r].phase = 1; },
       [](const GameState& g, int r) { return g.DevRoom[r].adCount == 1; }},
      {"stop %R", nullptr, [](const GameState& g, int r) { return g.DevRoom[r].state == 0; }},
      {"sequel %R 1 %C 0", nullptr, [](const GameState& g, int r) { return g.DevRoom[r].state == 1 && g.DevRoom[r].kind == 1; }},
      {"stop %R", nullptr, [](const GameState& g, int r) { return g.DevRoom[r].state == 0; }},
      {"manga %R 7 %C 0", nullptr, [](const GameState& g, int r) { return g.DevRoom[r].state == 1 && g.DevRoom[r].kind == 2; }},
  };
  for (int room : {1, 2}) {
    SCOPED_TRACE(room);
    auto gs = NewGame(5);
    ScriptedPort ui;
    // Every room number starts from a fresh game, made ready with titles and a licensed console.
    // The returned console index is what replaces %C in the lines.
    const int console = test::ReadyForSequels(*gs);
    const int r = room - 1, other = 1 - r;
    for (const Step& step : steps) {
      std::string line = step.line;
      // Each line has to contain %R, since replace throws when find returns npos. %C is optional
      // and is therefore looked up first.
      line.replace(line.find("%R"), 2, std::to_string(room));
      if (const size_t c = line.find("%C"); c != std::string::npos) line.replace(c, 2, std::to_string(console));
      SCOPED_TRACE(line);
      if (step.before) step.before(*gs, r);
      // The answer is supplied anew for each line, so a step that asks for confirmation does not
      // depend on what an earlier one used up.
      ui.yesNoAnswers = {true};
      const CommandResult result = RunLine(*gs, ui, line);
      EXPECT_TRUE(result) << result.reason;
      // Success alone would not show which room was changed. With room 2 written, index 1 has to
      // change and index 0 has to stay empty.
      EXPECT_TRUE(step.done(*gs, r));
      EXPECT_EQ(gs->DevRoom[other].state, 0) << "the other room is untouched";
    }
  }
}

TEST(ScriptNumbers, NumbersBeyondTheirRangeAreRefusedBeforeNarrowing) {
  // 4294967297 narrowed to 32 bits would be 1, 4294967298 would be 2, 4294967296 would be 0.
  struct Case {
    // Most lines add 2^32 = 4294967296 to a small number that would be accepted: 4294967303 would
    // narrow to 7, and -4294967295 would narrow to 1. A few, such as "close 0" and "cardchange
    // -1", are simply outside the range.
    const char* line;
    const char* refusal;
  } cases[] = {
      {"race-win 4294967297 10000", "posts are 1 to 8"},
      {"race-exacta 1 4294967298 10000", "posts are 1 to 8"},
      {"race-win 0 10000", "posts are 1 to 8"},
      {"plan 4294967297 0 0", "rooms are 1 and 2"},
      {"plan 1 4294967296 0", "no such console or user tier"},
      {"ship 4294967298 名前 6400 1000", "rooms are 1 and 2"},
      {"stop -4294967295", "rooms are 1 and 2"},
      {"sequel 4294967297 1 0 0", "rooms are 1 and 2"},
      {"manga 1 4294967303 0 0", "no such entry"},
      {"advertise 1 4294967296", "no such entry"},
      {"seat 0 4294967302", "places are 1 to 20"},
      {"reship 4294967296 500", "no such title on sale"},
      {"console-design 4294967297 home cdrom", "rooms are 1 and 2"},
      {"console-release 4294967298 名前", "rooms are 1 and 2"},
      {"rent 4294967297 0", "floors are 1 to 3"},
      {"close 0", "floors are 1 to 3"},
      {"challenge 0 4294967296", "slots are 0 to 9"},
      {"poker 4294967297 11001 0", "bets are"},
      {"blackjack 1 4294967313", "counts are"},
      {"cardchange -1", "bets are"},
      {"buy-pc 4294967298", "no such entry"},
      {"learn 4294967297 0", "no such entry"},
      {"secretary 4294967297", "no such entry"},
      {"orders 0 4294967298 0", "no such entry"},
      {"techschool 4294967296", "no such entry"},
      {"headhunt 4294967345", "no such entry"},
      {"graduate 4294967336 yes", "no such entry"},
      {"donate 500 4294967306", "the negotiation's time is 0 to 99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    auto gs = NewGame(5);
    // With this much money a line cannot be refused for its price before its numbers are looked
    // at.
    gs->Money = 2'000'000'000;
    ScriptedPort ui;
    const auto rooms = gs->DevRoom;
    const auto floors = gs->FloorTenant;
    const CommandResult r = RunLine(*gs, ui, c.line);
    EXPECT_FALSE(r);
    // The reason only has to contain the expected words, but it must contain them: a refusal on
    // other grounds fails here.
    EXPECT_NE(r.reason.find(c.refusal), std::string::npos) << r.reason;
    EXPECT_EQ(gs->Money, 2'000'000'000);
    EXPECT_EQ(gs->DevRoom, rooms);
    EXPECT_EQ(gs->FloorTenant, floors);
    // No event of any kind may be recorded, so the number has to be checked before the verb opens
    // a window or starts a conversation.
    EXPECT_TRUE(ui.events.empty()) << "no window opened";
  }
}

}  // namespace
}  // namespace hk
