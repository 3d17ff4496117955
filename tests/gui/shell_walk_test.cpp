// Every menu item and every tool-bar button of a running game is enabled and does what it says:
// it opens its window (closed again by the walk), carries out its command, or shows the
// secretary's refusal.
#include <QApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

#include "gui/started_game.h"
#include "gui/url_catcher.h"
#include "persistence/windows/autosave_keeper.h"
#include "conversation/windows/answer_window.h"
#include "conversation/windows/conversation_window.h"
#include "shell/windows/shell_commands.h"
#include "shell/windows/toolbar_strip.h"

namespace hk {

namespace {

// Closes every modal window as soon as it is on top and notes what it was: its object name,
// the text of a message box, or each line a conversation window speaks.
class ModalCloser {
 public:
  ModalCloser() {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
    timer_.start();
  }
  QStringList Take() { return std::exchange(seen_, {}); }

 private:
  void Poll() {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || w == closing_) return;
    closing_ = w;
    if (auto* c = dynamic_cast<ConversationWindow*>(w)) {
      for (size_t i = 0; i < c->Session().Count(); ++i) seen_ << "said:" + QString::fromStdString(c->Session().Line(i).text);
    } else if (auto* box = qobject_cast<QMessageBox*>(w)) {
      seen_ << "box:" + box->text();
    } else {
      seen_ << "modal:" + w->objectName() + " " + w->windowTitle();
    }
    // The answer window closes only by a button: the walk says いいえ and buys nothing.
    if (auto* a = dynamic_cast<AnswerWindow*>(w)) {
      QMetaObject::invokeMethod(a->NoButton(), "click", Qt::QueuedConnection);
    } else if (auto* d = qobject_cast<QDialog*>(w)) {
      QMetaObject::invokeMethod(d, [d] { d->done(0); }, Qt::QueuedConnection);
    }
  }

