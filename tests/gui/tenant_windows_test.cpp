// The tenant floors' windows and the headhunting windows: what each shows and that nothing in it
// is cut off, the floor names of the tool window opening them, renting through the selection,
// the casino's buttons, and a whole negotiation run by its own timer.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "company/tenants.h"
#include "company/windows/company_widgets.h"
#include "company/windows/tenant_windows.h"
#include "cut_off_check.h"
#include "gui/window_shot.h"
#include "modal_script.h"
#include "started_game.h"
#include "staff/hiring.h"
#include "staff/windows/headhunt_windows.h"
#include "staff/windows/staff_list_view.h"
#include "state/game_state.h"
#include "ground/format_money.h"
#include "sim/scripted_port.h"
#include "conversation/windows/answer_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/new_game_command.h"
#include "shell/windows/qt_port.h"
#include "shell/windows/tool_window.h"

namespace hk {
namespace {

using test::ModalScript;

using Game = test::StartedGame;

// Shows a dialog without running it modally, reports every text that is cut off, keeps its picture
// and hides it again. The size is adjusted before showing, and the short wait lets the event loop
// lay the dialog out before it is measured. Findings are non-fatal, so one run lists them for all
// the windows.
void Check(QDialog& w, const QString& name) {
  w.adjustSize();
  w.show();
  QTest::qWait(10);
  const auto findings = test::CutOffFindings(&w);
  for (const auto& f : findings) ADD_FAILURE() << name.toStdString() << ": " << f;
  test::KeepShot(&w, name);
  w.hide();
}

TEST(TenantWindows, SelectionRentsForExactlyTheFundsAndEveryFacilityShowsWhole) {
  Game g;
  GameState& gs = *g.gs;
  {
    TenantSelectWindow sel(gs, g.w->Port(), 1);
    EXPECT_EQ(sel.List()->rowCount(), kTenantTypes);
    // The first facility is described before anything has been selected by hand.
    EXPECT_EQ(sel.Description(), Q(gs.Tenant[0].description));
    Check(sel, "tenant_select");
    sel.List()->setCurrentCell(kTenantLawyer, 0);
    EXPECT_EQ(sel.Description(), Q(gs.Tenant[kTenantLawyer].description));
    // Funds equal to the price are the edge case: the rent must be accepted and leave exactly 0.
    gs.Money = gs.Tenant[kTenantLawyer].price;
    sel.Decide(kTenantLawyer);
    EXPECT_EQ(FloorTenantType(gs, 1), kTenantLawyer);
    EXPECT_EQ(gs.Money, 0);
  }
  gs.Money = 123'456'789;
  for (int type = 0; type < kTenantTypes; ++type) {
    // The type is written straight into the floor, so every facility can be shown without renting
    // each in turn.
    gs.FloorTenant[1] = type;
    TenantWindow w(gs, g.w->Port(), 1);
    EXPECT_EQ(w.objectName().startsWith("fGMTenant"), true);
    EXPECT_TRUE(w.windowTitle().endsWith("円"));
    // The game school has no action button, the lawyer has two and every other facility has one.
    const size_t actions = type == kTenantGameSchool ? 0 : type == kTenantLawyer ? 2 : 1;
    ASSERT_EQ(w.Actions().size(), actions) << type;
    for (QPushButton* b : w.Actions()) EXPECT_TRUE(b->isEnabled()) << type;
    Check(w, QString("tenant_%1").arg(type));
  }
  {
    CasinoGamesWindow games(gs, g.w->Port());
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(games.Button(i)->isEnabled()) << i;
    Check(games, "tenant_casino_games");
  }
  // Someone has to be employed for the school's list to have a row.
  ASSERT_TRUE(HireStaff(gs, 3));
  TechSchoolListWindow list(gs, g.w->Port());
  EXPECT_GE(list.List()->rowCount(), 1);
  Check(list, "tenant_tech_list");
}

TEST(TenantWindows, TheLawyersWindowClosesBeforeHisScenePlays) {
  Game g;
  GameState& gs = *g.gs;
  ScriptedPort ui;
  gs.Money = 10'000'000'000;
  ASSERT_TRUE(RentTenant(gs, ui, 1, kTenantLawyer));
  for (bool retailer : {true, false}) {
    int scenes = 0;
    // Starts as true, so the test also fails if the scene never plays; only the callback below can
    // clear it.
    bool windowShown = true;
    // Runs while the scripted port has a window open, with that window's event as the last one
    // recorded. Events other than the meeting are passed over.
    ui.whileOpen = [&](GameState&) {
      const ScriptedPort::Event& e = ui.events.back();
      if (e.kind != "window" || e.text != "meeting") return;
      ++scenes;
      windowShown = false;
      // Looks through all top-level widgets, since the lawyer's window must be gone from the
      // screen by the time the meeting plays.
      for (QWidget* w : QApplication::topLevelWidgets())
        windowShown |= w->objectName() == "fGMTenantBengo" && w->isVisible();
    };
    ModalScript s;
    s.OnWindow("fGMTenantBengo", [retailer](QWidget* w) {
      auto* t = static_cast<TenantWindow*>(w);
      // The first button leads to the retailer's case, the second to the other one.
      ModalScript::Click(t->Actions()[retailer ? 0 : 1]);
    });
    // Taken anew in each pass and after the rent, so the difference is the fee of this one case.
    const int64_t money = gs.Money;
    RunTenantWindow(gs, ui, 1, nullptr);
    ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
    EXPECT_EQ(scenes, 1) << retailer;
    EXPECT_FALSE(windowShown) << retailer;
    EXPECT_EQ(money - gs.Money, gs.LawyerFee.get()) << retailer;
  }
}

TEST(TenantWindows, TheToolWindowsFloorNameOpensTheSelectionAndThenTheFacility) {
  Game g;
  GameState& gs = *g.gs;
  g.w->RunAction("win_tool");
  QTest::qWait(20);
  ToolWindow* tool = g.w->findChild<ToolWindow*>();
  ASSERT_NE(tool, nullptr);
  tool->Refresh();
  ASSERT_TRUE(tool->TenantButton(2)->isEnabled());
  gs.Money = 60'000'000;  // exactly the hot spring
  ModalScript s;
  s.OnWindow("fGMTenaSel", [](QWidget* w) {
    auto* sel = static_cast<TenantSelectWindow*>(w);
    // Queued, so the decision is made after the script's callback has returned. It closes the
    // selection and rents the hot spring.
    QMetaObject::invokeMethod(sel, [sel] { sel->Decide(kTenantHotSpring); }, Qt::QueuedConnection);
  });
  QTest::mouseClick(tool->TenantButton(2), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return s.Done(); }, 5000)) << "stuck before " << s.Pending();
  EXPECT_EQ(FloorTenantType(gs, 2), kTenantHotSpring);
  EXPECT_EQ(gs.Money, 0);

