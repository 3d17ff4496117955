// The title-bar face: looking toward the mouse, and an animation running to its end.
#include <gtest/gtest.h>

#include <memory>

#include "state/game_state.h"
#include "shell/icon_anime.h"

namespace hk {

TEST(IconAnime, LooksTowardTheCursor) {
  const IconPoint c{100, 100};
  struct Case {
    IconPoint cursor;
    int frame;
  } cases[] = {
      {{100, 100}, 0}, {{100, 10}, 10}, {{100, 190}, 9}, {{10, 100}, 5}, {{190, 100}, 6},
      {{10, 10}, 12},  {{190, 10}, 11}, {{10, 190}, 13}, {{190, 190}, 14}, {{175, 25}, 0},
  };
  for (const auto& k : cases) EXPECT_EQ(IconLookFrame(c, k.cursor), k.frame) << k.cursor.x << "," << k.cursor.y;
}

TEST(IconAnime, AnAnimationPlaysItsFramesAndEndsResting) {
  auto gs = std::make_unique<GameState>();
  gs->IconAnimeKind = 0;
  gs->IconAnimeFrame = 1;
  std::vector<int> shown;
  for (int i = 0; i < 44; ++i) shown.push_back(IconAnimeStep(*gs, {0, 0}, {0, 0}));
  EXPECT_EQ(shown[0], 4);   // tick 1
  EXPECT_EQ(shown[1], 2);   // tick 2
  EXPECT_EQ(shown[2], -1);  // nothing new at tick 3
  EXPECT_EQ(shown[41], 4);  // tick 42
  EXPECT_EQ(shown[43], 3);  // tick 44: the end, resting face
  EXPECT_EQ(gs->IconAnimeFrame, 0);
}

}  // namespace hk
