// Sprite order and the pictures the frame steps switch: depth sort, room signs, plates.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "development/desk.h"
#include "development/planning.h"
#include "development/shipping.h"
#include "office/office_signs.h"
#include "start/new_game.h"
#include "office/office_plan.h"
#include "sim/scripted_port.h"
#include "office/sprites.h"

namespace hk {
namespace {

// Reads sprite order, picture cells and positions from the sprite table after the steps that write
// them. SortDrawOrder leaves its result in OrderIndex of the first n entries, so entry k names the
// sprite drawn at rank k, not its own rank. DevRoomSigns and CalendarPlates work from the room,
// calendar and building fields on each call, so a test changes a field, calls the step again and
// looks at the same sprite. Hidden sprites are moved off the left edge.
std::vector<int64_t> Order(GameState& gs) {
  const int n = SortDrawOrder(gs);
  std::vector<int64_t> out;
  for (int k = 0; k < n; ++k) out.push_back(gs.Sprite[k].OrderIndex);
  return out;
}

TEST(SpriteOrder, DepthThenIndexAndOnlyWhatIsOnThePicture) {
  auto gs = std::make_unique<GameState>();
  struct S {
    int64_t x, y, w, depthOffset;
  };
  // Sprites 1, 3 and 4 share depth 60, 0 has 61 and 2 has 90; 5 stands on Y = 0; 6 has its right edge at 0;
  // 7 is hidden at -100 with a 99 wide cell.
  const S sprites[] = {{10, 50, 8, 11},  {10, 40, 8, 20}, {10, 90, 8, 0}, {10, 30, 8, 30},
                       {20, 55, 8, 5},   {10, 0, 8, 80},  {-20, 5, 20, 0}, {-100, 20, 99, 0}};
  for (const S& s : sprites) CreateSprite(*gs, s.x, s.y, 0, 0, s.w, 10, s.depthOffset);
  // Needed once after the sprites are created; the later depth changes and the removal are
  // followed by a sort alone.
  RebuildDrawList(*gs);
  EXPECT_EQ(Order(*gs), (std::vector<int64_t>{1, 3, 4, 0, 2}));
  // Equal keys stay in index order; a larger key moves behind.
  gs->Sprite[0].Depth = 90;
  // Sprite 0 now ties with sprite 2 at 90 and stays in front by its lower index; 91 puts it
  // behind.
  EXPECT_EQ(Order(*gs), (std::vector<int64_t>{1, 3, 4, 0, 2}));
  gs->Sprite[0].Depth = 91;
  EXPECT_EQ(Order(*gs), (std::vector<int64_t>{1, 3, 4, 2, 0}));
  RemoveSprite(*gs, 3);
  EXPECT_EQ(Order(*gs), (std::vector<int64_t>{1, 4, 2, 0}));
}

TEST(OfficePictures, RoomSignFollowsTheRoom) {
  auto gs = std::make_unique<GameState>();
  BeginNewGame(*gs, "テスト");
  auto& room = gs->DevRoom[1];
  // Bound to the sprite entries, so each check below sees what the latest DevRoomSigns call wrote.
  const auto& sign = gs->Sprite[room.signFigure];
  const auto& bar = gs->Sprite[room.gaugeFigure];
  struct Case {
    int state, phase, broken, bugs;
    double progress;
    PlanPoint signCell;
    bool barShown;
    PlanPoint barCell;
  };
  // The bar's cell comes from the whole percent: tens choose a column 17 wide, units a row 12
  // high. 579 of 1000 is cut to 57, column 5 and row 7; a console at 100 % takes column 10, row 0.
  // The bug and broken signs show no bar.
  const Case cases[] = {
      {1, 0, 0, 0, 0, kSignWorking, true, {383, 226}},
      {1, 2, 0, 0, 579, kSignWorking, true, {383 + 17 * 5, 226 + 12 * 7}},  // 57 %
      {1, 3, 0, 4, 1000, kSignBugs, false, {}},
      {1, 1, 1, 0, 300, kSignBroken, false, {}},
      {2, 0, 0, 0, 1000, kSignConsole, true, {383 + 170, 226}},
  };
  for (const Case& c : cases) {
    room.state = c.state;
    room.phase = c.phase;
    room.broken = c.broken;
    room.bugs = c.bugs;
    room.requiredPoints = 1000;
    room.progressPoints = c.progress;
    DevRoomSigns(*gs);
    SCOPED_TRACE(testing::Message() << c.state << "/" << c.phase << "/" << c.broken);
    EXPECT_EQ(sign.X, kRoomSignAt[1].x);
    EXPECT_EQ(sign.Y, kRoomSignAt[1].y);
    EXPECT_EQ(sign.SrcX, c.signCell.x);
    EXPECT_EQ(sign.SrcY, c.signCell.y);
    EXPECT_EQ(bar.X > 0, c.barShown);
    if (c.barShown) {
      EXPECT_EQ(bar.X, kRoomSignAt[1].x + 30);
      EXPECT_EQ(bar.SrcX, c.barCell.x);
      EXPECT_EQ(bar.SrcY, c.barCell.y);
    }
  }
  room.state = 0;
  DevRoomSigns(*gs);
  // A right edge of 0 or less means nothing of the sprite is on the picture.
  EXPECT_LT(sign.X + sign.Width, 1);
  EXPECT_LT(bar.X + bar.Width, 1);
}

TEST(OfficePictures, PlatesFloorsAndBackupDevice) {
  auto gs = std::make_unique<GameState>();
  BeginNewGame(*gs, "テスト");
  struct Case {
    int month, week;
    PlanPoint monthCell, weekCell;
  };
  // Months run down two columns of six and weeks down one, 22 apart: June is 228 + 5 * 22 = 338,
  // July starts the second column, and week 4 is 228 + 3 * 22 = 294.
  const Case cases[] = {{1, 1, {949, 228}, {949, 228}}, {6, 4, {949, 338}, {949, 294}}, {7, 2, {978, 228}, {949, 250}},
                        {12, 3, {978, 338}, {949, 272}}};
  for (const Case& c : cases) {
    gs->Month = c.month;
    gs->Week = c.week;
    CalendarPlates(*gs);
    EXPECT_EQ(gs->Sprite[gs->MonthSignSprite].SrcX, c.monthCell.x) << c.month;
    EXPECT_EQ(gs->Sprite[gs->MonthSignSprite].SrcY, c.monthCell.y) << c.month;
    EXPECT_EQ(gs->Sprite[gs->WeekSignSprite].SrcY, c.weekCell.y) << c.week;
  }
  gs->FloorTenant[2] = 7;
  gs->FloorTenant[0] = 6;
  // The fraction is dropped: 42 gives column 4 and row 2, the same layout as the rooms' progress
  // bars.
  gs->NazoLabState = 42.6;
  CalendarPlates(*gs);
  EXPECT_EQ(gs->Sprite[gs->FloorSprite[2]].SrcX, 1297);
  EXPECT_EQ(gs->Sprite[gs->FloorSprite[2]].X, 320);
  EXPECT_EQ(gs->Sprite[gs->FloorSprite[1]].X, kHideFarX);
  EXPECT_EQ(gs->Sprite[gs->NazoLabSprite].X, 57);
  EXPECT_EQ(gs->Sprite[gs->NazoLabSprite].SrcX, 383 + 17 * 4);
  EXPECT_EQ(gs->Sprite[gs->NazoLabSprite].SrcY, 226 + 12 * 2);
  // The backup device shows once owned and alternates its two frames.
  gs->BackupDeviceOwned = 1;
  std::vector<int64_t> cells;
  // Entry f holds the cell after call f + 1, so the checks below look at calls 10, 18 and 28 and
  // find the picture changed and changed back.
  for (int f = 0; f < 36; ++f) {
    CalendarPlates(*gs);
    cells.push_back(gs->Sprite[gs->BackupDeviceSprite].SrcX);
  }
  EXPECT_EQ(gs->Sprite[gs->BackupDeviceSprite].X, 18);
  EXPECT_EQ(cells[9], 379);
  EXPECT_EQ(cells[17], 403);
  EXPECT_EQ(cells[27], 379);
}

// Shipping and stopping both free the room: the next frame hides its marker, which the accepted
// plan had shown over the room's table.
TEST(OfficePictures, TheRoomMarkerShowsWhileARoomWorksAndHidesOnceItIsFree) {
  enum class FreeBy { Shipping, Stopping };
  for (FreeBy way : {FreeBy::Shipping, FreeBy::Stopping}) {
    for (int room = 0; room < 2; ++room) {
      SCOPED_TRACE(testing::Message() << (way == FreeBy::Shipping ? "shipping" : "stopping") << ", room " << room);
      auto gs = std::make_unique<GameState>();
      BeginNewGame(*gs, "テスト");
      ScriptedPort ui;
      gs->PlannedRoom = room;
      gs->DevKind = 0;
      gs->ChosenConsole = 0;
      gs->ChosenTier = 0;
      // The cost is worked out after the room, kind, console and tier are chosen and before the
      // plan is accepted.
      KaihatuCostKeisan(*gs);
      AcceptPlan(*gs, ui);
      const auto& marker = gs->Sprite[gs->RoomMarkers[room].markerFigure];
      DevRoomSigns(*gs);
      EXPECT_EQ(marker.X, room == 0 ? 162 : 258);
      if (way == FreeBy::Shipping) {
        // Phase and size are set by hand in place of running the whole development; shipping is
        // then opened before it is confirmed.
        gs->DevRoom[room].phase = 3;
        gs->DevRoom[room].capacity = 20.0;
        OpenShipping(*gs, ui, room);
        ASSERT_EQ(ConfirmShipping(*gs, ui, room, "ゲーム"), ShipResult::Shipped);
      } else {
        ASSERT_TRUE(StopDevelopment(*gs, ui, room));
      }
      ASSERT_EQ(gs->DevRoom[room].state, 0);
      // The marker is checked only after this step, because it is the next frame's signs, not
      // shipping or stopping, that must have hidden it.
      DevRoomSigns(*gs);
      EXPECT_LT(marker.X, 0);
    }
  }
}

}  // namespace
}  // namespace hk
