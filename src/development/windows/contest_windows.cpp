// The contest window (stage, award board, one phase per tick) and the announcement window (rolling names, the winner).
#include "development/windows/contest_windows.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "development/windows/planning_windows.h"
#include "state/game_state.h"
#include "state/master_data.h"

namespace hk {

namespace {

// Plays the yearly contest as one modal window that opens another for each announcement. A timer
// in ContestWindow drives ContestStep, which gets the announce callback to open an AnnounceWindow
// for a phase. That window rolls names on its own timer and, once the winner is decided, writes it
// to the board through ShowWinner. Closing it returns control to the contest's tick, which
// restarts the timer or ends the window.
constexpr int kContestPicture = 4;
constexpr int kContestTickMs = 75;
constexpr int kAwardMarkSize = 32;
const char* const kNotYet = "--";

QPixmap AwardMark(int picture, int scale) {
  QPixmap p(QString(":/art/award/tf%1.png").arg(picture));
  return scale == 1 ? p : p.scaled(p.size() * scale);
}

QLabel* Cell(QWidget* parent, int minWidth) {
  auto* l = new QLabel(kNotYet, parent);
  l->setStyleSheet("background: white; color: black; padding: 1px 4px;");
  l->setMinimumWidth(minWidth);
  l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  return l;
}

// The widest name the board or the announcement can show: every entrant, every own entry.
int WidestName(const GameState& gs, const QFontMetrics& fm) {
  // Starting from the placeholder keeps the cell wide enough for it even when there are no
  // entrants.
  int w = fm.horizontalAdvance(kNotYet);
  for (int64_t row : gs.ContestEntrant)
    if (row >= 0 && row < gs.RankingCount) w = std::max(w, fm.horizontalAdvance(Q(gs.RankingEntry[row].name.str())));
  for (int64_t i = 0; i < ContestOwnEntries(gs); ++i)
    w = std::max(w, fm.horizontalAdvance(Q(gs.OwnTitle[gs.ContestOwn[i]].name.str())));
  return w;
}

int WidestCompany(const GameState& gs, const QFontMetrics& fm) {
  // The player's own company comes first because own entries carry no ranking row to read a maker
  // from.
  int w = fm.horizontalAdvance(Q(gs.CompanyName.str()));
  for (int64_t row : gs.ContestEntrant)
    if (row >= 0 && row < gs.RankingCount)
      w = std::max(w, fm.horizontalAdvance(Q(MakerName(gs.RankingEntry[row].maker))));
  return w;
}

// The board lists the awards from the grand prix down; each row's phase is where it is announced.
int PhaseOfAward(int award) {
  // Searches AwardOfPhase backwards, from award to phase. An award without a phase falls back to
  // the first award phase, so the caller still gets a phase it can look up.
  for (int phase = kFirstAwardPhase; phase <= kLastAwardPhase; ++phase)
    if (AwardOfPhase(phase).award == award) return phase;
  return kFirstAwardPhase;
}

}  // namespace

ContestWindow::ContestWindow(GameState& gs, UiPort& ui, QWidget* parent) : ButtonsOnly(gs, parent), ui_(ui) {
  setObjectName("fGMKontesuto");
  setWindowTitle("全日本ゲームコンテスト");
  // Runs before the column widths are measured, as those read the entrants and own entries from
  // gs_.
  StartContest(gs_);
  const int scale = gs_.GraphicEnlarged == 1 ? 2 : 1;
  auto* col = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  auto* stage = new QLabel(this);
  stage->setObjectName("picture");
  stage->setPixmap(MeetingPicture(kContestPicture).scaled(200 * scale, 120 * scale));
  stage->setFixedSize(200 * scale, 120 * scale);
  top->addWidget(stage);
  auto* about = new QLabel(
      "　今年発売されたゲームソフトの中から、いくつかのジャンルに賞分けをして発表する。受賞した作品には多額の賞金が与え"
      "られる。",
      this);
  about->setWordWrap(true);
  about->setFixedWidth(13 * about->fontMetrics().horizontalAdvance("賞"));
  about->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  top->addWidget(about, 0, Qt::AlignTop);
  top->addStretch(1);
  col->addLayout(top);

  auto* board = new QGridLayout;
  board->setHorizontalSpacing(6);
  const QFontMetrics fm = fontMetrics();
  // Measured up front so that the columns need not grow when a name replaces the placeholder. Of
  // the 12 extra pixels, the cell's padding takes 8.
  const int titleWidth = WidestName(gs_, fm) + 12, companyWidth = WidestCompany(gs_, fm) + 12;
  for (int award = kGrandPrix; award <= kWorstGame; ++award) {
    const AwardInfo& a = AwardOfPhase(PhaseOfAward(award));
    // Awards count from 1 and rows from 0, so award 5 sits in row 4. TitleCell, CompanyCell and
    // ShowWinner use the same offset into titles_ and companies_.
    const int row = award - 1;
    auto* mark = new QLabel(this);
    mark->setPixmap(AwardMark(a.picture, scale));
    mark->setFixedSize(kAwardMarkSize * scale, kAwardMarkSize * scale);
    board->addWidget(mark, row, 0);
    auto* name = new QLabel(a.name, this);
    QFont bold = name->font();
    bold.setBold(true);
    name->setFont(bold);
    board->addWidget(name, row, 1);
    titles_[static_cast<size_t>(row)] = Cell(this, titleWidth);
    board->addWidget(titles_[static_cast<size_t>(row)], row, 2, Qt::AlignVCenter);
    board->addWidget(new QLabel("ゲーム会社", this), row, 3);
    companies_[static_cast<size_t>(row)] = Cell(this, companyWidth);
    board->addWidget(companies_[static_cast<size_t>(row)], row, 4, Qt::AlignVCenter);
  }
  board->setColumnStretch(2, 1);
  col->addLayout(board);

  // Passing this lets the announcement fill the board behind it. exec blocks, so the contest step
  // goes on only after the player has closed the announcement.
  announce = [this](int phase) {
    AnnounceWindow w(gs_, phase, this);
    w.exec();
  };
  timer_ = new QTimer(this);
  timer_->setInterval(kContestTickMs);
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_->start();
}

// The award must be 1 to 5; there is no range check before the array is indexed.
QString ContestWindow::TitleCell(int award) const { return titles_[static_cast<size_t>(award - 1)]->text(); }
QString ContestWindow::CompanyCell(int award) const { return companies_[static_cast<size_t>(award - 1)]->text(); }
bool ContestWindow::TimerActive() const { return timer_->isActive(); }

void ContestWindow::ShowWinner(int phase) {
  const AwardWinner w = WinnerOfPhase(gs_, phase);
  const size_t row = static_cast<size_t>(AwardOfPhase(phase).award - 1);
  titles_[row]->setText(Q(w.name));
  companies_[row]->setText(Q(w.company));
}

void ContestWindow::Tick() {
  timer_->stop();  // the phase speaks through modal windows; the next tick waits for it
  const bool over = ContestStep(gs_, ui_, announce);
  // The timer is left stopped here, so no further phase runs once the contest is over.
  if (over) {
    done(QDialog::Accepted);
    return;
  }
  timer_->start();
}

AnnounceWindow::AnnounceWindow(GameState& gs, int phase, ContestWindow* contest, QWidget* parent)
    : ButtonsOnly(parent ? parent : contest), gs_(gs), contest_(contest) {
  setObjectName("fGMKontesutoHp");
  setWindowTitle("ゲームコンテスト発表");
  setModal(true);
  RemoveCloseItem(this);
  session_.phase = phase;
  auto* col = new QVBoxLayout(this);
  auto* award = new QLabel(AwardOfPhase(phase).name, this);
  award->setAlignment(Qt::AlignCenter);
  col->addWidget(award);
  line_ = new QLabel(this);
  line_->setObjectName("line");
  QFont big = line_->font();
  big.setPointSize(18);
  big.setBold(true);
  line_->setFont(big);
  line_->setAlignment(Qt::AlignCenter);
  line_->setStyleSheet("background: white; color: black; padding: 6px 12px;");
  // Uses the metrics of the large bold font, not the window's. With the size fixed below, the
  // window keeps its size while names of different lengths roll past.
  line_->setMinimumWidth(WidestName(gs_, QFontMetrics(big)) + 30);
  col->addWidget(line_);
  adjustSize();
  setFixedSize(size());
  CenterOnMainWindow(this);
  timer_ = new QTimer(this);
  timer_->setInterval(kContestTickMs);
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_->start();
}

QString AnnounceWindow::LineText() const { return line_->text(); }

void AnnounceWindow::Tick() {
  // Remembering the earlier state makes the board update happen once, on the tick that decides the
  // winner, and not on later ticks.
  const bool wasDecided = session_.decided;
  if (AnnounceTick(gs_, session_)) line_->setText(Q(session_.line));
  if (session_.decided && !wasDecided && contest_) contest_->ShowWinner(session_.phase);
  if (AnnounceClosable(session_)) timer_->stop();  // nothing changes any more
}

void AnnounceWindow::mousePressEvent(QMouseEvent* e) {
  // Presses before the session is closable are ignored, so the player cannot skip the rolling
  // names. accept ends the exec call in the announce callback.
  if (AnnounceClosable(session_)) accept();
  e->accept();
}

void RunContestWindow(GameState& gs, UiPort& ui) {
  ContestWindow w(gs, ui);
  w.exec();
}

}  // namespace hk
