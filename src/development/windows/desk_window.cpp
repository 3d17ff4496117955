// The development desk of a room.
#include "development/windows/desk_window.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "development/desk.h"
#include "development/windows/planning_windows.h"
#include "development/windows/shipping_windows.h"
#include "engine/desk_work.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "ui/port.h"
#include "ui/windows/display_services.h"

namespace hk {

namespace {

std::array<QPointer<DevDeskWindow>, 2> gDesks;

QMdiSubWindow* Frame(QWidget* w) { return w ? qobject_cast<QMdiSubWindow*>(w->parentWidget()) : nullptr; }

// The size in the unit every window uses for the room's console.
QString CapacityText(const GameState& gs, int room) {
  const hk::DevRoom& r = gs.DevRoom[room];
  return QString::fromStdString(hk::CapacityText(gs, r.console, r.capacity));
}

}  // namespace

DevDeskWindow::DevDeskWindow(GameState& gs, UiPort& ui, int room, QWidget* parent)
    : QWidget(parent), gs_(gs), ui_(ui), room_(room) {
  setObjectName(room == 0 ? "fGMDevW1" : "fGMDevW2");
  setAttribute(Qt::WA_DeleteOnClose);
  gs.WindowOpen[1] = 1;  // a development desk is open (kept with the saved game)
  auto* grid = new QGridLayout(this);
  AddFigure("kind", "", 0, 0);
  AddFigure("fun", "おもしろさ", 1, 0);
  AddFigure("originality", "独創性", 2, 0);
  AddFigure("graphics", "ｸﾞﾗﾌｨｯｸ", 3, 0);
  AddFigure("music", "音楽", 4, 0);
  AddFigure("bugs", "バグ", 5, 0);
  AddFigure("capacity", "ゲーム容量", 6, 0);
  AddFigure("popularity", "知名度", 7, 0);
  AddFigure("console", "開発ハード", 1, 2);
  AddFigure("genre", "ジャンル", 2, 2);
  AddFigure("content", "内容", 3, 2);
  AddFigure("tier", "対象ﾕｰｻﾞｰ層", 4, 2);
  AddFigure("progress", "開発量", 5, 2);
  AddFigure("percent", "進行度", 6, 2);
  console_ = new QLabel;
  console_->setFixedSize(96, 64);
  grid->addWidget(console_, 0, 4, 4, 1);
  bar_ = new QProgressBar;
  bar_->setRange(0, 100);
  bar_->setTextVisible(false);
  grid->addWidget(bar_, 8, 0, 1, 5);
  ship_ = new QPushButton("出荷");
  advertise_ = new QPushButton("宣伝");
  stop_ = new QPushButton("中止");
  ship_->setToolTip("ゲーム出荷");
  advertise_->setToolTip("宣伝を行います");
  stop_->setToolTip("かいはつ");
  grid->addWidget(ship_, 9, 0);
  grid->addWidget(advertise_, 9, 1);
  grid->addWidget(stop_, 9, 2);
  for (QPushButton* b : {ship_, advertise_, stop_}) b->installEventFilter(this);
  if (auto* size = findChild<QLabel*>("capacity")) {
    size->setCursor(Qt::PointingHandCursor);
    size->installEventFilter(this);
  }
  connect(ship_, &QPushButton::clicked, this, [this] {
    if (RequestShipping(gs_, ui_, room_)) ui_.ShippingWindow(gs_, room_);
  });
  connect(advertise_, &QPushButton::clicked, this, [this] {
    if (RequestAdvertising(gs_, ui_, room_)) ui_.AdvertisingWindow(gs_, room_);
  });
  connect(stop_, &QPushButton::clicked, this, [this] {
    if (StopDevelopment(gs_, ui_, room_)) CloseDesk();
  });
  timer_ = new QTimer(this);
  timer_->setInterval(50);
  connect(timer_, &QTimer::timeout, this, [this] { Refresh(); });
  timer_->start();
  Refresh();
}

DevDeskWindow::~DevDeskWindow() {
  if (!OpenDesk(1 - room_)) gs_.WindowOpen[1] = 0;
}

QLabel* DevDeskWindow::AddFigure(const char* name, const QString& caption, int row, int col) {
  auto* grid = static_cast<QGridLayout*>(layout());
  if (!caption.isEmpty()) grid->addWidget(new QLabel(caption), row, col);
  auto* value = new QLabel;
  value->setObjectName(name);
  grid->addWidget(value, row, col + 1, 1, caption.isEmpty() ? 3 : 1);
  return value;
}

QString DevDeskWindow::Text(const char* field) const {
  const auto* l = findChild<QLabel*>(field);
  return l ? l->text() : QString();
}

void DevDeskWindow::CloseDesk() {
  timer_->stop();
  if (QMdiSubWindow* f = Frame(this)) f->close();
  else close();
}

void DevDeskWindow::Refresh() {
  const hk::DevRoom& r = gs_.DevRoom[room_];
  if (r.state == 0) {
    CloseDesk();
    return;
  }
  setWindowTitle(Q(DeskCaption(gs_, room_)));
  auto set = [this](const char* name, const QString& text) {
    if (auto* l = findChild<QLabel*>(name)) l->setText(text);
  };
  set("kind", Q(DeskKindLine(gs_, room_)));
  set("fun", QString("%1  %2%").arg(r.fun.get()).arg(r.focusFun.get()));
  set("originality", QString("%1  %2%").arg(r.originality.get()).arg(r.focusOriginality.get()));
  set("graphics", QString("%1  %2%").arg(r.graphics.get()).arg(r.focusGraphics.get()));
  set("music", QString("%1  %2%").arg(r.music.get()).arg(r.focusMusic.get()));
  set("bugs", QString::number(r.bugs.get()));
  set("capacity", CapacityText(gs_, room_));
  set("popularity", QString::number(r.popularity.get()) + "%");
  set("console", Q(gs_.Hardware[r.console].name));
  set("tier", Q(gs_.UserTier[r.userTier].name));
  set("progress", Q(DeskProgressText(gs_, room_)));
  const int64_t p = RoomPercent(r);
  set("percent", QString::number(p) + "%");
  bar_->setValue(static_cast<int>(std::clamp<int64_t>(p, 0, 100)));
  for (const char* f : {"genre", "content"}) {
    const bool genre = f[0] == 'g';
    const bool open = genre ? r.genre < 0 : r.content < 0;
    set(f, Q(genre ? DeskGenreText(gs_, room_) : DeskContentText(gs_, room_)));
    if (auto* l = findChild<QLabel*>(f)) l->setStyleSheet(open ? "color: rgb(80,80,80)" : "");
  }
  console_->setPixmap(ConsolePicture(gs_, r.console));
}

bool DevDeskWindow::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonRelease && o == findChild<QLabel*>("capacity")) {
    // The size opens the media window for the room, not as part of a shipping.
    gs_.CurrentRoom = room_;
    gs_.MediaFromShipping = 0;
    RunMediaWindow(gs_, room_, false);
    return true;
  }
  if (e->type() == QEvent::Enter && o != findChild<QLabel*>("capacity")) {
    const char* hint = o == ship_        ? "このゲームを出荷します。"
                       : o == advertise_ ? "このゲームの宣伝をします。"
                                         : "このゲームの開発を中止します。";
    gs_.StatusTicks = 0;
    gs_.StatusText = hint;
  }
  return QWidget::eventFilter(o, e);
}

