// The programming challenge's roulette of ten slots.
#include "staff/windows/challenge_window.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "state/game_state.h"

namespace hk {

namespace {
// Shows a spinning slot column for one challenger and closes once the roulette has decided. The
// first press starts the roulette and the timer, whose ticks advance the roulette and move the bar
// to its highlight. The second press asks the roulette to stop, but the ticks go on until it
// reports a decision. The roulette object holds the phase, the highlight and the result; the
// widgets merely mirror it, and the caller reads the scene after the modal loop ends.
constexpr int kColumnW = 64;
const char* SlotName(ChallengeSlot s) {
  switch (s) {
    case ChallengeSlot::Success: return "成功";
    case ChallengeSlot::GreatSuccess: return "超成功";
    default: return "失敗";
  }
}
int64_t InspirationOf(const GameState& gs, int64_t staff) {
  // An index outside the staff table counts as inspiration 0, so the roulette can still be built.
  return staff >= 0 && staff < static_cast<int64_t>(kStaffSize) ? gs.Staff[static_cast<size_t>(staff)].Inspiration.get() : 0;
}
}  // namespace

ChallengeWindow::ChallengeWindow(GameState& gs, int64_t staff, QWidget* parent)
    : ButtonsOnly(gs, parent), roulette_(InspirationOf(gs, staff)) {
  setObjectName("fGMKoudo");
  setWindowTitle("高度なプログラムに挑戦");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(8, 8, 8, 8);
  column_ = new QWidget;
  // With ten slots of 16 pixels this is 164 high, which leaves 2 pixels above the first slot and 2
  // below the last.
  column_->setFixedSize(kColumnW, kSlotPitch * kChallengeSlots + 4);
  column_->setStyleSheet("background: white;");
  column_->setAttribute(Qt::WA_StyledBackground);
  // Created before the labels, so it lies beneath them in the stacking order; their translucent
  // background lets the pink show behind the text.
  bar_ = new QWidget(column_);
  bar_->setStyleSheet("background: #FF80FF;");
  bar_->setAttribute(Qt::WA_StyledBackground);
  bar_->setGeometry(0, 2, kColumnW, kSlotPitch);
  for (int i = 0; i < kChallengeSlots; ++i) {
    // The roulette was built in the initializer list, so its table is already there to be read.
    const ChallengeSlot s = roulette_.SlotTable()[static_cast<size_t>(i)];
    auto* l = new QLabel(SlotName(s), column_);
    l->setGeometry(0, 2 + i * kSlotPitch, kColumnW, kSlotPitch);
    l->setAlignment(Qt::AlignCenter);
    l->setAttribute(Qt::WA_TranslucentBackground);
    QFont f = l->font();
    f.setBold(s != ChallengeSlot::Failure);
    l->setFont(f);
    slots_[static_cast<size_t>(i)] = l;
  }
  row->addWidget(column_);
  auto* right = new QVBoxLayout;
  auto* face = new QLabel;
  face->setFixedSize(68, 68);
  face->setStyleSheet("background: #B0B0B0;");
  if (staff >= 0 && staff < static_cast<int64_t>(kStaffSize))
    face->setPixmap(LoadProgramPicture(QString("Graphic/Human/Human%1.bmp").arg(gs.Staff[static_cast<size_t>(staff)].Face.get())));
  right->addWidget(face, 0, Qt::AlignHCenter);
  const std::string name = staff >= 0 && staff < static_cast<int64_t>(kStaffSize) ? gs.Staff[static_cast<size_t>(staff)].Name.str() : "";
  auto* text = new QLabel(Q(name + "さんが高度なプログラムに挑戦します。"));
  text->setWordWrap(true);
  text->setFixedWidth(130);
  right->addWidget(text);
  right->addStretch(1);
  button_ = new QPushButton("スタート");
  connect(button_, &QPushButton::clicked, this, &ChallengeWindow::Press);
  right->addWidget(button_);
  row->addLayout(right);
  timer_.setInterval(80);
  connect(&timer_, &QTimer::timeout, this, &ChallengeWindow::Tick);
}

void ChallengeWindow::Press() {
  if (roulette_.phase() == ChallengeRoulette::Phase::Idle) {
    roulette_.Start();
    button_->setText("ストップ");
    timer_.start();
  } else if (roulette_.phase() == ChallengeRoulette::Phase::Spinning) {
    // The stop draws from the game's own generator. The timer keeps running, because the decision
    // is noticed in Tick; the disabled button rules out another click meanwhile.
    roulette_.Stop(gs_.run.rng);
    button_->setEnabled(false);
  }
}

void ChallengeWindow::Tick() {
  roulette_.Tick();
  // The bar moves before the decision is tested, so it stands on the final slot when the window
  // closes.
  PlaceBar();
  if (!roulette_.decided()) return;
  timer_.stop();  // the window closes on the result; the scene opens after it
  done(QDialog::Accepted);
}

// The 2 is the column's top margin: highlight 3 puts the bar at y = 2 + 3 * 16 = 50.
void ChallengeWindow::PlaceBar() { bar_->move(0, 2 + roulette_.highlight() * kSlotPitch); }

// Inverse of PlaceBar: y = 50 gives (50 - 2) / 16 = slot 3.
int ChallengeWindow::BarSlot() const { return (bar_->y() - 2) / kSlotPitch; }

int RunChallengeWindow(GameState& gs, int64_t staff) {
  // The window lives on the stack, so the scene has to be read from it before this function
  // returns.
  ChallengeWindow w(gs, staff);
  w.exec();
  return w.Scene();
}

}  // namespace hk
