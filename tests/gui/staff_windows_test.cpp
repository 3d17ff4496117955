// The tool window and the roster in a running game: both follow a selection made in the office
// view or in the roster, firing from the tool window clears it, every value stands whole at 1x
// and 2x, the two windows come back from a save where they were, and the level-up and challenge
// windows play their animations. With STAFF_SHOTS set to a folder, the pages are saved there.
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "modal_script.h"
#include "gui/window_shot.h"
#include "persistence/save_file.h"
#include "persistence/window_places.h"
#include "persistence/windows/game_load_window.h"
#include "persistence/windows/game_save_window.h"
#include "widgets/window_place_keeper.h"
#include "staff/hiring.h"
#include "staff/level_up.h"
#include "staff/roster.h"
#include "staff/windows/challenge_window.h"
#include "staff/windows/level_up_window.h"
#include "staff/windows/roster_window.h"
#include "state/game_state.h"
#include "office/office_walk.h"
#include "conversation/windows/answer_window.h"
#include "shell/windows/main_window.h"
#include "shell/windows/new_game_command.h"
#include "office/windows/office_view.h"
#include "shell/windows/qt_port.h"
#include "shell/windows/tool_window.h"

namespace hk {
namespace {

using test::ModalScript;

// Where a one-line label's text is drawn, in its parent's coordinates.
QRect InkOf(const QLabel* l) {
  const QRect r = l->geometry();
  const int w = l->fontMetrics().horizontalAdvance(l->text());
  int x = r.left();
  if (l->alignment() & Qt::AlignRight) x = r.right() + 1 - w;
  if (l->alignment() & Qt::AlignHCenter) x = r.left() + (r.width() - w) / 2;
  return QRect(x, r.top(), w, r.height());
}

// Every label shows its whole text: one line within its width (and clear of the labels beside
// it), or wrapped within its height.
void ExpectNothingCutOff(QWidget* root, const char* where) {
  std::vector<QLabel*> lines;
  for (QLabel* l : root->findChildren<QLabel*>()) {
    if (!l->isVisibleTo(root) || l->text().isEmpty() || !l->pixmap().isNull()) continue;
    const QRect r = l->contentsRect();
    if (l->wordWrap()) {
      EXPECT_LE(l->heightForWidth(r.width()), r.height()) << where << ": " << l->text().toStdString();
      continue;
    }
    EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), r.width()) << where << ": " << l->text().toStdString();
    for (QLabel* other : lines) {
      if (other->parentWidget() != l->parentWidget()) continue;
      EXPECT_FALSE(InkOf(other).intersects(InkOf(l)))
          << where << ": " << other->text().toStdString() << " / " << l->text().toStdString();
    }
    lines.push_back(l);
  }
}

class StaffWindows : public testing::Test {
 protected:
  void SetUp() override {
    gs->run.rng.Seed(21);
    main = std::make_unique<MainWindow>(*gs);
    main->resize(900, 700);
    main->show();
    StartNewGame(*main, "春風ソフト");
    gs->Paused = 1;  // the persons stay where the test puts them
  }
  ToolWindow* Tool() {
    QMdiSubWindow* sub = FindPlacedWindow(*main, kPlaceToolWindow);
    return sub ? qobject_cast<ToolWindow*>(sub->widget()) : nullptr;
  }
  RosterView* Roster() {
    QMdiSubWindow* sub = FindPlacedWindow(*main, kPlaceStaffRoster);
    return sub ? qobject_cast<RosterView*>(sub->widget()) : nullptr;
  }
  int64_t Founder() const {
    for (int64_t s = 0; s < gs->StaffCount; ++s)
      if (gs->Staff[s].Employed == 1) return s;
    return -1;
  }
  int RowOf(int64_t staff) {
    for (int r = 0; r < Roster()->RowCount(); ++r)
      if (Roster()->StaffAt(r) == staff) return r;
    return -1;
  }
  void Refresh() {
    Tool()->Refresh();
    Roster()->Refresh();
  }
  void Shot(QWidget* w, const QString& name) {
    test::KeepShot(w, "staff_" + QString(name).remove(".png"));
  }

