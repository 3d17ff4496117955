// A running game does no work for what has not changed: the sample game the measuring script
// starts, the office drawn only where sprites changed (and the same picture as drawn afresh), and
// the desk's figures changing without a relayout and never cut off.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPaintEvent>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>

#include "common/seeded_game.h"
#include "development/windows/desk_window.h"
#include "development/windows/room_figures.h"
#include "work/desk_work.h"
#include "frame/frame_steps.h"
#include "office/office_signs.h"
#include "widgets/window_place_keeper.h"
#include "state/window_index.h"
#include "office/office_walk.h"
#include "sim/scripted_port.h"
#include "shell/windows/main_window.h"
#include "shown_game.h"
#include "office/windows/office_view.h"
#include "shell/windows/sample_game.h"
#include "gui/window_shot.h"

namespace hk {
namespace {

// Counts events of one type sent to any object, and the area the paint events asked for.
class EventCounter : public QObject {
 public:
  explicit EventCounter(QEvent::Type type) : type_(type) { qApp->installEventFilter(this); }
  ~EventCounter() override { qApp->removeEventFilter(this); }
  int count = 0;
  int64_t paintedArea = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() != type_) return false;
    ++count;
    if (type_ == QEvent::Paint)
      for (const QRect& r : static_cast<QPaintEvent*>(e)->region()) paintedArea += int64_t(r.width()) * r.height();
    return false;
  }

 private:
  QEvent::Type type_;
};

TEST(QuietRefresh, SampleGameHasStaffAtWorkAndItsWindowsOpen) {
  for (const bool enlarged : {false, true}) {
    SCOPED_TRACE(enlarged ? "enlarged" : "normal");
    auto gs = std::make_unique<GameState>();
    MainWindow main(*gs);
    main.show();
    ASSERT_EQ(StartSampleGame(main, 7, enlarged), "");
    QApplication::processEvents();
    EXPECT_FALSE(main.OnTitleScreen());
    EXPECT_EQ(gs->DevRoom[0].state, 1);
    int toTheRoom = 0;  // employees at or on their way to a desk of the first room
    for (int64_t p = 0; p < gs->CharacterCount; ++p)
      toTheRoom += RoomOfSeat(gs->Character[p].Destination) == 0 || RoomOfSeat(gs->Character[p].Seat) == 0;
    EXPECT_GE(toTheRoom, 3);
    OfficeView* office = FindOfficeView(main);
    ASSERT_NE(office, nullptr);
    EXPECT_NE(OpenDesk(0), nullptr);
    QMdiSubWindow* tool = FindPlacedWindow(main, kPlaceToolWindow);
    ASSERT_NE(tool, nullptr);
    // The office whole at its scale, and the tool window beside it within the main window.
    EXPECT_EQ(office->size(), enlarged ? QSize(932, 560) : QSize(466, 280));
    EXPECT_LE(tool->geometry().right(), main.Mdi()->viewport()->width());
    test::KeepShot(&main, enlarged ? "sample_game_enlarged" : "sample_game");
  }
}

class QuietOffice : public test::ShownGameTest<testing::TestWithParam<bool>> {
 protected:
  void SetUp() override {
    ShowNewGame(9, QSize(1200, 900));
    view = OpenOfficeView(*main);
    if (GetParam()) main->RunAction("gfx_large");
    for (int64_t p = 0; p < 12; ++p) EnterAtEntrance(*gs, p);
    for (int64_t p = 0; p < 12; ++p) SendTo(*gs, p, p % 3 == 0 ? 18 : p + 1);
    QApplication::processEvents();
  }
  void Frame() {
    UpdateOfficePersons(*gs, ui);
    DevRoomSigns(*gs);
    CalendarPlates(*gs);
    view->DrawOffice();
  }
  // The office as a fresh picture: composed whole and presented at the view's scale.
  QImage Afresh() {
    const int scale = GetParam() ? 2 : 1;
    const QSize area = view->ViewArea();
    QImage back;
    ComposeOffice(*gs, OfficeArt::Get(), back, 0, 0, area.width() / scale, area.height() / scale);
    QImage shown(area, QImage::Format_RGB32);
    QPainter p(&shown);
    PresentOffice(p, back, area.width() / scale, area.height() / scale, GetParam());
    return shown;
  }
  OfficeView* view = nullptr;
  ScriptedPort ui;
};

TEST_P(QuietOffice, DrawingOnlyTheChangesGivesTheSamePictureAsDrawingAfresh) {
  // People walk past each other and the furniture, sit down and get up: order and cells change.
  for (int f = 1; f <= 240; ++f) {
    Frame();
    if (f % 40 == 0) {
      const QImage shown = view->grab(QRect(QPoint(0, 0), view->ViewArea())).toImage().convertToFormat(QImage::Format_RGB32);
      ASSERT_TRUE(shown == Afresh()) << "frame " << f;
    }
    if (f == 120)
      for (int64_t p = 0; p < 12; ++p) SendTo(*gs, p, p % 3 == 0 ? p + 1 : 18);
  }
}

TEST_P(QuietOffice, AFrameWithoutChangeRepaintsNothingAndAStepRepaintsLittle) {
  for (int f = 0; f < 400; ++f) Frame();  // everyone has arrived and sits or rests
  QApplication::processEvents();
  {
    EventCounter paints(QEvent::Paint);
    view->DrawOffice();
    view->DrawOffice();
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
  }
  SendTo(*gs, 1, 18);  // one person gets up and walks
  EventCounter paints(QEvent::Paint);
  for (int f = 0; f < 3; ++f) {
    Frame();
    QApplication::processEvents();
  }
  const QSize area = view->ViewArea();
  EXPECT_GT(paints.paintedArea, 0);
  EXPECT_LT(paints.paintedArea, int64_t(area.width()) * area.height() / 4);
}

INSTANTIATE_TEST_SUITE_P(Scales, QuietOffice, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Doubled" : "Normal"; });

TEST(QuietRefresh, DeskFiguresChangeWithoutRelayoutAndAreNeverCutOff) {
  auto gs = test::SeededNewGame(17);
  ScriptedPort ui;
  hk::DevRoom& r = gs->DevRoom[0];
  r.state = 1;
  r.console = 0;
  r.requiredPoints = 1000;
  r.progressPoints = 100;
  ShowDevelopmentDesk(*gs, ui, 0);
  DevDeskWindow* desk = OpenDesk(0);
  ASSERT_NE(desk, nullptr);
  QApplication::processEvents();
  {
    EventCounter relayouts(QEvent::LayoutRequest);
    r.progressPoints = 250;
    r.fun = 120;
    desk->Refresh();
    QApplication::processEvents();
    EXPECT_EQ(desk->Text("percent"), "25%");
    EXPECT_EQ(relayouts.count, 0);
  }
  // A figure wider than any foreseen widens its label: one relayout, and the text shows whole.
  r.fun = 1234567890;
  desk->Refresh();
  QApplication::processEvents();
  QLabel* fun = desk->Figures()->Figure("fun");
  EXPECT_GE(fun->width(), fun->fontMetrics().horizontalAdvance(fun->text()));
  EXPECT_GE(desk->width(), fun->geometry().right());
  desk->CloseDesk();
}

}  // namespace
}  // namespace hk
