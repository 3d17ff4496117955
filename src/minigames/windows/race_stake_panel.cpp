// The win and pair stake panels of the race track, with their plus and minus buttons.
#include "minigames/windows/race_stake_panel.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "minigames/race_card.h"
#include "minigames/race_stakes.h"
#include "minigames/windows/race_colours.h"
#include "widgets/picture_button.h"
#include "state/game_state.h"
#include "widgets/display_services.h"
#include "widgets/quiet_set.h"

namespace hk {

namespace {

// A label wide enough for the widest text it will show.
QLabel* FixedLabel(const QString& widest, Qt::Alignment align, QWidget* parent) {
  auto* l = new QLabel(parent);
  l->setAlignment(align | Qt::AlignVCenter);
  // The width is taken from a sample text, so the columns hold still while odds and stakes change.
  l->setMinimumWidth(l->fontMetrics().horizontalAdvance(widest) + 6);
  return l;
}

// A square in the post's colour with its number (the number column of the win panel).
QLabel* PostSquare(int post, QWidget* parent, bool withNumber) {
  auto* l = new QLabel(withNumber ? QString::number(post + 1) : QString(), parent);
  l->setAlignment(Qt::AlignCenter);
  l->setFixedSize(withNumber ? 22 : 14, withNumber ? 18 : 12);
  l->setStyleSheet(QString("background: %1; color: %2; border: 1px solid #606060;")
                       .arg(PostColour(post).name(), PostInk(post).name()));
  return l;
}

QString Yen(int64_t v) { return QString::number(v) + "円"; }

}  // namespace

// The panel reads the game state but does not write it: input goes out through the handlers, and
// the result comes back when a refresh is called. The handlers are called without a check, so the
// caller must supply them all. Odds, stakes and pairs stay blank until the first RefreshAll.
RaceStakePanel::RaceStakePanel(const GameState& gs, Handlers handlers, QWidget* parent)
    : QWidget(parent), gs_(gs), handlers_(std::move(handlers)) {
  setObjectName("RaceStakes");
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(0, 0, 0, 0);
  col->setSpacing(4);
  auto* tabs = new QHBoxLayout;
  winButton_ = new QPushButton("単勝式", this);
  exactaButton_ = new QPushButton("連勝式", this);
  for (QPushButton* b : {winButton_, exactaButton_}) {
    b->setCheckable(true);
    // Auto-exclusive buttons with the same parent release each other, so one tab at a time is
    // down.
    b->setAutoExclusive(true);
    b->setFocusPolicy(Qt::NoFocus);
    tabs->addWidget(b);
  }
  col->addLayout(tabs);
  pages_ = new QStackedWidget(this);
  // The order matters: RefreshAll selects page 0 for win and page 1 for exacta.
  pages_->addWidget(BuildWinPage());
  pages_->addWidget(BuildExactaPage());
  col->addWidget(pages_);
  col->addStretch(1);
  connect(winButton_, &QPushButton::clicked, this, [this] { handlers_.panel(BetPanel::Win); });
  connect(exactaButton_, &QPushButton::clicked, this, [this] { handlers_.panel(BetPanel::Exacta); });
}

void RaceStakePanel::AddStakeRow(QWidget* page, QGridLayout* grid, int gridRow, int row) {
  odds_[row] = FixedLabel("477.7", Qt::AlignRight, page);
  stake_[row] = FixedLabel("99900円", Qt::AlignRight, page);
  plus_[row] = new PictureButton(QPixmap(":/art/keiba/plus_up.png"), QPixmap(":/art/keiba/plus_down.png"), page);
  minus_[row] = new PictureButton(QPixmap(":/art/keiba/minus_up.png"), QPixmap(":/art/keiba/minus_down.png"), page);
  plus_[row]->setText("+");
  minus_[row]->setText("-");
  plus_[row]->setObjectName(QString("plus%1").arg(row));
  minus_[row]->setObjectName(QString("minus%1").arg(row));
  grid->addWidget(odds_[row], gridRow, 2);
  grid->addWidget(stake_[row], gridRow, 3);
  grid->addWidget(plus_[row], gridRow, 4);
  grid->addWidget(minus_[row], gridRow, 5);
  for (auto [button, held] : {std::pair{plus_[row], StakeButtonHeld::Plus}, std::pair{minus_[row], StakeButtonHeld::Minus}}) {
    // Both ends of a press are reported so that the handler can act while the button is held;
    // clicked would come only after the release.
    connect(button, &QAbstractButton::pressed, this, [this, held, row] { handlers_.press(held, row); });
    connect(button, &QAbstractButton::released, this, [this] { handlers_.release(); });
  }
}

QWidget* RaceStakePanel::BuildWinPage() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  grid->addWidget(new QLabel("馬番", page), 0, 0, 1, 2);
  auto* oddsHead = new QLabel("オッズ", page);
  auto* stakeHead = new QLabel("賭け金", page);
  oddsHead->setAlignment(Qt::AlignRight);
  stakeHead->setAlignment(Qt::AlignRight);
  grid->addWidget(oddsHead, 0, 2);
  grid->addWidget(stakeHead, 0, 3);
  for (int post = 0; post < kRacePosts; ++post) {
    grid->addWidget(PostSquare(post, page, true), post + 1, 0, 1, 2, Qt::AlignLeft);
    AddStakeRow(page, grid, post + 1, post);
  }
  return page;
}