  std::unique_ptr<GameState> gs = std::make_unique<GameState>();
  std::unique_ptr<MainWindow> main;
};

TEST_F(StaffWindows, TheRosterAndTheToolWindowFollowTheSelection) {
  ASSERT_NE(Tool(), nullptr);
  ASSERT_NE(Roster(), nullptr);
  EXPECT_EQ(gs->WindowPlace[kPlaceToolWindow].State, kPlaceNormal);
  EXPECT_EQ(gs->WindowPlace[kPlaceStaffRoster].State, kPlaceNormal);
  EXPECT_EQ(gs->WindowOpen[4], 1);
  const int64_t founder = Founder();
  ASSERT_GE(founder, 0);
  Refresh();
  EXPECT_EQ(Tool()->Shown(), ToolPageKind::Company);
  EXPECT_EQ(Roster()->BarRow(), -1);

  // A click on the founder in the office view, still at the entrance.
  OfficeView* office = FindOfficeView(*main);
  QTest::mouseClick(office, Qt::LeftButton, {}, QPoint(128 + 8, 56 + 16));
  EXPECT_EQ(gs->SelectedStaff, founder);
  QTest::qWait(250);  // both windows refresh on their own
  EXPECT_EQ(Tool()->Shown(), ToolPageKind::Staff);
  EXPECT_EQ(Tool()->StaffText("name"), Q(gs->Staff[founder].Name));
  EXPECT_EQ(Roster()->BarRow(), RowOf(founder));

  // A second employee chosen by a press on his name in the roster.
  ASSERT_TRUE(HireStaff(*gs, founder == 9 ? 10 : 9));
  const int64_t second = founder == 9 ? 10 : 9;
  Refresh();
  ASSERT_EQ(Roster()->RowCount(), 2);
  const int row = RowOf(second);
  QTest::mousePress(Roster()->List(), Qt::LeftButton, {}, Roster()->NameRect(row).center());
  QTest::mouseRelease(Roster()->List(), Qt::LeftButton, {}, Roster()->NameRect(row).center());
  EXPECT_EQ(gs->SelectedStaff, second);
  EXPECT_EQ(gs->SelectedCharacter, gs->Staff[second].Figure);
  EXPECT_EQ(Roster()->BarRow(), row);
  Tool()->Refresh();
  EXPECT_EQ(Tool()->StaffText("name"), Q(gs->Staff[second].Name));

  // Firing him from the tool window: the question, はい, his goodbye.
  ModalScript s;
  s.OnConversation().On(
      "answer", [](QWidget* w) { return dynamic_cast<AnswerWindow*>(w) != nullptr; },
      [](QWidget* w) { ModalScript::Click(static_cast<AnswerWindow*>(w)->YesButton()); });
  s.OnConversation();
  QTest::mouseClick(Tool()->FireButton(), Qt::LeftButton);
  EXPECT_TRUE(QTest::qWaitFor([&] { return s.Done(); }, 5000)) << "stuck before " << s.Pending();
  EXPECT_EQ(gs->Staff[second].Employed, 0);
  EXPECT_EQ(gs->SelectedStaff, -1);
  QTest::qWait(250);
  EXPECT_EQ(Tool()->Shown(), ToolPageKind::Company);
  EXPECT_EQ(Roster()->RowCount(), 1);
  EXPECT_EQ(Roster()->BarRow(), -1);
}

