// The card-change machine's window: hand, pile, tracker and tables; keys 1-5, q and w.
#include "minigames/windows/card_change_window.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "minigames/card_change_rules.h"
#include "state/game_state.h"
#include "ground/format_money.h"
#include "widgets/quiet_set.h"

namespace hk {

namespace {
// Shows the card-change machine and passes clicks and keys on to its rules. The constructor opens
// the table, builds the widgets, connects the handlers, and only then draws the first state and
// starts the timer. RefreshTable copies gs.Casino into the widgets and remembers the reached row
// and fitting labels, so that styles are set only when these change. CardTracker keeps its own
// copy of the grid and the top card for the same reason, and paints from that copy alone.
constexpr int kCellW = 17, kCellH = 15, kMarkW = 14;
const char* const kRankText[kCardRanks] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
}  // namespace

// Keeps a reference to the table, not a copy, so the table must outlive this widget. The -1 cells
// paint as plain white ones until Refresh copies the real grid.
CardTracker::CardTracker(const CasinoTable& t, QWidget* parent) : QWidget(parent), t_(t) {
  setFixedSize(sizeHint());
  for (auto& r : cells_) r.fill(-1);
}

// The width is 14 + 13 * 17 + 1 = 236. Cells leave a line free at their left and top, so the extra
// pixel closes the grid at the right and bottom.
QSize CardTracker::sizeHint() const { return QSize(kMarkW + kCardRanks * kCellW + 1, kCardSuits * kCellH + 1); }

void CardTracker::Refresh() {
  // Before the first card is played there is no top card; -1 stands for that and keeps paintEvent
  // from drawing the cross lines.
  const int suit = t_.CardsPlayed > 0 ? t_.TopSuit : -1, rank = t_.CardsPlayed > 0 ? t_.TopRank : -1;
  // Repaints only if the grid or the top card changed. The copies below are what paintEvent reads,
  // so they must be updated before update().
  if (t_.Tracker == cells_ && suit == topSuit_ && rank == topRank_) return;
  cells_ = t_.Tracker;
  topSuit_ = suit;
  topRank_ = rank;
  update();
}

void CardTracker::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QFont f = font();
  f.setPixelSize(11);
  p.setFont(f);
  // This grey shows through as the grid lines and in the cells of played cards, which are skipped
  // below.
  p.fillRect(rect(), QColor(0x8A, 0x88, 0x96));
  for (int s = 0; s < kCardSuits; ++s) {
    p.drawPixmap(2, s * kCellH + 3, QPixmap(QString(":/art/cards/suit%1.png").arg(s)));
    for (int r = 0; r < kCardRanks; ++r) {
      const QRect cell(kMarkW + r * kCellW, s * kCellH, kCellW, kCellH);
      if (cells_[r][s] == 2) continue;  // played: the cell is gone
      // Filling from one pixel in leaves 16 x 14 of a 17 x 15 cell, so the grey line stays at the
      // left and top. State 1 is green, other unplayed cells white.
      p.fillRect(cell.adjusted(1, 1, 0, 0), cells_[r][s] == 1 ? QColor(0x9C, 0xD4, 0x7A) : Qt::white);
      p.setPen((s == 1 || s == 3) ? QColor(0xC8, 0x3A, 0x3A) : Qt::black);
      p.drawText(cell.adjusted(1, 1, 0, 0), Qt::AlignCenter, kRankText[r]);
    }
  }
  if (topSuit_ < 0) return;
  p.setPen(QPen(QColor(0xEE, 0x8A, 0x2E), 2));
  // The middle of the top card's cell: suit 2 and rank 4 give y = 30 + 7 + 1 = 38 and x = 14 + 68
  // + 8 + 1 = 91. The lines are drawn last so that they lie over the cells.
  const int y = topSuit_ * kCellH + kCellH / 2 + 1, x = kMarkW + topRank_ * kCellW + kCellW / 2 + 1;
  p.drawLine(kMarkW, y, width(), y);
  p.drawLine(x, 0, x, height());
}

