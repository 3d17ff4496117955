// Every child window opens wholly inside the main window's client area: the main window grows
// for a large one while its screen has room, and where it has none (the main window filling the
// screen) the child is placed and sized inside what there is.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../core/market_fixture.h"
#include "development/windows/own_title_windows.h"
#include "gui/window_shot.h"
#include "persistence/window_places.h"
#include "widgets/window_place_keeper.h"
#include "started_game.h"
#include "shell/windows/main_window.h"

namespace hk {
namespace {

struct Opening {
  const char* what;
  std::function<QMdiSubWindow*(MainWindow&)> open;
};

QMdiSubWindow* Run(MainWindow& w, const char* key) {
  w.RunAction(key);
  QApplication::processEvents();
  return w.Mdi()->activeSubWindow();
}

const std::vector<Opening>& Openings() {
  static const std::vector<Opening> list = {
      {"office view", [](MainWindow& w) { return Run(w, "win_visual"); }},
      {"tool window", [](MainWindow& w) { return Run(w, "win_tool"); }},
      {"staff roster", [](MainWindow& w) { return Run(w, "toggle_staff"); }},
      {"own titles", [](MainWindow& w) { return Run(w, "toggle_own_titles"); }},
      {"title details", [](MainWindow& w) { return ShowTitleDetails(w); }},
      {"sales ranking 100", [](MainWindow& w) { return Run(w, "toggle_rank100"); }},
      {"consoles", [](MainWindow& w) { return Run(w, "info_consoles"); }},
      {"management charts", [](MainWindow& w) { return Run(w, "win_charts"); }},
      {"help", [](MainWindow& w) { return Run(w, "help"); }},
  };
  return list;
}

// The main window as it is placed before the windows open.
struct Stance {
  const char* name;
  std::function<void(MainWindow&, const QRect& screen)> place;
};

TEST(ChildPlace, EveryChildWindowOpensWhollyInsideTheClientArea) {
  const Stance stances[] = {
      {"as a game opens it", [](MainWindow&, const QRect&) {}},
      {"small, in the screen's bottom-right corner",
       [](MainWindow& w, const QRect& s) {
         w.resize(720, 552);
         const QSize chrome = w.frameGeometry().size() - w.size();
         w.move(s.right() + 1 - 720 - chrome.width(), s.bottom() + 1 - 552 - chrome.height());
       }},
      {"filling the screen, no room to grow",
       [](MainWindow& w, const QRect& s) {
         w.move(s.topLeft());
         w.resize(s.size() - (w.frameGeometry().size() - w.size()));
       }},
  };
  for (const Stance& stance : stances) {
    SCOPED_TRACE(stance.name);
    test::StartedGame g;
    MainWindow& w = *g.w;
    test::TitleFigures t;
    t.name = "ハルカゼクエスト";
    w.State().SelectedTitle = test::ShipTitle(w.State(), t);
    const QRect screen = w.screen()->availableGeometry();
    for (QMdiSubWindow* s : w.Mdi()->subWindowList()) s->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stance.place(w, screen);
    QApplication::processEvents();
    for (const Opening& o : Openings()) {
      SCOPED_TRACE(o.what);
      QMdiSubWindow* sub = o.open(w);
      ASSERT_NE(sub, nullptr);
      QApplication::processEvents();
      const QRect area(QPoint(0, 0), w.Mdi()->viewport()->size());
      EXPECT_TRUE(area.contains(sub->geometry()))
          << "at " << sub->x() << "," << sub->y() << " " << sub->width() << "x" << sub->height() << " in "
          << area.width() << "x" << area.height();
      EXPECT_TRUE(screen.contains(w.frameGeometry())) << "the main window left the screen";
      if (std::string(stance.name) == "as a game opens it")
        test::KeepShot(&w, QString("child_place_") + QString(o.what).replace(' ', '_'));
      sub->close();
      QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
}

// A new game opens the main window with room for the office view, the tool window beside it and
// the largest child window, when the screen has it.
TEST(ChildPlace, ANewGameHasRoomForTheOfficeTheToolWindowAndTheLargestChild) {
  test::StartedGame g;
  MainWindow& w = *g.w;
  QApplication::processEvents();
  const QSize before = w.size();
  QMdiSubWindow* office = FindPlacedWindow(w, kPlaceOfficeView);
  QMdiSubWindow* tool = FindPlacedWindow(w, kPlaceToolWindow);
  ASSERT_NE(office, nullptr);
  ASSERT_NE(tool, nullptr);
  EXPECT_FALSE(office->geometry().intersects(tool->geometry())) << "the tool window stands beside the office";
  test::TitleFigures t;
  w.State().SelectedTitle = test::ShipTitle(w.State(), t);
  for (const Opening& o : Openings()) {
    QMdiSubWindow* sub = o.open(w);
    ASSERT_NE(sub, nullptr) << o.what;
    QApplication::processEvents();
    EXPECT_EQ(w.size(), before) << o.what << " had to make the main window grow";
    sub->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace hk
