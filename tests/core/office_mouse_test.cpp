// The mouse over the office: every area as one table (a point inside, one just outside), the
// place order where diamonds overlap, the person under the pointer, and the click decisions.
#include <gtest/gtest.h>

#include <memory>

#include "start/new_game.h"
#include "office/office_mouse.h"
#include "office/office_plan.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"
#include "conversation/tutorial.h"

namespace hk {
namespace {

struct AreaCase {
  OfficeArea area;
  int index;
  double inX, inY, outX, outY;
};

// Outside points sit on or just across one border of the area (u = y + x/2, v = y - x/2).
const AreaCase kAreaCases[] = {
    {OfficeArea::TenantFloor, 0, 66, 199, 108, 178},  // on the border v = 124
    {OfficeArea::TenantFloor, 1, 146, 239, 188, 218},
    {OfficeArea::TenantFloor, 2, 401, 239.5, 442, 219},
    {OfficeArea::RoomSign, 0, 192.5, 147.75, 210.5, 138.75},
    {OfficeArea::RoomSign, 1, 288.5, 195.75, 306.5, 186.75},
    {OfficeArea::DevFloor, 0, 232, 65, 158, 40},        // x below 160
    {OfficeArea::Secretary, 0, 104, 80, 115, 90},       // both ends of x and y count; 115 does not
    {OfficeArea::RestRoom, 0, 367.5, 153.75, 420, 170},  // x above 415
};

TEST(OfficeMouse, EachAreaHasItsInsideAndOutside) {
  for (const AreaCase& c : kAreaCases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.area) << "/" << c.index);
    EXPECT_TRUE(InArea(c.area, c.index, c.inX, c.inY));
    EXPECT_FALSE(InArea(c.area, c.index, c.outX, c.outY));
  }
  EXPECT_TRUE(InArea(OfficeArea::Secretary, 0, 114, 104));
}

TEST(OfficeMouse, PlacesByDiamondsLaterMatchWins) {
  struct Case {
    double x, y;
    int place;
  };
  const Case cases[] = {
      {169.5, 68, 1}, {201.5, 84, 2}, {233.5, 100, 3}, {265.5, 116, 4}, {296.5, 107.5, 5},
      {200, 133.5, 6}, {232, 149.5, 7}, {169, 141, 8}, {217, 165, 9}, {152, 157.5, 10}, {184, 173.5, 11},
      {296, 181.5, 12}, {328, 197.5, 13}, {265, 189, 14}, {313, 213, 15}, {248, 205.5, 16}, {280, 221.5, 17},
      {367.5, 153.75, 18},
      {280, 120, 4},  // inside both 4 and 5: 4 is tried after 5
      {20, 20, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceAt(c.x, c.y), c.place) << c.x << "," << c.y;
}

class OfficeClicks : public testing::Test {
 protected:
  void SetUp() override {
    gs->run.rng.Seed(5);
    BeginNewGame(*gs, "テスト");
    EnterAtEntrance(*gs, 2);
    gs->CharacterStaff[2] = 0;
  }
  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  ScriptedPort ui;
};

TEST_F(OfficeClicks, PersonUnderThePointerIsSelectedFirstInIndexOrder) {
  EnterAtEntrance(*gs, 1);  // standing on the same spot as person 2
  EXPECT_EQ(PersonAt(*gs, 128 + 8, 56 + 16), 1);
  EXPECT_EQ(PersonAt(*gs, 128 + 1, 56 + 16), -1);  // left of the body
  OfficeLeftClick(*gs, ui, 128 + 8, 56 + 16);
  EXPECT_EQ(gs->SelectedCharacter, 1);
  EXPECT_EQ(gs->ToolPage, 1);
  OfficeLeftClick(*gs, ui, 232, 65);  // the development floor, nobody there
  EXPECT_EQ(gs->SelectedCharacter, -1);
  EXPECT_EQ(gs->ToolPage, 2);
}

TEST_F(OfficeClicks, RightClickSendsOrRefusesByStress) {
  gs->SelectedCharacter = 2;
  gs->AutoRestMode = 2;  // rest at 80
  gs->Staff[0].Stress = 81;
  OfficeRightClick(*gs, ui, 200, 133.5);  // desk 6: too stressed
  EXPECT_EQ(gs->Character[2].Balloon, kBalloonRefuse);
  EXPECT_EQ(gs->Seat[6].Character, -1);
  OfficeRightClick(*gs, ui, 367.5, 153.75);  // the rest room is always allowed
  EXPECT_GE(gs->Character[2].Destination, 18);
  gs->Staff[0].Stress = 80;
  gs->Character[2].SentToRest = 1;
  OfficeRightClick(*gs, ui, 200, 133.5);
  EXPECT_EQ(gs->Seat[6].Character, 2);
  EXPECT_EQ(gs->Character[2].SentToRest, 0);
  OfficeRightClick(*gs, ui, 20, 20);  // outside every place: ignored
  EXPECT_EQ(gs->Character[2].Destination, 6);
}

TEST_F(OfficeClicks, RoomSignOpensTheWindowOfTheRoomState) {
  struct RecordingPort : ScriptedPort {
    std::vector<std::string> opened;
    void ShowDevelopmentStart(GameState&, int room) override { opened.push_back("start" + std::to_string(room)); }
    void ToggleDevelopmentDesk(GameState&, int room) override { opened.push_back("desk" + std::to_string(room)); }
    void ToggleConsoleDesk(GameState&, int room) override { opened.push_back("console" + std::to_string(room)); }
    void ShowTenantWindow(GameState&, int floor) override { opened.push_back("floor" + std::to_string(floor)); }
    void ShowSecretaryTalk(GameState&) override { opened.push_back("secretary"); }
  } port;
  gs->DevRoom[1].state = 1;
  OfficeLeftClick(*gs, port, 192.5, 147.75);
  OfficeLeftClick(*gs, port, 288.5, 195.75);
  gs->DevRoom[0].state = 2;
  OfficeLeftClick(*gs, port, 192.5, 147.75);
  OfficeLeftClick(*gs, port, 401, 239.5);
  OfficeLeftClick(*gs, port, 110, 90);
  EXPECT_EQ(port.opened, (std::vector<std::string>{"start0", "desk1", "console0", "floor2", "secretary"}));
}

TEST_F(OfficeClicks, CursorLabelFollowsAndHides) {
  ASSERT_TRUE(ShowCursorLabel(*gs, 110, 90));
  const auto& label = gs->Sprite[gs->CursorSprite];
  EXPECT_EQ(label.SrcX, 904);
  EXPECT_EQ(label.SrcY, 378);
  EXPECT_GT(label.X, 0);
  EXPECT_FALSE(ShowCursorLabel(*gs, 20, 20));
  EXPECT_LT(gs->Sprite[gs->CursorSprite].X, 0);
}

TEST_F(OfficeClicks, RightClickMovesTutorialFromSixToSeven) {
  gs->TutorialStep = 6;
  gs->SelectedCharacter = 2;
  OfficeRightClick(*gs, ui, 367.5, 153.75);
  EXPECT_EQ(gs->TutorialStep, 7);
}

}  // namespace
}  // namespace hk
