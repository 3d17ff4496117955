// What the staff detail panel shows: the radar chart's corners and the technology rows.
#include <gtest/gtest.h>

#include "staff/staff_panel.h"
#include "state/technology_names.h"
#include "staff_fixture.h"

namespace hk {
namespace {

using staff_test::FreshGame;

// The five corners at value 100 are pinned clockwise from the top, mirrored about x = 136: axes 1
// and 4 lie 32 to either side, axes 2 and 3 lie 16. A changed axis order moves a corner and fails
// here, with the axis number in the message.
TEST(StaffPanel, RadarCornersAtOneHundredAndTheValuesInDrawingOrder) {
  struct Case {
    int axis;
    PanelPoint at100;
  } cases[] = {{0, {136, 24}}, {1, {168, 48}}, {2, {152, 80}}, {3, {120, 80}}, {4, {104, 48}}};
  for (const Case& c : cases) {
    PanelPoint p = RadarVertex(c.axis, 100);
    EXPECT_NEAR(p.x, c.at100.x, 1e-9) << c.axis;
    EXPECT_NEAR(p.y, c.at100.y, 1e-9) << c.axis;
  }
  auto gs = FreshGame();
  const Staff& s = gs->Staff[2];  // 85 75 68 59 90: fun, creativity, graphics, music, accuracy
  auto v = RadarValues(*gs, 2);
  // Drawing order is not field order: accuracy and graphics change places, so 85 75 68 59 90 is
  // drawn as 85 75 90 59 68.
  EXPECT_EQ(v, (std::array<int64_t, 5>{s.Fun, s.Creativity, s.Accuracy, s.Music, s.Graphics}));
  EXPECT_EQ(PanelLevelText(*gs, 2), "Lv. 8/10");
}

TEST(StaffPanel, TechnologyRowsListLearnedOnesThenNashiUpToTheLimit) {
  auto gs = FreshGame();
  // Record 51 knows six technologies; record 0 none with a limit of 3; record 11 a limit of 1.
  std::vector<std::string> rows = PanelTechRows(*gs, 51);
  ASSERT_GE(rows.size(), 6u);
  EXPECT_EQ(rows[0], "ｸﾞﾗﾌｨｯｸｱｯﾌﾟ Lv.1");
  EXPECT_EQ(rows[5], "おもしろテク Lv.3");
  // Rows past the learned ones hold the placeholder. The loop has nothing to check when the
  // record's limit is exactly six.
  for (size_t k = 6; k < rows.size(); ++k) EXPECT_EQ(rows[k], "なし");
  EXPECT_EQ(PanelTechRows(*gs, 0), (std::vector<std::string>{"なし", "なし", "なし"}));
  // A limit of 0 gives no rows at all, not a single placeholder row.
  gs->Staff[11].TechLimit = 0;
  EXPECT_TRUE(PanelTechRows(*gs, 11).empty());
}

TEST(StaffPanel, BarsAreValueHundredthsOfTheFrame) {
  EXPECT_EQ(PanelBarLength(0), 0);
  // The results fit 57 pixels times value over 100, rounded down: 28.5 becomes 28 and 56.43
  // becomes 56, so the full 57 is reached at 100.
  EXPECT_EQ(PanelBarLength(50), 28);
  EXPECT_EQ(PanelBarLength(99), 56);
  EXPECT_EQ(PanelBarLength(100), 57);
}

TEST(StaffPanel, TechnologyNamesDropTheirPaddingAndSetTheLevelOffByOneSpace) {
  auto gs = FreshGame();
  const char* const shown[] = {"容量圧縮", "ｸﾞﾗﾌｨｯｸｱｯﾌﾟ", "バグつぶし", "ﾅｲｽｻｳﾝﾄﾞ",
                               "速度アップ", "ストレス減る", "おもしろテク", "独創性テク"};
  for (int t = 0; t < 8; ++t) {
    EXPECT_EQ(TechnologyName(*gs, t), shown[t]) << t;
    EXPECT_EQ(TechnologyLevelName(*gs, t, 1), std::string(shown[t]) + " Lv.1") << t;
  }
  // Trailing full-width spaces (U+3000) are cut as well as ASCII ones, and a name made of spaces
  // alone ends up empty.
  EXPECT_EQ(ShownTechnologyName("名前\u3000\u3000 "), "名前");
  EXPECT_EQ(ShownTechnologyName("   "), "");
  EXPECT_EQ(TechnologyName(*gs, 8), "");  // past the table's rows
}

}  // namespace
}  // namespace hk
