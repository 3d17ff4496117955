// The alpha and beta meetings and the completion window of a title in development.
#include "development/windows/milestone_meeting_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "development/alpha_beta.h"
#include "development/completion.h"
#include "state/game_state.h"
#include "state/master_data.h"
#include "development/windows/room_figures.h"
#include "ground/format_money.h"
#include "widgets/column_list.h"
#include "widgets/picture_button.h"
#include "widgets/heading_strip.h"
#include "widgets/yen_text.h"

namespace hk {

namespace {

}  // namespace

// Runs the three milestone dialogs of a title, each built on the stack and run until it closes.
// MeetingChoiceWindow serves both alpha and beta: its constructor opens the milestone and fills a
// list whose rows match candidates_ by index, and it accepts once the choice is paid for or the
// stop goes through. CompletionWindow shows the finished title's figures, has them commented on at
// its first timer tick and only records the wish to ship. RunCompletionWindow acts on that wish
// after the dialog is gone.
MeetingChoiceWindow::MeetingChoiceWindow(GameState& gs, UiPort& ui, int room, Kind kind, QWidget* parent)
    : ButtonsOnly(gs, parent), ui_(ui), room_(room), kind_(kind) {
  const bool alpha = kind == Kind::Alpha;
  setObjectName(alpha ? "fGMalpha" : "fGMbeta");
  setWindowTitle(Q((alpha ? "α版完成 " : "β版完成 ") + MoneyText(gs_, gs_.Money) + "円"));
  auto* col = new QVBoxLayout(this);
  col->setSpacing(6);
  col->addWidget(HeadingStrip(alpha ? "== ゲーム内容を決めてください ==" : "== ゲームジャンルを決めてください ==", this));
  list_ = NewColumnList({alpha ? "ゲーム内容" : "ジャンル", "開発量", "費用"}, this);
  col->addWidget(list_, 0, Qt::AlignHCenter);
  col->addSpacing(4);
  figures_ = new RoomFiguresPanel(gs_, room_, false, this);
  col->addWidget(figures_);
  auto* buttons = new QHBoxLayout;
  continue_ = new PictureButton("continue", "開発続行>>", this);
  stop_ = new PictureButton("stop", "開発中止", this);
  buttons->addWidget(continue_);
  buttons->addStretch(1);
  buttons->addWidget(stop_);
  col->addLayout(buttons);

  // OpenAlpha hands back the contents to choose from, while the genres are gathered by a separate
  // call once OpenBeta has run. Either way one row is added per candidate in the same order,
  // because Continue uses the row number as the index into candidates_.
  if (alpha) {
    candidates_ = OpenAlpha(gs_, ui_, room_);
    for (int c : candidates_) {
      const Content& x = gs_.Content[c];
      AddColumnRow(list_, {Q(x.name.str()), QString("+%1").arg(x.devPoints.get()), YenText(gs_, x.price)});
    }
  } else {
    OpenBeta(gs_, ui_, room_);
    candidates_ = GenreCandidates(gs_);
    for (int g : candidates_) {
      const Genre& x = gs_.Genre[g];
      AddColumnRow(list_, {Q(x.name.str()), QString("+%1").arg(x.devPoints.get()), YenText(gs_, x.price)});
    }
  }
  FitColumns(list_, 9);
  figures_->Refresh();  // the beta window's remarks come first; the figures are those of now
  // Lets Continue work without a click in the list. With no candidates no row is current and
  // Continue does nothing.
  if (!candidates_.empty()) list_->selectRow(0);
  connect(continue_, &QPushButton::clicked, this, [this] { Continue(); });
  connect(stop_, &QPushButton::clicked, this, [this] { Stop(); });
  // The clicked cell is not passed on; Continue reads the list's current row.
  connect(list_, &QTableWidget::cellDoubleClicked, this, [this] { Continue(); });
}

// Alpha runs through GameDialog::exec. Beta goes straight to QDialog::exec, so its size and
// position are settled here: adjustSize first, since setFixedSize freezes whatever size the window
// has by then.
int MeetingChoiceWindow::exec() {
  if (kind_ == Kind::Alpha) return GameDialog::exec();
  adjustSize();
  setFixedSize(size());
  CenterOnMainWindow(this);
  return QDialog::exec();
}

void MeetingChoiceWindow::Continue() {
  const int row = list_->currentRow();
  // currentRow is -1 when nothing is selected; the window then stays open.
  if (row < 0 || row >= static_cast<int>(candidates_.size())) return;
  const bool paid = kind_ == Kind::Alpha ? ChooseContent(gs_, ui_, room_, candidates_[row])
                                         : ChooseGenre(gs_, ui_, room_, candidates_[row]);
  // A choice that was not paid for leaves the window open, so another row can be tried.
  if (paid) accept();
}

void MeetingChoiceWindow::Stop() {
  // The meeting goes on when StopAtMilestone returns false.
  if (StopAtMilestone(gs_, ui_, room_)) accept();
}

CompletionWindow::CompletionWindow(GameState& gs, UiPort& ui, int room, QWidget* parent)
    : ButtonsOnly(gs, parent), ui_(ui), room_(room) {
  setObjectName("fGMKansei");
  setWindowTitle("ゲームソフト完成");
  // Comes before the room's figures are read, so the rows below show them as they stand after this
  // call.
  OpenCompletion(gs_);
  const DevRoom& r = gs_.DevRoom[room_];
  auto* col = new QVBoxLayout(this);
  col->addWidget(HeadingStrip("== ゲームが完成しました  ==", this));
  auto* picture = new QLabel(this);
  picture->setPixmap(QPixmap(":/art/meeting/form00.png"));
  picture->setFixedSize(200, 120);
  col->addWidget(picture, 0, Qt::AlignHCenter);
  auto* grid = new QGridLayout;
  // Keeps the index inside the hardware table: -1 becomes 0, and a value past the end becomes the
  // last entry. Genre and content are limited in the same way below.
  const int64_t console = std::clamp<int64_t>(r.console, 0, kHardwareSize - 1);
  // The values are turned into text once, here; the labels do not follow later changes to the
  // room.
  const std::pair<QString, QString> rows[] = {
      {"おもしろさ", QString("%1ﾎﾟｲﾝﾄ").arg(r.fun.get())},
      {"独創性", QString("%1ﾎﾟｲﾝﾄ").arg(r.originality.get())},
      {"ｸﾞﾗﾌｨｯｸ", QString("%1ﾎﾟｲﾝﾄ").arg(r.graphics.get())},
      {"音楽", QString("%1ﾎﾟｲﾝﾄ").arg(r.music.get())},
      {"知名度", QString("%1%").arg(r.popularity.get())},
      {"ゲーム機", Q(gs_.Hardware[console].name.str())},
      {"ジャンル", Q(gs_.Genre[std::clamp<int64_t>(r.genre, 0, kGenreSize - 1)].name.str())},
      {"内容", Q(gs_.Content[std::clamp<int64_t>(r.content, 0, kContentSize - 1)].name.str())},
      {"容量", Q(CapacityText(gs_, console, r.capacity))},
      {"バグ", QString::number(r.bugs.get())},
  };
  int y = 0;
  for (const auto& [label, value] : rows) {
    grid->addWidget(new QLabel(label, this), y, 0);
    // The row number advances only after the value is placed, so label and value share a row.
    grid->addWidget(new QLabel(value, this), y++, 1);
  }
  col->addLayout(grid);
  auto* buttons = new QHBoxLayout;
  ship_ = new QPushButton("出荷する", this);
  bugs_ = new QPushButton("バグを取り除く", this);
  talk_ = new QPushButton("秘書と話す", this);
  buttons->addWidget(ship_);
  buttons->addWidget(bugs_);
  buttons->addWidget(talk_);
  col->addLayout(buttons);
  // The choice is only noted; the shipping itself waits until this dialog has been destroyed.
  connect(ship_, &QPushButton::clicked, this, [this] {
    shipChosen_ = true;
    accept();
  });
  // shipChosen_ stays false on this path, so closing the window leads to no shipping.
  connect(bugs_, &QPushButton::clicked, this, [this] {
    KeepRemovingBugs(gs_);
    accept();
  });
  // The talk does not close the window; shipping and bug removal can still be chosen after it.
  connect(talk_, &QPushButton::clicked, this, [this] { CompletionAdvice(gs_, ui_, room_); });
  // The comments wait for a timer tick because the constructor runs before exec, when the window
  // is not yet on screen.
  timer_ = new QTimer(this);
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, [this] { FirstTick(); });
  timer_->start();
}

void CompletionWindow::FirstTick() {
  timer_->stop();  // the comments open windows: this tick must not come again
  // This method is public, so the flag keeps a direct call from giving the comments a second time.
  if (commented_) return;
  commented_ = true;
  CompletionComments(gs_, ui_, room_);
}

void RunAlphaWindow(GameState& gs, UiPort& ui, int room) {
  MeetingChoiceWindow w(gs, ui, room, MeetingChoiceWindow::Kind::Alpha);
  w.exec();
}

void RunBetaWindow(GameState& gs, UiPort& ui, int room) {
  MeetingChoiceWindow w(gs, ui, room, MeetingChoiceWindow::Kind::Beta);
  w.exec();
}

void RunCompletionWindow(GameState& gs, UiPort& ui, int room) {
  // Declared outside the block because the window that holds the answer is destroyed at the
  // block's end, before the shipping starts.
  bool ship = false;
  {
    CompletionWindow w(gs, ui, room);
    w.exec();
    ship = w.ShipChosen();
  }
  if (ship) ShipFromCompletion(gs, ui, room);
}

}  // namespace hk
