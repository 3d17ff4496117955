// The choices windows make before their rules run: every one is a command that refuses what is out
// of range and leaves the state as it was, and the meeting's scene rule is the core's choice.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/seeded_game.h"
#include "company/tenants.h"
#include "development/development_commands.h"
#include "development/manga_licence.h"
#include "development/meeting_scenes.h"
#include "development/own_titles.h"
#include "office/window_choices.h"
#include "sim/scripted_port.h"
#include "state/meeting_scene.h"

namespace hk {
namespace {

// One row of the table test: a command, a reader for the field it writes, and the values it must
// take or refuse. The values of a row run in order on one game, so the last one taken is what the
// refused ones must leave in place.
struct Choice {
  const char* name;
  std::function<CommandResult(GameState&, int)> choose;
  // Reads the field back widened to int64_t, so fields of different types can share one table.
  std::function<int64_t(const GameState&)> stored;
  std::vector<int> taken, refused;
};

TEST(WindowChoices, InRangeIsStoredAndOutOfRangeRefusedUntouched) {
  const Choice choices[] = {
      {"room", ChooseRoom, [](const GameState& g) { return int64_t{g.CurrentRoom}; }, {0, 1}, {-1, 2}},
      {"plan room", ChoosePlanRoom, [](const GameState& g) { return int64_t{g.PlannedRoom}; }, {0, 1}, {-1, 2}},
      {"floor", ChooseFloor, [](const GameState& g) { return g.SelectedFloor.get(); }, {0, 1, 2}, {-1, 3}},
      {"manga", MarkManga, [](const GameState& g) { return int64_t{g.ChosenManga}; }, {0, 1}, {-1, 9999}},
      {"media from the desk",
       [](GameState& g, int room) { return OpenMediaFor(g, room, MediaOpenedFrom::Desk); },
       [](const GameState& g) { return int64_t{g.CurrentRoom}; }, {0, 1}, {-1, 2}},
  };
  // Each row starts from its own new game, so a choice stored by one command cannot make another
  // row pass.
  for (const Choice& c : choices) {
    auto gs = test::SeededNewGame(3);
    for (int v : c.taken) {
      EXPECT_TRUE(c.choose(*gs, v)) << c.name << " " << v;
      EXPECT_EQ(c.stored(*gs), v) << c.name;
    }
    // For the floor row this is 2. The return value is checked as well as the field, because a
    // command that clamped 3 to 2 would also leave 2 stored.
    const int64_t before = c.stored(*gs);
    for (int v : c.refused) {
      EXPECT_FALSE(c.choose(*gs, v)) << c.name << " " << v;
      EXPECT_EQ(c.stored(*gs), before) << c.name << " " << v;
    }
  }
}

TEST(WindowChoices, MediaOpenedFromShippingIsRemembered) {
  auto gs = test::SeededNewGame(3);
  ASSERT_TRUE(OpenMediaFor(*gs, 1, MediaOpenedFrom::Shipping));
  EXPECT_EQ(gs->MediaFromShipping, 1);
  // Opening from the desk afterwards shows that the mark is cleared again, not merely set once.
  ASSERT_TRUE(OpenMediaFor(*gs, 0, MediaOpenedFrom::Desk));
  EXPECT_EQ(gs->MediaFromShipping, 0);
}

TEST(WindowChoices, OnlyAHallOfFameTitleWithoutSequelCanBeMarkedAsPrequel) {
  auto gs = test::SeededNewGame(3);
  // With three titles the valid indexes are 0 to 2, so 3 below is the first one past the end.
  gs->OwnTitleCount = 3;
  gs->OwnTitle[0].hallOfFame = 1;
  gs->OwnTitle[0].hasSequel = 1;  // has its sequel already
  gs->OwnTitle[1].hallOfFame = 1;
  gs->OwnTitle[1].hasSequel = 0;
  gs->OwnTitle[2].hallOfFame = 0;
  gs->ChosenPrequel = -1;
  // Title 0 already has a sequel, title 2 is not in the hall of fame, and 3 and -1 name no title.
  for (int t : {0, 2, 3, -1}) EXPECT_FALSE(MarkPrequel(*gs, t)) << t;
  EXPECT_EQ(gs->ChosenPrequel, -1);
  EXPECT_TRUE(MarkPrequel(*gs, 1));
  EXPECT_EQ(gs->ChosenPrequel, 1);
}

TEST(MeetingScenes, TheScenarioOpenedChoosesTheRule) {
  auto gs = test::SeededNewGame(3);
  ScriptedPort port;
  EXPECT_FALSE(OpenMeeting(*gs, -1));
  // Scenarios count from 0, so the count itself is the first number out of range.
  EXPECT_FALSE(OpenMeeting(*gs, kMeetingScenarioCount));
  ASSERT_TRUE(OpenMeeting(*gs, kSceneAlpha));
  // A leftover tick count makes the reset by the next opening visible; without it the check for 0
  // could pass with nothing reset.
  gs->MeetingTick = 5;
  ASSERT_TRUE(OpenMeeting(*gs, kSceneBeta));
  EXPECT_EQ(gs->MeetingTick, 0) << "a meeting counts its ticks from 0";
  EXPECT_EQ(PlayMeetingScene(*gs, port).followUp, MeetingFollowUp::BetaChoice);
  EXPECT_EQ(gs->MeetingTick, 1);
  ASSERT_TRUE(OpenMeeting(*gs, kSceneAlpha));
  EXPECT_EQ(PlayMeetingScene(*gs, port).followUp, MeetingFollowUp::AlphaChoice);
  // An office scene runs its rule: the scene's tally counts it.
  ASSERT_TRUE(OpenMeeting(*gs, kSceneCheering));
  // A copy taken before the scene plays, so the comparison below sees the change made by that one
  // call.
  const auto before = gs->run.Tally;
  EXPECT_EQ(PlayMeetingScene(*gs, port).followUp, MeetingFollowUp::None);
  EXPECT_NE(gs->run.Tally, before);
}

}  // namespace
}  // namespace hk
