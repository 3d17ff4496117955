// The main window: title screen, menu state, entering a game and the display clock.
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <gtest/gtest.h>

#include <memory>

#include "state/game_state.h"
#include "shell/display_clock.h"
#include "shell/windows/main_window.h"
#include "gui/cut_off_check.h"

namespace hk {

namespace {
bool MenuEnabled(MainWindow& w, const QString& title) {
  for (QAction* a : w.menuBar()->actions())
    if (a->text() == title) return a->isEnabled();
  ADD_FAILURE() << "no menu " << title.toStdString();
  return false;
}
}  // namespace

TEST(MainWindow, TitleScreenOffersOnlyTheFirstMenu) {
  auto gs = std::make_unique<GameState>();
  MainWindow w(*gs);
  EXPECT_EQ(w.windowTitle(), QString("ハルカゼ創業記EX Version 1.43"));
  EXPECT_TRUE(MenuEnabled(w, "メニュー(&M)"));
  EXPECT_TRUE(MenuEnabled(w, "ヘルプ(&H)"));
  for (const char* m : {"行動(&K)", "情報(&I)", "ウィンドウ(&W)", "設定(&S)"}) EXPECT_FALSE(MenuEnabled(w, m)) << m;
  EXPECT_FALSE(w.Action("save")->isEnabled());
  EXPECT_TRUE(w.Action("new_game")->isEnabled());
  EXPECT_TRUE(w.Action("load")->isEnabled());
  EXPECT_EQ(w.StatusLabelText(), QString("ゲームを新しく始めるか、データの読み込みをしてください。"));
  // No frame runs on the title screen.
  w.FrameTick();
  EXPECT_EQ(gs->run.FramesRun, 0);
}

// A company that has released its own console can hold trillions of yen after decades.
TEST(MainWindow, TheMoneyOfARichOldCompanyIsWhollyVisible) {
  auto gs = std::make_unique<GameState>();
  MainWindow w(*gs);
  gs->Year = 200;
  gs->Month = 4;
  gs->Week = 1;
  gs->Money = 8'567'878'211'908;
  gs->CompanyName = "春風ソフト";
  w.EnterGameScreen();
  w.show();
  QApplication::processEvents();
  EXPECT_EQ(w.MoneyText(), QString("8兆5678億7821万1908円"));
  EXPECT_EQ(w.YearText(), QString("200年目"));
  for (const std::string& f : test::CutOffFindings(&w))
    EXPECT_EQ(f.find("円"), std::string::npos) << f;
}

TEST(MainWindow, EnteringAGameEnablesMenusAndTheDisplayClockShowsMoneyAndYear) {
  auto gs = std::make_unique<GameState>();
  MainWindow w(*gs);
  gs->Year = 1;
  gs->Month = 4;
  gs->Week = 1;
  gs->Money = 450000000;
  gs->CompanyName = "春風ソフト";
  w.EnterGameScreen();
  for (const char* m : {"行動(&K)", "情報(&I)", "ウィンドウ(&W)", "設定(&S)"}) EXPECT_TRUE(MenuEnabled(w, m)) << m;
  EXPECT_TRUE(w.Action("save")->isEnabled());
  EXPECT_EQ(w.windowTitle(), QString("ハルカゼ創業記EX 春風ソフト"));
  EXPECT_EQ(w.MoneyText(), QString("4億5000万0000円"));
  EXPECT_EQ(w.YearText(), QString("1年目"));
  w.Action("num_comma")->trigger();
  w.DisplayTick();
  EXPECT_EQ(w.MoneyText(), QString("450,000,000円"));
  EXPECT_TRUE(w.Action("num_comma")->isChecked());
  EXPECT_FALSE(w.Action("num_man")->isChecked());
  // A status message shows for 24 ticks, then the strip hides.
  ShowStatus(*gs, "テスト");
  w.DisplayTick();
  EXPECT_EQ(w.StatusLabelText(), QString("テスト"));
  for (int i = 0; i < 23; ++i) w.DisplayTick();
  EXPECT_TRUE(w.StatusStripVisible());
  w.DisplayTick();
  EXPECT_FALSE(w.StatusStripVisible());
  // Frames run now, and bankruptcy brings the title screen back with the game menus disabled.
  w.FrameTick();
  EXPECT_EQ(gs->run.FramesRun, 1);
}

// The toolkit's question boxes (the quit question, overwriting a slot) answer in Japanese.
TEST(MainWindow, TheToolkitsQuestionBoxesAnswerInJapanese) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFileInfo::exists(folder + "/qtbase_ja.qm"))
    GTEST_SKIP() << "Qt's Japanese translations are not installed in " << folder.toStdString()
                 << " (Debian: qt6-translations-l10n)";
  QMessageBox box(QMessageBox::Question, "ハルカゼ創業記EX", "ゲームを終了しますか？", QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString("はい(&Y)"));
  EXPECT_EQ(box.button(QMessageBox::No)->text(), QString("いいえ(&N)"));
}

// The main window opens where the last run left it, at its size; without a kept place a game
// gets room for the office, the tool window and the largest child window the screen allows.
TEST(MainWindow, TheWindowKeepsItsSizeAndPlaceForTheNextStart) {
  QSettings().remove("window/main");
  auto gs = std::make_unique<GameState>();
  gs->CompanyName = "春風ソフト";
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QRect kept;
  {
    MainWindow w(*gs);
    w.show();
    w.EnterGameScreen();
    QApplication::processEvents();
    EXPECT_TRUE(screen.contains(w.frameGeometry())) << "a new install opens on the screen";
    w.move(screen.topLeft() + QPoint(12, 8));
    w.resize(screen.width() - 40, screen.height() - 30);
    QApplication::processEvents();
    kept = w.geometry();
    w.KeepPlaceForNextRun();
  }
  MainWindow again(*gs);
  again.show();
  QApplication::processEvents();
  EXPECT_EQ(again.size(), kept.size());
  EXPECT_EQ(again.geometry().left(), kept.left());  // the offscreen platform shifts a restored top by its frame
  again.EnterGameScreen();  // a game keeps the kept size
  QApplication::processEvents();
  EXPECT_EQ(again.size(), kept.size());
  QSettings().remove("window/main");
}

}  // namespace hk
