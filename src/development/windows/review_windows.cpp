// The cross review window, the hall-of-fame celebration and the sales milestone window.
#include "development/windows/review_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "development/cross_review.h"
#include "development/milestones.h"
#include "state/game_state.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {
// Runs three modal windows around a title's release and sales: the cross review, the hall-of-fame
// celebration and the sales milestone. The review window keeps a ReviewSession that each 100 ms
// tick advances and then redraws, and its close button stays disabled until the session allows it.
// The celebration is animated by its own timer, while the milestone window is filled once when it
// is built. The Run functions build each window on the stack and block until the player closes it.
int g_hallTick = 0;  // the celebration's counter carries over from one opening to the next
constexpr int kCommentWidth = 300;

// The window's size is fixed before any comment is drawn: a panel is as tall as the longest
// comment the title can get, wrapped as the panel's label wraps it.
int TallestComment(const std::vector<std::string>& comments, const QFont& font, int width) {
  // A label that is never shown does the measuring, with the font and word wrap the real comment
  // labels use. An empty list gives 0, and the caller's minimum height then applies.
  QLabel probe;
  probe.setFont(font);
  probe.setWordWrap(true);
  int tallest = 0;
  for (const std::string& c : comments) {
    probe.setText(Q(c));
    tallest = std::max(tallest, probe.heightForWidth(width));
  }
  return tallest;
}
}

QPixmap ReviewPicture(const QString& name, QSize size) {
  QPixmap p(":/art/review/" + name + ".png");
  if (!p.isNull()) return p;
  p = QPixmap(size);
  p.fill(QColor(0xE0, 0xE0, 0xC0));
  return p;
}

CrossReviewWindow::CrossReviewWindow(GameState& gs, UiPort& ui, int title, QWidget* parent)
    : ButtonsOnly(gs, parent), ui_(ui) {
  setObjectName("fGMCrossR");
  setWindowTitle("新作ゲームクロスレビュー");
  // The session has to exist before ShowReviewers is called further down, because the faces, marks
  // and comments are read from it.
  session_ = StartReview(gs_, title);
  auto* col = new QVBoxLayout(this);
  col->addWidget(HeadingStrip("ファミリオン通信  「" + Q(gs_.OwnTitle[title].name.str()) + "」", this));
  auto* grid = new QGridLayout;
  const int commentHeight = TallestComment(EveryReviewComment(gs_, title), font(), kCommentWidth);
  for (int k = 0; k < kReviewers; ++k) {
    auto* judge = new QLabel(this);
    judge->setPixmap(ReviewPicture(QString("judge%1").arg(k), QSize(48, 48)));
    grid->addWidget(judge, k, 0);
    marks_[k] = new QLabel(this);
    marks_[k]->setFixedSize(16, 16);
    grid->addWidget(marks_[k], k, 1);
    auto* panel = new QWidget(this);
    panel->setStyleSheet("background: white; color: black;");
    auto* row = new QHBoxLayout(panel);
    faces_[k] = new QLabel(panel);
    faces_[k]->setFixedSize(32, 32);
    row->addWidget(faces_[k]);
    comments_[k] = new QLabel(panel);
    comments_[k]->setWordWrap(true);
    comments_[k]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // At least 44 pixels, so that short comments still leave room for the 32-pixel face: a tallest
    // comment of 30 gives 44, one of 60 gives 60.
    comments_[k]->setFixedSize(kCommentWidth, std::max(44, commentHeight));
    row->addWidget(comments_[k]);
    grid->addWidget(panel, k, 2);
  }
  col->addLayout(grid);
  close_ = new QPushButton("閉じる", this);
  close_->setEnabled(false);
  col->addWidget(close_, 0, Qt::AlignRight);
  connect(close_, &QPushButton::clicked, this, [this] { accept(); });
  // Draws the session's starting state, so the window is filled before the first tick arrives 100
  // ms later.
  ShowReviewers();
  timer_ = new QTimer(this);
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_->start();
}

QString CrossReviewWindow::CommentText(int reviewer) const { return comments_[reviewer]->text(); }