CardChangeWindow::CardChangeWindow(GameState& gs, UiPort& ui, QWidget* parent)
    : CasinoWindow(gs, ui, "カードチェンジ", "== カードチェンジです ==", parent) {
  setObjectName("fCasinoCC");
  OpenCardChange(gs_);
  SetTick(CardChangeTick);
  std::vector<QString> rows;
  for (const CardChangeRow& r : kCardChangeTable) rows.push_back(QString::fromUtf8(r.caption));

  auto* col = new QVBoxLayout(this);
  col->addWidget(Header());
  auto* main = new QHBoxLayout;
  main->addWidget(NewPayoutTable(rows, "出した枚数"));
  auto* middle = new QVBoxLayout;
  middle->addWidget(NewBonusTable());
  tracker_ = new CardTracker(gs_.Casino, this);
  tracker_->setObjectName("CardTracker");
  middle->addWidget(tracker_, 0, Qt::AlignHCenter);
  played_ = new QLabel(this);
  played_->setObjectName("PlayedCount");
  middle->addWidget(played_);
  middle->addWidget(NewDoubleUpPanel("最初に出た数より大きいのを出すとｺｲﾝが倍になります", "最初の枚数", "現在の枚数",
                                     "成功すると"));
  middle->addWidget(question_);
  middle->addStretch(1);
  main->addLayout(middle);
  col->addLayout(main);

  QWidget* felt = NewFelt(this);
  auto* feltRow = new QHBoxLayout(felt);
  feltRow->addWidget(NewFivePlaces(felt));
  auto* pileCol = new QVBoxLayout;
  pile_ = new CardPlace(Scale(), felt);
  pile_->setObjectName("Pile");
  pileCol->addWidget(pile_, 0, Qt::AlignHCenter);
  auto* pileName = new QLabel("場", felt);
  pileName->setAlignment(Qt::AlignCenter);
  pileCol->addWidget(pileName);
  feltRow->addSpacing(16 * Scale());
  feltRow->addLayout(pileCol);
  auto* texts = new QVBoxLayout;
  texts->addWidget(gameOver_);
  texts->addWidget(tryAgain_);
  feltRow->addLayout(texts);
  col->addWidget(felt);

  howTo_ = new QPushButton("遊び方", this);
  // Buttons in a dialog are auto-default unless told otherwise, and Enter could then press this
  // one.
  howTo_->setAutoDefault(false);
  howTo_->setObjectName("HowToButton");
  QBoxLayout* row = ButtonRow();
  row->insertWidget(0, howTo_);
  row->addWidget(bet_);
  row->addWidget(decide_);
  row->addWidget(quit_);
  col->addLayout(row);

  for (CardLabel* l : labels_) l->setStyleSheet("QLabel { background: #FFF2CC; font-weight: bold; color: black; }");
  // bet_ is the rules' left button and decide_ the right one. Keys q and w click these same
  // buttons, so both ways in share a handler.
  connect(bet_, &QPushButton::clicked, this, [this] { Act([this] { CardChangeLeftButton(gs_, ui_); }); });
  connect(decide_, &QPushButton::clicked, this, [this] { Act([this] { CardChangeRightButton(gs_); }); });
  connect(howTo_, &QPushButton::clicked, this, [this] { HowTo(); });
  for (int p = 0; p < kTablePlaces; ++p) {
    // A card and the label of its place do the same. p is captured by value because the handlers
    // run long after the loop has ended.
    cards_[p]->clicked = [this, p] { PlayLabel(p); };
    labels_[p]->clicked = [this, p] { PlayLabel(p); };
  }
  // Lets the window itself take the keyboard focus, which keyPressEvent needs for the keys 1 to 5,
  // q and w.
  setFocusPolicy(Qt::StrongFocus);
  // Fills the widgets before the first tick, so the window does not open with empty labels.
  Refresh();
  Timer().start(gs_.Casino.TimerMs);
}

QWidget* CardChangeWindow::NewBonusTable() {
  auto* box = new QFrame(this);
  box->setObjectName("BonusTable");
  box->setFrameShape(QFrame::StyledPanel);
  box->setStyleSheet("#BonusTable { background: #1C1824; } #BonusTable QLabel { color: #F8D84E; }");
  auto* grid = new QGridLayout(box);
  grid->setVerticalSpacing(1);
  grid->addWidget(new QLabel("BONUS", box), 0, 0, 1, 2, Qt::AlignCenter);
  grid->addWidget(new QLabel("CARD", box), 1, 0);
  grid->addWidget(new QLabel("COIN", box), 1, 1, Qt::AlignRight);
  for (int i = 0; i < kBonusRows; ++i) {
    auto* name = new QLabel(QString::fromUtf8(kCardChangeBonusTable[i].name), box);
    QSizePolicy keep = name->sizePolicy();
    // A bonus name hidden by RefreshTable keeps its space, so the table does not change size.
    keep.setRetainSizeWhenHidden(true);
    name->setSizePolicy(keep);
    auto* coin = new QLabel(box);
    coin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    coin->setMinimumWidth(fontMetrics().horizontalAdvance("00000") + 4);
    // Grid rows 0 and 1 hold the headings, so bonus i goes into row 2 + i and the total follows
    // the last bonus.
    grid->addWidget(name, 2 + i, 0);
    grid->addWidget(coin, 2 + i, 1);
    bonusNames_.push_back(name);
    bonusCoins_.push_back(coin);
  }
  bonusTotal_ = new QLabel(box);
  bonusTotal_->setObjectName("BonusTotal");
  grid->addWidget(bonusTotal_, 2 + kBonusRows, 0, 1, 2);
  return box;
}

