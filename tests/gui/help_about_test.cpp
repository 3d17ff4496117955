// The help window's topics, pages, scrolling and back line, the About window's link, and the
// version text both show.
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/session_commands.h"
#include "gui/started_game.h"
#include "gui/url_catcher.h"
#include "gui/window_shot.h"
#include "persistence/save_file.h"
#include "shell/help_pages.h"
#include "shell/windows/about_window.h"
#include "widgets/hand_link.h"
#include "shell/windows/help_window.h"

namespace hk {

namespace {

// Null when no help window came up or it holds another widget type, so callers check the result
// before using it. A second call serves to ask for the window again while it is open.
HelpWindow* OpenHelp(MainWindow& w) {
  QMdiSubWindow* sub = ShowHelpWindow(w);
  return sub ? dynamic_cast<HelpWindow*>(sub->widget()) : nullptr;
}

// Clicks a line as the player does: press (the pointer changes), release over the line.
void ClickLine(HandLink* link) {
  // The centre lies inside the link for both events, so the release counts as a click. Held() is
  // read between the two because only then is the button down.
  const QPoint at = link->rect().center();
  QTest::mousePress(link, Qt::LeftButton, {}, at);
  EXPECT_TRUE(link->Held());
  QTest::mouseRelease(link, Qt::LeftButton, {}, at);
}

}  // namespace

TEST(HelpWindow, EachTopicShowsItsPageFromTheTopAndBackReturnsToTheMenu) {
  test::StartedGame game;
  HelpWindow* help = OpenHelp(*game.w);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->parentWidget()->windowTitle(), QString("ヘルプ"));
  EXPECT_EQ(help->OpenPage(), 0);
  test::KeepShot(help->parentWidget(), "help_menu");
  const QStringList lines = {"・ゲームの説明", "・ゲームの流れ", "・テナントの説明", "・ゲームについて", "・ゲームソフトの開発"};
  // Runs parallel to `lines`: the index is the row in the menu, the value the HelpPage it opens.
  // The orders differ, so row 0 opens page 2 and row 2 opens page 1; 0 stands for the topic menu
  // itself.
  const int pages[] = {2, 3, 1, 4, 5};
  for (int row = 0; row < 5; ++row) {
    SCOPED_TRACE(row);
    HandLink* topic = help->TopicLink(row);
    EXPECT_EQ(topic->text(), lines[row]);
    EXPECT_TRUE(topic->isVisible());
    ClickLine(topic);
    EXPECT_EQ(help->OpenPage(), pages[row]);
    QWidget* page = help->PageWidget(static_cast<HelpPage>(pages[row]));
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(topic->isVisible()) << "the topic menu gives way to the page";
    // The page's y is its scroll offset: 0 at the top, negative once scrolled down. A page 120 px
    // taller than the frame has a maximum of 120 and ends at y = -120.
    EXPECT_EQ(page->y(), 0);
    EXPECT_EQ(help->Scroll()->value(), 0);
    // The range is exactly what does not fit, so the end of the page can be read, no further.
    EXPECT_EQ(help->Scroll()->maximum(), std::max(0, page->height() - HelpWindow::kFrameH));
    const auto* text = page->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().contains(QString::fromStdString(HelpTopicOf(static_cast<HelpPage>(pages[row])).heading)));
    test::KeepShot(help->parentWidget(), QString("help_page%1").arg(pages[row]));
    if (help->Scroll()->maximum() > 0) {
      help->Scroll()->setValue(help->Scroll()->maximum());
      EXPECT_EQ(page->y(), -help->Scroll()->maximum()) << "the scroll bar moves the page";
      // The label's bottom is measured within the page; adding the page's negative y turns it into
      // a position in the frame.
      EXPECT_LE(text->geometry().bottom() + page->y(), HelpWindow::kFrameH) << "the last line comes into view";
    }
    // A long page is still scrolled to its end here, so going back must also reset the scroll bar.
    // The next round needs the menu visible again to click its topic.
    ASSERT_TRUE(help->BackLink()->isVisible());
    ClickLine(help->BackLink());
    EXPECT_EQ(help->OpenPage(), 0);
    EXPECT_FALSE(page->isVisible());
    EXPECT_EQ(help->Scroll()->maximum(), 0);
    EXPECT_TRUE(topic->isVisible());
  }
}