DevDeskWindow* OpenDesk(int room) { return room == 0 || room == 1 ? gDesks[room].data() : nullptr; }

void ShowDevelopmentDesk(GameState& gs, UiPort& ui, int room) {
  if (DevDeskWindow* d = OpenDesk(room)) {
    QWidget* f = Frame(d) ? static_cast<QWidget*>(Frame(d)) : d;
    f->showNormal();
    f->raise();
    return;
  }
  auto* desk = new DevDeskWindow(gs, ui, room);
  gDesks[room] = desk;
  auto* main = MainWindowWidget();
  QMdiArea* mdi = main ? main->findChild<QMdiArea*>() : nullptr;
  if (!mdi) {
    desk->show();
    return;
  }
  QMdiSubWindow* sub = mdi->addSubWindow(desk);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->move(5700 / 15, 3270 / 15);
  sub->show();
}

void ToggleDevelopmentDesk(GameState& gs, UiPort& ui, int room) {
  DevDeskWindow* d = OpenDesk(room);
  QMdiSubWindow* f = Frame(d);
  if (!d || !f) {
    ShowDevelopmentDesk(gs, ui, room);
    return;
  }
  if (f->isMinimized()) f->showNormal();
  else if (f->mdiArea() && f->mdiArea()->activeSubWindow() == f) f->showMinimized();
  else {
    f->showNormal();
    f->mdiArea()->setActiveSubWindow(f);
  }
}

}  // namespace hk
