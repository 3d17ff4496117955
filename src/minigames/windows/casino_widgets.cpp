// The card machines' shared window parts and the machine window with its timer.
#include "minigames/windows/casino_widgets.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "minigames/casino_table.h"
#include "state/game_state.h"
#include "ground/format_money.h"
#include "port/port.h"
#include "widgets/quiet_set.h"

namespace hk {

namespace {

// Builds the widgets the card machines share and keeps them in step with the table state in
// gs_.Casino. A machine's constructor sets its tick function, creates the parts it wants and calls
// Start, which wires the clicks, refreshes once and starts the timer. After that, ticks and clicks
// run rule functions on the game state, and Refresh copies the result to the widgets if it differs
// from what was last shown. The widget lists filled while building are the ones the refresh walks,
// so their order has to match the arrays in the state.
const QColor kGrey(0xE0, 0xE0, 0xE0);
const QColor kFlash(0xFF, 0xF0, 0x40);

// Pictures are loaded once per kind, suit, rank and scale and then served from the cache. Suit 2,
// rank 7 at scale 1 has the key "f2_7_1" and loads face_207.png, the rank being padded to two
// digits. A back ignores suit and rank, so one entry per scale is enough.
QPixmap CardPixmap(CardShow show, int suit, int rank, int scale) {
  static QHash<QString, QPixmap> cache;
  const QString key = show == CardShow::Back ? QString("back%1").arg(scale)
                                             : QString("f%1_%2_%3").arg(suit).arg(rank).arg(scale);
  auto it = cache.find(key);
  if (it != cache.end()) return *it;
  QPixmap p(show == CardShow::Back ? QString(":/art/cards/back.png")
                                   : QString(":/art/cards/face_%1%2.png").arg(suit).arg(rank, 2, 10, QChar('0')));
  // FastTransformation repeats pixels instead of blending them, which keeps the enlarged card
  // sharp.
  if (!p.isNull() && scale > 1) p = p.scaled(p.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  cache.insert(key, p);
  return p;
}

}  // namespace

void SetShown(QWidget* w, bool shown) {
  // isHidden reports the widget's own flag, so the test also holds while the parent window is not
  // on screen yet; isVisible would be false then. A null widget is ignored.
  if (w && w->isHidden() == shown) w->setVisible(shown);
}

// The layout goes on reserving the space of a hidden widget, so its neighbours do not jump when it
// comes and goes.
static void KeepRoomWhenHidden(QWidget* w) {
  QSizePolicy p = w->sizePolicy();
  p.setRetainSizeWhenHidden(true);
  w->setSizePolicy(p);
}

// 40 by 56 pixels at scale 1, 80 by 112 at scale 2.
QSize CardPlace::CardSize(int scale) { return QSize(40, 56) * scale; }

CardPlace::CardPlace(int scale, QWidget* parent) : QLabel(parent), scale_(scale) {
  // The fixed size keeps an empty place as large as one with a card.
  setFixedSize(CardSize(scale));
  setCursor(Qt::PointingHandCursor);
}

void CardPlace::Show(CardShow show, int suit, int rank) {
  // Suit and rank matter only for a face, so a back is not set again when they change beneath it.
  // Turning the card over still gets through, because the kind itself differs.
  if (show == show_ && (show != CardShow::Face || (suit == suit_ && rank == rank_))) return;
  show_ = show;
  suit_ = suit;
  rank_ = rank;
  if (show == CardShow::Hidden)
    clear();
  else
    setPixmap(CardPixmap(show, suit, rank, scale_));
}

void CardPlace::mousePressEvent(QMouseEvent* e) {
  // clicked is empty until Start fills it, and calling an empty std::function throws.
  if (e->button() == Qt::LeftButton && clicked) clicked();
}

CardLabel::CardLabel(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignCenter);
  setCursor(Qt::PointingHandCursor);
  setStyleSheet("QLabel { color: #FFF2CC; font-weight: bold; }");
  KeepRoomWhenHidden(this);
}

void CardLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && clicked) clicked();
}

