// The office view on the offscreen platform: a new game shows the founding employee, the
// window keeps its size limits and scroll bars, enlarging doubles the picture, and the
// mouse selects and sends a person.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "company/tenants.h"
#include "development/development_commands.h"
#include "frame/frame_steps.h"
#include "office/office_signs.h"
#include "office/office_mouse.h"
#include "office/office_plan.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"
#include "shell/windows/main_window.h"
#include "shown_game.h"
#include "shell/windows/new_game_command.h"
#include "office/windows/office_view.h"
#include "gui/window_shot.h"

namespace hk {
namespace {

// The pixel the view shows at an office point (1x, no scrolling).
QRgb ShownAt(OfficeView& v, int x, int y) { return v.grab().toImage().pixel(x, y); }

class OfficeViewTest : public test::ShownGameTest<> {
 protected:
  void SetUp() override {
    ShowNewGame(9, QSize(1000, 760));
    view = OpenOfficeView(*main);
    ASSERT_NE(view, nullptr);
  }
  void Frames(int n) {
    ScriptedPort ui;
    for (int i = 0; i < n; ++i) UpdateOfficePersons(*gs, ui);
    view->DrawOffice();
  }
  void Click(Qt::MouseButton b, QPointF at) {
    QMouseEvent e(QEvent::MouseButtonPress, at, view->mapToGlobal(at), b, b, Qt::NoModifier);
    QApplication::sendEvent(view, &e);
  }
  OfficeView* view = nullptr;
};

TEST_F(OfficeViewTest, OpensAtTheTopLeftAtFullSizeWithoutBars) {
  EXPECT_EQ(FindOfficeView(*main), view);
  QMdiSubWindow* sub = main->Mdi()->subWindowList().front();
  EXPECT_EQ(sub->windowTitle(), QString("ビジュアルウインドウ"));
  EXPECT_EQ(sub->pos(), QPoint(0, 0));
  EXPECT_EQ(view->size(), QSize(466, 280));
  EXPECT_EQ(gs->VisualHasHScroll, 0);
  EXPECT_EQ(gs->VisualHasVScroll, 0);
  // Opening again (a second new game) replaces the view.
  OfficeView* again = OpenOfficeView(*main);
  QApplication::processEvents();
  EXPECT_EQ(FindOfficeView(*main), again);
}

TEST_F(OfficeViewTest, FoundingEmployeeIsDrawnWhereTheSpriteStands) {
  EnterAtEntrance(*gs, 0);
  SendTo(*gs, 0, 18);
  Frames(1);
  const QImage before = view->grab().toImage();
  // The person covers pixels of the background around its body.
  const auto& s = gs->Sprite[0];
  const QImage& bg = OfficeArt::Get().background;
  int changed = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 16; ++x)
      changed += before.pixel(int(s.X) + x, int(s.Y) + y) != bg.pixel(int(s.X) + x, int(s.Y) + y);
  EXPECT_GT(changed, 60);
  // It walks: a few frames later the picture differs there.
  Frames(40);
  EXPECT_NE(view->grab().toImage(), before);
}

TEST_F(OfficeViewTest, SmallerWindowScrollsAndEnlargingResetsScrolling) {
  view->resize(200, 150);
  EXPECT_EQ(gs->VisualHasHScroll, 1);
  EXPECT_EQ(gs->VisualHasVScroll, 1);
  const auto bars = view->findChildren<QScrollBar*>();
  ASSERT_EQ(bars.size(), 2);
  QScrollBar* h = bars[0]->orientation() == Qt::Horizontal ? bars[0] : bars[1];
  QScrollBar* v = h == bars[0] ? bars[1] : bars[0];
  EXPECT_EQ(h->maximum(), 466 - 200 + 17);
  EXPECT_EQ(v->maximum(), 280 - 150 + 17);
  const QImage& bg = OfficeArt::Get().background;
  h->setValue(100);
  v->setValue(40);
  EXPECT_EQ(gs->VisualScrollX, 100);
  EXPECT_EQ(gs->VisualScrollY, 40);
  // A background pixel with no sprite over it moves with the scroll position.
  EXPECT_EQ(ShownAt(*view, 5, 5), bg.pixel(105, 45));
  main->Action("gfx_large")->trigger();
  EXPECT_EQ(gs->VisualScrollX, 0);
  EXPECT_EQ(gs->VisualScrollY, 0);
  EXPECT_EQ(view->maximumSize(), QSize(932, 560));
}

TEST_F(OfficeViewTest, DoubledViewShowsEachPixelTwice) {
  main->Action("gfx_large")->trigger();
  QApplication::processEvents();
  const QImage shot = view->grab().toImage();
  const QImage& bg = OfficeArt::Get().background;
  for (QPoint p : {QPoint(3, 3), QPoint(40, 20), QPoint(10, 60)}) {
    EXPECT_EQ(shot.pixel(2 * p.x(), 2 * p.y()), bg.pixel(p));
    EXPECT_EQ(shot.pixel(2 * p.x() + 1, 2 * p.y() + 1), bg.pixel(p));
  }
  // The mouse works in office pixels: a click at twice a person's point selects it.
  EnterAtEntrance(*gs, 0);
  Frames(1);
  Click(Qt::LeftButton, QPointF(2 * (128 + 8), 2 * (56 + 16)));
  EXPECT_EQ(gs->SelectedCharacter, 0);
}

TEST_F(OfficeViewTest, LeftClickSelectsAndRightClickSendsToADesk) {
  EnterAtEntrance(*gs, 0);
  gs->CharacterStaff[0] = 0;
  Frames(1);
  Click(Qt::LeftButton, QPointF(128 + 8, 56 + 16));
  EXPECT_EQ(gs->SelectedCharacter, 0);
  EXPECT_EQ(gs->ToolPage, 1);
  Click(Qt::RightButton, QPointF(200, 133.5));  // desk 6
  EXPECT_EQ(gs->Seat[6].Character, 0);
  Frames(300);
  EXPECT_EQ(gs->Character[0].Seat, 6);
}

TEST(OfficeViewNewGame, NewGameOpensTheViewWithTheFoundingEmployeeWalkingIn) {
  auto gs = std::make_unique<GameState>();
  gs->run.rng.Seed(4);
  MainWindow main(*gs);
  main.show();
  StartNewGame(main, "春風ソフト");
  OfficeView* view = FindOfficeView(main);
  ASSERT_NE(view, nullptr);
  int64_t founder = -1;
  for (int64_t p = 0; p < gs->CharacterCount; ++p)
    if (gs->Character[p].State != kPersonAbsent) founder = p;
  ASSERT_GE(founder, 0);
  for (int f = 0; f < 30; ++f) main.FrameTick();  // frames run and the view redraws after each
  const auto& s = gs->Sprite[founder];
  const QImage shown = view->grab().toImage();
  const QImage& bg = OfficeArt::Get().background;
  int changed = 0;
  for (int y = 4; y < 30; ++y)
    for (int x = 4; x < 12; ++x) changed += shown.pixel(int(s.X) + x, int(s.Y) + y) != bg.pixel(int(s.X) + x, int(s.Y) + y);
  EXPECT_GT(changed, 50) << "person at " << s.X << "," << s.Y;
  EXPECT_GE(gs->Character[founder].Destination, 18);  // on the way to the rest room
  test::KeepShot(&main, "office_main_walk");
}

// How many pixels of a rectangle of the office differ between two pictures of the view.
int Differing(const QImage& a, const QImage& b, QRect r) {
  int n = 0;
  for (int y = std::max(0, r.top()); y <= std::min(r.bottom(), a.height() - 1); ++y)
    for (int x = std::max(0, r.left()); x <= std::min(r.right(), a.width() - 1); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

// Commands given while the game is paused show in the office at once: the sign of a stopped
// room goes, a floor rented shows its tenant instead of the empty floor.
TEST_F(OfficeViewTest, WhilePausedTheOfficeFollowsAStoppedRoomAndARentedFloor) {
  gs->DevRoom[0].state = 1;
  gs->DevRoom[0].phase = 1;
  gs->DevRoom[0].requiredPoints = 1000;
  gs->DevRoom[0].progressPoints = 300;
  main->FrameTick();  // a running frame puts the room's sign up
  const int64_t sign = gs->DevRoom[0].signFigure;
  ASSERT_GE(gs->Sprite[sign].X, 0);
  ASSERT_LT(gs->Sprite[gs->FloorSprite[1]].X, 0) << "the floor starts empty";
  main->TogglePause();
  ASSERT_EQ(gs->Paused, 1);
  const QImage before = view->grab().toImage();
  ScriptedPort ui;
  ASSERT_TRUE(StopRoomDevelopment(*gs, ui, 0).done);
  gs->Money = 10'000'000'000;
  ASSERT_TRUE(RentTenant(*gs, ui, 1, kTenantCasino).done);
  const int64_t frame = gs->WeekFrame, framesRun = gs->run.FramesRun;
  main->FrameTick();
  EXPECT_EQ(gs->WeekFrame, frame) << "still paused";
  EXPECT_EQ(gs->run.FramesRun, framesRun);
  EXPECT_LT(gs->Sprite[sign].X, 0);
  EXPECT_EQ(gs->Sprite[gs->FloorSprite[1]].X, kFloorAt[1].x);
  const QImage after = view->grab().toImage();
  EXPECT_GT(Differing(before, after, QRect(kRoomSignAt[0].x, kRoomSignAt[0].y, 57, 22)), 100) << "the sign is still drawn";
  EXPECT_GT(Differing(before, after, QRect(kFloorAt[1].x + 40, kFloorAt[1].y + 20, 80, 60)), 1000)
      << "the empty floor is still drawn";
  test::KeepShot(view, "office_paused_commands");
}

// A busy office for the eye: all 23 persons at desks, resting and walking, both rooms at work,
// tenants, the backup device and a selected person. Saved when OFFICE_SHOT names a file.
TEST_F(OfficeViewTest, BusyOfficeScreenshot) {
  gs->DevRoom[0].state = 1;
  gs->DevRoom[0].phase = 1;
  gs->DevRoom[0].requiredPoints = 1000;
  gs->DevRoom[0].progressPoints = 640;
  gs->DevRoom[1].state = 1;
  gs->DevRoom[1].phase = 3;
  gs->DevRoom[1].bugs = 12;
  gs->FloorTenant[0] = 1;
  gs->FloorTenant[1] = 0;
  gs->FloorTenant[2] = 4;
  gs->BackupDeviceOwned = 1;
  gs->Month = 9;
  gs->Week = 3;
  for (int room = 0; room < 2; ++room) gs->Sprite[gs->RoomMarkers[room].markerFigure].X = room == 0 ? 162 : 258;
  for (int64_t p = 0; p < 23; ++p) EnterAtEntrance(*gs, p);
  for (int64_t p = 0; p < 17; ++p) SendTo(*gs, p, p + 1);
  for (int64_t p = 17; p < 21; ++p) SendTo(*gs, p, 18);
  Frames(400);
  SendTo(*gs, 21, 18);
  SendTo(*gs, 3, 18);
  SendTo(*gs, 22, 11);
  Frames(14);
  gs->Character[5].Balloon = 7;
  gs->Character[10].Balloon = 15;
  gs->Character[14].Balloon = 3;
  gs->SelectedCharacter = 8;
  gs->ToolPage = 1;
  for (int f = 0; f < 3; ++f) {
    Frames(1);
    DevRoomSigns(*gs);
    CalendarPlates(*gs);
  }
  ASSERT_TRUE(ShowCursorLabel(*gs, 372, 150));  // the pointer over the rest room
  view->DrawOffice();
  int seated = 0;
  for (int64_t p = 0; p < 23; ++p) seated += gs->Character[p].State == kPersonSeated;
  EXPECT_GE(seated, 14);
  test::KeepShot(view, "office_busy");
}

}  // namespace
}  // namespace hk