  // The floor is let now, so the same button must open the facility instead of the selection.
  ModalScript open;
  open.OnWindow("fGMTenantOnsen", [](QWidget* w) {
    QMetaObject::invokeMethod(w, [w] { static_cast<QDialog*>(w)->done(0); }, Qt::QueuedConnection);
  });
  tool->Refresh();
  QTest::mouseClick(tool->TenantButton(2), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return open.Done(); }, 5000)) << "stuck before " << open.Pending();
}

TEST(HeadhuntWindows, TheWindowsShowWholeAndANegotiationEndsOnceByItsTimer) {
  Game g;
  GameState& gs = *g.gs;
  gs.Money = 2'000'000'000;
  {
    HeadhuntSelectWindow sel(gs, g.w->Port());
    EXPECT_EQ(sel.List()->RowCount(), static_cast<int>(HeadhuntCandidates(gs).size()));
    EXPECT_TRUE(sel.NegotiateButton()->isEnabled());
    Check(sel, "headhunt_select");
  }
  const int64_t famous = HeadhuntCandidates(gs).front();
  {
    NegotiationWindow w(gs, g.w->Port(), famous, HeadhuntMode::Lure);
    // The negotiation is stepped by hand here, so the offers are read at a known time.
    for (int i = 0; i < 90; ++i) w.Tick();  // past the rival's first donation
    w.RaiseFee(3);
    // The script must be waiting before Donate is called, because the conversation opens within
    // that call and has to be closed for it to return.
    ModalScript thanks;  // the secretary's line on the donation
    thanks.OnConversation();
    w.Donate(0);
    EXPECT_TRUE(thanks.Done());
    EXPECT_EQ(w.OfferText(3), Q(FormatMoney(int64_t{5'000'000}, 0)) + "円");
    // The raise of 100,000,000 shows in the offer only; the person's own ContractFee is still the
    // old one.
    EXPECT_EQ(w.OfferText(2), Q(FormatMoney(gs.Staff[famous].ContractFee + 100'000'000, 0)) + "円");
    Check(w, "headhunt_negotiation");
    // The flag chooses between the two bids: false for the fee, true for the donation.
    BidWindow fee(gs, false, &w), gift(gs, true, &w);
    Check(fee, "headhunt_fee");
    Check(gift, "headhunt_donation");
  }
  {
    GraduateWindow grad(gs, g.w->Port(), gs.RecruitPoolSize);
    Check(grad, "graduate_contract");
  }
  // A whole negotiation on a fast timer: bid after the rival's last answer, then the decision.
  NegotiationWindow w(gs, g.w->Port(), famous, HeadhuntMode::Lure);
  w.Timer().setInterval(1);
  bool bid = false;
  QObject::connect(&w.Timer(), &QTimer::timeout, &w, [&] {
    // The time stays above 80 on later timeouts, so the flag is what keeps the raise to a single
    // one.
    if (!bid && w.State().time > 80) {
      bid = true;
      w.RaiseFee(3);
    }
  });
  std::vector<QString> said;
  ModalScript s;
  // Three conversations are expected, and each is closed as it comes; one left open would hold up
  // exec.
  s.OnConversation(&said).OnConversation(&said).OnConversation(&said);
  // Both are read before the hiring, which takes the old fee from the funds and then leaves the
  // raised one in ContractFee.
  const int64_t money = gs.Money, fee = gs.Staff[famous].ContractFee;
  w.exec();
  EXPECT_TRUE(QTest::qWaitFor([&] { return s.Done(); }, 5000)) << "stuck before " << s.Pending();
  EXPECT_EQ(gs.Staff[famous].Employed, 1);
  EXPECT_EQ(gs.Money, money - fee) << "hired once, at the old fee";
  EXPECT_EQ(gs.Staff[famous].ContractFee, fee + 100'000'000);
  int persons = 0;
  // Counts the figures in the office that belong to the new employee, leaving out those with State
  // -1. Being hired twice would give two.
  for (int64_t p = 0; p < gs.CharacterCount; ++p) persons += gs.CharacterStaff[p] == famous && gs.Character[p].State != -1;
  EXPECT_EQ(persons, 1);
}

}  // namespace
}  // namespace hk