QWidget* NewFelt(QWidget* parent) {
  auto* felt = new QFrame(parent);
  felt->setFrameShape(QFrame::Box);
  // Without this a child widget does not paint its palette's Window brush, and the felt picture
  // would not appear.
  felt->setAutoFillBackground(true);
  QPalette pal = felt->palette();
  pal.setBrush(QPalette::Window, QBrush(QPixmap(":/art/cards/felt.png")));
  pal.setColor(QPalette::WindowText, QColor(0xFF, 0xF2, 0xCC));
  felt->setPalette(pal);
  return felt;
}

// Creates the common parts as children of the window but lays none of them out; the machine's own
// constructor decides where they go.
CasinoWindow::CasinoWindow(GameState& gs, UiPort& ui, const QString& caption, const QString& header, QWidget* parent)
    : ButtonsOnly(gs, parent), ui_(ui), scale_(gs.GraphicEnlarged == 1 ? 2 : 1) {
  setWindowTitle(caption);
  setAutoFillBackground(true);
  header_ = new QLabel(header, this);
  auto* h = static_cast<QLabel*>(header_);
  h->setObjectName("Header");
  h->setAlignment(Qt::AlignCenter);
  h->setMinimumHeight(26);
  h->setStyleSheet(
      "#Header { background-image: url(:/art/cards/marquee.png); color: #FFF2CC; font-weight: bold; }");
  bet_ = new QPushButton("BET", this);
  decide_ = new QPushButton("決定", this);
  quit_ = new QPushButton("やめる", this);
  // Push buttons in a dialog are auto-default, which would let Enter press one of them.
  for (QPushButton* b : {bet_, decide_, quit_}) b->setAutoDefault(false);
  bet_->setObjectName("BetButton");
  decide_->setObjectName("DecideButton");
  quit_->setObjectName("QuitButton");
  coins_ = new QLabel(this);
  coins_->setObjectName("CoinBox");
  stake_ = new QLabel(this);
  stake_->setObjectName("StakeBox");
  stake_->setMinimumWidth(fontMetrics().horizontalAdvance("0000000") + 8);
  stake_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  stake_->setFrameShape(QFrame::Panel);
  stake_->setFrameShadow(QFrame::Sunken);
  gameOver_ = new QLabel("GAME OVER", this);
  tryAgain_ = new QLabel("TRY AGAIN!!", this);
  question_ = new QLabel("ダブルアップに挑戦しますか？", this);
  // Both lie on the felt: bright on green.
  gameOver_->setStyleSheet("QLabel { color: #FF8A8A; font-weight: bold; font-size: 15px; }");
  tryAgain_->setStyleSheet("QLabel { color: #F8D84E; font-weight: bold; font-size: 15px; }");
  question_->setStyleSheet("QLabel { color: #7C2630; font-weight: bold; }");
  // The three texts start hidden but hold their room, so the table does not move when the refresh
  // shows one.
  for (QLabel* l : {gameOver_, tryAgain_, question_}) {
    l->setAlignment(Qt::AlignCenter);
    KeepRoomWhenHidden(l);
    l->hide();
  }
  // The rules decide whether the player may leave; the window stays open when LeaveCasinoTable
  // returns false.
  connect(quit_, &QPushButton::clicked, this, [this] {
    if (LeaveCasinoTable(gs_)) accept();
  });
  timer_.setTimerType(Qt::PreciseTimer);
  connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

// Holds the coin box on the left and the stake on the right. The machine appends its buttons to
// the returned row, so they end up after the stake.
QBoxLayout* CasinoWindow::ButtonRow() {
  auto* row = new QHBoxLayout;
  auto* coinIcon = new QLabel(this);
  coinIcon->setPixmap(QPixmap(":/art/cards/coin.png"));
  row->addWidget(coinIcon);
  row->addWidget(coins_);
  row->addStretch(1);
  row->addWidget(new QLabel("賭け", this));
  row->addWidget(stake_);
  return row;
}

// Rows are appended in caption order, and RefreshShared uses a row's index to read CasinoPayout
// and rowHidden. The captions must therefore follow the order of those arrays and not outnumber
// them.
QWidget* CasinoWindow::NewPayoutTable(const std::vector<QString>& captions, const QString& title) {
  auto* box = new QFrame(this);
  box->setObjectName("PayoutTable");
  box->setFrameShape(QFrame::StyledPanel);
  box->setStyleSheet("#PayoutTable { background: #1C1824; } #PayoutTable QLabel { color: #F8D84E; }");
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(8, 4, 8, 4);
  grid->setVerticalSpacing(1);
  grid->setHorizontalSpacing(16);
  int row = 0;
  // A title takes grid row 0 and moves the captions down by one, but their index in the lists
  // still starts at 0.
  if (!title.isEmpty()) grid->addWidget(new QLabel(title, box), row++, 0, 1, 2, Qt::AlignCenter);
  for (const QString& c : captions) {
    auto* caption = new QLabel(c, box);
    auto* value = new QLabel(box);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(fontMetrics().horizontalAdvance("5000000") + 4);
    KeepRoomWhenHidden(caption);
    grid->addWidget(caption, row, 0);
    grid->addWidget(value, row, 1);
    payoutCaptions_.push_back(caption);
    payoutValues_.push_back(value);
    ++row;
  }
  return box;
}

// The column becomes the window's own layout, so this is called once and everything below the
// table top is added to the returned column.
QVBoxLayout* CasinoWindow::NewTableTop(const std::vector<QString>& payoutCaptions) {
  auto* col = new QVBoxLayout(this);
  col->addWidget(Header());
  auto* top = new QHBoxLayout;
  top->addWidget(NewPayoutTable(payoutCaptions, ""), 1);
  auto* side = new QVBoxLayout;
  side->addWidget(NewDoubleUpPanel("ダブルアップは最初に出た数より大きいのを出すとコインが倍になります。",
                                   "初期の獲得した枚数", "現在勝ち取っている枚数", "このダブルアップに成功すると"));
  side->addWidget(question_);
  side->addStretch(1);
  top->addLayout(side);
  col->addLayout(top);
  return col;
}

// The three value labels go into panelRows_ in the order first, now, next, which is how
// RefreshShared matches them to view.panelRows. A machine that never calls this leaves panel_
// null.
QWidget* CasinoWindow::NewDoubleUpPanel(const QString& rule, const QString& first, const QString& now,
                                        const QString& next) {
  panel_ = new QFrame(this);
  panel_->setObjectName("DoubleUpPanel");
  static_cast<QFrame*>(panel_)->setFrameShape(QFrame::StyledPanel);
  panel_->setStyleSheet("#DoubleUpPanel { background: #FFF2CC; }");
  auto* grid = new QGridLayout(panel_);
  auto* ruleText = new QLabel(rule, panel_);
  ruleText->setWordWrap(true);
  ruleText->setMinimumWidth(fontMetrics().horizontalAdvance("ダブルアップは最初に出た数より") + 8);
  grid->addWidget(ruleText, 0, 0, 1, 2);
  int row = 1;
  for (const QString& caption : {first, now, next}) {
    grid->addWidget(new QLabel(caption, panel_), row, 0);
    auto* value = new QLabel(panel_);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setMinimumWidth(fontMetrics().horizontalAdvance("0000万0000枚") + 4);
    grid->addWidget(value, row++, 1);
    panelRows_.push_back(value);
  }
  KeepRoomWhenHidden(panel_);
  panel_->hide();
  return panel_;
}

// cards_ and labels_ grow together, so the place number is the index into both. This must run
// before Start, which reads all kTablePlaces entries without a check.
QWidget* CasinoWindow::NewFivePlaces(QWidget* parent) {
  auto* row = new QHBoxLayout;
  row->setSpacing(8 * scale_);
  for (int p = 0; p < kTablePlaces; ++p) {
    auto* col = new QVBoxLayout;
    auto* card = new CardPlace(scale_, parent);
    card->setObjectName(QString("Card%1").arg(p));
    auto* label = new CardLabel(parent);
    label->setObjectName(QString("CardLabel%1").arg(p));
    // Room for the longest caption, so changing a label does not shift the cards.
    label->setMinimumWidth(fontMetrics().horizontalAdvance("CHANGE") + 8);
    col->addWidget(card, 0, Qt::AlignHCenter);
    col->addWidget(label);
    row->addLayout(col);
    cards_.push_back(card);
    labels_.push_back(label);
  }
  auto* holder = new QWidget(parent);
  holder->setLayout(row);
  return holder;
}

void CasinoWindow::Act(const std::function<void()>& fn) {
  fn();
  Refresh();
}

// Belongs at the end of the machine's constructor: the places must exist, and the first Refresh
// calls the virtual RefreshTable, which reaches an override only once that class is being
// constructed. The commands are copied into each handler, so a temporary may be passed.
void CasinoWindow::Start(const Commands& c) {
  connect(bet_, &QPushButton::clicked, this, [this, c] { Act([this, c] { c.bet(gs_, ui_); }); });
  connect(decide_, &QPushButton::clicked, this, [this, c] { Act([this, c] { c.decide(gs_); }); });
  for (int p = 0; p < kTablePlaces; ++p) {
    auto act = [this, c, p] {
      // A hidden label means the place cannot be picked now, and a click on the card obeys the
      // same test.
      if (!labels_[p]->isHidden()) Act([this, c, p] { c.pick(gs_, p); });
    };
    cards_[p]->clicked = act;
    labels_[p]->clicked = act;
  }
  Refresh();
  Timer().start(gs_.Casino.TimerMs);
}

void CasinoWindow::Tick() {
  // If the tick function runs a nested event loop, such as a modal message, the timer keeps
  // firing. busy_ drops those ticks so the rules are not entered twice.
  if (busy_ || !tickFn_) return;
  busy_ = true;
  tickFn_(gs_, ui_);
  // The rules change speed by writing TimerMs. Setting the interval restarts a running timer, so
  // it is done only on a real change.
  if (timer_.interval() != gs_.Casino.TimerMs) timer_.setInterval(gs_.Casino.TimerMs);
  Refresh();
  busy_ = false;
}

void CasinoWindow::Refresh() {
  const CasinoTable& t = gs_.Casino;
  const int style = static_cast<int>(gs_.NumberStyle.get());
  // Coins and number style live outside the table and need their own comparison. first_ forces the
  // first pass even if the table equals a default one.
  if (!first_ && t == shown_ && gs_.CasinoCoins == shownCoins_ && style == shownStyle_) return;
  RefreshShared();
  RefreshTable();
  shown_ = t;
  shownCoins_ = gs_.CasinoCoins;
  shownStyle_ = style;
  first_ = false;
}

void CasinoWindow::RefreshShared() {
  const CasinoTable& t = gs_.Casino;
  const CasinoView& v = t.view;
  const int style = static_cast<int>(gs_.NumberStyle.get());
  SetTextIfChanged(coins_, QString("コイン %1枚").arg(Q(FormatMoney(gs_.CasinoCoins.get(), style))));
  SetTextIfChanged(stake_, QString::number(v.stake));
  SetTextIfChanged(bet_, Q(v.betCaption));
  SetTextIfChanged(decide_, Q(v.decideCaption));
  bet_->setEnabled(v.betEnabled);
  decide_->setEnabled(v.decideEnabled);
  quit_->setEnabled(v.quitEnabled);
  SetShown(gameOver_, v.gameOver);
  SetShown(tryAgain_, v.tryAgain);
  SetShown(question_, v.question);
  if (panel_) SetShown(panel_, v.panel);
  // Stops at the shorter of the two lists, and does nothing when no panel was built.
  for (size_t i = 0; i < panelRows_.size() && i < v.panelRows.size(); ++i)
    SetTextIfChanged(panelRows_[i], Q(FormatMoney(v.panelRows[i], style)) + "枚");
  for (size_t i = 0; i < payoutValues_.size(); ++i) {
    // The table shows coins, not bare multipliers: a payout of 5 with a factor of 100 reads 500.
    SetTextIfChanged(payoutValues_[i], Q(FormatMoney(t.CasinoPayout[i] * v.payoutFactor, style)));
    SetShown(payoutCaptions_[i], !v.rowHidden[i]);
  }
  for (size_t p = 0; p < cards_.size(); ++p) {
    cards_[p]->Show(v.card[p], t.CardSuit[p], t.CardRank[p]);
    SetTextIfChanged(labels_[p], Q(v.label[p]));
    SetShown(labels_[p], v.labelShown[p]);
  }
  // background_ starts at -1, so the first 0 or 1 is applied; later the palette is set only on a
  // change, since each set repaints the window.
  if (v.background != background_) {
    background_ = v.background;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, v.background == 1 ? kFlash : kGrey);
    setPalette(pal);
  }
}

// Both accept and reject end here, so the timer stops whichever way the dialog closes.
void CasinoWindow::done(int r) {
  timer_.stop();
  ButtonsOnly::done(r);
}

}  // namespace hk
