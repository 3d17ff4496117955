// The race track window: betting, the race, the result board and the winning ticket.
#include "minigames/windows/race_track_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "minigames/race_card.h"
#include "minigames/race_run.h"
#include "minigames/race_stakes.h"
#include "minigames/race_track.h"
#include "minigames/windows/race_card_view.h"
#include "minigames/windows/race_stake_panel.h"
#include "minigames/windows/race_track_view.h"
#include "state/game_state.h"
#include "state/sound_codes.h"
#include "conversation/conversation.h"
#include "ground/format_money.h"
#include "port/port.h"
#include "widgets/quiet_set.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {

const char* const kBoardCaptions[2] = {"単勝式", "連勝式"};

// The track's strips keep a pixel around their text.
QLabel* TrackStrip(const char* text, QWidget* parent) {
  QLabel* l = HeadingStrip(QString::fromUtf8(text), parent);
  l->setStyleSheet(QString(kHeadingStyle) + " padding: 1px;");
  return l;
}

// Wide enough for the widest money text in either number style.
int MoneyWidth(const QFontMetrics& fm) {
  // Measures the longest negative amount in styles 0 and 1 and adds 12 pixels for the label's
  // frame and padding.
  int w = 0;
  for (int style : {0, 1}) w = std::max(w, fm.horizontalAdvance(QString::fromStdString(FormatMoney(int64_t{-99'999'999'999}, style)) + "円"));
  return w + 12;
}

}  // namespace

// Builds every page and timer once. ShowCard at the end puts the window into its betting state,
// and later races reuse the same widgets.
RaceTrackWindow::RaceTrackWindow(GameState& gs, UiPort& ui, QWidget* parent) : ButtonsOnly(gs, parent), ui_(ui) {
  setObjectName("fKeibaMain");
  setWindowTitle("競馬場");
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(8, 8, 8, 8);
  col->setSpacing(6);
  col->addWidget(TrackStrip("== 競馬場です ==", this));

  auto* top = new QHBoxLayout;
  heading_ = new QLabel(this);
  QFont bold = heading_->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  heading_->setFont(bold);
  top->addWidget(heading_);
  top->addStretch(1);
  top->addWidget(new QLabel("持ち金", this));
  funds_ = new QLabel(this);
  funds_->setObjectName("RaceFunds");
  funds_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  funds_->setFrameShape(QFrame::Panel);
  funds_->setFrameShadow(QFrame::Sunken);
  // The fixed minimum keeps the heading row from shifting as the amount changes.
  funds_->setMinimumWidth(MoneyWidth(funds_->fontMetrics()));
  funds_->setStyleSheet("background: white; padding: 1px 4px;");
  top->addWidget(funds_);
  col->addLayout(top);

  auto* middle = new QHBoxLayout;
  middle->setSpacing(8);
  left_ = new QStackedWidget(this);
  card_ = new RaceCardView(gs_, left_);
  // The scale is read only here, so a change of GraphicEnlarged shows the next time the window is
  // opened.
  track_ = new RaceTrackView(gs_, gs_.GraphicEnlarged != 0 ? 2 : 1, left_);
  left_->addWidget(card_);
  left_->addWidget(track_);
  middle->addWidget(left_, 0, Qt::AlignTop);
  right_ = new QStackedWidget(this);
  RaceStakePanel::Handlers h;
  // The handlers read stakes_ when they are called, not when they are built. They must not be
  // called from the panel's own constructor, as stakes_ is still null then.
  h.panel = [this](BetPanel p) {
    if (ShowStakePanel(gs_, p)) stakes_->RefreshAll();
  };
  h.first = [this](int post) {
    if (ChooseExactaFirst(gs_, post)) stakes_->RefreshAll();
  };
  h.press = [this](StakeButtonHeld b, int row) { Press(static_cast<int>(b), row); };
  h.release = [this] { ReleaseStakeButton(gs_); };
  stakes_ = new RaceStakePanel(gs_, h, right_);
  right_->addWidget(stakes_);
  // The board must be the second page: RaceTimerTick and BoardShown refer to it as index 1.
  right_->addWidget(BuildBoard());
  middle->addWidget(right_, 0, Qt::AlignTop);
  col->addLayout(middle);

  auto* bottom = new QHBoxLayout;
  hint_ = new QLabel(this);
  hint_->setObjectName("RaceHint");
  hint_->setStyleSheet("color: #A02020;");
  bottom->addWidget(hint_, 1);
  start_ = new QPushButton("レース開始", this);
  leave_ = new QPushButton("帰る", this);
  // Buttons in a QDialog are auto-default unless told otherwise, so Enter could start the race or
  // end the visit.
  start_->setAutoDefault(false);
  leave_->setAutoDefault(false);
  bottom->addWidget(start_);
  bottom->addWidget(leave_);
  col->addLayout(bottom);

  stakeTimer_.setInterval(100);
  raceTimer_.setInterval(80);
  resultTimer_.setInterval(100);
  // Qt's default coarse timer may be about 5 percent off, 4 ms in 80, which would make the race
  // run unevenly.
  raceTimer_.setTimerType(Qt::PreciseTimer);
  connect(&stakeTimer_, &QTimer::timeout, this, [this] { StakeTimerTick(); });
  connect(&raceTimer_, &QTimer::timeout, this, [this] { RaceTimerTick(); });
  connect(&resultTimer_, &QTimer::timeout, this, [this] { ResultTimerTick(); });
  connect(start_, &QPushButton::clicked, this, [this] { StartRaceClicked(); });
  connect(leave_, &QPushButton::clicked, this, [this] { LeaveClicked(); });
  ShowCard();
}

QWidget* RaceTrackWindow::BuildBoard() {
  auto* board = new QWidget(this);
  board->setObjectName("RaceBoard");
  board->setStyleSheet("#RaceBoard { background: #102418; border: 3px solid #5C5A6A; }"
                       "QLabel { color: #FFB020; font-weight: bold; }");
  auto* grid = new QGridLayout(board);
  grid->setContentsMargins(12, 12, 12, 12);
  grid->setHorizontalSpacing(14);
  grid->setVerticalSpacing(10);
  auto* title = new QLabel("レース結果", board);
  title->setAlignment(Qt::AlignCenter);
  title->setStyleSheet("color: #E0E0E0;");
  grid->addWidget(title, 0, 0, 1, 3);
  // One sample text per column sets its minimum width, so the board does not change size as its
  // items light up.
  const QString widest[3] = {"連勝式", "8-8", "56,840円"};
  for (int i = 0; i < 6; ++i) {
    board_[i] = new QLabel(board);
    board_[i]->setMinimumWidth(board_[i]->fontMetrics().horizontalAdvance(widest[i % 3]) + 8);
    board_[i]->setAlignment(i % 3 == 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
    // Row 0 holds the title. Item 5, for example, lands in row 2, column 2.
    grid->addWidget(board_[i], 1 + i / 3, i % 3);
  }
  // The empty row 3 takes the spare height and keeps the results at the top.
  grid->setRowStretch(3, 1);
  return board;
}

// Returns the window to betting, both on opening and after each race's results. All timers stop
// first, so no tick of the finished race can reach the new card.
void RaceTrackWindow::ShowCard() {
  stakeTimer_.stop();
  raceTimer_.stop();
  resultTimer_.stop();
  SetTextIfChanged(heading_, Q(RaceHeading(gs_)) + "　" + RaceDistanceText());
  RefreshFunds();
  card_->Refresh();
  stakes_->RefreshAll();
  stakes_->SetBettingOpen(true);
  left_->setCurrentWidget(card_);
  right_->setCurrentWidget(stakes_);
  // Items not yet lit must be empty, because ResultTimerTick only fills in text and never removes
  // it.
  for (QLabel* l : board_) l->clear();
  SetTextIfChanged(hint_, "");
  start_->setEnabled(true);
  leave_->setEnabled(true);
  // Runs through the whole of betting; a tick with no button held returns at once.
  stakeTimer_.start();
}

void RaceTrackWindow::RefreshFunds() {
  SetTextIfChanged(funds_, Q(FormatMoney(gs_.Race.RaceFunds, static_cast<int>(gs_.NumberStyle.get())) + "円"));
}

void RaceTrackWindow::ShowRefusal(const std::string& reason) { SetTextIfChanged(hint_, Q(reason)); }

// A press takes its first step at once, so a short click stakes 100 yen; holding goes on with the timer.
void RaceTrackWindow::Press(int button, int row) {
  CommandResult r = PressStakeButton(gs_, static_cast<StakeButtonHeld>(button), row);
  // A refused press takes no step and leaves the timer's rhythm alone.
  if (!r) return ShowRefusal(r.reason);
  stakeTimer_.start();  // restarted: the next step comes a full tick later
  StakeTimerTick();
}

void RaceTrackWindow::StakeTimerTick() {
  // Press also calls this directly, so the checks belong here and not in the timer's connection.
  if (busy_ || gs_.Race.StakeButton == StakeButtonHeld::None) return;
  CommandResult r = StakeTick(gs_);
  // A refused step leaves the timer running, so the next tick tries again for as long as the state
  // names a held button.
  if (!r) return ShowRefusal(r.reason);
  stakes_->RefreshStake(gs_.Race.StakeRow);
  RefreshFunds();
  // A step that succeeds clears the reason left by an earlier refusal.
  SetTextIfChanged(hint_, "");
}

void RaceTrackWindow::StartRaceClicked() {
  // The state decides first. On refusal nothing in the window has changed yet, so betting simply
  // goes on.
  CommandResult r = StartRace(gs_);
  if (!r) return ShowRefusal(r.reason);
  // Stopped along with the closing of the panel, so a button still held cannot go on changing
  // stakes during the race.
  stakeTimer_.stop();
  stakes_->SetBettingOpen(false);
  start_->setEnabled(false);
  leave_->setEnabled(false);
  SetTextIfChanged(hint_, "");
  RefreshFunds();
  // Composed before the page is switched, because frame_ still holds the last picture of the
  // previous race.
  track_->ShowTick();
  left_->setCurrentWidget(track_);
  ui_.PlaySoundCode(gs_, kSoundFanfare);
  raceTimer_.start();
}

void RaceTrackWindow::RaceTimerTick() {
  if (busy_) return;
  // RaceStep moves the race on by one tick and the view then draws the new state. On the last tick
  // the card replaces the track, so that tick is not drawn.
  const RaceTickEvent e = RaceStep(gs_);
  if (e == RaceTickEvent::AllFinished) {
    raceTimer_.stop();
    card_->Refresh();
    left_->setCurrentWidget(card_);
    right_->setCurrentIndex(1);
    // The board comes up blank; the result timer then lights its items.
    resultTimer_.start();
    return;
  }
  track_->ShowTick();
}

void RaceTrackWindow::ResultTimerTick() {
  if (busy_) return;
  switch (ResultStep(gs_)) {
    case ResultTickEvent::ItemShown: {
      const RaceBoard b = hk::BoardTexts(gs_);
      const QString items[6] = {kBoardCaptions[0], Q(b.winner), Q(b.winReturn), kBoardCaptions[1], Q(b.pair), Q(b.exactaReturn)};
      const int lit = BoardItemsShown(gs_);
      // Sets every lit item again, and SetTextIfChanged passes over those that already match. With
      // lit = 4 the board shows the whole first line and the caption of the second.
      for (int i = 0; i < lit && i < 6; ++i) SetTextIfChanged(board_[i], items[i]);
      break;
    }
    case ResultTickEvent::PayoutDue:
      resultTimer_.stop();  // first: the payout window runs its own event loop
      RunPayout();
      // Has to follow RunPayout, so that the refreshed funds include what was collected.
      ShowCard();
      break;
    case ResultTickEvent::NextCard:
      ShowCard();
      break;
    case ResultTickEvent::None:
      break;
  }
}

void RaceTrackWindow::RunPayout() {
  // exec() below runs a nested event loop in which timers can still fire. While this is set, all
  // three tick handlers return without touching the state.
  busy_ = true;
  ui_.PlaySoundCode(gs_, kSoundCoins);
  RacePayoutWindow w(gs_, this);
  w.exec();
  busy_ = false;
  // Collecting depends on the phase, so this is passed over once the phase has moved on from
  // Payout.
  if (gs_.Race.phase == RacePhase::Payout) CollectPayout(gs_);  // closed some other way: still paid
}

void RaceTrackWindow::LeaveClicked() {
  CommandResult r = LeaveRaceTrack(gs_);
  if (!r) return ShowRefusal(r.reason);
  // accept() ends in done(), which stops the timers.
  accept();
}

// QDialog's accept and reject both come through here, so the timers stop and an open visit is
// settled whichever way the window ends. After a successful leave that set the phase to Closed,
// the settling is skipped.
void RaceTrackWindow::done(int r) {
  stakeTimer_.stop();
  raceTimer_.stop();
  resultTimer_.stop();
  if (gs_.Race.phase != RacePhase::Closed) SettleRaceOnClosing(gs_);
  GameDialog::done(r);
}

QString RaceTrackWindow::FundsText() const { return funds_->text(); }
QString RaceTrackWindow::HeadingText() const { return heading_->text(); }
QString RaceTrackWindow::HintText() const { return hint_->text(); }
bool RaceTrackWindow::BoardShown() const { return right_->currentIndex() == 1; }
bool RaceTrackWindow::TrackShown() const { return left_->currentWidget() == track_; }

std::array<QString, 6> RaceTrackWindow::BoardTexts() const {
  std::array<QString, 6> t;
  for (int i = 0; i < 6; ++i) t[i] = board_[i]->text();
  return t;
}

RacePayoutWindow::RacePayoutWindow(GameState& gs, QWidget* parent) : ButtonsOnly(parent), gs_(gs) {
  setObjectName("fKeibaModosi");
  setWindowTitle("的中結果");
  setModal(true);
  RemoveCloseItem(this);
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(10, 10, 10, 10);
  col->setSpacing(8);
  col->addWidget(TrackStrip("== 的中馬券払い戻し  ==", this));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(10);
  int row = 0;
  for (const PayoutRow& p : PayoutRows(gs_)) {
    const QString cells[6] = {Q(p.kind), Q(p.stake), "×", Q(p.odds), "=", Q(p.payout)};
    for (int c = 0; c < 6; ++c) {
      auto* l = new QLabel(cells[c], this);
      // RowTexts finds the cells by these names: payout0_5 is the payout of the first row. Rows
      // must be numbered from 0 without gaps.
      l->setObjectName(QString("payout%1_%2").arg(row).arg(c));
      l->setAlignment((c == 1 || c == 5) ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignCenter);
      if (c == 5) l->setStyleSheet("color: #C02020; font-weight: bold;");
      grid->addWidget(l, row, c);
    }
    ++row;
  }
  col->addLayout(grid);
  collect_ = new QPushButton("受取る", this);
  // Enter collects the payout.
  collect_->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(collect_);
  buttons->addStretch(1);
  col->addLayout(buttons);
  connect(collect_, &QPushButton::clicked, this, [this] {
    // Collected before the window closes, since RunPayout looks at the phase as soon as exec()
    // returns.
    CollectPayout(gs_);
    accept();
  });
  adjustSize();
  // Widens the window to at least 260 and keeps the height of the hint: 200 x 150 becomes 260 x
  // 150.
  setFixedSize(sizeHint().expandedTo(QSize(260, 0)));
  CenterOnMainWindow(this);
}

QStringList RacePayoutWindow::RowTexts() const {
  QStringList rows;
  for (int r = 0;; ++r) {
    QStringList cells;
    for (int c = 0; c < 6; ++c)
      if (auto* l = findChild<QLabel*>(QString("payout%1_%2").arg(r).arg(c))) cells << l->text();
    // The first row number without any cell ends the search, so a window with no payout rows gives
    // an empty list.
    if (cells.isEmpty()) break;
    rows << cells.join(' ');
  }
  return rows;
}

void RunRaceTrackCommand(GameState& gs, UiPort& ui, QWidget* parent) {
  // Entering comes first because the window requires a visit already begun. On refusal the
  // secretary gives the reason and no window opens.
  CommandResult r = EnterRaceTrack(gs);
  if (!r) return SecretarySays(gs, ui, r.reason);
  RaceTrackWindow w(gs, ui, parent);
  w.exec();
}

}  // namespace hk