void CardChangeWindow::PlayLabel(int place) {
  // A hidden label means the place cannot be played now. The test stands here because clicks on
  // the card and number keys also arrive this way. isHidden looks at the label's own state, not at
  // whether its window is on screen.
  if (labels_[place]->isHidden()) return;
  Act([this, place] { CardChangePlay(gs_, ui_, place); });
}

void CardChangeWindow::HowTo() {
  Timer().stop();  // the conversation is modal: the machine waits for it
  CardChangeHowTo(gs_, ui_);
  // Called without an argument, start keeps the interval the timer already had.
  Timer().start();
}

void CardChangeWindow::keyPressEvent(QKeyEvent* e) {
  const QString k = e->text().toLower();
  // The size test comes first because keys such as the arrows give no text, and k[0] would then
  // not exist. Key 1 is place 0 and key 5 is place 4.
  if (k.size() == 1 && k[0] >= '1' && k[0] <= '5') {
    PlayLabel(k[0].unicode() - '1');
  } else if (k == "q") {
    if (bet_->isEnabled()) bet_->click();
  } else if (k == "w") {
    if (decide_->isEnabled()) decide_->click();
  } else {
    // Keys not used here go on to the base class, or its own key handling would be lost.
    CasinoWindow::keyPressEvent(e);
  }
}

void CardChangeWindow::RefreshTable() {
  const CasinoTable& t = gs_.Casino;
  const int style = static_cast<int>(gs_.NumberStyle.get());
  pile_->Show(t.view.pile, t.TopSuit, t.TopRank);
  SetTextIfChanged(played_, QString("出した枚数 %1枚").arg(t.CardsPlayed));
  SetTextIfChanged(bonusTotal_, QString("ボーナス %1枚").arg(Q(FormatMoney(t.BonusCoins, style))));
  for (int i = 0; i < kBonusRows; ++i) {
    // The coins shown are the bonus multiplier times the current payout factor: a multiplier of 10
    // at factor 3 shows 30.
    SetTextIfChanged(bonusCoins_[i], Q(FormatMoney(kCardChangeBonusTable[i].multiplier * t.view.payoutFactor, style)));
    SetShown(bonusNames_[i], !t.view.bonusHidden[i]);
  }
  if (t.view.reachedRow != reachedRow_) {
    reachedRow_ = t.view.reachedRow;
    // Goes through every row, so the one marked before loses its red as the new one gets it. If
    // reachedRow matches no row, none is marked.
    for (size_t r = 0; r < payoutCaptions_.size(); ++r) {
      const QString css = static_cast<int>(r) == reachedRow_ ? "QLabel { color: #FF6A6A; font-weight: bold; }" : "";
      payoutCaptions_[r]->setStyleSheet(css);
      payoutValues_[r]->setStyleSheet(css);
    }
  }
  for (int p = 0; p < kTablePlaces; ++p) {
    const int fits = t.view.labelFits[p] ? 1 : 0;
    // fits_ holds what each label was last styled for, which spares a new style sheet on every
    // refresh. Red marks a label that fits, black one that does not.
    if (fits == fits_[p]) continue;
    fits_[p] = fits;
    labels_[p]->setStyleSheet(fits ? "QLabel { background: #FFF2CC; font-weight: bold; color: #C83A3A; }"
                                   : "QLabel { background: #FFF2CC; font-weight: bold; color: black; }");
  }
  // Can be called on every refresh, since the tracker itself decides whether a repaint is needed.
  tracker_->Refresh();
}

void RunCardChangeWindow(GameState& gs, UiPort& ui) {
  // exec blocks until the window closes, and the window with all its child widgets is then
  // destroyed on return.
  CardChangeWindow w(gs, ui);
  w.exec();
}

}  // namespace hk
