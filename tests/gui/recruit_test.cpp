// The recruiting and renewal windows: what they list and show, hiring from the list, the refusal
// of a full office before any window opens, and the renewal's ticks, sum and confirmation.
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

#include "modal_script.h"
#include "started_game.h"
#include "staff/hiring.h"
#include "staff/renewal.h"
#include "staff/windows/recruit_window.h"
#include "staff/windows/renewal_window.h"
#include "staff/windows/staff_detail_panel.h"
#include "staff/windows/staff_list_view.h"
#include "state/game_state.h"
#include "ground/format_money.h"
#include "shell/windows/main_window.h"
#include "shell/windows/new_game_command.h"
#include "shell/windows/qt_port.h"

namespace hk {
namespace {

using test::ModalScript;

using Game = test::StartedGame;

// The handler acts while the recruiting window is open and keeps what it saw in locals; the
// effects on staff and money are checked after the command has returned.
TEST(RecruitWindow, OffersFreePoolMembersAndHiresTheChosenOneWhoGreets) {
  Game g;
  GameState& gs = *g.gs;
  // Opening the window moves the tutorial from step 2 to step 3, which the handler checks first.
  gs.TutorialStep = 2;
  const int64_t money = gs.Money;
  ModalScript s;
  int64_t chosen = -1;
  std::vector<int64_t> offered;
  std::vector<QString> speakers;
  s.OnWindow("fGMSKoyou", [&](QWidget* w) {
    auto* r = static_cast<RecruitWindow*>(w);
    EXPECT_EQ(gs.TutorialStep, 3);
    EXPECT_EQ(r->windowTitle(), QString("社員雇用 資金 4億5000万0000円"));
    StaffListView* list = r->List();
    // StaffAt gives indices into gs.Staff, so the offer can still be checked once the list is
    // gone.
    for (int row = 0; row < list->RowCount(); ++row) offered.push_back(list->StaffAt(row));
    EXPECT_EQ(list->Selected(), 0);
    EXPECT_EQ(r->Panel()->Shown(), list->StaffAt(0));
    // Row 0 is selected on opening, so another row is needed to show that the panel follows the
    // selection and that the hire uses it.
    list->Select(2);
    chosen = list->StaffAt(2);
    EXPECT_EQ(r->Panel()->Shown(), chosen);
    ModalScript::Click(r->HireButton());
  });
  // The script answers windows in the order they are queued, so the greeting has to come after the
  // recruiting window.
  s.OnConversation(&speakers);
  g.w->RunAction("recruit");
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();

  ASSERT_GE(offered.size(), 5u);
  for (int64_t i : offered) EXPECT_LT(i, gs.RecruitPoolSize);
  // chosen starts at -1, so this guards the indexing of gs.Staff below.
  ASSERT_GE(chosen, 0);
  EXPECT_EQ(gs.Staff[chosen].Employed, 1);
  EXPECT_EQ(gs.Money, money - gs.Staff[chosen].ContractFee);
  ASSERT_EQ(speakers.size(), 1u);
  EXPECT_EQ(speakers[0], QString::fromStdString("社員の" + gs.Staff[chosen].Name + "さん"));
}

TEST(RecruitWindow, AFullOfficeIsRefusedBeforeTheWindowOpens) {
  Game g;
  GameState& gs = *g.gs;
  // Plenty of money, so that the loop ends for want of room and not of funds.
  gs.Money = 100000000000;
  // Hires from the pool until FreeOfficePerson turns negative, passing over those already
  // employed. Should the pool run out first, the office would not be full, and the count at the
  // end would show it.
  for (int64_t i = 0; i < gs.RecruitPoolSize && FreeOfficePerson(gs) >= 0; ++i)
    if (gs.Staff[i].Employed == 0) HireStaff(gs, i);
  ModalScript s;
  std::vector<QString> speakers;
  s.OnConversation(&speakers);  // the secretary, and no recruiting window (the script would stall)
  g.w->RunAction("recruit");
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  ASSERT_EQ(speakers.size(), 1u);
  EXPECT_TRUE(speakers[0].startsWith("秘書の")) << speakers[0].toStdString();
  int employed = 0;
  for (int64_t i = 0; i < gs.StaffCount; ++i) employed += gs.Staff[i].Employed == 1;
  // The full office has 23 employed, and the refused command has not changed that.
  EXPECT_EQ(employed, 23);
}

TEST(RenewalWindow, TicksUpdateTheSumAndConfirmingLetsTheUntickedGo) {
  Game g;
  GameState& gs = *g.gs;
  // Together with the one founder this makes the three renewal rows asserted below.
  for (int64_t i : {2, 4}) HireStaff(gs, i);  // dearer than any founder
  std::vector<RenewalRow> before = RenewalRows(gs);
  ASSERT_EQ(before.size(), 3u);
  // The middle row is the one to go, so a mix-up by one in either direction would dismiss or
  // charge the wrong person.
  const int64_t leaving = before[1].staff;
  const int64_t money = gs.Money;
  ModalScript s;
  std::vector<QString> farewells;
  s.OnWindow("fGMSKoyouKz", [&](QWidget* w) {
    auto* r = static_cast<RenewalWindow*>(w);
    StaffListView* list = r->List();
    EXPECT_EQ(list->RowCount(), 3);
    EXPECT_EQ(r->Panel()->Shown(), before[0].staff);
    EXPECT_EQ(r->SumText().toStdString(), FormatMoney(RenewalSum(gs, before), 0) + "円");
    list->SetTicked(1, false);
    // A changed copy gives the expected sum, while the original list is still needed to tell who
    // stayed.
    std::vector<RenewalRow> rows = before;
    rows[1].keep = false;
    EXPECT_EQ(r->SumText().toStdString(), FormatMoney(RenewalSum(gs, rows), 0) + "円");
    ModalScript::Click(r->ConfirmButton());
  });
  s.OnConversation(&farewells);
  // Opened through the port instead of a menu action; the call returns once the window and the
  // farewell are done.
  g.w->Port().ContractRenewalWindow(gs);
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  ASSERT_EQ(farewells.size(), 1u);
  EXPECT_EQ(farewells[0], QString::fromStdString(gs.Staff[leaving].Name + "さん"));
  EXPECT_EQ(gs.Staff[leaving].Employed, 0);
  // The two who stay are paid their contract fees; the one unticked costs nothing.
  EXPECT_EQ(gs.Money, money - gs.Staff[before[0].staff].ContractFee - gs.Staff[before[2].staff].ContractFee);
}

TEST(RenewalWindow, WithNobodyEmployedItOpensEmptyAndClosesPayingNothing) {
  Game g;
  GameState& gs = *g.gs;
  // The list is fetched once, before the first dismissal, so the loop goes through everybody who
  // was employed.
  for (const RenewalRow& r : RenewalRows(gs)) DismissStaff(gs, r.staff);
  // With funds below zero the empty renewal must still go through, and the odd amount would give
  // away a change in either direction.
  gs.Money = -5;
  ModalScript s;
  s.OnWindow("fGMSKoyouKz", [&](QWidget* w) {
    auto* r = static_cast<RenewalWindow*>(w);
    EXPECT_EQ(r->List()->RowCount(), 0);
    // -1 stands for nobody on the panel.
    EXPECT_EQ(r->Panel()->Shown(), -1);
    ModalScript::Click(r->ConfirmButton());
  });
  g.w->Port().ContractRenewalWindow(gs);
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_EQ(gs.Money, -5);
}

}  // namespace
}  // namespace hk