void CrossReviewWindow::Tick() {
  // The total opens the secretary's windows and the celebration: no tick may run meanwhile.
  const bool announcing = session_.tick == kReviewTotalTick;
  if (announcing) timer_->stop();
  ReviewStep(gs_, ui_, session_);
  ShowReviewers();
  // Tested before the restart below, so a step that both announces the total and ends the review
  // leaves the timer stopped. From then on only the close button acts.
  if (session_.closeEnabled) {
    timer_->stop();
    close_->setEnabled(true);
  } else if (announcing) {
    timer_->start();
  }
}

void CrossReviewWindow::ShowReviewers() {
  for (int k = 0; k < kReviewers; ++k) {
    // Faces count from 1 and marks from 0: face 0 means an empty label, but mark 0 is a real
    // picture and only a negative mark is empty. Face 7 loads face07.
    const int face = session_.faces[k];
    faces_[k]->setPixmap(face > 0 ? ReviewPicture(QString("face%1").arg(face, 2, 10, QChar('0')), QSize(32, 32))
                                  : QPixmap());
    const int mark = session_.marks[k];
    marks_[k]->setPixmap(mark >= 0 ? ReviewPicture(QString("mark%1").arg(mark), QSize(16, 16)) : QPixmap());
    comments_[k]->setText(Q(session_.comments[k]));
  }
}

HallOfFameWindow::HallOfFameWindow(QWidget* parent) : ButtonsOnly(parent ? parent : MainWindowWidget()) {
  setObjectName("fGMCrossRDen");
  setWindowTitle("おめでとう！！");
  setModal(true);
  RemoveCloseItem(this);
  auto* col = new QVBoxLayout(this);
  picture_ = new QLabel(this);
  picture_->setPixmap(ReviewPicture("hall1", QSize(160, 100)));
  col->addWidget(picture_, 0, Qt::AlignHCenter);
  col->addWidget(new QLabel("ゲームソフトが殿堂入りをはたしました。", this));
  auto* close = new QPushButton("閉じる", this);
  col->addWidget(close, 0, Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, [this] { accept(); });
  timer_ = new QTimer(this);
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_->start();
}

// Advances the celebration by one step. A result above 0 names the next picture, and anything else
// keeps the current one. The timer is not stopped here, so the animation lasts as long as the
// window.
void HallOfFameWindow::Tick() {
  if (const int picture = HallOfFameTick(g_hallTick); picture > 0)
    picture_->setPixmap(ReviewPicture(QString("hall%1").arg(picture), QSize(160, 100)));
}

SalesMilestoneWindow::SalesMilestoneWindow(GameState& gs, int title, int level, QWidget* parent)
    : GameDialog(gs, parent) {
  setObjectName("fGMOuri");
  // Caption, picture and text come from one view of the title and level, so they always belong to
  // the same milestone.
  const MilestoneView v = MilestoneFor(gs_, title, level);
  setWindowTitle(Q(v.caption));
  auto* col = new QVBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setPixmap(ReviewPicture(QString("sales%1").arg(v.picture), QSize(160, 100)));
  col->addWidget(picture, 0, Qt::AlignHCenter);
  auto* text = new QLabel(Q(v.text), this);
  text->setObjectName("text");
  col->addWidget(text);
  auto* close = new QPushButton("閉じる", this);
  col->addWidget(close, 0, Qt::AlignRight);
  connect(close, &QPushButton::clicked, this, [this] { accept(); });
}

void RunCrossReviewWindow(GameState& gs, UiPort& ui, int title) {
  CrossReviewWindow w(gs, ui, title);
  w.exec();
}

void RunHallOfFameWindow(GameState& gs) {
  HallOfFameWindow w;
  // The size is settled and fixed before centring, since the position depends on the final width
  // and height.
  w.adjustSize();
  w.setFixedSize(w.size());
  CenterOnMainWindow(&w);
  w.exec();  // the review window has stopped the clock already
}

void RunSalesMilestoneWindow(GameState& gs, UiPort& ui, int title, int level) {
  SalesMilestoneWindow w(gs, title, level);
  // The window speaks as it opens.
  QTimer::singleShot(0, &w, [&gs, &ui, title, level] { MilestoneCheer(gs, ui, title, level); });
  // Starts the event loop that the zero-delay call above is waiting for, and blocks until the
  // window closes, so the captured references stay valid while it is open.
  w.exec();
}

}  // namespace hk
