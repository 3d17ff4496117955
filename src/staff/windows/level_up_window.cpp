// The level-up window: seven values spinning like a slot machine and settling on their gains.
#include "staff/windows/level_up_window.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "state/game_state.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {
// Plays a level-up as seven spinning cells and writes the gains to the game state as they stop.
// The gains are handed in ready drawn, so the animation has no influence on them. A timer started
// by the constructor drives Tick, which counts the ticks, spins the open cells and settles one at
// each fixed step. A cell's index serves as its label, grid row, gain and LevelValue, so these
// orders must agree.
constexpr std::array<const char*, kLevelValues> kValueNames = {"おもしろさ", "ｸﾞﾗﾌｨｯｸ", "意外性", "音楽性",
                                                                "正確性",     "開発速度", "ひらめき度"};
}  // namespace

LevelUpWindow::LevelUpWindow(GameState& gs, UiPort& ui, int64_t staff, const LevelUpGains& gains, QWidget* parent)
    : ButtonsOnly(gs, parent), ui_(ui), staff_(staff), gains_(gains) {
  setObjectName("fGMLevelUP");
  setWindowTitle("レベルアップ");
  const Staff& s = gs.Staff[static_cast<size_t>(staff)];
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(6, 6, 6, 6);
  col->setSpacing(3);
  auto* face = new QLabel;
  face->setFixedSize(65, 65);
  face->setScaledContents(true);
  face->setPixmap(LoadProgramPicture(QString("Graphic/Human/Human%1.bmp").arg(s.Face.get())));
  face->setStyleSheet("background: #B0B0B0;");
  col->addWidget(face, 0, Qt::AlignHCenter);
  auto* name = new QLabel(Q(s.Name));
  name->setAlignment(Qt::AlignCenter);
  col->addWidget(name);
  auto* panel = new QWidget;
  panel->setAutoFillBackground(true);
  QPalette green = panel->palette();
  green.setColor(QPalette::Window, kLightGreen);
  panel->setPalette(green);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(4, 3, 4, 3);
  grid->setVerticalSpacing(1);
  for (int i = 0; i < kLevelValues; ++i) {
    grid->addWidget(new QLabel(kValueNames[static_cast<size_t>(i)]), i, 0);
    auto* cell = new QLabel;
    cell->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cell->setMinimumWidth(fontMetrics().horizontalAdvance("+100") + 6);
    cell->setStyleSheet("background: white; border: 1px solid #80A080; padding: 0 2px;");
    grid->addWidget(cell, i, 1);
    cells_[static_cast<size_t>(i)] = cell;
  }
  col->addWidget(panel);
  close_ = new QPushButton("閉じる");
  // Stays disabled until the last cell settles: each gain is applied at its own tick, so closing
  // sooner would leave later ones unapplied.
  close_->setEnabled(false);
  connect(close_, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
  col->addWidget(close_);
  setMinimumWidth(131);
  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, &LevelUpWindow::Tick);
  timer_.start();
}

void LevelUpWindow::Tick() {
  // With seven values the last one settles at tick 20 + 5 * 6 = 50; after that the counter is 51
  // and further calls do nothing. busy_ turns away calls that arrive while the announcement is
  // open.
  if (busy_ || tick_ > kFirstSettle + kSettleEvery * (kLevelValues - 1)) return;
  const int t = tick_++;  // counted before anything modal can open
  if (t == 0 && gains_.super) {
    busy_ = true;
    // The announcement may run its own event loop, so the timer is halted to keep the cells from
    // spinning and settling behind it.
    timer_.stop();
    AnnounceSuperLevelUp(gs_, ui_);
    busy_ = false;
    timer_.start();
  }
  for (int i = 0; i < kLevelValues; ++i)
    if (!settled_[static_cast<size_t>(i)])
      cells_[static_cast<size_t>(i)]->setText("+" + QString::number(spin_.bounded(10) + 1));
  const int settle = t - kFirstSettle;
  // Passes only at 20, 25, 30 and so on. Tick 30 gives settle 10 and cell 10 / 5 = 2; tick 32
  // gives 12, which is no multiple of 5, and returns.
  if (settle < 0 || settle % kSettleEvery != 0) return;
  const int i = settle / kSettleEvery;
  QLabel* cell = cells_[static_cast<size_t>(i)];
  QFont bold = cell->font();
  bold.setBold(true);
  cell->setFont(bold);
  // Overwrites the random figure put there earlier in this same tick; the flag set next keeps the
  // spin loop off this cell from now on.
  cell->setText("+" + QString::number(gains_.gain[static_cast<size_t>(i)]));
  settled_[static_cast<size_t>(i)] = true;
  // The employee's value is changed here, with the same gain the cell shows.
  SettleLevelUpValue(gs_, staff_, static_cast<LevelValue>(i), gains_.gain[static_cast<size_t>(i)]);
  if (i == kLevelValues - 1) {
    timer_.stop();
    close_->setEnabled(true);
  }
}

void RunLevelUpWindow(GameState& gs, UiPort& ui, int64_t staff, const LevelUpGains& gains) {
  LevelUpWindow w(gs, ui, staff, gains);
  w.exec();
}

}  // namespace hk