TEST_F(StaffWindows, TheRosterCaptionFollowsAFeeChangedWithoutARebuild) {
  ASSERT_NE(Roster(), nullptr);
  const int64_t founder = Founder();
  ASSERT_GE(founder, 0);
  QWidget* frame = Roster()->parentWidget();
  Roster()->Refresh();
  const QString before = frame->windowTitle();
  EXPECT_EQ(before, Q(RosterCaption(*gs)));
  // A counter-offer raises the fee in place: nobody joins or leaves, no rebuild is asked for.
  gs->Staff[founder].ContractFee = 123'450'000;
  EXPECT_EQ(gs->RosterRefresh, 0);
  QTest::qWait(250);
  EXPECT_EQ(frame->windowTitle(), Q(RosterCaption(*gs)));
  EXPECT_NE(frame->windowTitle(), before);
}

TEST_F(StaffWindows, EveryPageShowsItsValuesWholeAtBothSizes) {
  gs->NumberStyle = 0;
  gs->Money = -123456789012;
  gs->ProfitThisYear = 98765432109;
  gs->CurrentDevMachine = 2;
  gs->OwnTitleCount = 1;
  gs->OwnTitle[0].name = "ハルカゼ・クエストⅡ完全版ＤＸ";
  gs->OwnTitle[0].sold = 12345678;
  gs->FloorTenant[0] = 6;
  gs->ProductionPower = 9999;
  gs->Technology[0].owned = 1;
  gs->Technology[3].owned = 1;
  const int64_t founder = Founder();
  Staff& s = gs->Staff[founder];
  s.Stress = 83.6;
  s.Experience = 120;
  s.ContractFee = 987654321;
  s.Salary = 1234567;
  gs->TechLevel[0][founder] = 2;
  s.TechLimit = 3;
  const int64_t p = s.Figure;
  gs->Character[p].Activity = 2;
  gs->Character[p].LearningTech = 1;
  gs->Character[p].LearnProgress = 35;
  main->resize(1200, 800);
  for (int enlarged : {0, 1}) {
    SCOPED_TRACE(enlarged ? "2x" : "1x");
    main->Action(enlarged ? "gfx_large" : "gfx_normal")->trigger();
    const QString size = enlarged ? "2x" : "1x";
    for (int page : {0, 1, 2}) {
      gs->ToolPage = page;
      if (page == 1) SelectEmployee(*gs, founder);
      Tool()->Refresh();
      ExpectNothingCutOff(Tool(), "tool window");
      Shot(Tool(), QString("tool_page%1_%2.png").arg(page).arg(size));
    }
    SelectEmployee(*gs, founder);
    QMetaObject::invokeMethod(Tool()->TechTab(), "click");
    Tool()->Refresh();
    emit Tool()->StaffTechList()->rowPressed(0);  // the learned technology: its description and use
    EXPECT_EQ(Tool()->StaffText("useExperience"), QString::number(gs->Technology[0].useExperience[2].get()) + "ﾎﾟｲﾝﾄ");
    ExpectNothingCutOff(Tool(), "technology view");
    Shot(Tool(), "tool_page1_tech_" + size + ".png");
    QMetaObject::invokeMethod(Tool()->AbilityTab(), "click");
    Roster()->Refresh();
    ExpectNothingCutOff(Roster(), "roster");
    Shot(FindPlacedWindow(*main, kPlaceStaffRoster), "roster_" + size + ".png");
    QApplication::processEvents();
    Shot(main.get(), "main_" + size + ".png");
    // The tool window stands at the right of the office view, the roster under it.
    const QRect office = FindPlacedWindow(*main, kPlaceOfficeView)->geometry();
    EXPECT_EQ(FindPlacedWindow(*main, kPlaceToolWindow)->x(), office.right() + 1);
  }
  EXPECT_EQ(Tool()->CompanyText("bestTitle"), "最高売上「ハルカゼ・クエストⅡ完全版ＤＸ」");
  EXPECT_TRUE(Tool()->TenantButton(0)->isEnabled());  // the floor names open the tenants' windows
  EXPECT_TRUE(Tool()->LearnButton()->isEnabled());
  EXPECT_TRUE(Tool()->BuyButton()->isEnabled());
}

