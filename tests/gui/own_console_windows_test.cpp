// The console windows: the design window's bars and cost, the laboratory's way into it and its
// refusal, the console desk, the release under a typed name with the own-console window after it,
// the console list, and the announcement of another maker's console. Each window shows whole.
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QWheelEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "company/own_console.h"
#include "company/tenants.h"
#include "company/windows/console_desk_window.h"
#include "company/windows/console_list_window.h"
#include "company/windows/console_news_window.h"
#include "company/windows/own_console_windows.h"
#include "company/windows/tenant_windows.h"
#include "cut_off_check.h"
#include "gui/window_shot.h"
#include "modal_script.h"
#include "started_game.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "state/rng.h"
#include "state/window_index.h"
#include "widgets/window_place_keeper.h"
#include "sim/scripted_port.h"
#include "widgets/display_services.h"
#include "shell/windows/main_window.h"
#include "shell/windows/qt_port.h"
#include "widgets/yen_text.h"

namespace hk {
namespace {

using test::ModalScript;
using Game = test::StartedGame;

// The short wait lets pending layout and paint events run before anything is measured. Findings
// are non-fatal failures, so each one is reported and KeepShot is still called for the window.
void CheckWhole(QWidget* w, const QString& name) {
  QTest::qWait(10);
  for (const auto& f : test::CutOffFindings(w)) ADD_FAILURE() << name.toStdString() << ": " << f;
  test::KeepShot(w, name);
}

// Uses show(), not exec(), so the dialog does not block and the checks can run from here. It is
// hidden again at the end: a test that goes on to need it visible has to show it itself.
void CheckDialog(QDialog& w, const QString& name) {
  w.adjustSize();
  w.show();
  CheckWhole(&w, name);
  w.hide();
}

// A room whose console is finished and waits for its name (designed through the command, the
// staff's work done by hand).
void FinishConsole(GameState& gs, int room, ConsoleForm form, ConsoleMedium medium) {
  ScriptedPort quiet;
  gs.FloorTenant[2] = kTenantHardwareLab;
  gs.Money = 1'000'000'000;
  // A fatal assertion returns from this helper only, which is why it must return void; the calling
  // test runs on. The tenant and the funds are set before it because the design is started through
  // the real command.
  ASSERT_TRUE(StartConsoleDesign(gs, quiet, room, form, medium));
  DevRoom& r = gs.DevRoom[room];
  // The loop goes over pointers because a braced list of the fields themselves would hold copies,
  // and the room would keep its old figures.
  for (IntField* v : {&r.fun, &r.originality, &r.graphics, &r.music}) *v = kConsoleTarget;
  r.progressPoints = static_cast<double>(kConsoleRequiredPoints);
  for (IntField& flag : r.hwFlag) flag = 1;
  r.phase = kConsoleCompletePhase;
}

// The name may be on the frame or on the widget inside it, so both are compared. Hidden windows
// are passed over, so one that is closed but not yet deleted counts as gone, which is what the
// waits for nullptr look for.
QMdiSubWindow* SubWindowNamed(MainWindow& main, const QString& name) {
  for (QMdiSubWindow* w : main.Mdi()->subWindowList())
    if (!w->isHidden() && (w->objectName() == name || (w->widget() && w->widget()->objectName() == name))) return w;
  return nullptr;
}

// The next conversation window: the whole of its text (a click ends the typing), then closed.
void Hear(ModalScript& s, std::vector<QString>* heard) {
  s.On(
      "conversation", [](QWidget* w) { return dynamic_cast<ConversationWindow*>(w) != nullptr; },
      [heard](QWidget* w) {
        auto* c = static_cast<ConversationWindow*>(w);
        // The failure is non-fatal on purpose of the flow: the step goes on to close the window,
        // so a conversation that types nothing fails the test instead of holding it up.
        if (!QTest::qWaitFor([c] { return !c->ShownText().isEmpty(); }, 1000)) ADD_FAILURE() << "nothing typed";
        QTest::mouseClick(c, Qt::LeftButton, {}, QPoint(150, 50));
        // The click is delivered synchronously, so the text can be read on the next line. The list
        // is written without a null check, unlike in OnConversation, and must outlive the script;
        // callers declare it before the ModalScript.
        heard->push_back(c->ShownText());
        QMetaObject::invokeMethod(c, [c] { static_cast<QDialog*>(c)->done(0); }, Qt::QueuedConnection);
      });
}

// Counts the events of one type that reach a window or any widget inside it while it lives.
class EventCount : public QObject {
 public:
  // Installed on the application, the filter sees an event before its receiver does, and widgets
  // created inside the window later are covered without being registered. The window must outlive
  // the counter, since each matching event is compared with it.
  EventCount(QEvent::Type type, QWidget* window) : type_(type), window_(window) { qApp->installEventFilter(this); }
  ~EventCount() override { qApp->removeEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    auto* w = qobject_cast<QWidget*>(o);
    if (e->type() == type_ && w && (w == window_ || window_->isAncestorOf(w))) ++count;
    // Returning false passes the event on, so counting does not alter how the window behaves.
    return false;
  }

