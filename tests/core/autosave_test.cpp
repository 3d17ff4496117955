// The autosave's calendar (once per month entered, never in beginner mode) and what the status
// strip says of failures (once, until an autosave succeeds again).
#include <gtest/gtest.h>

#include <memory>

#include "persistence/autosave.h"
#include "state/game_state.h"

namespace hk {

TEST(AutoSave, DueOnceForEveryMonthEnteredAndNeverInBeginnerMode) {
  auto gs = std::make_unique<GameState>();
  gs->Year = 1;
  gs->Month = 4;
  gs->Week = 1;
  AutoSaveClock clock;
  clock.Reset(*gs);
  EXPECT_FALSE(clock.Due(*gs)) << "the month a game begins or is loaded in is not a new one";
  struct Step {
    int year, month, week, tutorial;
    bool due;
  };
  const Step steps[] = {
      {1, 4, 2, -1, false}, {1, 4, 4, -1, false}, {1, 5, 1, -1, true},  {1, 5, 1, -1, false},
      {1, 5, 2, -1, false}, {1, 12, 4, -1, true}, {2, 1, 1, -1, true},  {2, 2, 1, 3, false},
      {2, 2, 2, -1, false},  // the beginner month passed without a save: none later in it
      {2, 3, 1, -1, true},
  };
  for (const Step& s : steps) {
    gs->Year = s.year;
    gs->Month = s.month;
    gs->Week = s.week;
    gs->TutorialStep = s.tutorial;
    EXPECT_EQ(clock.Due(*gs), s.due) << s.year << "/" << s.month << "/" << s.week;
  }
}

TEST(AutoSave, AFailureIsSaidOnceUntilAnAutosaveSucceedsAgain) {
  AutoSaveReport report;
  const SaveResult ok{true, {}}, failed{false, "disk full"};
  EXPECT_EQ(report.After(ok), "");
  EXPECT_EQ(report.After(failed), kAutoSaveFailedText);
  EXPECT_EQ(report.After(failed), "");
  EXPECT_EQ(report.After(ok), "");
  EXPECT_EQ(report.After(failed), kAutoSaveFailedText);
  EXPECT_EQ(AutoSavePath("/a/b"), "/a/b/AutoSave.PK2");
}

}  // namespace hk
