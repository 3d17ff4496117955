// The console desk of the room that develops the own console.
#include "company/windows/console_desk_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "company/own_console.h"
#include "office/window_choices.h"
#include "development/windows/desk_frame.h"
#include "widgets/window_place_keeper.h"
#include "state/game_state.h"
#include "state/rng.h"
#include "state/window_index.h"
#include "port/port.h"
#include "widgets/display_services.h"
#include "widgets/window_host.h"
#include "widgets/quiet_set.h"

namespace hk {

namespace {

// Shows the progress of the console being developed in one desk window and keeps that window
// single. A 50 ms timer drives Refresh, which looks up the room anew, copies its figures into
// labels and closes the desk when no room is left. The pointer here names the open desk;
// ShowConsoleDesk sets it, and Closed clears it together with the saved open flag. Both ways of
// closing, the desk's own and the frame's, end in Closed, which acts once. Office clicks and loads
// come in through ToggleConsoleDesk and the opener registered at the end.
QPointer<ConsoleDeskWindow> gDesk;

constexpr std::array<const char*, 4> kValueNames = {"fun", "originality", "graphics", "music"};
constexpr std::array<const char*, 4> kValueCaptions = {"おもしろさ", "独創性", "ｸﾞﾗﾌｨｯｸ", "音楽"};

QMdiSubWindow* Frame(QWidget* w) { return DeskFrame(w); }

QString Points(int64_t value, int64_t target) { return QString("%1/%2ﾎﾟｲﾝﾄ").arg(value).arg(target); }

// A figure label that keeps its size: the desk never relayouts while the figures change.
QLabel* Figure(QWidget* parent, const QString& widest, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter) {
  // The label starts with the widest text it will hold because its size is taken from that text; a
  // shorter sample would cut off later figures.
  auto* l = new QLabel(widest, parent);
  l->setAlignment(align);
  KeepLabelSize(l);
  return l;
}

}  // namespace

ConsoleDeskWindow::ConsoleDeskWindow(GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setObjectName("fGMDevH");
  setWindowTitle("ゲーム機開発中");
  // Marks the desk as open in the game state from construction on; Closed sets it back to 0, so
  // the two must stay paired.
  gs.WindowOpen[kOpenConsoleDesk] = 1;
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(8, 6, 8, 6);
  col->setSpacing(4);
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  grid->setVerticalSpacing(2);
  grid->addWidget(new QLabel("形態", this), 0, 0);
  form_ = Figure(this, "携帯型ゲーム", Qt::AlignLeft | Qt::AlignVCenter);
  grid->addWidget(form_, 0, 1, 1, 3);
  grid->addWidget(new QLabel("ソフト媒体", this), 1, 0);
  medium_ = Figure(this, "カセット", Qt::AlignLeft | Qt::AlignVCenter);
  grid->addWidget(medium_, 1, 1, 1, 3);
  for (size_t i = 0; i < 4; ++i) {
    const int row = static_cast<int>(i) + 2;
    grid->addWidget(new QLabel(kValueCaptions[i], this), row, 0);
    values_[i] = Figure(this, Points(kConsoleTarget, kConsoleTarget));
    grid->addWidget(values_[i], row, 1);
    grid->addWidget(new QLabel("ﾃｸﾉﾛｼﾞｰ", this), row, 2);
    switches_[i] = Figure(this, "off", Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(switches_[i], row, 3);
  }
  grid->setColumnStretch(3, 1);
  col->addLayout(grid);
  auto* notice = new QLabel("テクノロジーをすべてOnにしないと完成しません", this);
  notice->setStyleSheet("color: #C00000;");
  col->addWidget(notice);
  auto* progressRow = new QGridLayout;
  progressRow->addWidget(new QLabel("開発状況", this), 0, 0);
  progress_ = Figure(this, Points(kConsoleRequiredPoints, kConsoleRequiredPoints));
  progressRow->addWidget(progress_, 0, 1);
  progressRow->setColumnStretch(2, 1);
  col->addLayout(progressRow);
  bar_ = new QProgressBar(this);
  bar_->setRange(0, 100);
  bar_->setTextVisible(false);
  bar_->setFixedHeight(12);
  col->addWidget(bar_);
  timer_ = new QTimer(this);
  timer_->setInterval(50);
  connect(timer_, &QTimer::timeout, this, [this] { Refresh(); });
  timer_->start();
  // Replaces the sample texts used for sizing at once, without waiting 50 ms for the first tick.
  Refresh();
}

void ConsoleDeskWindow::Refresh() {
  // Closed stops the timer, but Refresh is public and may still be called on a desk that is on its
  // way out; it must not read the room or close again.
  if (closed_) return;
  const int room = ConsoleRoom(gs_);
  // A negative room means that no room develops a console any more. It must be ruled out before
  // the value is used as an index.
  if (room < 0) {
    CloseDesk();
    return;
  }
  const DevRoom& r = gs_.DevRoom[room];
  SetTextIfChanged(form_, r.genre == 1 ? "携帯型ゲーム" : "家庭用ゲーム");
  SetTextIfChanged(medium_, Q(ConsoleMediumName(r.content)));
  const std::array<std::pair<int64_t, int64_t>, 4> values = {{{r.fun, r.hwTargetFun},
                                                              {r.originality, r.hwTargetOriginality},
                                                              {r.graphics, r.hwTargetGraphics},
                                                              {r.music, r.hwTargetMusic}}};
  for (size_t i = 0; i < 4; ++i) {
    SetTextIfChanged(values_[i], Points(values[i].first, values[i].second));
    // A switch counts as on from 1 upwards, not only at exactly 1.
    const bool on = r.hwFlag[i] >= 1;
    SetTextIfChanged(switches_[i], on ? "on" : "off");
    SetStyleIfChanged(switches_[i], on ? "color: #C00000; font-weight: bold;" : "color: #606060;");
  }
  const int64_t required = r.requiredPoints;
  SetTextIfChanged(progress_, Points(Int(r.progressPoints), required));
  // A requirement of 0 gives 0 percent instead of a division by zero. 300 of 400 points give 75;
  // 500 of 400 give 125, which the clamp below cuts to the bar's limit of 100, while the text
  // still shows 500/400.
  const int64_t percent = required > 0 ? Int(100 * r.progressPoints / static_cast<double>(required)) : 0;
  SetValueIfChanged(bar_, static_cast<int>(std::clamp<int64_t>(percent, 0, 100)));
}

QString ConsoleDeskWindow::Text(const char* field) const {
  const std::string f = field;
  if (f == "form") return form_->text();
  if (f == "medium") return medium_->text();
  if (f == "progress") return progress_->text();
  for (size_t i = 0; i < 4; ++i) {
    if (f == kValueNames[i]) return values_[i]->text();
    // The switch of a value goes by the value's name plus a suffix, so "fun_tech" reads the switch
    // in the same slot as "fun". An unknown name falls through to an empty string.
    if (f == std::string(kValueNames[i]) + "_tech") return switches_[i]->text();
  }
  return {};
}

int ConsoleDeskWindow::BarPercent() const { return bar_->value(); }

void ConsoleDeskWindow::CloseDesk() { CloseDeskFrame(this); }

void ConsoleDeskWindow::closeEvent(QCloseEvent* e) {
  Closed();
  QWidget::closeEvent(e);
}

// Once, however the desk goes (its own close, the frame's close, the end of the game).
void ConsoleDeskWindow::Closed() {
  if (closed_) return;
  closed_ = true;
  timer_->stop();
  // Cleared only if it still names this desk, so a late close cannot make a newer desk
  // unreachable. From here on OpenConsoleDesk returns null, even while the widget itself still
  // exists.
  if (gDesk == this) gDesk = nullptr;
  gs_.WindowOpen[kOpenConsoleDesk] = 0;
}

bool ConsoleDeskWindow::eventFilter(QObject* o, QEvent* e) {
  // A close of the frame is only noted here. The event is passed on, so the frame still closes in
  // its usual way.
  if (o == Frame(this) && e->type() == QEvent::Close) Closed();
  return QWidget::eventFilter(o, e);
}

ConsoleDeskWindow* OpenConsoleDesk() { return gDesk.data(); }

void CloseConsoleDesk() {
  if (ConsoleDeskWindow* d = OpenConsoleDesk()) d->CloseDesk();
}

QMdiSubWindow* ShowConsoleDesk(GameState& gs, UiPort&, int) {
  // Bringing the existing desk forward keeps it single: a second one would share the open flag,
  // and whichever closed first would clear it for both.
  if (ConsoleDeskWindow* d = OpenConsoleDesk()) return BringDeskForward(d);
  auto* desk = new ConsoleDeskWindow(gs);
  gDesk = desk;
  return InstallDesk(desk, gs, kPlaceConsoleDesk, [desk] { desk->CloseDesk(); });
}

void ToggleConsoleDesk(GameState& gs, UiPort& ui, int room) {
  // The range test comes first because it guards the index: rooms 0 and 1 are accepted, and a room
  // doing something else is ignored.
  if (room < 0 || room > 1 || gs.DevRoom[room].state != kConsoleRoomState) return;
  if (gs.DevRoom[room].phase == kConsoleCompletePhase) {
    // Finished but not named yet (the release window was left by a load): name it now.
    ChooseRoom(gs, room);
    ui.OwnConsoleShippingWindow(gs, room);
    return;
  }
  // With no desk in a frame, the click opens or raises one; only a desk that has its frame is
  // toggled.
  ConsoleDeskWindow* d = OpenConsoleDesk();
  QMdiSubWindow* f = Frame(d);
  if (!d || !f) {
    ShowConsoleDesk(gs, ui, room);
    return;
  }
  ToggleDeskFrame(f);
}

void RegisterConsoleDeskForLoad() {
  RegisterPlacedWindow(kPlaceConsoleDesk, [](WindowHost& main) -> QMdiSubWindow* {
    GameState& gs = main.State();
    // The room may have finished since the window's place was recorded, so it is looked up in the
    // loaded state; null tells the caller that nothing was opened.
    const int room = ConsoleRoom(gs);
    if (room < 0) return nullptr;
    return ShowConsoleDesk(gs, main.Port(), room);
  });
}

}  // namespace hk