// 習得 and ﾃｸﾉﾛｼﾞｰ購入 go through the purchases' own checks and windows.
TEST_F(StaffWindows, TheTechnologyButtonsOpenThePurchasesWindows) {
  gs->ToolPage = 0;
  Tool()->Refresh();
  ModalScript shop;
  shop.OnWindow("fGMTechKau", [](QWidget* w) { QMetaObject::invokeMethod(w, "reject", Qt::QueuedConnection); });
  Tool()->BuyButton()->click();
  EXPECT_TRUE(shop.Done()) << "stuck before " << shop.Pending();
  // Away from a workstation the founder cannot learn: the secretary refuses and no window opens.
  SelectEmployee(*gs, Founder());
  for (int64_t p = 0; p < gs->CharacterCount; ++p)
    if (gs->CharacterStaff[p] == Founder()) gs->Character[p].AtDesk = 0;
  gs->ToolPage = 1;
  Tool()->Refresh();
  ModalScript refusal;
  std::vector<QString> said;
  refusal.OnConversation(&said);
  Tool()->LearnButton()->click();
  EXPECT_TRUE(refusal.Done()) << "stuck before " << refusal.Pending();
  ASSERT_EQ(said.size(), 1u);
}

TEST_F(StaffWindows, TheRefreshSetsNothingThatDidNotChange) {
  gs->ToolPage = 0;
  Tool()->Refresh();
  const int sets = Tool()->Sets();
  for (int i = 0; i < 5; ++i) Tool()->Refresh();
  EXPECT_EQ(Tool()->Sets(), sets);
  gs->Money = gs->Money + 1;
  Tool()->Refresh();
  EXPECT_EQ(Tool()->Sets(), sets + 1);
  SelectEmployee(*gs, Founder());
  Tool()->Refresh();
  const int staffSets = Tool()->Sets();
  Tool()->Refresh();
  EXPECT_EQ(Tool()->Sets(), staffSets);
}

TEST_F(StaffWindows, BothWindowsComeBackFromASaveWhereTheyWere) {
  QTemporaryDir folder;
  const std::string dir = S(folder.path());
  QMdiSubWindow* tool = FindPlacedWindow(*main, kPlaceToolWindow);
  QMdiSubWindow* roster = FindPlacedWindow(*main, kPlaceStaffRoster);
  tool->move(300, 20);
  roster->setGeometry(10, 200, roster->width(), 180);
  const QRect rosterAt = roster->geometry();
  {
    ModalScript s;
    s.OnWindow("fGMGameSave", [](QWidget* w) { ModalScript::Click(static_cast<GameSaveWindow*>(w)->SaveButton()); });
    s.OnConversation();
    RunSaveCommand(*main, dir);
    ASSERT_TRUE(s.Done()) << "stuck before " << s.Pending();
  }
  // Another game with the roster closed and the tool window minimised.
  StartNewGame(*main, "別の会社");
  FindPlacedWindow(*main, kPlaceStaffRoster)->close();
  FindPlacedWindow(*main, kPlaceToolWindow)->showMinimized();
  QTest::qWait(20);
  EXPECT_EQ(gs->WindowPlace[kPlaceStaffRoster].State, kPlaceClosed);
  EXPECT_EQ(gs->WindowPlace[kPlaceToolWindow].State, kPlaceMinimised);
  ASSERT_TRUE(LoadGameFile(*main, SlotFilePath(dir, 0)));
  QTest::qWait(20);
  tool = FindPlacedWindow(*main, kPlaceToolWindow);
  roster = FindPlacedWindow(*main, kPlaceStaffRoster);
  ASSERT_NE(tool, nullptr);
  ASSERT_NE(roster, nullptr);
  EXPECT_FALSE(tool->isMinimized());
  EXPECT_EQ(tool->pos(), QPoint(300, 20));
  EXPECT_EQ(roster->geometry(), rosterAt);
  EXPECT_EQ(gs->WindowPlace[kPlaceToolWindow].State, kPlaceNormal);
  EXPECT_EQ(gs->WindowPlace[kPlaceStaffRoster].State, kPlaceNormal);
  EXPECT_EQ(gs->WindowOpen[4], 1);
  // The menu and the tool-bar button toggle them.
  main->Mdi()->setActiveSubWindow(roster);
  main->RunAction("toggle_staff");
  EXPECT_TRUE(roster->isMinimized());
  EXPECT_EQ(gs->WindowPlace[kPlaceStaffRoster].State, kPlaceMinimised);
  tool->close();
  QTest::qWait(20);
  main->RunAction("win_tool");
  EXPECT_NE(FindPlacedWindow(*main, kPlaceToolWindow), nullptr);
}

