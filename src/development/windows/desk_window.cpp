// The development desk of a room.
#include "development/windows/desk_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "development/desk.h"
#include "development/windows/desk_frame.h"
#include "development/windows/room_figures.h"
#include "development/windows/shipping_windows.h"
#include "widgets/window_place_keeper.h"
#include "office/window_choices.h"
#include "state/game_state.h"
#include "state/window_index.h"
#include "state/master_data.h"
#include "state/room_states.h"
#include "port/port.h"
#include "widgets/display_services.h"
#include "widgets/window_host.h"
#include "widgets/picture_button.h"
#include "widgets/quiet_set.h"

namespace hk {

namespace {

// Keeps at most one open development desk for each of the two rooms and keeps it in step with the
// room's record. ShowDevelopmentDesk builds a desk, enters it in this table and hands it to
// InstallDesk; from then on a 50 ms timer calls Refresh, which updates caption and figures and
// closes the desk once the room is free. The desk's own close event and that of its frame both end
// in Closed, which stops the timer, clears the table slot and drops the shared open flag when the
// other desk is gone too. The table holds QPointers, so a destroyed desk reads as null.
std::array<QPointer<DevDeskWindow>, 2> gDesks;

QMdiSubWindow* Frame(QWidget* w) { return DeskFrame(w); }

// The same place index serves a new desk and the opener registered for loading, so both must get
// it from here.
int PlaceIndex(int room) { return room == 0 ? kPlaceDevDesk1 : kPlaceDevDesk2; }

}  // namespace

DevDeskWindow::DevDeskWindow(GameState& gs, UiPort& ui, int room, QWidget* parent)
    : QWidget(parent), gs_(gs), ui_(ui), room_(room) {
  setObjectName(room == 0 ? "fGMDevW1" : "fGMDevW2");
  gs.WindowOpen[kOpenDevelopmentDesk] = 1;  // a development desk is open (kept with the saved game)
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(8, 6, 8, 6);
  col->setSpacing(6);
  figures_ = new RoomFiguresPanel(gs, room, true, this);
  col->addWidget(figures_);
  auto* row = new QHBoxLayout;
  row->setSpacing(6);
  ship_ = new PictureButton("ship", "ゲーム出荷", this);
  advertise_ = new PictureButton("advertise", "宣伝", this);
  stop_ = new PictureButton("stop", "開発中止", this);
  ship_->setToolTip("ゲーム出荷");
  advertise_->setToolTip("宣伝を行います");
  stop_->setToolTip("かいはつ");
  // A title that cannot be shipped yet does not give way under the mouse.
  ship_->SetPressedLookAllowed([this] { return gs_.DevRoom[room_].phase == kPhaseComplete; });
  row->addWidget(ship_);
  row->addWidget(advertise_);
  row->addStretch(1);
  row->addWidget(stop_);
  col->addLayout(row);
  // The buttons are filtered for their Enter events, which eventFilter turns into status hints.
  for (QWidget* b : {static_cast<QWidget*>(ship_), static_cast<QWidget*>(advertise_), static_cast<QWidget*>(stop_)})
    b->installEventFilter(this);
  // The panel may have no such figure, hence the null test; with one, the label takes clicks like
  // a button.
  if (QLabel* size = figures_->Figure("capacity")) {
    size->setCursor(Qt::PointingHandCursor);
    size->installEventFilter(this);
  }
  connect(ship_, &QPushButton::clicked, this, [this] {
    if (RequestShipping(gs_, ui_, room_)) ui_.ShippingWindow(gs_, room_);
  });
  connect(advertise_, &QPushButton::clicked, this, [this] {
    if (RequestAdvertising(gs_, ui_, room_)) ui_.AdvertisingWindow(gs_, room_);
  });
  // Closes at once when the stop goes through; otherwise the desk stays as it is.
  connect(stop_, &QPushButton::clicked, this, [this] {
    if (StopDevelopment(gs_, ui_, room_)) CloseDesk();
  });
  timer_ = new QTimer(this);
  timer_->setInterval(50);
  connect(timer_, &QTimer::timeout, this, [this] { Refresh(); });
  timer_->start();
  // Fills caption and figures now instead of one timer interval later.
  Refresh();
}

QString DevDeskWindow::Text(const char* field) const { return figures_->Text(field); }

void DevDeskWindow::CloseDesk() { CloseDeskFrame(this); }

void DevDeskWindow::closeEvent(QCloseEvent* e) {
  Closed();
  QWidget::closeEvent(e);
}

// Once, however the desk goes (its own close, the frame's close, the end of the game).
void DevDeskWindow::Closed() {
  if (closed_) return;
  closed_ = true;
  timer_->stop();
  // Clears the slot only while it still names this desk, so another desk entered for the room is
  // not lost.
  if (gDesks[static_cast<size_t>(room_)] == this) gDesks[static_cast<size_t>(room_)] = nullptr;
  // The flag is shared by both desks and 1 - room_ is the other room: closing desk 0 while desk 1
  // is open leaves it set.
  if (!OpenDesk(1 - room_)) gs_.WindowOpen[kOpenDevelopmentDesk] = 0;
}

void DevDeskWindow::Refresh() {
  if (closed_) return;
  if (gs_.DevRoom[room_].state == kRoomFree) {
    CloseDesk();
    return;
  }
  SetTitleIfChanged(this, Q(DeskCaption(gs_, room_)));
  figures_->Refresh();
}

bool DevDeskWindow::eventFilter(QObject* o, QEvent* e) {
  // Only watches the frame: returning false lets it go on to handle its own close.
  if (o == Frame(this)) {  // the frame closes (its close box, the end of the game)
    if (e->type() == QEvent::Close) Closed();
    return false;
  }
  QLabel* size = figures_->Figure("capacity");
  if (e->type() == QEvent::MouseButtonRelease && o == size) {
    // The size opens the media window for the room, not as part of a shipping.
    OpenMediaFor(gs_, room_, MediaOpenedFrom::Desk);
    RunMediaWindow(gs_, room_, false);
    // The release is used up here and does not reach the label.
    return true;
  }
  if (e->type() == QEvent::Enter && o != size) {
    // The last branch stands for the stop button: the frame has returned above and the size label
    // is excluded by the condition, which leaves the three buttons.
    const char* hint = o == ship_        ? "このゲームを出荷します。"
                       : o == advertise_ ? "このゲームの宣伝をします。"
                                         : "このゲームの開発を中止します。";
    gs_.StatusTicks = 0;
    gs_.StatusText = hint;
  }
  return QWidget::eventFilter(o, e);
}

// A room other than 0 or 1 gives null instead of an index outside the table.
DevDeskWindow* OpenDesk(int room) { return room == 0 || room == 1 ? gDesks[static_cast<size_t>(room)].data() : nullptr; }

QMdiSubWindow* ShowDevelopmentDesk(GameState& gs, UiPort& ui, int room) {
  if (DevDeskWindow* d = OpenDesk(room)) return BringDeskForward(d);
  auto* desk = new DevDeskWindow(gs, ui, room);
  // Entered before the desk is installed, so OpenDesk already finds it while the frame is being
  // set up. The room must be 0 or 1 here, as it indexes the table directly.
  gDesks[static_cast<size_t>(room)] = desk;
  return InstallDesk(desk, gs, PlaceIndex(room), [desk] { desk->CloseDesk(); });
}

void ToggleDevelopmentDesk(GameState& gs, UiPort& ui, int room) {
  DevDeskWindow* d = OpenDesk(room);
  QMdiSubWindow* f = Frame(d);
  // With no desk, or a desk without a frame, there is nothing to minimise, so the click opens the
  // desk or brings it forward.
  if (!d || !f) {
    ShowDevelopmentDesk(gs, ui, room);
    return;
  }
  ToggleDeskFrame(f);
}

void RegisterDesksForLoad() {
  // The room is captured by value because each opener is called after the loop has ended.
  for (int room = 0; room < 2; ++room)
    RegisterPlacedWindow(PlaceIndex(room), [room](WindowHost& main) -> QMdiSubWindow* {
      GameState& gs = main.State();
      if (gs.DevRoom[room].state != kRoomGame) return nullptr;  // shipped or stopped: nothing to show
      return ShowDevelopmentDesk(gs, main.Port(), room);
    });
}

}  // namespace hk
