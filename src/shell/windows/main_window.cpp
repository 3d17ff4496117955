// The main window: menus, tool bar, money panel, status strip, title screen and the two clocks.
#include "shell/windows/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QVBoxLayout>

#include "company/windows/company_commands.h"
#include "development/windows/own_title_windows.h"
#include "frame/main_loop.h"
#include "minigames/windows/casino_commands.h"
#include "minigames/windows/race_track_window.h"
#include "persistence/windows/persistence_commands.h"
#include "staff/windows/recruit_window.h"
#include "staff/windows/staff_commands.h"
#include "shell/display_clock.h"
#include "shell/icon_anime.h"
#include "shell/player_settings.h"
#include "ground/format_money.h"
#include "widgets/child_place.h"
#include "widgets/display_services.h"
#include "shell/windows/game_speed_menu.h"
#include "shell/windows/new_game_command.h"
#include "office/windows/office_view.h"
#include "shell/windows/qt_port.h"
#include "widgets/quiet_set.h"
#include "shell/windows/shell_commands.h"
#include "shell/windows/toolbar_strip.h"

namespace hk {

namespace {
// Builds the main window and runs it on two timers: a frame timer, started in the constructor,
// that drives the game loop, and a 100 ms display timer, started on entering a game, that copies
// the state into labels, icon and menu marks. Menu items and tool-bar buttons share string keys,
// which RunAction looks up in the table SetCommand fills. onTitle_ tells the title screen from a
// game and decides about saving, pausing, redrawing the background and keeping the window's place.
const char* const kExpansionMenu = "submenu:会社開拓(&J)";
const char* const kTitleStatus = "ゲームを新しく始めるか、データの読み込みをしてください。";

// Rows with the same menu or submenu text land in the same menu, in table order. The key links an
// item to its command and must be unique, since a second row with the same key would replace the
// first in actions_; a separator's key is not used.
struct MenuEntry {
  const char* menu;     // top-level menu
  const char* submenu;  // or nullptr
  const char* text;     // nullptr = separator
  const char* key;
};

// The menu bar as the player sees it, top to bottom.
const MenuEntry kMenus[] = {
    {"メニュー(&M)", nullptr, "新しいゲーム(&N)", "new_game"},
    {"メニュー(&M)", nullptr, "ゲームの保存(&S)", "save"},
    {"メニュー(&M)", nullptr, "ゲームの読込(&L)", "load"},
    {"メニュー(&M)", nullptr, nullptr, ""},
    {"メニュー(&M)", nullptr, "ゲームの終了(&E)", "quit"},
    {"行動(&K)", "会社開拓(&J)", "知名度開拓(&T)", "expand_fame"},
    {"行動(&K)", "会社開拓(&J)", "ジャンル開拓(&L)", "expand_genre"},
    {"行動(&K)", "会社開拓(&J)", "生産力増強(&Z)", "expand_production"},
    {"行動(&K)", nullptr, "社員の新規募集(&K)", "recruit"},
    {"行動(&K)", nullptr, "社員を引き抜く(&H)", "headhunt"},
    {"行動(&K)", nullptr, "秘書(&H)", "secretary"},
    {"行動(&K)", nullptr, "秘書を変更する(&J)", "secretary_change"},
    {"行動(&K)", nullptr, "銀行へ行く(&B)", "bank"},
    {"行動(&K)", nullptr, "開発パソコン購入(&P)", "buy_pc"},
    {"行動(&K)", nullptr, "バックアップ機購入(&B)", "buy_backup"},
    {"行動(&K)", nullptr, "ハードライセンス取得(&L)", "licence"},
    {"行動(&K)", nullptr, "テクノロジー購入(&T)", "buy_tech"},
    {"行動(&K)", "遊びにいく(&A)", "競馬へ行く(&K)", "keiba"},
    {"行動(&K)", "遊びにいく(&A)", "ポーカーをやる(&P)", "poker"},
    {"行動(&K)", "遊びにいく(&A)", "ﾌﾞﾗｯｸｼﾞｬｯｸをやる(&B)", "blackjack"},
    {"情報(&I)", nullptr, "全スタッフ情報(&S)", "toggle_staff"},
    {"情報(&I)", nullptr, "自社で発売のゲーム(&Z)", "toggle_own_titles"},
    {"情報(&I)", nullptr, "通算ランキング100(&T)", "toggle_rank100"},
    {"情報(&I)", nullptr, "現在発売のゲーム機(&H)", "info_consoles"},
    {"情報(&I)", nullptr, "自社発売のゲーム機(&U)", "info_own_console"},
    {"情報(&I)", nullptr, "到達時間ランキング(&R)", "arrival_ranking"},
    {"ウィンドウ(&W)", nullptr, "ビジュアルウィンドウ(&W)", "win_visual"},
    {"ウィンドウ(&W)", nullptr, "ツールウィンドウ(&T)", "win_tool"},
    {"ウィンドウ(&W)", nullptr, "その他のウィンドウ(&O)", "win_other"},
    {"ウィンドウ(&W)", nullptr, "経営グラフ(&G)", "win_charts"},
    {"設定(&S)", "サウンド(&S)", "オン(&O)", "sound_on"},
    {"設定(&S)", "サウンド(&S)", "オフ(&F)", "sound_off"},
    {"設定(&S)", "グラフィック拡大(&G)", "普通(&D)", "gfx_normal"},
    {"設定(&S)", "グラフィック拡大(&G)", "拡大(&K)", "gfx_large"},
    {"設定(&S)", "数字の表示法(&N)", "100万0000", "num_man"},
    {"設定(&S)", "数字の表示法(&N)", "1,000,000", "num_comma"},
    {"設定(&S)", "ゲーム速度(&P)", "×1 (普通)", "speed_1"},
    {"設定(&S)", "ゲーム速度(&P)", "×2", "speed_2"},
    {"設定(&S)", "ゲーム速度(&P)", "×4", "speed_4"},
    {"設定(&S)", "ゲーム速度(&P)", "×8", "speed_8"},
    {"設定(&S)", "ゲーム速度(&P)", nullptr, ""},
    {"設定(&S)", "ゲーム速度(&P)", "一時停止(&T)", "pause"},
    {"設定(&S)", nullptr, "自動保存(&A)", "autosave"},
    {"ヘルプ(&H)", nullptr, "ヘルプ(&H)", "help"},
    {"ヘルプ(&H)", nullptr, "保存フォルダを開く(&F)", "save_folder"},
    {"ヘルプ(&H)", nullptr, "バージョン情報(&A)...", "about"},
};

// Twips of the old window sizes, at 15 twips a pixel.
constexpr QSize kTitleSize(8500 / 15, 6800 / 15);
// Comes to 720 by 552 pixels. The title size above is 566 by 453, because integer division drops
// the fractions.
constexpr QSize kGameSize(10800 / 15, 8280 / 15);
// The client area a game wants when the screen has room: the office view with the tool window
// beside it, and the largest child window (the title details) whole.
constexpr QSize kRoomyClient(700, 560);
const char* const kPlaceSetting = "window/main";
}  // namespace

// Null when the current host is not a MainWindow, so callers need to be ready for that.
MainWindow* TheMainWindow() { return qobject_cast<MainWindow*>(TheWindowHost()); }

MainWindow::MainWindow(GameState& gs, QWidget* parent) : WindowHost(parent), gs_(gs) {
  // Every window of the game carries the game's face, never the toolkit's logo; the main window
  // animates its own copy.
  QApplication::setWindowIcon(QIcon(":/art/icon/face00.png"));
  // Made before the frame timer starts, because FrameTick dereferences it on each tick.
  port_ = std::make_unique<QtPort>(*this);

  auto* central = new QWidget(this);
  auto* col = new QVBoxLayout(central);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(0);
  auto* top = new QWidget(central);  // Picture1 with the money panel at its right
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  strip_ = new ToolbarStrip(gs_, [this](const char* key) { RunAction(key); }, top);
  // The strip asks by key whether a command exists, so buttons follow the same table as the menu
  // items.
  strip_->SetBuiltTest([this](const char* key) { return HasCommand(key); });
  row->addWidget(strip_);
  row->addStretch(1);
  moneyPanel_ = new QWidget(top);
  // One line: two lines of text do not fit the strip's 27 pixels.
  auto* panel = new QHBoxLayout(moneyPanel_);
  panel->setContentsMargins(4, 0, 6, 0);
  panel->setSpacing(10);
  moneyLabel_ = new QLabel(moneyPanel_);
  yearLabel_ = new QLabel(moneyPanel_);
  moneyLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  yearLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  panel->addWidget(moneyLabel_);
  panel->addWidget(yearLabel_);
  row->addWidget(moneyPanel_);
  top->setObjectName("Picture1");
  top->setFixedHeight(ToolbarStrip::kHeight);
  col->addWidget(top);
  mdi_ = new QMdiArea(central);
  col->addWidget(mdi_, 1);
  setCentralWidget(central);
  // The order matters. The status strip joins the central widget's layout, so that widget must be
  // set first; ConnectSettings needs the menu actions; and EnableSubmenus comes last because it
  // looks at which items the commands have enabled.
  BuildMenus();
  BuildStatusStrip();
  ConnectSettings();
  EnableSubmenus();

  frameTimer_.setTimerType(Qt::PreciseTimer);
  frameTimer_.setInterval(FRAME_MS);
  connect(&frameTimer_, &QTimer::timeout, this, &MainWindow::FrameTick);
  displayTimer_.setInterval(100);
  connect(&displayTimer_, &QTimer::timeout, this, &MainWindow::DisplayTick);
  frameTimer_.start();  // the one frame driver of the program; idle until a game enters the loop

  ShowTitleScreen();
  resize(kTitleSize);
  if (QScreen* s = QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - QPoint(kTitleSize.width() / 2, kTitleSize.height() / 2));
  // Where the player left it last time (the toolkit brings a place off every screen back).
  placeKept_ = restoreGeometry(QSettings().value(kPlaceSetting).toByteArray());
}

void MainWindow::KeepPlaceForNextRun() {
  // Closing from the title screen leaves the place stored earlier untouched. The constructor reads
  // it back, and a successful restore makes EnterGameScreen skip its own sizing.
  if (!onTitle_) QSettings().setValue(kPlaceSetting, saveGeometry());  // the game screen's size, not the title's
}

MainWindow::~MainWindow() = default;

void MainWindow::BuildMenus() {
  std::map<std::string, QMenu*> menus;
  for (const MenuEntry& e : kMenus) {
    // A reference into the map: a null slot means the menu is new, and assigning to it stores the
    // menu for later rows. std::map keeps the reference valid when the submenu's slot is inserted
    // below.
    QMenu*& m = menus[e.menu];
    if (!m) {
      m = menuBar()->addMenu(QString::fromUtf8(e.menu));
      // The two menus left out stay usable on the title screen, where a game can be started or
      // loaded and help opened.
      if (std::string(e.menu) != "メニュー(&M)" && std::string(e.menu) != "ヘルプ(&H)") gameMenus_.push_back(m);
    }
    QMenu* target = m;
    if (e.submenu) {
      QMenu*& sub = menus[std::string(e.menu) + "/" + e.submenu];
      if (!sub) {
        sub = m->addMenu(QString::fromUtf8(e.submenu));
        // Only the submenu's text goes into this key, so submenu texts must differ between menus.
        // kExpansionMenu spells out one such key, and changing that text in the table means
        // changing the constant too.
        actions_[std::string("submenu:") + e.submenu] = sub->menuAction();
      }
      target = sub;
    }
    if (!e.text) {
      target->addSeparator();
      continue;
    }
    QAction* a = target->addAction(QString::fromUtf8(e.text));
    std::string key = e.key;
    actions_[key] = a;
    a->setEnabled(false);  // until its window is built and its command set
    // The key is captured by value, as the local string is gone when the item is chosen.
    connect(a, &QAction::triggered, this, [this, key] { RunAction(key); });
  }
  // The desktop's keys for the common commands, shown beside their items.
  Action("save")->setShortcut(QKeySequence::Save);
  // These lookups are used without a null check, so the table must keep rows for the keys named
  // here.
  Action("load")->setShortcut(QKeySequence::Open);
  Action("quit")->setShortcut(QKeySequence::Quit);
  Action("help")->setShortcut(QKeySequence::HelpContents);
  Action("num_man")->setCheckable(true);
  Action("num_comma")->setCheckable(true);
  SetCommand("quit", [this] { close(); });
  SetCommand("new_game", [this] { NewGameCommand(); });
  SetCommand("recruit", [this] { RunRecruitCommand(gs_, *port_); });
  SetCommand("win_visual", [this] { ShowOfficeView(*this); });
  SetCommand("keiba", [this] { RunRaceTrackCommand(gs_, *port_, this); });
  InstallPersistenceCommands(*this);
  InstallStaffWindows(*this);
  InstallCompanyCommands(*this);
  InstallOwnTitleCommands(*this);
  InstallCasinoCommands(*this);
  InstallSpeedCommands(*this);
  InstallShellCommands(*this);
  // An item whose window is not built yet stays disabled until its command is set.
  for (auto& [key, action] : actions_) action->setEnabled(commands_.count(key) > 0);
}

void MainWindow::EnableSubmenus() {
  // A submenu opens while one of its items can run (会社開拓 also follows the week's flag).
  for (auto& [key, action] : actions_) {
    // Matches the prefix at position 0 only, which picks out the entries that own a submenu.
    if (key.rfind("submenu:", 0) != 0) continue;
    bool any = false;
    for (QAction* item : action->menu()->actions()) any = any || item->isEnabled();
    action->setEnabled(any);
  }
}

void MainWindow::BuildStatusStrip() {
  statusStrip_ = new QWidget(this);
  statusStrip_->setObjectName("Picture3");
  auto* l = new QHBoxLayout(statusStrip_);
  l->setContentsMargins(4, 1, 4, 1);
  statusLabel_ = new QLabel(statusStrip_);
  statusLabel_->setObjectName("LabelST");
  l->addWidget(statusLabel_, 1);
  statusStrip_->setAutoFillBackground(true);
  statusStrip_->setStyleSheet("#Picture3 { background: #FFFFE0; border-top: 1px solid #A09880; }");
  // The cast relies on the constructor having given the central widget a QVBoxLayout. The strip is
  // added after the MDI area, so it sits at the bottom, and the layout makes it a child of the
  // central widget.
  static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(statusStrip_);
}

void MainWindow::ConnectSettings() {
  SetCommand("sound_on", [this] { SetSoundOn(gs_, true); });
  SetCommand("sound_off", [this] { SetSoundOn(gs_, false); });
  SetCommand("gfx_normal", [this] { SetGraphicEnlarged(0); });
  SetCommand("gfx_large", [this] { SetGraphicEnlarged(1); });
  SetCommand("num_man", [this] { ChangeSuzi(0); });
  SetCommand("num_comma", [this] { ChangeSuzi(1); });
  // Ticks the item for the style already in the state; writing the same style back changes
  // nothing.
  ChangeSuzi(static_cast<int>(gs_.NumberStyle.get()));
}

QAction* MainWindow::Action(const std::string& key) const {
  auto it = actions_.find(key);
  // Null for an unknown key and also for a key that only a tool-bar button has.
  return it == actions_.end() ? nullptr : it->second;
}

void MainWindow::SetCommand(const std::string& key, std::function<void()> fn) {
  bool onToolbar = false;
  for (const ToolbarButton& b : ToolbarButtons()) onToolbar = onToolbar || key == b.action;
  // In debug builds this stops on a mistyped key, which would otherwise store a command nothing
  // can reach.
  Q_ASSERT_X(Action(key) || onToolbar, "SetCommand", ("no menu item or button has the key " + key).c_str());
  commands_[key] = std::move(fn);
  // Setting a command enables its item at once, except for saving on the title screen, where there
  // is no game to save.
  if (QAction* a = Action(key)) a->setEnabled(key != "save" || !onTitle_);
  // Repainted because a button's look may depend on HasCommand, whose answer has just changed.
  if (strip_) strip_->update();
}

bool MainWindow::HasCommand(const std::string& key) const {
  auto it = commands_.find(key);
  // An entry holding an empty function counts as no command, the same test RunAction makes before
  // calling.
  return it != commands_.end() && it->second;
}

void MainWindow::RunAction(const std::string& key) {
  auto it = commands_.find(key);
  if (it == commands_.end() || !it->second) {
    // Items without a command are disabled, so reaching here is a programming error.
    qWarning("no command for the action key %s", key.c_str());
    // A debug build stops here; a release build has logged the key and returns without doing
    // anything.
    Q_ASSERT_X(false, "RunAction", ("unknown command key " + key).c_str());
    return;
  }
  it->second();
}

void MainWindow::ChangeSuzi(int style) {
  SetNumberStyle(gs_, static_cast<NumberStyle>(style));
  // The two marks are set by hand because the items are in no exclusive group. A style other than
  // 0 or 1 leaves both unticked.
  Action("num_man")->setChecked(style == 0);
  Action("num_comma")->setChecked(style == 1);
}

void MainWindow::SetGraphicEnlarged(int on) {
  // The hk:: is needed because the member function of the same name hides the free one. The state
  // is written before the signal, so receivers read the new value.
  hk::SetGraphicEnlarged(gs_, on != 0);
  emit officeLayoutChanged();
}

void MainWindow::SetGameMenusEnabled(bool on) {
  for (QMenu* m : gameMenus_) m->menuAction()->setEnabled(on);
  // Saving sits in a menu that stays enabled on the title screen, so it is switched separately
  // from the game menus.
  Action("save")->setEnabled(on && HasCommand("save"));
  // Found by the object name given in the constructor, so that name must not change. Hiding it
  // takes away the tool bar and the money panel together.
  centralWidget()->findChild<QWidget*>("Picture1")->setVisible(on);
}

void MainWindow::SetBackground(const QString& picture) {
  // Remembered so that resizeEvent can draw the title again at the new size.
  background_ = picture;
  QPixmap p = LoadProgramPicture(picture);
  if (p.isNull()) {
    mdi_->setBackground(QColor(0x40, 0x50, 0x60));
  } else if (picture.contains("Title")) {
    // The title picture stands whole in the middle of the window, never tiled.
    QSize area = mdi_->viewport()->size().expandedTo(p.size());
    // The canvas is at least as large as the picture, so the offsets below cannot be negative. In
    // an area 700 wide, a picture 560 wide starts at 70.
    QPixmap canvas(area);
    // The margin takes the colour of the picture's top left pixel, so it continues the picture's
    // edge.
    canvas.fill(p.toImage().pixelColor(0, 0));
    QPainter painter(&canvas);
    painter.drawPixmap((area.width() - p.width()) / 2, (area.height() - p.height()) / 2, p);
    mdi_->setBackground(QBrush(canvas));
  } else {
    // A brush made from a pixmap repeats it, so other pictures tile the whole area.
    mdi_->setBackground(QBrush(p));
  }
}

void MainWindow::ShowTitleScreen() {
  onTitle_ = true;
  emit unloadGameWindows();
  // Comes after the constructor has filled the menus and commands, so it has the last word on
  // which items the title screen allows.
  SetGameMenusEnabled(false);
  setWindowTitle(Q(gs_.run.GameTitleText + " Version " + gs_.run.VersionText));
  statusLabel_->setText(kTitleStatus);
  statusStrip_->show();
  SetBackground("Graphic/Title.bmp");
}

void MainWindow::EnterGameScreen() {
  // Cleared before the resize below, whose resize event would otherwise draw the title picture
  // again.
  onTitle_ = false;
  SetGameMenusEnabled(true);
  // A maximized or full-screen window, or one whose stored place was restored, keeps its size.
  if (windowState() == Qt::WindowNoState && !placeKept_) {  // else as the player left it
    resize(kGameSize);
    if (QScreen* s = screen()) move(s->availableGeometry().center() - QPoint(kGameSize.width() / 2, kGameSize.height() / 2));
    if (QLayout* l = centralWidget()->layout()) l->activate();  // the menus and strips as in a game
    GrowMainWindowFor(*this, kRoomyClient);
  }
  SetBackground("Graphic/Kabe.bmp");
  // A new or loaded game may hold another number style, so the menu marks are set again from the
  // state.
  ChangeSuzi(static_cast<int>(gs_.NumberStyle.get()));
  // Taken from the state before the first DisplayTick, so a flag that comes with the game is not
  // mistaken for a change and expansionReset is not sent.
  lastExpansionFlag_ = static_cast<int>(gs_.ExpansionDoneThisWeek.get());
  Action(kExpansionMenu)->setEnabled(lastExpansionFlag_ == 0);
  emit unloadGameWindows();
  EnterGameLoop(gs_);
  displayTimer_.start();
  // Fills the labels at once instead of 100 ms later. It is a full tick, so it also moves the
  // status message and the icon on by one.
  DisplayTick();
}

void MainWindow::FrameTick() {
  // The callback lets the loop ask whether a modal dialog is open at the moment it needs to know,
  // not just when the tick began.
  TickOutcome t = DriveTickAtSpeed(gs_, *port_, speed_, [] { return QApplication::activeModalWidget() != nullptr; });
  if (t == TickOutcome::FrameRan) emit frameDone();
}

void MainWindow::DisplayTick() {
  SetTitleIfChanged(this, Q(gs_.run.GameTitleText + " " + gs_.CompanyName.str()));
  SetTextIfChanged(moneyLabel_, Q(FormatMoney(gs_.Money.get(), static_cast<int>(gs_.NumberStyle.get())) + "円"));
  SetTextIfChanged(yearLabel_, QString::number(gs_.Year.get()) + "年目");
  bool changed = false;
  StatusStrip s = StatusTick(gs_, changed);
  // On the ticks between showing and hiding nothing is touched, so the strip keeps its text,
  // including the title screen's hint until the first message.
  if (changed) {
    statusStrip_->setVisible(s.visible);
    SetTextIfChanged(statusLabel_, Q(s.text));
  }
  UpdateIcon();
  // The pause can change in the state without the menu item being used, so the mark is brought
  // into line here. setChecked does not send triggered, so this cannot run the pause command
  // again.
  if (QAction* p = Action("pause"); p->isChecked() != (gs_.Paused != 0)) p->setChecked(gs_.Paused != 0);
  if (TakeReturnFromOuting(gs_)) {  // back from a side game: the office comes to the front
    raise();
    activateWindow();
  }
  int flag = static_cast<int>(gs_.ExpansionDoneThisWeek.get());
  // Acts on changes only. From 0 to 1 the submenu closes and the buttons refresh; back to 0 it
  // opens again and expansionReset is sent as well.
  if (flag != lastExpansionFlag_) {
    lastExpansionFlag_ = flag;
    Action(kExpansionMenu)->setEnabled(flag == 0);  // the submenu 会社開拓 for the rest of the week
    strip_->RefreshExpansionButtons();
    if (flag == 0) emit expansionReset();
  }
}

void MainWindow::UpdateIcon() {
  IconPoint centre, mouse;
  if (IconAnimeFollowsCursor(gs_)) {  // the pointer is a round trip to the window system
    // A point 11 pixels in from the window frame's top left corner stands for the icon's centre in
    // the title bar.
    const QPoint tl = frameGeometry().topLeft() + QPoint(11, 11);
    const QPoint m = QCursor::pos();
    centre = {tl.x(), tl.y()};
    mouse = {m.x(), m.y()};
  }
  const int frame = IconAnimeStep(gs_, centre, mouse);
  // -1 means leave the icon alone, and an unchanged frame skips a needless call to the window
  // system.
  if (frame < 0 || frame == iconFrame_) return;
  auto it = faces_.find(frame);
  if (it == faces_.end()) {
    const QPixmap face(QString(":/art/icon/face%1.png").arg(frame, 2, 10, QChar('0')));
    // A missing picture leaves both the icon and iconFrame_ as they were, so the old face stays.
    // Frame 3 looks for face03.png.
    if (face.isNull()) return;
    // Each face is loaded on first use and kept, so later blinks do not read the picture again.
    it = faces_.emplace(frame, QIcon(face)).first;
  }
  iconFrame_ = frame;
  setWindowIcon(it->second);
}

QString MainWindow::StatusLabelText() const { return statusLabel_->text(); }
// Asks whether the strip itself was hidden; isVisible would also be false while the main window is
// not on screen.
bool MainWindow::StatusStripVisible() const { return !statusStrip_->isHidden(); }
QString MainWindow::MoneyText() const { return moneyLabel_->text(); }
QString MainWindow::YearText() const { return yearLabel_->text(); }

void MainWindow::closeEvent(QCloseEvent* e) {
  auto answer = QMessageBox::question(this, Q(gs_.run.GameTitleText), "ゲームを終了しますか？",
                                      QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
  if (answer == QMessageBox::Yes) {
    // Stopped first so that no further game frame runs while the program shuts down.
    frameTimer_.stop();
    // Stored while the window still has its final size and position.
    KeepPlaceForNextRun();
    e->accept();
    QApplication::quit();
  } else {
    e->ignore();
  }
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  // The title's canvas is made for one viewport size and must be redrawn to stay centred; a tiled
  // game background needs nothing.
  if (onTitle_ && !background_.isEmpty()) SetBackground(background_);
}

void MainWindow::TogglePause() {
  // On the title screen the state is left alone. Choosing the checkable item has already flipped
  // its mark, though, so the next line sets it back from the state.
  if (!onTitle_) hk::TogglePause(gs_);
  Action("pause")->setChecked(gs_.Paused != 0);
  strip_->update();  // the pause button stays pressed while paused
}

void MainWindow::NewGameCommand() { RunNewGameCommand(*this); }

}  // namespace hk