 private:
  QEvent::Type type_;
  QWidget* window_;
};

// Looks for the line inside each text rather than comparing whole texts, so it may stand among
// other words and in whichever of the recorded windows showed it.
bool Said(const std::vector<QString>& seen, const char* line) {
  for (const QString& s : seen)
    if (s.contains(QString::fromUtf8(line))) return true;
  return false;
}

TEST(ConsoleDesignWindow, BarsAndCostAgreeAfterClicksAndDecidingStartsTheRoom) {
  Game g;
  GameState& gs = *g.gs;
  // Less than the 400,000,000 of the first rows: the window must still open and show that cost, as
  // the funds matter only when deciding.
  gs.Money = 300'000'000;
  gs.FloorTenant[2] = kTenantHardwareLab;
  ConsoleDesignWindow w(gs, g.w->Port());
  EXPECT_EQ(w.windowTitle(), "ゲームハード開発 " + YenText(gs, gs.Money));
  EXPECT_EQ(w.CostText(), YenText(gs, 400'000'000));
  CheckDialog(w, "console_design");
  struct Case {
    int form, medium;
    int64_t cost;
  };
  // Each second row takes 100,000,000 off the 400,000,000 of the first rows: form 1 with medium 1
  // gives 200,000,000, and one of them alone gives 300,000,000. The case 0, 0 comes last and
  // leaves both boxes on their first rows for the steps after the loop.
  const Case cases[] = {{1, 1, 200'000'000}, {0, 1, 300'000'000}, {1, 0, 300'000'000}, {0, 0, 400'000'000}};
  for (const Case& c : cases) {
    QTest::mouseClick(w.ChoiceBox(ConsoleDesignWindow::kFormBox)->Row(c.form), Qt::LeftButton);
    QTest::mouseClick(w.ChoiceBox(ConsoleDesignWindow::kMediumBox)->Row(c.medium), Qt::LeftButton);
    EXPECT_EQ(w.Cost(), c.cost) << c.form << c.medium;
    EXPECT_EQ(w.CostText(), YenText(gs, c.cost)) << c.form << c.medium;
    // Both rows of each box are checked, so a bar left behind on the old row fails as well as one
    // missing from the new row.
    for (auto [box, chosen] : {std::pair{ConsoleDesignWindow::kFormBox, c.form}, std::pair{ConsoleDesignWindow::kMediumBox, c.medium}})
      for (int row = 0; row < 2; ++row)
        EXPECT_EQ(w.ChoiceBox(box)->Highlighted(row), row == chosen) << c.form << c.medium << " box " << box;
  }
  // A handheld cartridge console in the second room: a yen short is refused and the window stays
  // open; exactly the funds are enough.
  QTest::mouseClick(w.ChoiceBox(ConsoleDesignWindow::kRoomBox)->Row(1), Qt::LeftButton);
  // Form and medium stand on row 0 after the last case, so this one click brings the cost from
  // 400,000,000 to 300,000,000 and leaves the cartridge chosen.
  QTest::mouseClick(w.ChoiceBox(ConsoleDesignWindow::kFormBox)->Row(1), Qt::LeftButton);
  EXPECT_EQ(w.CostText(), YenText(gs, 300'000'000));
  w.show();
  gs.Money = 299'999'999;
  {
    std::vector<QString> seen;
    ModalScript s;
    Hear(s, &seen);
    // The refusal is shown inside the click, so the script must be queued before it and has
    // finished when the click returns. The room's state of 0 then shows that the refusal started
    // nothing.
    QTest::mouseClick(w.DecideButton(), Qt::LeftButton);
    EXPECT_TRUE(s.Done());
    EXPECT_TRUE(Said(seen, "お金が足りません！"));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(gs.DevRoom[1].state, 0);
  }
  gs.Money = 300'000'000;
  QTest::mouseClick(w.DecideButton(), Qt::LeftButton);
  EXPECT_EQ(w.result(), QDialog::Accepted);
  EXPECT_EQ(gs.DevRoom[1].state, kConsoleRoomState);
  EXPECT_EQ(gs.DevRoom[1].genre, 1);
  EXPECT_EQ(gs.DevRoom[1].content, 0);
  // The funds equalled the cost, so 300,000,000 less 300,000,000 leaves nothing: the cost is taken
  // once and equality is accepted.
  EXPECT_EQ(gs.Money, 0);

  // Opened again, the choices start over: the bars stand on the first rows and the cost is theirs.
  ConsoleDesignWindow again(gs, g.w->Port());
  for (auto box : {ConsoleDesignWindow::kRoomBox, ConsoleDesignWindow::kFormBox, ConsoleDesignWindow::kMediumBox}) {
    EXPECT_TRUE(again.ChoiceBox(box)->Highlighted(0));
    EXPECT_EQ(again.ChoiceBox(box)->Chosen(), 0);
  }
  EXPECT_EQ(again.CostText(), YenText(gs, 400'000'000));
}

TEST(ConsoleDesignWindow, TheLaboratoryLeadsToTheDeskAndThenRefusesASecondConsole) {
  Game g;
  GameState& gs = *g.gs;
  gs.FloorTenant[0] = kTenantHardwareLab;
  // Exactly the cost of the first rows, which are decided on below without touching a choice; the
  // funds must therefore end at 0.
  gs.Money = 400'000'000;
  {
    ModalScript s;
    s.OnWindow("fGMTenantHard", [](QWidget* w) { ModalScript::Click(static_cast<TenantWindow*>(w)->Actions()[0]); });
    s.OnWindow("fGMTenantHardS",
               [](QWidget* w) { ModalScript::Click(static_cast<ConsoleDesignWindow*>(w)->DecideButton()); });
    // Blocks until the laboratory and the design window have both closed, so the two steps have to
    // be queued first and the room can be examined straight afterwards.
    RunTenantWindow(gs, g.w->Port(), 0, g.w.get());
    EXPECT_TRUE(s.Done()) << "stuck before " << s.Pending();
  }
  EXPECT_EQ(gs.DevRoom[0].state, kConsoleRoomState);
  EXPECT_EQ(gs.Money, 0);
  ASSERT_NE(OpenConsoleDesk(), nullptr);
  EXPECT_NE(SubWindowNamed(*g.w, "fGMDevH"), nullptr);
  // This entry follows the desk: it is 1 while the desk is open and must be back at 0 once the
  // desk has closed, as the tests below check.
  EXPECT_EQ(gs.WindowOpen[5], 1);
  EXPECT_EQ(gs.WindowPlace[kPlaceConsoleDesk].State, kPlaceNormal);

  struct Refusal {
    int64_t released;
    const char* line;
  };
  for (const Refusal& r : {Refusal{0, "ゲーム機は現在開発中です。"}, Refusal{1, "ゲーム機は一台しか開発できません。"}}) {
    gs.OwnHardwareReleased = r.released;
    // In the first round the room is still developing and nothing is released. Here the room is
    // freed, so only the release flag is left to cause the second refusal.
    if (r.released == 1) gs.DevRoom[0].state = 0;
    std::vector<QString> seen;
    ModalScript s;
    s.OnWindow("fGMTenantHard", [](QWidget* w) { ModalScript::Click(static_cast<TenantWindow*>(w)->Actions()[0]); });
    Hear(s, &seen);
    // The laboratory stays open after the secretary's line: it is left by its キャンセル.
    s.OnWindow("fGMTenantHard", [](QWidget* w) {
      QMetaObject::invokeMethod(w, [w] { static_cast<QDialog*>(w)->done(QDialog::Rejected); }, Qt::QueuedConnection);
    });
    RunTenantWindow(gs, g.w->Port(), 0, g.w.get());
    EXPECT_TRUE(s.Done()) << "stuck before " << s.Pending();
    EXPECT_TRUE(Said(seen, r.line)) << r.line;
    // A modal window left open would be on top when the next round's script starts, and that
    // script would be stuck before its first step.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  }
}

TEST(ConsoleDesk, ShowsTheRoomsFiguresAndClosesOnceTheRoomIsFree) {
  Game g;
  GameState& gs = *g.gs;
  // Just enough: a handheld on CD-ROM is the cheapest pair of choices, at 200,000,000.
  gs.Money = 200'000'000;
  gs.FloorTenant[2] = kTenantHardwareLab;
  ScriptedPort quiet;
  ASSERT_TRUE(StartConsoleDesign(gs, quiet, 1, ConsoleForm::Handheld, ConsoleMedium::CdRom));
  QMdiSubWindow* frame = ShowConsoleDesk(gs, g.w->Port(), 1);
  ASSERT_NE(frame, nullptr);
  ConsoleDeskWindow* desk = OpenConsoleDesk();
  ASSERT_NE(desk, nullptr);
  EXPECT_EQ(frame->windowTitle(), "ゲーム機開発中");
  EXPECT_EQ(desk->Text("form"), "携帯型ゲーム");
  EXPECT_EQ(desk->Text("medium"), "CD-ROM");
  EXPECT_EQ(desk->Text("fun"), "0/800ﾎﾟｲﾝﾄ");
  EXPECT_EQ(desk->Text("music_tech"), "off");
  EXPECT_EQ(desk->Text("progress"), "0/2500ﾎﾟｲﾝﾄ");

  DevRoom& r = gs.DevRoom[1];
  for (IntField* v : {&r.fun, &r.originality, &r.graphics, &r.music}) *v = kConsoleTarget;
  // The fraction tests the rounding of both displays: the text shows 1250 of 2500, and the bar, at
  // 1250.7 / 2500 or a little over 50 percent, shows 50.
  r.progressPoints = 1250.7;
  r.hwFlag[0] = 1;
  r.hwFlag[1] = 1;
  r.hwFlag[2] = 2;  // any count of uses switches it on
  // Clears the events still waiting from the opening of the desk, which the counter below would
  // otherwise blame on Refresh.
  QApplication::processEvents();
  {
    // The figures change in place: the desk never lays itself out again.
    EventCount relayouts(QEvent::LayoutRequest, frame);
    desk->Refresh();
    QApplication::processEvents();
    EXPECT_EQ(relayouts.count, 0);
  }
  {
    // Nothing changed, nothing drawn.
    EventCount paints(QEvent::Paint, frame);
    // The previous block has already drawn the new figures and run the events, so this refresh
    // finds nothing different. Without that order the first drawing would be counted here.
    desk->Refresh();
    QApplication::processEvents();
    EXPECT_EQ(paints.count, 0);
  }
  for (const char* v : {"fun", "originality", "graphics", "music"}) EXPECT_EQ(desk->Text(v), "800/800ﾎﾟｲﾝﾄ") << v;
  for (const char* t : {"fun_tech", "originality_tech", "graphics_tech"}) EXPECT_EQ(desk->Text(t), "on") << t;
  // Flags 0 to 2 were set above and switched on the other three lines; music has had none, so it
  // must still be off.
  EXPECT_EQ(desk->Text("music_tech"), "off");
  EXPECT_EQ(desk->Text("progress"), "1250/2500ﾎﾟｲﾝﾄ");
  EXPECT_EQ(desk->BarPercent(), 50);
  CheckWhole(frame, "console_desk");

  // The room's click: the active desk goes down, the minimised one comes back.
  g.w->Mdi()->setActiveSubWindow(frame);
  g.w->Port().ToggleConsoleDesk(gs, 1);
  EXPECT_TRUE(frame->isMinimized());
  EXPECT_EQ(gs.WindowPlace[kPlaceConsoleDesk].State, kPlaceMinimised);
  g.w->Port().ToggleConsoleDesk(gs, 1);
  EXPECT_FALSE(frame->isMinimized());

  // Nothing here tells the desk to close. It has to notice the freed room by itself while the wait
  // runs the event loop, and it has a second to do so.
  r.state = 0;
  EXPECT_TRUE(QTest::qWaitFor([] { return OpenConsoleDesk() == nullptr; }, 1000));
  EXPECT_EQ(gs.WindowOpen[5], 0);
  EXPECT_EQ(gs.WindowPlace[kPlaceConsoleDesk].State, kPlaceClosed);
}

TEST(ConsoleRelease, DecideReleasesUnderTheTypedNameAndOpensTheOwnConsoleWindow) {
  Game g;
  GameState& gs = *g.gs;
  {
    std::vector<QString> seen;
    ModalScript s;
    Hear(s, &seen);
    g.w->RunAction("info_own_console");
    EXPECT_TRUE(s.Done());
    EXPECT_TRUE(Said(seen, "まだ自社でゲーム機を発売していません。"));
    EXPECT_EQ(SubWindowNamed(*g.w, "fGMZishaH"), nullptr);
  }
  FinishConsole(gs, 0, ConsoleForm::Home, ConsoleMedium::CdRom);
  ShowConsoleDesk(gs, g.w->Port(), 0);
  ASSERT_NE(OpenConsoleDesk(), nullptr);
  gs.run.Arrivals[static_cast<size_t>(Arrival::OwnHardware)].flag = -1;
  // The release adds its console at the end of the table, so the count before it is also the index
  // of the new entry.
  const int64_t consoles = gs.HardwareCount;

  // A click on the finished room names the console; a double quote never enters the box.
  std::vector<QString> seen;
  // Holds the box's text beyond the life of the release window. Like the list above, it is
  // declared before the script, whose step keeps a reference to it.
  QString typed;
  ModalScript s;
  s.OnWindow("fGMSyukkaH", [&typed](QWidget* w) {
    auto* release = static_cast<ConsoleReleaseWindow*>(w);
    QTest::keyClicks(release->NameBox(), "Ha\"ru");
    // Escape rejects an ordinary QDialog, so the window has to hold against it; the next line
    // would find it hidden otherwise.
    QTest::keyClick(release, Qt::Key_Escape);  // no way out but 決定
    EXPECT_TRUE(release->isVisible());
    typed = release->NameBox()->text();
    // Checked inside the step because the window is open only here; the queued click below closes
    // it after the step has returned.
    CheckWhole(release, "console_release");
    ModalScript::Click(release->DecideButton());
  });
  Hear(s, &seen);
  g.w->Port().ToggleConsoleDesk(gs, 0);
  // The call above may return before the release window has appeared, so the script is waited for,
  // up to five seconds, instead of being checked at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return s.Done(); }, 5000)) << "stuck before " << s.Pending();
  EXPECT_EQ(typed, "Haru");
  EXPECT_TRUE(Said(seen, "自社ハード発売の到達時間ランキングが更新されました！"));
  EXPECT_EQ(gs.OwnHardwareReleased, 1);
  ASSERT_EQ(gs.HardwareCount, consoles + 1);
  const Hardware& own = gs.Hardware[consoles];
  EXPECT_EQ(own.id, kOwnConsoleId);
  EXPECT_EQ(own.name.str(), "Haru");
  EXPECT_EQ(own.licensed, 1);
  EXPECT_EQ(gs.DevRoom[0].state, 0);
  EXPECT_TRUE(QTest::qWaitFor([] { return OpenConsoleDesk() == nullptr; }, 1000));

  QMdiSubWindow* sub = SubWindowNamed(*g.w, "fGMZishaH");
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->windowTitle(), "自社発売ゲーム機");
  auto* view = static_cast<OwnConsoleView*>(sub->widget());
  EXPECT_EQ(view->Text("name"), "Haru");
  EXPECT_EQ(view->Text("form"), "家庭用ゲーム機");
  EXPECT_EQ(view->Text("medium"), "CD-ROM");
  EXPECT_EQ(view->Text("units"), Q(OwnConsoleUnitsText(gs)));
  gs.Hardware[consoles].installedBase = 12.34567;
  // The view is not told that the figure changed; the wait gives it time to pick up the new one
  // itself. The expected text is worked out afresh on the next line, so no fixed wording is tied
  // to 12.34567.
  QTest::qWait(150);
  EXPECT_EQ(view->Text("units"), Q(OwnConsoleUnitsText(gs)));
  CheckWhole(sub, "own_console");

  // The menu brings the one window forward; a new game takes it away.
  g.w->RunAction("info_own_console");
  // Comparing the pointer, not just finding a window of that name, shows that the same window was
  // brought forward and no second one took its place.
  EXPECT_EQ(SubWindowNamed(*g.w, "fGMZishaH"), sub);
  emit g.w->unloadGameWindows();
  EXPECT_TRUE(QTest::qWaitFor([&] { return SubWindowNamed(*g.w, "fGMZishaH") == nullptr; }, 1000));
}

TEST(ConsoleList, ShowsTheConsolesOnTheMarketWithTheOwnConsoleUnderTheCompany) {
  Game g;
  GameState& gs = *g.gs;
  FinishConsole(gs, 1, ConsoleForm::Handheld, ConsoleMedium::Cartridge);
  ScriptedPort quiet;
  // The longest names the windows take: twelve characters for the console, ten for the company.
  gs.CompanyName = "春風ソフトウェア開発";
  ASSERT_TRUE(ReleaseOwnConsole(gs, quiet, 1, "ハルカゼスーパーボーイＸ"));
  // One console whose sale has ended and one not yet released stay off the list.
  int ended = -1, coming = -1;
  for (int i = 0; i < gs.HardwareCount; ++i) {
    // Takes the first other maker's console on sale. The own console was released just above and
    // is on the market too, but it must stay on the list for the checks below, so it may not be
    // picked.
    if (gs.Hardware[i].onMarket == 1 && ended < 0 && gs.Hardware[i].id != kOwnConsoleId) ended = i;
    if (gs.Hardware[i].onMarket == 0 && coming < 0) coming = i;
  }
  ASSERT_GE(ended, 0);
  ASSERT_GE(coming, 0);
  gs.Hardware[ended].onMarket = 2;

  g.w->RunAction("info_consoles");
  QMdiSubWindow* sub = SubWindowNamed(*g.w, "fGMGameHardInfo");
  ASSERT_NE(sub, nullptr);
  EXPECT_EQ(sub->windowTitle(), "ゲーム機情報");
  EXPECT_EQ(sub->x(), 0);
  EXPECT_EQ(gs.WindowPlace[kPlaceConsoleInfo].State, kPlaceNormal);
  auto* list = static_cast<ConsoleListView*>(sub->widget());
  // Called directly so that the rows show the state as it is now, without waiting for the view to
  // update on its own.
  list->Refresh();
  std::vector<int> onMarket;
  for (int i = 0; i < gs.HardwareCount; ++i)
    if (gs.Hardware[i].onMarket == 1) onMarket.push_back(i);
  // Fatal, because the loop below uses the row number as an index into onMarket. The rows must
  // also follow the table's order: row n is the nth entry whose onMarket is 1.
  ASSERT_EQ(list->ShownRows(), static_cast<int>(onMarket.size()));
  bool ownShown = false;
  for (int row = 0; row < list->ShownRows(); ++row) {
    const Hardware& h = gs.Hardware[onMarket[static_cast<size_t>(row)]];
    EXPECT_EQ(list->RowText(row, ConsoleListView::kName), Q(h.name.str())) << row;
    EXPECT_NE(list->RowText(row, ConsoleListView::kName), Q(gs.Hardware[ended].name.str()));
    EXPECT_NE(list->RowText(row, ConsoleListView::kName), Q(gs.Hardware[coming].name.str()));
    if (h.id != kOwnConsoleId) {
      EXPECT_EQ(list->RowText(row, ConsoleListView::kMaker), Q(MakerName(h.maker))) << row;
      continue;
    }
    ownShown = true;
    EXPECT_EQ(list->RowText(row, ConsoleListView::kName), "ハルカゼスーパーボーイＸ");
    EXPECT_EQ(list->RowText(row, ConsoleListView::kLicence), "有");
    EXPECT_EQ(list->RowText(row, ConsoleListView::kUnits), QString::number(Int(h.installedBase)) + "万台");
    EXPECT_EQ(list->RowText(row, ConsoleListView::kMaker), Q(gs.CompanyName.str()));
  }
  // The checks on the own console sit in a branch that might never be entered; this makes sure
  // they ran.
  EXPECT_TRUE(ownShown);
  CheckWhole(sub, "console_list");

  // A window too low for its rows scrolls them; minimised it is noted so, and the menu item
  // shows it again (chosen on the active window it never minimises it).
  sub->resize(sub->width(), 60);
  // The frame does not go down to the 60 asked for: its smallest height holds it at 87 or more,
  // and the rows still need the scroll bar.
  EXPECT_GE(sub->height(), 87);
  EXPECT_GT(list->ScrollBar()->maximum(), 0);
  sub->showMinimized();
  EXPECT_EQ(gs.WindowPlace[kPlaceConsoleInfo].State, kPlaceMinimised);
  g.w->RunAction("info_consoles");
  EXPECT_FALSE(sub->isMinimized());
  EXPECT_EQ(gs.WindowPlace[kPlaceConsoleInfo].State, kPlaceNormal);
  g.w->RunAction("info_consoles");
  EXPECT_FALSE(sub->isMinimized());
}

TEST(ConsoleList, TheWheelScrollsTheRowsAndTheLastRowComesIntoViewWhole) {
  Game g;
  g.w->RunAction("info_consoles");
  QMdiSubWindow* sub = SubWindowNamed(*g.w, "fGMGameHardInfo");
  ASSERT_NE(sub, nullptr);
  auto* list = static_cast<ConsoleListView*>(sub->widget());
  list->Refresh();
  sub->resize(sub->width(), 0);  // as low as the frame goes
  QTest::qWait(10);
  QScrollBar* bar = list->ScrollBar();
  ASSERT_GT(bar->maximum(), 0);
  const int last = list->ShownRows() - 1;
  QLabel* lastName = nullptr;
  // The label is found by its text. isVisibleTo ignores clipping, so a label scrolled out of the
  // view still counts, while one hidden in its own right does not.
  for (QLabel* l : list->findChildren<QLabel*>())
    if (l->isVisibleTo(list) && l->text() == list->RowText(last, ConsoleListView::kName)) lastName = l;
  ASSERT_NE(lastName, nullptr);
  // Wheel turns over a row scroll down and back up, as the bar does.
  const QPoint over = list->rect().center() + QPoint(0, 10);
  // One turn is 120 units, a usual notch of the wheel. Forty are meant to be more than the list
  // needs, so the bar must stop at its maximum and stay there.
  for (int turn = 0; turn < 40; ++turn) {
    QWheelEvent down(over, list->mapToGlobal(over), {}, {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // The event goes to the widget under the pointer, as a real wheel's would, and has to reach
    // the list's scrolling from there. The widget is looked up on each turn because the rows move.
    QApplication::sendEvent(list->childAt(over) ? list->childAt(over) : list, &down);
  }
  EXPECT_EQ(bar->value(), bar->maximum());
  // At the end of the rows the last one is wholly inside the visible area, and at every place of
  // the bar each row in view is shown whole.
  QWidget* rows = lastName->parentWidget();
  QWidget* view = rows->parentWidget();
  // A label's geometry is relative to the widget holding the rows, so that widget's own position
  // is added to get view coordinates: a label at 200 with the rows moved to -150 stands at 50.
  auto inView = [&](QLabel* l) { return l->geometry().translated(rows->pos()); };
  EXPECT_TRUE(view->rect().contains(inView(lastName))) << inView(lastName).bottom() << " in " << view->height();
  for (int v = bar->minimum(); v <= bar->maximum(); ++v) {
    bar->setValue(v);
    for (QLabel* l : rows->findChildren<QLabel*>()) {  // a row whose text stands in the view
      // A label whose centre is outside the view counts as scrolled away. One whose centre is
      // inside must fit completely, so a bar value that cut a row in two would fail here.
      if (!l->isVisibleTo(rows) || !view->rect().contains(inView(l).center())) continue;
      EXPECT_TRUE(view->rect().contains(inView(l))) << v << " " << l->text().toStdString();
    }
  }
  // The loop left the bar at its maximum, so a single notch upwards must bring it below that.
  QWheelEvent up(over, list->mapToGlobal(over), {}, {0, 120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(list, &up);
  EXPECT_LT(bar->value(), bar->maximum());
  CheckWhole(sub, "console_list_low");
}

TEST(NewConsoleWindow, ShowsACatalogueConsoleAndTheSecretaryRecommendsALicence) {
  Game g;
  GameState& gs = *g.gs;
  int console = -1;
  // Stops at the first console with a release text, because that text is compared below and would
  // prove nothing if it were missing.
  for (int i = 0; i < gs.HardwareCount && console < 0; ++i)
    if (!gs.Hardware[i].releaseText.str().empty()) console = i;
  ASSERT_GE(console, 0);
  const Hardware& h = gs.Hardware[console];
  {
    // Built directly so its texts can be read without a modal loop, and destroyed with this block
    // before the port opens a window of its own for the same console.
    NewConsoleWindow w(gs, g.w->Port(), console);
    EXPECT_EQ(w.windowTitle(), "新ゲーム機発売");
    EXPECT_EQ(w.Text("name"), Q(h.name.str()));
    EXPECT_EQ(w.Text("maker"), Q(MakerName(h.maker)));
    EXPECT_EQ(w.Text("fee"), YenText(gs, h.licenceFee));
    EXPECT_EQ(w.Text("bits"), QString::number(h.bits.get()) + "bit");
    EXPECT_EQ(w.Text("release"), Q(h.releaseText.str()));
    CheckDialog(w, "console_news");
  }
  std::vector<QString> seen;
  ModalScript s;
  s.OnWindow("fGMHardHatubai", [](QWidget* w) { ModalScript::Click(static_cast<NewConsoleWindow*>(w)->CloseButton()); });
  Hear(s, &seen);
  g.w->Port().ConsoleReleaseWindow(gs, console);
  EXPECT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_TRUE(Said(seen, "これは面白いゲーム機ですね。是非ライセンスを取りましょう。"));
}


TEST(ConsoleWindows, ALoadUnloadsThemAndReopensTheDeskAndTheListWhereTheyWere) {
  Game g;
  GameState& gs = *g.gs;
  gs.FloorTenant[2] = kTenantHardwareLab;
  gs.Money = 400'000'000;
  ScriptedPort quiet;
  ASSERT_TRUE(StartConsoleDesign(gs, quiet, 0, ConsoleForm::Home, ConsoleMedium::Cartridge));
  ShowConsoleDesk(gs, g.w->Port(), 0);
  g.w->RunAction("info_consoles");
  gs.OwnHardwareReleased = 1;  // the window only reads the flag and the table
  g.w->RunAction("info_own_console");
  MainWindow& main = *g.w;
  ASSERT_NE(SubWindowNamed(main, "fGMZishaH"), nullptr);
  // The desk is moved, and the list moved and resized, so that the checks at the end compare with
  // places chosen here.
  FindPlacedWindow(main, kPlaceConsoleDesk)->move(200, 60);
  QMdiSubWindow* list = FindPlacedWindow(main, kPlaceConsoleInfo);
  list->setGeometry(10, 250, list->width(), 180);
  RecordWindowPlaces(main);
  // Taken before the unload, because a desk that closes has its recorded state set to
  // kPlaceClosed, as the desk's own test checks.
  const auto places = gs.WindowPlace;
  EXPECT_EQ(places[kPlaceConsoleDesk].State, kPlaceNormal);
  EXPECT_EQ(places[kPlaceConsoleInfo].State, kPlaceNormal);

  main.EnterGameScreen();  // a load unloads the game windows first
  // The windows go away through the event loop, so each is waited for; restoring earlier could
  // find an old window still there.
  for (const char* name : {"fGMDevH", "fGMGameHardInfo", "fGMZishaH"})
    EXPECT_TRUE(QTest::qWaitFor([&] { return SubWindowNamed(main, name) == nullptr; }, 1000)) << name;
  EXPECT_EQ(gs.WindowOpen[5], 0);
  RestoreWindowPlaces(main, places);
  // Both windows are looked up again, since the unload has taken away the ones used before and the
  // old list pointer must not be used.
  QMdiSubWindow* desk = FindPlacedWindow(main, kPlaceConsoleDesk);
  list = FindPlacedWindow(main, kPlaceConsoleInfo);
  ASSERT_NE(desk, nullptr);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(desk->pos(), QPoint(200, 60));
  EXPECT_EQ(list->geometry().topLeft(), QPoint(10, 250));
  EXPECT_EQ(list->height(), 180);
  EXPECT_EQ(gs.WindowOpen[5], 1);
}

}  // namespace
}  // namespace hk