// The rows have no fixed second post: it depends on the chosen first post, so the pair text and
// square colour are left for RefreshAll to fill.
QWidget* RaceStakePanel::BuildExactaPage() {
  auto* page = new QWidget(this);
  auto* grid = new QGridLayout(page);
  grid->setContentsMargins(4, 4, 4, 4);
  grid->setHorizontalSpacing(6);
  grid->setVerticalSpacing(3);
  auto* posts = new QHBoxLayout;
  posts->setSpacing(2);
  for (int post = 0; post < kRacePosts; ++post) {
    firstPost_[post] = new PictureButton(QPixmap(QString(":/art/keiba/post%1_up.png").arg(post + 1)),
                                         QPixmap(QString(":/art/keiba/post%1_down.png").arg(post + 1)), page);
    firstPost_[post]->setText(QString::number(post + 1));
    firstPost_[post]->setObjectName(QString("first%1").arg(post));
    // Checked is how the chosen first post stays drawn pressed; one of the eight at a time.
    firstPost_[post]->setCheckable(true);
    firstPost_[post]->setAutoExclusive(true);
    // Qt has already checked the button when clicked arrives. The handler runs first, and then the
    // check is set from the state, whichever post that now names.
    connect(firstPost_[post], &QAbstractButton::clicked, this, [this, post] {
      handlers_.first(post);
      firstPost_[gs_.Race.ExactaFirst]->setChecked(true);  // a refused choice leaves the old one pressed
    });
    posts->addWidget(firstPost_[post]);
  }
  posts->addStretch(1);
  grid->addLayout(posts, 0, 0, 1, 6);
  for (int r = 0; r < kExactaRows; ++r) {
    pair_[r] = FixedLabel("8-8", Qt::AlignLeft, page);
    square_[r] = new QLabel(page);
    square_[r]->setFixedSize(14, 12);
    grid->addWidget(pair_[r], r + 1, 0);
    grid->addWidget(square_[r], r + 1, 1);
    AddStakeRow(page, grid, r + 1, kRacePosts + r);
  }
  return page;
}

// Brings both pages up to date, including the one not on show, so switching pages reveals nothing
// stale.
void RaceStakePanel::RefreshAll() {
  const RaceTrack& r = gs_.Race;
  const bool exacta = r.BetMode == BetPanel::Exacta;
  // setChecked does not emit clicked, so following the state here does not call the handlers
  // again.
  winButton_->setChecked(!exacta);
  exactaButton_->setChecked(exacta);
  if (pages_->currentIndex() != (exacta ? 1 : 0)) pages_->setCurrentIndex(exacta ? 1 : 0);
  firstPost_[r.ExactaFirst]->setChecked(true);  // auto-exclusive: the others come up
  // The hk:: is needed because the member OddsText(int) hides the free function of that name.
  for (int post = 0; post < kRacePosts; ++post) SetTextIfChanged(odds_[post], Q(hk::OddsText(r.WinOdds[post])));
  for (int row = 0; row < kExactaRows; ++row) {
    // Everything in an exacta row follows from this second post, so a new first post changes its
    // pair, colour, odds and stake together.
    const int second = ExactaSecond(row, r.ExactaFirst);
    SetTextIfChanged(pair_[row], PairText(row));
    const QString style = QString("background: %1; border: 1px solid #606060;").arg(PostColour(second).name());
    SetStyleIfChanged(square_[row], style);
    // The odds are indexed by row and then first post, unlike the stakes, which go by first post
    // and then second post.
    SetTextIfChanged(odds_[kRacePosts + row], Q(hk::OddsText(r.ExactaOdds[row][r.ExactaFirst])));
  }
  for (int row = 0; row < kRows; ++row) RefreshStake(row);
}

// Updates a single row after its stake changes, without touching the rest. A row outside the range
// is ignored.
void RaceStakePanel::RefreshStake(int row) {
  if (row >= 0 && row < kRows) SetTextIfChanged(stake_[row], StakeText(row));
}

// Reads the state and not the label, so it is current even before a refresh. With eight posts, row
// 10 is past the win rows and becomes exacta row 2, whose second post is then worked out from the
// chosen first.
QString RaceStakePanel::StakeText(int row) const {
  const RaceTrack& r = gs_.Race;
  if (row < kRacePosts) return Yen(r.WinStake[row]);
  return Yen(r.ExactaStake[r.ExactaFirst][ExactaSecond(row - kRacePosts, r.ExactaFirst)]);
}

// Returns what the label shows now, which is empty before the first RefreshAll.
QString RaceStakePanel::OddsText(int row) const { return odds_[row]->text(); }

// Posts count from 0 inside and from 1 on screen: first 2 with second 4 reads "3-5".
QString RaceStakePanel::PairText(int exactaRow) const {
  const int first = gs_.Race.ExactaFirst;
  return QString("%1-%2").arg(first + 1).arg(ExactaSecond(exactaRow, first) + 1);
}

// Covers the page tabs and first-post buttons as well as plus and minus, so while betting is
// closed the shown page stays put; odds and stakes remain readable.
void RaceStakePanel::SetBettingOpen(bool open) {
  for (QWidget* w : std::initializer_list<QWidget*>{winButton_, exactaButton_}) w->setEnabled(open);
  for (auto* b : firstPost_) b->setEnabled(open);
  for (int row = 0; row < kRows; ++row) {
    plus_[row]->setEnabled(open);
    minus_[row]->setEnabled(open);
  }
}

}  // namespace hk
