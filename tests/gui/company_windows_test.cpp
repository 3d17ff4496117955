// The company's windows: the purchase windows, the bank and the expansion window as the player
// reaches them from the menus, what they show, and that every text and column is whole.
// With COMPANY_SHOTS set to a folder, each window is saved there as a PNG.
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "company/purchases.h"
#include "company/windows/bank_expansion_windows.h"
#include "company/windows/company_widgets.h"
#include "company/windows/purchase_windows.h"
#include "development/windows/planning_windows.h"
#include "modal_script.h"
#include "started_game.h"
#include "gui/window_shot.h"
#include "staff/hiring.h"
#include "state/game_state.h"
#include "sim/scripted_port.h"
#include "conversation/windows/answer_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/new_game_command.h"

namespace hk {
namespace {

using test::ModalScript;

using Game = test::StartedGame;

// Every label and button shows its whole text; every list shows its whole columns.
void ExpectNothingCutOff(QWidget* w) {
  for (QLabel* l : w->findChildren<QLabel*>()) {
    // Visibility is asked relative to `w`, so pages or widgets the window itself hides are
    // skipped. A wrapping label is left out because its size hint's width does not tell whether
    // the text fits.
    if (!l->isVisibleTo(w) || l->wordWrap() || l->text().isEmpty()) continue;
    EXPECT_LE(l->sizeHint().width(), l->width()) << l->text().toStdString();
  }
  for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
    if (!b->isVisibleTo(w)) continue;
    EXPECT_LE(b->sizeHint().width(), b->width()) << b->text().toStdString();
  }
  for (CompanyList* list : w->findChildren<CompanyList*>()) {
    if (!list->isVisibleTo(w)) continue;
    int columns = 0;
    for (int c = 0; c < list->columnCount(); ++c) {
      columns += list->columnWidth(c);
      // The header's own hint is checked apart from the cells below, since a heading can be wider
      // than every value in its column.
      EXPECT_GE(list->columnWidth(c), list->horizontalHeader()->sectionSizeHint(c));
      const QFontMetrics fm(list->font());
      for (int r = 0; r < list->rowCount(); ++r) {
        const QTableWidgetItem* item = list->item(r, c);
        if (!item) continue;
        // Strictly greater: a text exactly as wide as its column would leave no room for the
        // cell's margins.
        EXPECT_GT(list->columnWidth(c), fm.horizontalAdvance(item->text())) << item->text().toStdString();
      }
    }
    // The widths are summed over the whole list, so columns that each fit their text still fail
    // here if together they would need sideways scrolling.
    EXPECT_LE(columns, list->viewport()->width());
  }
}

// Lays the window out as exec() would, checks it and saves its picture.
void Check(QDialog& w, const char* name) {
  // The size must be settled and the window shown before the check, because the widths of the
  // children are only final once the layout has run.
  w.adjustSize();
  w.setFixedSize(w.size());
  w.show();
  ExpectNothingCutOff(&w);
  test::KeepShot(&w, QString("company_") + name);
  w.hide();
}

// Each conversation window once, whatever it says (consecutive ones are different windows).
ModalScript& OnEachConversation(ModalScript& s, int count, std::vector<QString>* texts = nullptr) {
  // One step is added for each expected window, so `count` must equal the number of windows the
  // action opens; too many leaves the script unfinished and Done() false.
  for (int i = 0; i < count; ++i)
    s.On(
        "conversation",
        [](QWidget* w) { return dynamic_cast<ConversationWindow*>(w) && !w->property("seen").toBool(); },
        [texts](QWidget* w) {
          // The closing below is only queued, so the window can still be open when the next step
          // looks for one. The mark keeps that step from taking the same window twice.
          w->setProperty("seen", true);
          auto* c = static_cast<ConversationWindow*>(w);
          if (texts) texts->push_back(c->SpeakerLine());
          // Queued so that the window closes after this handler has returned, not in the middle of
          // it. With `c` as the context, Qt drops the call if the window is gone by then.
          QMetaObject::invokeMethod(c, [c] { static_cast<QDialog*>(c)->done(0); }, Qt::QueuedConnection);
        });
  return s;
}

TEST(CompanyWindows, PcWindowListsThePcsAndBuysTheChosenOneForItsPrice) {
  Game g;
  GameState& gs = *g.gs;
  const int64_t money = gs.Money;
  ModalScript s;
  // The script has to be ready before RunAction, which does not return until the modal window has
  // closed. The expectations in the handler therefore run inside that call, and a failed ASSERT
  // there leaves only the handler.
  s.OnWindow("fGMComK", [&](QWidget* w) {
    auto* pc = static_cast<PcWindow*>(w);
    EXPECT_EQ(pc->windowTitle(), QString("パソコン購入　資金4億5000万0000円"));
    ASSERT_EQ(pc->List()->rowCount(), 4);
    EXPECT_EQ(pc->List()->item(1, 2)->text(), QString("1億2000万0000円"));
    EXPECT_EQ(pc->NameText(), QString("ピコピコマシン"));
    pc->ClickRow(1);
    EXPECT_EQ(pc->DescriptionText(), QString("16bitの中でも安くて手軽に開発が出来る。"));
    ModalScript::Click(pc->BuyButton());
  });
  OnEachConversation(s, 1);
  g.w->RunAction("buy_pc");
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_EQ(gs.CurrentDevMachine, 1);
  // 450,000,000 less the 120,000,000 shown in row 1 leaves 330,000,000.
  EXPECT_EQ(gs.Money, money - 120'000'000);
}

TEST(CompanyWindows, BankLendsTheChosenAmountAndShowsTheLoanNextTime) {
  Game g;
  GameState& gs = *g.gs;
  const int64_t money = gs.Money;
  ModalScript s;
  s.OnWindow("fGMBank", [&](QWidget* w) {
    auto* bank = static_cast<BankWindow*>(w);
    // A loan slot without a loan shows dashes in place of its date and amounts.
    EXPECT_EQ(bank->Cell(0, 0), QString("--/--/--"));
    EXPECT_TRUE(bank->Option(1)->isChecked());
    EXPECT_FALSE(bank->Option(4)->isVisibleTo(bank));
    bank->Option(2)->setChecked(true);
    ModalScript::Click(bank->BorrowButton());
  });
  OnEachConversation(s, 1);
  g.w->RunAction("bank");
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_EQ(gs.Money, money + 50'000'000);
  ScriptedPort ui;
  // A second window is built straight on the changed state and never run: its constructor alone
  // fills the cells, so no script is needed.
  BankWindow again(gs, ui);
  // The date is the current month and week one year on, which holds because no game time passes
  // between borrowing and this check.
  EXPECT_EQ(again.Cell(0, 0), QString("%1年/%2月/%3週").arg(gs.Year + 1).arg(gs.Month.get()).arg(gs.Week.get()));
  EXPECT_EQ(again.Cell(0, 1), QString("5000万0000円"));
  // The amount to pay back is 1.3 times the loan: 50,000,000 becomes 65,000,000.
  EXPECT_EQ(again.Cell(0, 2), QString("6500万0000円"));
  EXPECT_EQ(again.Cell(1, 1), QString("----円"));
}

TEST(CompanyWindows, ExpansionOnceAWeekGreysTheSubmenuUntilTheNextWeek) {
  Game g;
  GameState& gs = *g.gs;
  QAction* submenu = g.w->Action("submenu:会社開拓(&J)");
  ASSERT_NE(submenu, nullptr);
  EXPECT_TRUE(submenu->isEnabled());
  ModalScript s;
  s.OnWindow("fGMSeisanZ", [&](QWidget* w) {
    auto* e = static_cast<ExpansionWindow*>(w);
    EXPECT_TRUE(e->windowTitle().startsWith("生産力増強 資金 "));
    EXPECT_EQ(e->FeeText(), QString("500万0000円"));
    ModalScript::Click(e->DecideButton());
  });
  OnEachConversation(s, 1);
  g.w->RunAction("expand_production");
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  EXPECT_GT(gs.ProductionPower, 50);
  // The submenu takes its state from the game on a display tick, so the test makes one by hand
  // before looking at it.
  g.w->DisplayTick();
  EXPECT_FALSE(submenu->isEnabled());
  // The button's action is refused without a window.
  ModalScript refusal;
  // Only a conversation is scripted here, so the refusal has to come as a single line of talk.
  OnEachConversation(refusal, 1);
  g.w->RunAction("expand_fame");
  ASSERT_TRUE(refusal.Done());
  gs.ExpansionDoneThisWeek = 0;  // as the weekly tick leaves it
  g.w->DisplayTick();
  EXPECT_TRUE(submenu->isEnabled());
}

TEST(CompanyWindows, LicenceNegotiationRunsTheTwoScenesInTheMeetingWindow) {
  Game g;
  GameState& gs = *g.gs;
  int console = -1;
  ModalScript s;
  s.OnWindow("fGMHLicense", [&](QWidget* w) {
    auto* l = static_cast<LicenceWindow*>(w);
    // The `console < 0` condition ends the search at the first row marked 無; if there is none,
    // `console` stays -1 and the ASSERT_GE after the run fails.
    for (int row = 0; row < l->List()->rowCount() && console < 0; ++row)
      if (l->List()->item(row, 1)->text() == "無") {
        l->ClickRow(row);
        console = row;
      }
    ModalScript::Click(l->NegotiateButton());
  });
  std::vector<QString> speakers;
  // The steps follow the order in which the windows appear, and all of them add to `speakers`:
  // entries 0 and 1 are the secretary, 2 to 4 the employees, 5 the licence manager, and 6 the line
  // after the answer.
  OnEachConversation(s, 2, &speakers);  // the secretary's two lines
  OnEachConversation(s, 3, &speakers);  // three employees cheer (scene 2)
  OnEachConversation(s, 1, &speakers);  // the licence manager's three lines
  s.On("answer", [](QWidget* w) { return dynamic_cast<AnswerWindow*>(w) != nullptr; },
       [](QWidget* w) { ModalScript::Click(static_cast<AnswerWindow*>(w)->YesButton()); });
  OnEachConversation(s, 1, &speakers);
  const int64_t money = gs.Money;
  g.w->RunAction("licence");
  ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  ASSERT_GE(console, 0);
  int licensedNow = 0;
  // Counted over all consoles, so a licence given to more than the negotiated one would show up
  // too.
  for (int c = 0; c < gs.HardwareCount; ++c) licensedNow += gs.Hardware[c].licensed == 1;
  EXPECT_EQ(licensedNow, 2);
  EXPECT_LT(gs.Money, money);
  ASSERT_EQ(speakers.size(), 7u);
  EXPECT_TRUE(speakers[5].endsWith("社の担当者"));
}

// The player's clicks on the list, as the mouse makes them.
void ClickList(CompanyList* list, int row, Qt::KeyboardModifiers keys = {}) {
  // A row number at or past the end stands for a click on the empty area: a point two pixels above
  // the bottom of the viewport, which works as long as the rows do not fill the list.
  const QPoint at = row < list->rowCount() ? list->visualItemRect(list->item(row, 0)).center()
                                           : QPoint(4, list->viewport()->height() - 2);
  // Item views take mouse events on their viewport, and visualItemRect gives viewport coordinates,
  // so the click goes there and not to the list itself.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, at);
}

TEST(CompanyWindows, TheTechnologyShopBuysOnlyTheRowItsBarIsBehind) {
  Game g;
  GameState& gs = *g.gs;
  ScriptedPort ui;
  gs.Money = 10'000'000'000;
  gs.Technology[2].owned = 3;  // バグつぶし, a grey row
  TechShopWindow w(gs, ui);
  w.show();
  QTest::qWait(10);
  CompanyList* list = w.List();
  ASSERT_EQ(list->SelectedRow(), 0);  // 容量圧縮
  // A grey row, a ctrl-click on the bar's row and a click below the rows leave the bar on 容量圧縮.
  for (auto [row, keys] : {std::pair{2, Qt::KeyboardModifiers{}}, std::pair{0, Qt::KeyboardModifiers{Qt::ControlModifier}},
                           std::pair{list->rowCount(), Qt::KeyboardModifiers{}}}) {
    // `row` is 2 for the owned technology, 0 with ctrl, which would normally deselect the row, and
    // rowCount() for the empty area.
    ClickList(list, row, keys);
    EXPECT_EQ(list->SelectedRow(), 0) << row;
    EXPECT_TRUE(w.BuyButton()->isEnabled()) << row;
    EXPECT_EQ(w.Description()->toPlainText(), QString::fromStdString(gs.Technology[0].description.str())) << row;
  }
  // Without a bar nothing can be bought.
  list->clearSelection();
  // The button follows the selection, so clearing it from code must disable the button as well.
  // The click after it proves that no money moves.
  EXPECT_FALSE(w.BuyButton()->isEnabled());
  QTest::mouseClick(w.BuyButton(), Qt::LeftButton);
  EXPECT_EQ(gs.Money, 10'000'000'000);
  // The bar on ﾅｲｽｻｳﾝﾄﾞ: that is what 購入 buys.
  ClickList(list, 3);
  // An ASSERT, because with the bar elsewhere the purchase below would be for another row and its
  // checks would mislead.
  ASSERT_EQ(list->SelectedRow(), 3);
  QTest::mouseClick(w.BuyButton(), Qt::LeftButton);
  EXPECT_EQ(gs.Technology[3].owned, 3);
  EXPECT_EQ(gs.Technology[0].owned, 0);
  EXPECT_EQ(gs.Money, 10'000'000'000 - gs.Technology[3].price);
}

TEST(CompanyWindows, EveryWindowShowsItsTextsWhole) {
  Game g;
  GameState& gs = *g.gs;
  ScriptedPort ui;
  // Digits in the 億, 万 and last groups make the amount long: 12億3456万7890円.
  gs.Money = 1'234'567'890;
  {
    // Each window lives in its own block, so it is destroyed before the shared state is changed
    // for the next one. The order matters: technologies 0 and 6 are marked owned for both the shop
    // and the learning window.
    PcWindow w(gs, ui);
    Check(w, "pc_window");
  }
  {
    LicenceWindow w(gs, ui);
    EXPECT_EQ(w.List()->rowCount(), static_cast<int>(LicenceConsoles(gs).size()));
    EXPECT_TRUE(w.BitsText().endsWith("bit"));
    EXPECT_TRUE(w.DescriptionText().contains("ﾗｲｾﾝｽ料は "));
    Check(w, "licence_window");
  }
  gs.Technology[0].owned = 3;
  gs.Technology[6].owned = 3;
  {
    TechShopWindow w(gs, ui);
    EXPECT_FALSE(w.BuyButton()->isEnabled());  // the first row is bought: its click does nothing
    w.ClickRow(1);
    EXPECT_TRUE(w.BuyButton()->isEnabled());
    Check(w, "tech_shop_window");
  }
  HireStaff(gs, 11);
  gs.Staff[11].Experience = 321.7;
  {
    LearningWindow w(gs, ui, 11);
    // The learning window offers only owned technologies, as their indexes in rising order.
    EXPECT_EQ(w.Technologies(), (std::vector<int>{0, 6}));
    EXPECT_EQ(w.List()->item(0, 0)->text(), QString("容量圧縮 Lv.1"));
    EXPECT_EQ(w.List()->item(0, 1)->text(), QString("100time"));
    EXPECT_EQ(w.List()->item(0, 2)->text(), QString("150ﾎﾟｲﾝﾄ"));
    // 321.7 appears as 321: the fraction is cut off, as rounding would give 322.
    EXPECT_TRUE(w.ExperienceText().endsWith("321"));
    Check(w, "learning_window");
  }
  {
    HireStaff(gs, 12);
    // Clearing every technology brings up the other layout, with the list hidden, learning
    // disabled and a message in the description.
    for (auto& t : gs.Technology) t.owned = 0;
    LearningWindow w(gs, ui, 12);
    EXPECT_FALSE(w.List()->isVisibleTo(&w));
    EXPECT_FALSE(w.LearnButton()->isEnabled());
    EXPECT_EQ(w.Description()->toPlainText(), QString("　テクノロジーをひとつも購入していません。"));
    Check(w, "learning_window_empty");
  }
  // The second slot is filled while the first stays empty, so both kinds of row are measured in
  // one window.
  gs.Loans[1] = {3, 2, 11, 4};
  {
    BankWindow w(gs, ui);
    Check(w, "bank_window");
  }
  for (int kind = 0; kind < 3; ++kind) {
    ExpansionWindow w(gs, ui, kind);
    EXPECT_FALSE(ExpansionPicture(kind).isNull());
    // The temporary byte array lasts until the whole statement ends, so the pointer stays valid
    // throughout Check.
    Check(w, QString("expansion_window_%1").arg(kind).toUtf8().constData());
  }
  for (int scenario : {2, 3}) {
    // The console is chosen before the meeting window is built. These scenes are only shown and
    // pictured, without the check for cut-off text.
    gs.ChosenConsole = 1;
    MeetingWindow w(gs, ui, scenario);
    w.show();
    test::KeepShot(&w, QString("company_meeting_scene_%1").arg(scenario));
    w.hide();
  }
  // Machines 0 to 3 match the four rows that the PC window lists.
  for (int m = 0; m < 4; ++m) EXPECT_FALSE(DevMachinePicture(m).isNull()) << m;
}

}  // namespace
}  // namespace hk