TEST_F(StaffWindows, TheLevelUpWindowSettlesItsSevenValuesAndOnlyThenCloses) {
  const int64_t founder = Founder();
  Staff& s = gs->Staff[founder];
  std::array<int64_t, kLevelValues> before{};
  for (int i = 0; i < kLevelValues; ++i) before[i] = LevelValueOf(s, static_cast<LevelValue>(i));
  LevelUpGains gains;
  gains.gain = {1, 2, 3, 4, 5, 6, 7};
  QtPort& port = main->Port();
  LevelUpWindow w(*gs, port, founder, gains);
  for (int t = 0; t < LevelUpWindow::kFirstSettle; ++t) w.Tick();
  EXPECT_FALSE(w.Settled(0));
  EXPECT_FALSE(w.CloseButton()->isEnabled());
  EXPECT_EQ(s.Fun, before[0]) << "nothing rises before it settles";
  w.Tick();  // tick 20: おもしろさ
  EXPECT_TRUE(w.Settled(0));
  EXPECT_EQ(w.CellText(0), "+1");
  // Each value rises as it settles, and the roster is asked to show it at once.
  EXPECT_EQ(s.Fun, before[0] + 1);
  EXPECT_EQ(s.Graphics, before[1]);
  EXPECT_EQ(gs->RosterRefresh, 1);
  for (int t = 0; t < 30; ++t) w.Tick();
  for (int i = 0; i < kLevelValues; ++i) {
    EXPECT_EQ(w.CellText(i), "+" + QString::number(i + 1));
    EXPECT_EQ(LevelValueOf(s, static_cast<LevelValue>(i)), before[i] + i + 1) << i;
  }
  EXPECT_TRUE(w.CloseButton()->isEnabled());
  w.show();  // laid out
  QApplication::processEvents();
  ExpectNothingCutOff(&w, "level-up window");
  Shot(&w, "levelup_1x.png");
}

TEST_F(StaffWindows, TheChallengeWindowStopsAndClosesOnItsResult) {
  const int64_t founder = Founder();
  gs->Staff[founder].Inspiration = 85;
  ChallengeWindow w(*gs, founder);
  EXPECT_EQ(w.SlotText(0), "超成功");
  w.Press();
  EXPECT_EQ(w.Button()->text(), "ストップ");
  for (int i = 0; i < 4; ++i) w.Tick();
  EXPECT_EQ(w.BarSlot(), 4);
  w.show();
  QApplication::processEvents();
  ExpectNothingCutOff(&w, "challenge window");
  Shot(&w, "challenge_1x.png");
  w.Press();
  EXPECT_FALSE(w.Button()->isEnabled());
  int ticks = 0;
  while (w.Roulette().phase() != ChallengeRoulette::Phase::Decided && ticks < 100) {
    w.Tick();
    ++ticks;
  }
  EXPECT_TRUE(ticks == 3 * 5 + 13 || ticks == 3 * 6 + 13) << ticks;
  EXPECT_EQ(w.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace hk