  QTimer timer_;
  QPointer<QWidget> closing_;  // cleared when it is gone: a new window may take its address
  QStringList seen_;
};

// A left click on the strip, delivered to it straight (the strip runs the command on release).
void ClickStrip(QWidget* strip, QPoint at) {
  const QPointF local(at), global(strip->mapToGlobal(at));
  QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(strip, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(strip, &release);
}

// A child window's name: on its frame, or on the widget inside it.
QString NameOf(const QMdiSubWindow* s) {
  if (!s) return QString();
  return s->objectName().isEmpty() && s->widget() ? s->widget()->objectName() : s->objectName();
}

// The child window of that name, open and not minimised.
bool ChildShown(MainWindow& w, const QString& name) {
  for (QMdiSubWindow* s : w.Mdi()->subWindowList())
    if (NameOf(s) == name && s->isVisible() && !s->isMinimized()) return true;
  return false;
}

QString ActiveChild(MainWindow& w) {
  return NameOf(w.Mdi()->activeSubWindow());
}

// The file URLs the game asks the desktop to open (the saves' folder), instead of a file manager.
test::UrlCatcher& Catcher() {
  static test::UrlCatcher c;
  return c;
}
const QList<QUrl>& OpenedUrls() { return Catcher().urls; }

// What each command visibly does in a new game: a modal window by its name, a conversation line
// or message box (a note starts with it; a window's note goes on with its caption), a child
// window come to the front, or a setting it sets.
struct Expectation {
  const char* key;
  const char* seen;  // a note the closer takes ("modal:...", "said:...", "box:...") or nullptr
  const char* child;  // the active child window's name afterwards, or nullptr
  std::function<bool(MainWindow&)> state;  // or a check of the state
};

const std::vector<Expectation>& Expectations() {
  static const std::vector<Expectation> table = {
      {"new_game", "modal:fGMGameKaishi", nullptr, {}},
      {"save", "modal:fGMGameSave", nullptr, {}},
      {"load", "modal:fGMGameLoad", nullptr, {}},
      {"quit", "box:ゲームを終了しますか？", nullptr, {}},
      {"expand_fame", "modal:fGMSeisanZ 知名度開拓", nullptr, {}},
      {"expand_genre", "modal:fGMSeisanZ ジャンル開拓", nullptr, {}},
      {"expand_production", "modal:fGMSeisanZ 生産力増強", nullptr, {}},
      {"recruit", "modal:fGMSKoyou", nullptr, {}},
      {"headhunt", "modal:fGMHikinukiSel", nullptr, {}},
      {"secretary", "modal:fGMHisyoSet", nullptr, {}},
      {"secretary_change", "modal:fGMHisyoK", nullptr, {}},
      {"bank", "modal:fGMBank", nullptr, {}},
      {"buy_pc", "modal:fGMComK", nullptr, {}},
      {"buy_backup", "modal:fGMKoudou", nullptr, {}},
      {"licence", "modal:fGMHLicense", nullptr, {}},
      {"buy_tech", "modal:fGMTechKau", nullptr, {}},
      {"keiba", "modal:fKeibaMain", nullptr, {}},
      {"poker", "modal:fCasinoPoker", nullptr, {}},
      {"blackjack", "modal:fCasinoBJ", nullptr, {}},
      {"toggle_staff", nullptr, "fGMSyain", {}},
      {"toggle_own_titles", nullptr, "fGMZisha", {}},
      {"toggle_rank100", nullptr, "fGMRank100", {}},
      {"info_consoles", nullptr, "fGMGameHardInfo", {}},
      {"info_own_console", "said:まだ自社でゲーム機を発売していません。", nullptr, {}},
      {"arrival_ranking", "modal:fGMToutatuRank", nullptr, {}},
      {"win_visual", nullptr, "fMainVisual", {}},
      {"win_tool", nullptr, "fGMInfo", {}},
      {"win_other", nullptr, nullptr, [](MainWindow& w) { return w.Mdi()->activeSubWindow() != nullptr; }},
      {"win_charts", nullptr, "fGMKeieiGraph", {}},
      {"sound_off", nullptr, nullptr, [](MainWindow& w) { return w.State().run.SoundOff == 1; }},
      {"sound_on", nullptr, nullptr, [](MainWindow& w) { return w.State().run.SoundOff == 0; }},
      {"gfx_large", nullptr, nullptr, [](MainWindow& w) { return w.State().GraphicEnlarged == 1; }},
      {"gfx_normal", nullptr, nullptr, [](MainWindow& w) { return w.State().GraphicEnlarged == 0; }},
      {"num_comma", nullptr, nullptr, [](MainWindow& w) { return w.State().NumberStyle == 1; }},
      {"num_man", nullptr, nullptr, [](MainWindow& w) { return w.State().NumberStyle == 0; }},
      {"speed_2", nullptr, nullptr, [](MainWindow& w) { return w.Speed() == GameSpeed::X2; }},
      {"speed_4", nullptr, nullptr, [](MainWindow& w) { return w.Speed() == GameSpeed::X4; }},
      {"speed_8", nullptr, nullptr, [](MainWindow& w) { return w.Speed() == GameSpeed::X8; }},
      {"speed_1", nullptr, nullptr, [](MainWindow& w) { return w.Speed() == GameSpeed::X1; }},
      {"pause", nullptr, nullptr, [](MainWindow& w) { return w.State().Paused == 1; }},
      {"autosave", nullptr, nullptr,
       [](MainWindow& w) { return FindAutoSaveKeeper(w)->Enabled() == w.Action("autosave")->isChecked(); }},
      {"help", nullptr, "fGMHelp", {}},
      {"save_folder", nullptr, nullptr,
       [](MainWindow&) {
         return OpenedUrls().contains(SaveFolderUrl()) && QFileInfo(SaveFolderUrl().toLocalFile()).isDir();
       }},
      {"about", "modal:fMainAbout", nullptr, {}},
  };
  return table;
}

const Expectation* ExpectationFor(const std::string& key) {
  for (const Expectation& e : Expectations())
    if (key == e.key) return &e;
  return nullptr;
}

// Every item of the menu bar that is no submenu and no separator, with the key of the
// expectation that names it (empty when none does).
std::vector<std::pair<std::string, QAction*>> MenuItems(MainWindow& w) {
  std::vector<std::pair<std::string, QAction*>> items;
  for (QMenu* menu : w.menuBar()->findChildren<QMenu*>())
    for (QAction* a : menu->actions()) {
      if (a->isSeparator() || a->menu()) continue;
      std::string key;
      for (const Expectation& e : Expectations())
        if (w.Action(e.key) == a) key = e.key;
      items.push_back({key, a});
    }
  return items;
}

// Runs one command through `trigger` and checks its expectation.
void CheckCommand(MainWindow& w, ModalCloser& closer, const std::string& key, const std::function<void()>& trigger) {
  const Expectation* e = ExpectationFor(key);
  ASSERT_NE(e, nullptr) << key << ": no expectation for this command";
  closer.Take();
  if (e->child) {  // a child window already open would prove nothing
    for (QMdiSubWindow* s : w.Mdi()->subWindowList())
      if (NameOf(s) == e->child) s->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // really gone, as for the player
    ASSERT_FALSE(ChildShown(w, e->child)) << key;
  }
  trigger();
  QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), 5000);
  QApplication::processEvents();
  const QStringList seen = closer.Take();
  if (e->seen) {
    const bool shown = std::any_of(seen.begin(), seen.end(), [e](const QString& s) { return s.startsWith(e->seen); });
    EXPECT_TRUE(shown) << key << " showed: " << seen.join(" | ").toStdString();
  }
  if (e->child) {
    EXPECT_TRUE(ChildShown(w, e->child)) << key << ": the active child is " << ActiveChild(w).toStdString();
  }
  if (e->state) {
    EXPECT_TRUE(e->state(w)) << key;
  }
}

}  // namespace

