// The trade show's entry window (rows toggled by clicks, the fee) and the show window (the booth, the visitors counting
// up).
#include "development/windows/trade_show_windows.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "development/windows/planning_windows.h"
#include "state/game_state.h"
#include "ground/format_money.h"
#include "widgets/column_list.h"
#include "widgets/heading_strip.h"
#include "widgets/yen_text.h"

namespace hk {

namespace {

// The title list grows with its titles up to this many rows.
constexpr int kTitleRowsShown = 6;
constexpr int kTradeShowPicture = 26;

QLabel* Heading(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// The selection is the rows' own light-green bar; the list's selection is never used.
void PaintRow(QTableWidget* t, int row, bool chosen) {
  // An empty brush gives the cell its normal background back, so the same call both marks and
  // clears a row. Cells without an item are skipped.
  for (int c = 0; c < t->columnCount(); ++c)
    if (QTableWidgetItem* item = t->item(row, c)) item->setBackground(chosen ? QBrush(kLightGreen) : QBrush());
}

// Selection and focus are off because the chosen rows are marked by PaintRow: a selection
// highlight would cover that colour and make a row that was merely clicked look chosen. Clicks
// still arrive through cellClicked.
QTableWidget* ChoiceList(const QStringList& headers, QWidget* parent) {
  QTableWidget* t = NewColumnList(headers, parent);
  t->setSelectionMode(QAbstractItemView::NoSelection);
  t->setFocusPolicy(Qt::NoFocus);
  t->setStyleSheet("QTableWidget { background: white; color: black; }");
  return t;
}

// Factor for the booth picture: 200 by 120 pixels normally, 400 by 240 when GraphicEnlarged is
// exactly 1.
int PictureScale(const GameState& gs) { return gs.GraphicEnlarged == 1 ? 2 : 1; }

}  // namespace

// The entry is opened before any widget is made because the title list is filled from it. From
// then on entry_ holds the choices and the widgets only display them: a click changes entry_, then
// ShowChoices paints it.
TradeShowEntryWindow::TradeShowEntryWindow(GameState& gs, UiPort& ui, QWidget* parent)
    : ButtonsOnly(gs, parent), ui_(ui), entry_(OpenTradeShowEntry(gs)) {
  setObjectName("fGMGameDexSn");
  setWindowTitle("ゲームデックス出展");
  auto* col = new QVBoxLayout(this);
  col->addWidget(
      new QLabel("出展するゲームを選んでください（最大５個、１個につき" + MoneyQText(gs_, kExhibitFee) + "円）", this));

  rooms_ = ChoiceList({"開発中のゲーム", "完成度"}, this);
  // Both rooms get a row even when one has nothing to exhibit, so the row number can serve as the
  // room number in ClickRoom and ShowChoices. A room that cannot be exhibited shows "--" for its
  // progress.
  for (int room = 0; room < 2; ++room) {
    const bool open = RoomExhibitable(gs_, room);
    AddColumnRow(rooms_, {room == 0 ? "第１開発室" : "第２開発室", open ? Q(RoomProgressText(gs_, room)) : "--"}, open);
  }
  FitColumns(rooms_, 2);
  col->addWidget(rooms_);
  connect(rooms_, &QTableWidget::cellClicked, this, [this](int row, int) { ClickRoom(row); });

  titles_ = ChoiceList({"発売済ゲーム", "発売日"}, this);
  // Rows are added in the order of entry_.titles. ClickTitle and ShowChoices use the row as an
  // index into that vector, so sorting or filtering the list on its own would toggle the wrong
  // title.
  for (int t : entry_.titles)
    AddColumnRow(titles_, {Q(gs_.OwnTitle[t].name.str()), Q(gs_.OwnTitle[t].releaseDateText.str())});
  // Between one and six rows: no titles give 1, three give 3, nine give 6.
  FitColumns(titles_, std::min<int>(kTitleRowsShown, std::max<int>(1, static_cast<int>(entry_.titles.size()))));
  col->addWidget(titles_);
  connect(titles_, &QTableWidget::cellClicked, this, [this](int row, int) { ClickTitle(row); });
  // The empty list is hidden rather than left out, so the width calculation and ShowChoices can
  // use titles_ without a null check.
  if (entry_.titles.empty()) {
    titles_->hide();
    auto* none = new QLabel("発売済ゲーム：なし", this);
    none->setObjectName("noTitles");
    col->addWidget(none);
  }
  // Both lists as wide as the wider one, the names' column taking the room.
  const int width = std::max(rooms_->maximumWidth(), titles_->maximumWidth());
  // The fixed width comes first and the stretching column then fills what the other column leaves,
  // so the two lists line up one above the other.
  for (QTableWidget* t : {rooms_, titles_}) {
    t->setFixedWidth(width);
    t->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
  }

  auto* costRow = new QHBoxLayout;
  costRow->addWidget(Heading("費用", this));
  cost_ = new QLabel(this);
  cost_->setObjectName("cost");
  cost_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  costRow->addWidget(cost_, 1);
  col->addLayout(costRow);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  confirm_ = new QPushButton("出展決定", this);
  cancel_ = new QPushButton("キャンセル", this);
  buttons->addWidget(confirm_);
  buttons->addWidget(cancel_);
  col->addLayout(buttons);
  // The window closes only when ConfirmExhibits returns true; otherwise it stays open and the
  // player can go on choosing.
  connect(confirm_, &QPushButton::clicked, this, [this] {
    if (ConfirmExhibits(gs_, ui_, entry_)) accept();
  });
  connect(cancel_, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
  // The fee label is still empty here; this first call fills it and paints whatever entry_ already
  // has selected.
  ShowChoices();
}

QString TradeShowEntryWindow::CostText() const { return cost_->text(); }

// Rooms and titles share one selection in entry_, so the room is first turned into its exhibit
// number. The range is checked because callers other than the list can reach this method.
void TradeShowEntryWindow::ClickRoom(int room) {
  if (room < 0 || room > 1 || !RoomExhibitable(gs_, room)) return;  // a grey row does not take clicks
  ToggleExhibit(gs_, ui_, entry_, ExhibitOfRoom(room));
  ShowChoices();
}

// The row is turned into a title number: with titles {4, 7}, a click on row 1 toggles title 7.
void TradeShowEntryWindow::ClickTitle(int row) {
  if (row < 0 || row >= static_cast<int>(entry_.titles.size())) return;
  ToggleExhibit(gs_, ui_, entry_, entry_.titles[static_cast<size_t>(row)]);
  ShowChoices();
}

// Repaints every row and the fee from entry_ instead of following the single click, so the display
// is right whether or not the toggle changed the selection.
void TradeShowEntryWindow::ShowChoices() {
  for (int room = 0; room < 2; ++room) PaintRow(rooms_, room, entry_.Selected(ExhibitOfRoom(room)));
  for (size_t row = 0; row < entry_.titles.size(); ++row)
    PaintRow(titles_, static_cast<int>(row), entry_.Selected(entry_.titles[row]));
  cost_->setText(MoneyQText(gs_, entry_.Cost()) + "円");
}

// The session is started from the chosen entry before the widgets exist, and the timer is started
// last, because Tick uses the labels, the session and the timer. Ticks arrive only once an event
// loop runs, which exec() provides.
TradeShowWindow::TradeShowWindow(GameState& gs, UiPort& ui, const TradeShowEntry& entry, QWidget* parent)
    : ButtonsOnly(gs, parent), ui_(ui), session_(StartTradeShow(entry)) {
  setObjectName("fGMGameDexKs");
  setWindowTitle("ゲームデックス開催中");
  auto* col = new QVBoxLayout(this);
  auto* picture = new QLabel(this);
  picture->setObjectName("picture");
  const int scale = PictureScale(gs_);
  // Scaling here ignores the picture's proportions, so it fills the fixed label size exactly.
  picture->setPixmap(MeetingPicture(kTradeShowPicture).scaled(200 * scale, 120 * scale));
  picture->setFixedSize(200 * scale, 120 * scale);
  col->addWidget(picture, 0, Qt::AlignHCenter);
  auto* grid = new QGridLayout;
  grid->addWidget(new QLabel("自社ブース来客数", this), 0, 0);
  visitors_ = new QLabel(this);
  visitors_->setObjectName("visitors");
  visitors_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  visitors_->setStyleSheet("background: white; color: black; padding: 1px 4px;");
  grid->addWidget(visitors_, 0, 1);
  grid->addWidget(new QLabel("過去最高自社ブース来客数", this), 1, 0);
  // Read once at the opening. Tick does not refresh it, so the label keeps showing the record as
  // it stood before this show.
  record_ = new QLabel(MoneyQText(gs_, gs_.TradeShowRecordVisitors) + "人", this);
  record_->setObjectName("record");
  record_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  record_->setStyleSheet("background: white; color: black; padding: 1px 4px;");
  grid->addWidget(record_, 1, 1);
  // Room for the largest count a show can reach.
  const int cell = visitors_->fontMetrics().horizontalAdvance(MoneyQText(gs_, 99'999) + "人") + 12;
  // Both cells get the same least width, so the layout does not shift while the count grows from
  // one digit to five.
  visitors_->setMinimumWidth(cell);
  record_->setMinimumWidth(cell);
  grid->setColumnStretch(1, 1);
  col->addLayout(grid);
  close_ = new QPushButton("閉じる", this);
  close_->setEnabled(false);  // the window closes by itself when the show is over
  col->addWidget(close_, 0, Qt::AlignRight);
  visitors_->setText(MoneyQText(gs_, 0) + "人");
  // Matches the zero just written to the label, so Tick leaves the text alone until the count
  // moves.
  shownVisitors_ = 0;
  timer_ = new QTimer(this);
  timer_->setInterval(100);
  connect(timer_, &QTimer::timeout, this, [this] { Tick(); });
  timer_->start();
}

QString TradeShowWindow::VisitorText() const { return visitors_->text(); }
QString TradeShowWindow::RecordText() const { return record_->text(); }
bool TradeShowWindow::TimerActive() const { return timer_->isActive(); }

// Advances the session by one step, then brings the caption and the visitor count up to date. The
// timer runs again only if the show goes on.
void TradeShowWindow::Tick() {
  timer_->stop();  // the last tick speaks through modal windows
  std::string caption;
  const bool ended = TradeShowTick(gs_, ui_, session_, &caption);
  // An empty caption means the title stays as it is.
  if (!caption.empty() && Q(caption) != windowTitle()) setWindowTitle(Q(caption));
  if (session_.visitors != shownVisitors_) {
    shownVisitors_ = session_.visitors;
    visitors_->setText(MoneyQText(gs_, session_.visitors) + "人");
  }
  // Leaves with the timer stopped, so no further tick reaches a finished session.
  if (ended) {
    done(QDialog::Accepted);
    return;
  }
  // Starting anew counts a full 100 ms from here, however long a window opened by the tick stayed
  // up, so ticks do not pile up.
  timer_->start();
}

// Runs both windows in turn and returns when the second has closed. Cancelling the entry window
// ends it without a show.
void RunTradeShowWindows(GameState& gs, UiPort& ui) {
  TradeShowEntry chosen;
  {
    TradeShowEntryWindow entry(gs, ui);
    if (entry.exec() != QDialog::Accepted) return;
    // The entry is copied out because its window is destroyed at the closing brace, before the
    // show window opens.
    chosen = entry.Entry();
  }
  TradeShowWindow show(gs, ui, chosen);
  show.exec();
}

}  // namespace hk
