// The title windows as a player uses them: the own-title list and the detail window following a
// shipped title's sales, reshipping from a stock cell with its checks, the sequel and manga roads
// from the kind window, and an advertising campaign from the advertising window.
// With TITLE_SHOTS set to a folder, every window is saved there as a PNG.
#include <QApplication>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include <memory>

#include "../core/market_fixture.h"
#include "development/own_titles.h"
#include "development/shipping.h"
#include "development/windows/advertising_window.h"
#include "development/windows/own_title_windows.h"
#include "development/windows/planning_windows.h"
#include "development/windows/sequel_manga_windows.h"
#include "development/windows/shipping_windows.h"
#include "development/windows/title_list_view.h"
#include "modal_script.h"
#include "gui/window_shot.h"
#include "persistence/window_places.h"
#include "widgets/window_place_keeper.h"
#include "sim/scripted_port.h"
#include "conversation/windows/answer_window.h"
#include "shell/windows/main_window.h"
#include "shown_game.h"
#include "shell/windows/qt_port.h"

namespace hk {
namespace {

using test::ModalScript;

void Shot(QWidget* w, const char* name) {
  if (!w) return;
  QWidget* frame = w->window() != w && qobject_cast<QMdiSubWindow*>(w->parentWidget()) ? w->parentWidget() : w;
  test::KeepShot(frame, QString("title_") + name);
}

template <typename W>
std::function<bool(QWidget*)> Is() {
  return [](QWidget* w) { return dynamic_cast<W*>(w) != nullptr; };
}

class TitleWindows : public test::ShownGameTest<> {
 protected:
  void SetUp() override {
    ShowNewGame(3, QSize(1000, 760));
    gs->Paused = 1;  // no frame runs: the figures stay as set here
    const std::array<const char*, 3> names = {"ハルカゼクエスト", "まじかるパズル", "ハルカゼクエスト2"};
    for (size_t i = 0; i < names.size(); ++i) {
      test::TitleFigures s;
      s.name = names[i];
      s.price = 5800;
      s.stock = 12000 + static_cast<int64_t>(i);
      const int64_t t = test::ShipTitle(*gs, s);
      OwnTitle& o = gs->OwnTitle[t];
      o.state = 2;
      o.sold = 150000 * static_cast<int64_t>(i + 1);
      o.releaseDateText = "1年" + std::to_string(5 + i) + "月";
      o.seriesName = names[0];
    }
    gs->OwnTitle[0].hallOfFame = 1;
    gs->OwnTitle[0].contestAward = 1;
    gs->OwnTitle[1].hallOfFame = 1;
    gs->OwnTitle[1].hasSequel = 1;
    gs->OwnTitle[2].hallOfFame = 1;
    gs->OwnTitle[2].sequelNumber = 1;
    gs->OwnListRefresh[kOwnListRebuild] = 1;
  }
  OwnTitleListView* List() {
    QMdiSubWindow* sub = FindPlacedWindow(*main, kPlaceOwnTitles);
    return sub ? dynamic_cast<OwnTitleListView*>(sub->widget()) : nullptr;
  }
  TitleDetailsView* Details() {
    QMdiSubWindow* sub = FindPlacedWindow(*main, kPlaceTitleDetails);
    return sub ? static_cast<TitleDetailsView*>(sub->widget()) : nullptr;
  }
};

TEST_F(TitleWindows, ListAndDetailsFollowAShippedTitlesSales) {
  main->RunAction("toggle_own_titles");
  OwnTitleListView* list = List();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(gs->WindowOpen[3], 1);
  EXPECT_EQ(list->parentWidget()->windowTitle(), "自社発売ソフト (合計：3本)");
  TitleListView* rows = list->List();
  ASSERT_EQ(rows->RowCount(), 3);
  EXPECT_EQ(rows->Text(0, 0), "ハルカゼクエスト2");  // newest first
  EXPECT_EQ(rows->Text(2, 1), "5800円");
  EXPECT_EQ(rows->Text(2, 2), "15万0000本");
  EXPECT_EQ(rows->Text(2, 3), "1万2000本");
  // Every column whole: the frame is as wide as the columns need.
  EXPECT_GE(list->width(), rows->minimumSizeHint().width());

  // The sales step asks for fresh figures; the list shows them at its next tick.
  gs->OwnTitle[0].sold = 160000;
  gs->OwnTitle[0].stock = 2000;
  gs->OwnListRefresh[kOwnListFigures] = 1;
  QTest::qWait(150);
  EXPECT_EQ(rows->Text(2, 2), "16万0000本");
  EXPECT_EQ(rows->Text(2, 3), "2000本");

  const QPoint name(rows->ColumnX(0) + 5, TitleListView::kHeadingHeight + 2 + TitleListView::kRowPitch * 2 + 7);
  QTest::mouseClick(rows, Qt::LeftButton, {}, name);
  EXPECT_EQ(gs->SelectedTitle, 0);
  EXPECT_EQ(rows->Selected(), 2);
  QTest::mouseDClick(rows, Qt::LeftButton, {}, name);
  TitleDetailsView* details = Details();
  ASSERT_NE(details, nullptr);
  const std::array<int64_t, 13> weeks = {30000, 0, 12000, 0, 0, 0, 0, 0, 0, 0, 0, 45000, 99999};
  for (size_t w = 0; w < weeks.size(); ++w) gs->OwnTitle[0].weeklySales[w] = weeks[w];
  QTest::qWait(150);
  EXPECT_EQ(details->Figure("name"), "ハルカゼクエスト");
  EXPECT_EQ(details->Figure("sold"), "16万0000本");
  EXPECT_EQ(details->Figure("stock"), "2000本");
  EXPECT_EQ(details->Figure("date"), "1年5月");
  EXPECT_EQ(details->Figure("contest"), "ｸﾞﾗﾝﾌﾟﾘ獲得");
  EXPECT_EQ(details->ContestPicture(), 0);
  EXPECT_EQ(details->Figure("review"), "殿堂入り");
  EXPECT_EQ(details->ReviewPicture(), 2);
  // Bar i shows the week 11 - i weeks ago on the 8万 scale (best week 45,000; week 12 not shown).
  SalesGraph* graph = details->Graph();
  EXPECT_EQ(graph->ScaleLabel(0), "8万");
  const auto expected = SalesBarHeights(*gs, 0);
  for (int i = 0; i < kSalesWeeks; ++i) EXPECT_EQ(graph->BarHeight(i), expected[static_cast<size_t>(i)]) << i;
  EXPECT_EQ(graph->BarHeight(0), 36);   // 45,000 eleven weeks ago
  EXPECT_EQ(graph->BarHeight(9), 10);   // 12,000 two weeks ago
  EXPECT_EQ(graph->BarHeight(11), 24);  // 30,000 this week
  Shot(list, "own_title_list");
  Shot(details, "title_details");

  // The detail window follows the list's selection.
  QTest::mouseClick(rows, Qt::LeftButton, {}, name - QPoint(0, TitleListView::kRowPitch * 2));
  QTest::qWait(150);
  EXPECT_EQ(details->Figure("name"), "ハルカゼクエスト2");
  EXPECT_EQ(details->Figure("contest"), "なし");
  EXPECT_EQ(details->ContestPicture(), 5);
  EXPECT_EQ(graph->ScaleLabel(0), "2.0万");
}

TEST_F(TitleWindows, ALoadReopensBothWindowsWhereTheyWere) {
  main->RunAction("toggle_own_titles");
  ShowTitleDetails(*main);
  FindPlacedWindow(*main, kPlaceOwnTitles)->move(30, 300);
  FindPlacedWindow(*main, kPlaceTitleDetails)->move(420, 120);
  RecordWindowPlaces(*main);
  const auto places = gs->WindowPlace;
  EXPECT_EQ(places[kPlaceOwnTitles].State, kPlaceNormal);
  EXPECT_EQ(places[kPlaceTitleDetails].State, kPlaceNormal);
  main->EnterGameScreen();  // a load unloads the game windows first
  EXPECT_EQ(FindPlacedWindow(*main, kPlaceOwnTitles), nullptr);
  EXPECT_EQ(gs->WindowOpen[3], 0);
  RestoreWindowPlaces(*main, places);
  QMdiSubWindow* list = FindPlacedWindow(*main, kPlaceOwnTitles);
  QMdiSubWindow* details = FindPlacedWindow(*main, kPlaceTitleDetails);
  ASSERT_NE(list, nullptr);
  ASSERT_NE(details, nullptr);
  EXPECT_EQ(list->pos(), QPoint(30, 300));
  EXPECT_EQ(details->pos(), QPoint(420, 120));
  list->close();
  EXPECT_EQ(gs->WindowPlace[kPlaceOwnTitles].State, kPlaceClosed);
}

TEST_F(TitleWindows, WhilePausedTheListFollowsAReshipAndItsBarStaysOnTheTitleWhenANewOneShips) {
  main->RunAction("toggle_own_titles");
  TitleListView* rows = List()->List();
  const QPoint name(rows->ColumnX(0) + 5, TitleListView::kHeadingHeight + 2 + TitleListView::kRowPitch * 2 + 7);
  QTest::mouseClick(rows, Qt::LeftButton, {}, name);  // row 2: the first title
  ASSERT_EQ(rows->Selected(), 2);
  // A reship by the rule (as the detail window's 再出荷 makes it): no frame runs, yet the list shows it.
  ScriptedPort ui;
  gs->Money = 1'000'000'000;
  gs->ShippedThisWeek = 0;
  OpenReshipping(*gs, 0);
  gs->ShipQuantity = 3000;
  ASSERT_TRUE(ConfirmReshipping(*gs, ui, 0));
  // The list refreshes on its 100 ms timer; a loaded machine may need a few more of its ticks.
  const auto waitFor = [](const std::function<bool()>& shown) {
    for (int tries = 0; tries < 40 && !shown(); ++tries) QTest::qWait(50);
  };
  waitFor([&] { return rows->Text(2, 3) == "1万5000本"; });
  EXPECT_EQ(rows->Text(2, 3), "1万5000本");
  // A new title comes first; the bar moves down with the title it was on.
  test::TitleFigures f;
  f.name = "あたらしいゲーム";
  gs->OwnTitle[test::ShipTitle(*gs, f)].state = 2;
  gs->OwnListRefresh[kOwnListRebuild] = 1;
  waitFor([&] { return rows->RowCount() == 4; });
  ASSERT_EQ(rows->RowCount(), 4);
  EXPECT_EQ(rows->Text(0, 0), "あたらしいゲーム");
  EXPECT_EQ(rows->Selected(), 3);
  EXPECT_EQ(rows->Text(3, 0), "ハルカゼクエスト");
  EXPECT_EQ(gs->SelectedTitle, 0);
}

TEST_F(TitleWindows, StockCellReshipsAfterItsChecks) {
  main->RunAction("toggle_own_titles");
  TitleListView* rows = List()->List();
  const QPoint stock(rows->ColumnX(3) + 5, TitleListView::kHeadingHeight + 2 + 7);  // row 0: title 2
  std::vector<QString> said;
  ModalScript s;
  gs->OwnTitle[2].recall = 2;
  s.OnConversation(&said);
  QTest::mouseClick(rows, Qt::LeftButton, {}, stock);
  gs->OwnTitle[2].recall = 0;
  gs->ShippedThisWeek = 1;
  s.OnConversation(&said);
  QTest::mouseClick(rows, Qt::LeftButton, {}, stock);
  ASSERT_TRUE(s.Done()) << s.Pending();
  ASSERT_EQ(said.size(), 2u);
  EXPECT_EQ(gs->OwnTitle[2].stock, 12002);

  gs->ShippedThisWeek = 0;
  gs->Money = 1'000'000'000;
  gs->ShipQuantity = 3000;
  s.OnWindow("fGMSyukkaSai", [](QWidget* w) {
    Shot(w, "reshipping");
    ModalScript::Click(static_cast<ReshippingWindow*>(w)->ConfirmButton());
  });
  QTest::mouseClick(rows, Qt::LeftButton, {}, stock);
  ASSERT_TRUE(s.Done()) << s.Pending();
  EXPECT_EQ(gs->OwnTitle[2].stock, 15002);
  EXPECT_EQ(gs->SelectedTitle, 2);
  EXPECT_EQ(gs->ShippedThisWeek, 1);
  QTest::qWait(150);
  EXPECT_EQ(rows->Text(0, 3), "1万5002本");
}

TEST_F(TitleWindows, SequelRoadContinuesTheChosenHallOfFameTitle) {
  ModalScript s;
  std::vector<QString> offered;
  bool confirmEnabled = false;
  s.On("kind", Is<KindWindow>(), [](QWidget* w) { ModalScript::Click(static_cast<KindWindow*>(w)->Button(KindWindow::Sequel)); });
  s.OnWindow("fGMZokuhen", [&](QWidget* w) {
    auto* win = static_cast<SequelWindow*>(w);
    for (int r = 0; r < win->List()->RowCount(); ++r) offered.push_back(win->List()->Text(r, 0) + "/" + win->List()->Text(r, 1));
    confirmEnabled = win->ConfirmButton()->isEnabled();
    win->ClickRow(1);  // the older of the two
    Shot(win, "sequel");
    ModalScript::Click(win->ConfirmButton());
  });
  s.On("answer", Is<AnswerWindow>(), [](QWidget* w) { ModalScript::Click(static_cast<AnswerWindow*>(w)->YesButton()); });
  s.On("selection", Is<SelectionWindow>(), [](QWidget* w) { ModalScript::Click(static_cast<SelectionWindow*>(w)->CancelButton()); });
  gs->ChosenPrequel = 2;
  main->Port().PlanningWindows(*gs, 0);
  ASSERT_TRUE(s.Done()) << s.Pending();
  // Title 1's sequel has shipped: only titles 2 and 0, newest first, with their series numbers.
  EXPECT_EQ(offered, (std::vector<QString>{"ハルカゼクエスト2/2作", "ハルカゼクエスト/1作"}));
  EXPECT_TRUE(confirmEnabled);
  EXPECT_EQ(gs->DevKind, 1);
  EXPECT_EQ(gs->ChosenPrequel, 0);
  EXPECT_EQ(gs->DevRoom[0].state, 0);  // cancelled in the selection window
}

TEST_F(TitleWindows, SequelWindowWithoutCandidatesOffersNothing) {
  for (int t = 0; t < 3; ++t) gs->OwnTitle[t].hallOfFame = 0;
  ScriptedPort ui;
  SequelWindow w(*gs, ui);
  EXPECT_EQ(w.List()->RowCount(), 0);
  EXPECT_FALSE(w.ConfirmButton()->isEnabled());
}

TEST_F(TitleWindows, MangaRoadNegotiatesWithThePublisher) {
  const int manga = 2;
  gs->Money = 1'000'000'000;
  ModalScript s;
  int listed = 0;
  QString publisherCaption;
  std::vector<QString> said;
  s.On("kind", Is<KindWindow>(), [](QWidget* w) { ModalScript::Click(static_cast<KindWindow*>(w)->Button(KindWindow::Manga)); });
  s.OnWindow("fGMManga", [&](QWidget* w) {
    auto* win = static_cast<MangaWindow*>(w);
    listed = win->List()->RowCount();
    win->ClickRow(manga);
    Shot(win, "manga");
    ModalScript::Click(win->NegotiateButton());
  });
  s.OnConversation(&said);  // the representative's four lines
  s.On("answer", Is<AnswerWindow>(), [&](QWidget* w) {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* m = dynamic_cast<MeetingWindow*>(top); m && m->isVisible()) {
        publisherCaption = m->windowTitle();
        Shot(m, "publisher_scene");
      }
    ModalScript::Click(static_cast<AnswerWindow*>(w)->YesButton());
  });
  s.OnConversation(&said);
  s.OnConversation(&said);
  s.On("selection", Is<SelectionWindow>(), [](QWidget* w) { ModalScript::Click(static_cast<SelectionWindow*>(w)->CancelButton()); });
  main->Port().PlanningWindows(*gs, 1);
  ASSERT_TRUE(s.Done()) << s.Pending();
  EXPECT_EQ(listed, 31);
  EXPECT_EQ(publisherCaption, "出版社と交渉");
  EXPECT_EQ(gs->DevKind, 2);
  EXPECT_EQ(gs->ChosenManga, manga);
  EXPECT_EQ(gs->Money, 1'000'000'000);  // the fee goes with the plan
}

TEST_F(TitleWindows, AdvertisingWindowRunsTheScene) {
  DevRoom& r = gs->DevRoom[0];
  r.state = 1;
  r.phase = 2;
  r.popularity = 30;
  gs->Money = 30'000'000;
  ScriptedPort ui;  // the report is recorded; the scene itself plays in the real meeting window
  gs->CurrentRoom = 0;
  AdvertisingWindow w(*gs, ui);
  EXPECT_EQ(w.windowTitle(), "宣伝媒体 資金3000万0000円");
  EXPECT_EQ(w.List()->Text(5, 1), "2500万0000円");
  w.show();
  w.ClickRow(4);  // the internet
  Shot(&w, "advertising");
  QString caption;
  int picture = -1;
  QTimer watch;
  watch.setInterval(20);
  QObject::connect(&watch, &QTimer::timeout, [&] {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (auto* m = dynamic_cast<MeetingWindow*>(top); m && m->isVisible() && caption.isEmpty() &&
                                                       m->windowTitle().startsWith("インターネット広告・")) {
        caption = m->windowTitle();
        picture = 0;
        Shot(m, "advertising_scene");
      }
  });
  watch.start();
  w.Confirm();
  watch.stop();
  EXPECT_TRUE(w.Advertised());
  EXPECT_EQ(caption.left(9), "インターネット広告");
  EXPECT_EQ(picture, 0);
  EXPECT_EQ(r.adCount, 1);
  EXPECT_GE(r.popularity, 30 + 11);
  EXPECT_LE(r.popularity, 30 + 21);
  EXPECT_EQ(gs->Money, 10'000'000);
  const auto said = ui.EventsOfKind("conversation");
  ASSERT_EQ(said.size(), 1u);
  EXPECT_EQ(said[0].text.rfind("インターネット上に広告を掲載しました。第 1開発室のゲームソフトは知名度が", 0), 0u);
}

}  // namespace
}  // namespace hk