class ShellWalk : public ::testing::Test {
 protected:
  void SetUp() override { QDesktopServices::setUrlHandler("file", &Catcher(), "Open"); }
  void TearDown() override { QDesktopServices::unsetUrlHandler("file"); }
  test::StartedGame game;
  ModalCloser closer;
  MainWindow& W() { return *game.w; }
};

TEST_F(ShellWalk, EveryMenuItemIsEnabledAndDoesWhatItSays) {
  const auto items = MenuItems(W());
  EXPECT_EQ(items.size(), Expectations().size()) << "the table names every item once";
  for (const auto& [key, action] : items) {
    ASSERT_FALSE(key.empty()) << action->text().toStdString() << ": an item the walk does not know";
    SCOPED_TRACE(key);
    EXPECT_TRUE(action->isEnabled()) << key;
    for (QMenu* m = qobject_cast<QMenu*>(action->parent()); m; m = qobject_cast<QMenu*>(m->parent()))
      EXPECT_TRUE(m->menuAction()->isEnabled()) << key << ": its menu " << m->title().toStdString();
    if (!action->isEnabled()) continue;
    CheckCommand(W(), closer, key, [action = action] { action->trigger(); });
    if (key == "pause") W().TogglePause();  // the rest of the walk runs the game again
    if (key == "autosave") W().Action("autosave")->trigger();  // back to the test run's setting
  }
}

TEST_F(ShellWalk, EveryToolBarButtonIsLiveAndDoesWhatItsItemDoes) {
  ToolbarStrip* strip = nullptr;  // no meta-object of its own: findChild would take any widget
  for (QWidget* child : W().findChildren<QWidget*>())
    if (auto* s = dynamic_cast<ToolbarStrip*>(child)) strip = s;
  ASSERT_NE(strip, nullptr);
  const auto& buttons = ToolbarButtons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    const std::string key = buttons[i].b == kPauseButton ? "pause" : buttons[i].action;
    SCOPED_TRACE(key);
    ASSERT_FALSE(key.empty()) << "button " << i << " has no command";
    if (key != "pause") {
      EXPECT_TRUE(W().HasCommand(key)) << key;
    }
    const QPoint at = strip->ButtonRect(static_cast<int>(i)).center();
    CheckCommand(W(), closer, key, [strip, at] { ClickStrip(strip, at); });
    if (key == "pause") ClickStrip(strip, at);  // pressed again: running
  }
  EXPECT_EQ(W().State().Paused, 0);
}

TEST_F(ShellWalk, OtherWindowsComeForwardInTurnAndNoneOpenIsSaid) {
  for (QMdiSubWindow* s : W().Mdi()->subWindowList()) s->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ShowNextOtherWindow(W());
  W().DisplayTick();  // the status strip shows the message at the display clock's next tick
  EXPECT_EQ(W().StatusLabelText(), QString(kNoOtherWindowText));
  W().RunAction("toggle_staff");
  W().RunAction("toggle_rank100");
  W().RunAction("win_visual");  // the office view is never one of the others
  QApplication::processEvents();
  QStringList visited;
  for (int k = 0; k < 4; ++k) {
    ShowNextOtherWindow(W());
    visited << ActiveChild(W());
  }
  EXPECT_EQ(visited, QStringList({"fGMSyain", "fGMRank100", "fGMSyain", "fGMRank100"}));
}

// The window menu's ツールウィンドウ and 情報's 現在発売のゲーム機 show their window: chosen again
// while it is the active one, minimised or behind another, it stands normal and in front.
TEST_F(ShellWalk, ShowItemsBringTheirWindowForwardAndNeverMinimiseIt) {
  for (const char* key : {"win_tool", "info_consoles"}) {
    SCOPED_TRACE(key);
    const Expectation* e = ExpectationFor(key);
    ASSERT_NE(e, nullptr);
    W().RunAction(key);
    QApplication::processEvents();
    QMdiSubWindow* shown = W().Mdi()->activeSubWindow();
    ASSERT_TRUE(ChildShown(W(), e->child));
    ASSERT_EQ(NameOf(shown), QString(e->child));
    const std::function<void()> disturb[] = {
        [] {},                             // it is the active window already
        [shown] { shown->showMinimized(); },  // minimised by the player
        [this] { W().RunAction("toggle_staff"); },  // another window came forward
    };
    for (const auto& d : disturb) {
      d();
      QApplication::processEvents();
      W().RunAction(key);
      QApplication::processEvents();
      EXPECT_TRUE(ChildShown(W(), e->child));
      EXPECT_EQ(ActiveChild(W()), QString(e->child));
      EXPECT_FALSE(shown->isMinimized());
    }
  }
}

}  // namespace hk