TEST(HelpWindow, LongPagesScrollAndTheAddressPageShowsTheHomePage) {
  test::StartedGame game;
  HelpWindow* help = OpenHelp(*game.w);
  ASSERT_NE(help, nullptr);
  help->ShowPage(HelpPage::Tenants);  // nine facilities do not fit the frame
  EXPECT_GT(help->Scroll()->maximum(), 0);
  // Qt clamps the value to the range, so even a range shorter than 40 leaves the bar off zero, and
  // the reset checked below is a real one.
  help->Scroll()->setValue(40);
  help->ShowPage(HelpPage::Flow);  // another page opens at its top again
  EXPECT_EQ(help->Scroll()->value(), 0);
  EXPECT_EQ(help->PageWidget(HelpPage::Flow)->y(), 0);
  help->ShowPage(HelpPage::Maker);
  auto* address = help->PageWidget(HelpPage::Maker)->findChild<QLineEdit*>("HomePageAddress");
  ASSERT_NE(address, nullptr);
  EXPECT_EQ(address->text(), QString(kHomePageAddress));
  EXPECT_TRUE(address->isReadOnly());
  // Asking again brings the one window forward instead of a second one.
  OpenHelp(*game.w);
  // Each comparison adds 1 for a match and 0 otherwise, so a second help window would make the sum
  // 2.
  int helps = 0;
  for (QMdiSubWindow* s : game.w->Mdi()->subWindowList()) helps += s->objectName() == "fGMHelp";
  EXPECT_EQ(helps, 1);
  EXPECT_EQ(help->OpenPage(), static_cast<int>(HelpPage::Maker)) << "the open page is kept";
}

TEST(HelpWindow, ReleasingAwayFromATopicDoesNotOpenIt) {
  test::StartedGame game;
  HelpWindow* help = OpenHelp(*game.w);
  ASSERT_NE(help, nullptr);
  HandLink* topic = help->TopicLink(0);
  QTest::mousePress(topic, Qt::LeftButton, {}, topic->rect().center());
  // The event still goes to the link although the point is 30 px beyond its corner, as with a
  // grabbed mouse. The link itself has to compare the position with its own area, and must drop
  // the held state either way.
  QTest::mouseRelease(topic, Qt::LeftButton, {}, topic->rect().bottomRight() + QPoint(30, 30));
  EXPECT_EQ(help->OpenPage(), 0);
  EXPECT_FALSE(topic->Held());
}

TEST(AboutWindow, ShowsTitleVersionAndOpensTheHomePageThroughTheDesktop) {
  test::StartedGame game;
  test::UrlCatcher catcher;
  // Qt now hands https addresses to the catcher's Open slot instead of starting a browser.
  QDesktopServices::setUrlHandler("https", &catcher, "Open");
  bool shown = false;
  // Queued before the action runs, because RunAction does not return while the modal window is
  // open. The callback runs in that window's event loop, and its click on the close button lets
  // the test go on.
  QTimer::singleShot(0, [&] {
    auto* about = dynamic_cast<AboutWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    shown = true;
    EXPECT_EQ(about->objectName(), QString("fMainAbout"));
    EXPECT_EQ(about->windowTitle(), QString("ハルカゼ創業記EX"));
    EXPECT_EQ(about->findChild<QLabel*>("AboutVersion")->text(), QString("ミドリ電算 Version 1.43"));
    EXPECT_FALSE(about->findChild<QLabel*>("AboutPicture")->pixmap().isNull()) << "the title picture";
    EXPECT_EQ(about->Link()->text(), QString(kHomePageAddress));
    test::KeepShot(about, "about");
    ClickLine(about->Link());
    about->CloseButton()->click();
  });
  game.w->RunAction("about");
  // Done before the ASSERT below, which can leave the test early and would otherwise keep the
  // handler registered.
  QDesktopServices::unsetUrlHandler("https");
  EXPECT_TRUE(shown);
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls.front(), QUrl(kHomePageAddress));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "閉じる closed it";
}

// The version text comes from line 2 of a loaded save, which may hold anything: markup in it is
// shown as the characters written, in both windows.
TEST(HelpAndAboutWindows, AVersionTextWithMarkupFromASaveIsShownAsWritten) {
  test::StartedGame game;
  // Bold, image, link and entity would each look different if rendered: `&amp;`, for one, would
  // shrink to a single `&`.
  const QString markup = "<b>9</b><img src='x.png'><a href='https://x.example/'>&amp;</a>";
  const std::string path = (std::filesystem::temp_directory_path() / "hk_markup_version.PK2").string();
  {
    // The markup goes into a copy, so the running game can only get it from the file; the
    // comparison after loading proves that it did.
    auto saved = std::make_unique<GameState>(*game.gs);
    saved->run.VersionText = markup.toStdString();
    ASSERT_TRUE(WriteSaveFile(*saved, path));
  }
  ASSERT_TRUE(LoadSavedGame(*game.gs, path));
  std::filesystem::remove(path);
  ASSERT_EQ(game.gs->run.VersionText, markup.toStdString());
  // QLabel::text() returns the string as set even when the label renders it as rich text, so the
  // format check is what proves the markup is not interpreted. EXPECT is used because a gtest
  // ASSERT cannot stand in a function that returns a value.
  auto shownText = [](const QLabel* label) {
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    return label->text();
  };

  HelpWindow* help = OpenHelp(*game.w);
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(shownText(help->findChild<QLabel*>("HelpVersion")), "Version " + markup);
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* about = dynamic_cast<AboutWindow*>(QApplication::activeModalWidget());
    ASSERT_NE(about, nullptr);
    shown = true;
    EXPECT_EQ(shownText(about->findChild<QLabel*>("AboutVersion")), "ミドリ電算 Version " + markup);
    about->CloseButton()->click();
  });
  game.w->RunAction("about");
  EXPECT_TRUE(shown);
}

}  // namespace hk

