// The list of consoles on the market.
#include "company/windows/console_list_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWheelEvent>
#include <QMdiArea>
#include <QPainter>
#include <algorithm>

#include "company/own_console.h"
#include "company/windows/own_console_windows.h"
#include "start/windows/new_game_window.h"
#include "widgets/window_place_keeper.h"
#include "state/window_index.h"
#include "widgets/display_services.h"
#include "widgets/list_frame.h"
#include "widgets/list_window_parts.h"
#include "widgets/window_host.h"
#include "widgets/quiet_set.h"
#include "widgets/child_place.h"

namespace hk {

namespace {
// Lists the consoles on the market in a narrow child window. The view creates a label for each
// possible row and column once; Refresh, run every 100 ms, fills and shows the rows in use and
// hides the rest. When the row count changes, it resizes the list and the scroll bar, whose value
// is a row number that moves the list inside its frame. OpenConsoleList wraps the view in a frame
// of fixed width, places it under the office view and has its place remembered.
constexpr char kWindowName[] = "fGMGameHardInfo";
constexpr int kGap = 8;
// At 96 dots per inch a pixel is 15 twips: 1301 / 15 is 86.7, rounded to 87, and 2000 / 15 is
// 133.3, rounded to 133.
constexpr int kFrameMinHeight = 87;  // 1301 twips
constexpr int kStartHeight = 133;    // 2000 twips
constexpr std::array<const char*, 4> kHeadings = {"名前", "ﾗｲｾﾝｽ", "出荷台数", "ハード会社"};
// The widest texts a column holds: a console name as long as the release window's name box takes,
// the licence mark, a four-digit installed base, a company name of ten characters.
const std::array<QString, 4> kWidest = {QString(kConsoleNameMax, QChar(0x56FD)), "ﾗｲｾﾝｽ", "9999万台", QString(NewGameWindow::kNameLength, QChar(0x56FD))};
const std::array<Qt::Alignment, 4> kAlign = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter,
                                             Qt::AlignRight | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter};

// At the left edge directly under the office view.
int UnderOffice(WindowHost& main) {
  // The bottom of a QRect is its last pixel row, so one is added: an office at y 0 and 300 high
  // ends at 299 and the list starts at 300. A missing or minimised office gives 0, the top.
  QMdiSubWindow* office = FindPlacedWindow(main, kPlaceOfficeView);
  return office && !office->isMinimized() ? office->geometry().bottom() + 1 : 0;
}
}  // namespace

ConsoleListView::ConsoleListView(GameState& gs, QWidget* parent) : ListFrame(parent), gs_(gs) {
  setObjectName(kWindowName);
  int x = 4;
  for (size_t c = 0; c < 4; ++c) {
    columnX_[c] = x;
    // The wider of heading and sample text decides, measured in the current font. If that is 60,
    // the first column runs from 4 with width 64, and the next starts at 4 + 64 + 8 = 76.
    columnW_[c] = std::max(fontMetrics().horizontalAdvance(kWidest[c]), fontMetrics().horizontalAdvance(kHeadings[c])) + 4;
    x += columnW_[c] + kGap;
  }
  auto* heading = new QLabel("== 現在発売されているゲーム機の情報です  ==", this);
  heading->move(4, 2);
  heading->adjustSize();
  for (size_t c = 0; c < 4; ++c) {
    auto* h = new ShadowHeading(kHeadings[c], kAlign[c], this);
    h->setGeometry(columnX_[c], 21, columnW_[c], 16);
  }
  // Labels for the full table are made up front and hidden, so that a refresh creates and deletes
  // nothing.
  for (size_t i = 0; i < kHardwareSize; ++i)
    for (size_t c = 0; c < 4; ++c) {
      auto* l = new QLabel(list_);
      l->setGeometry(columnX_[c], kFirstRowY + kRowPitch * static_cast<int>(i), columnW_[c], kRowPitch);
      l->setAlignment(kAlign[c]);
      l->hide();
      rows_[i][c] = l;
    }
  // The bar counts rows: the list moves a whole row at a time, so no row is ever shown in part.
  scroll_->setSingleStep(1);
  // Value 3 moves the list up by three row pitches, which brings row 3 to the top.
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { list_->move(0, -v * kRowPitch); });
  // The heading line may be wider than the columns. OpenConsoleList takes this minimum as the
  // window's width, so it must be set before the constructor ends.
  setMinimumWidth(std::max(ListWidth(), heading->width() + 8) + kBarW);
  refresh_.setInterval(100);
  connect(&refresh_, &QTimer::timeout, this, &ConsoleListView::Refresh);
  refresh_.start();
  Refresh();
}

int ConsoleListView::ListWidth() const { return columnX_[kMaker] + columnW_[kMaker] + 4; }

void ConsoleListView::Refresh() {
  const std::vector<ConsoleListRow> rows = ConsoleListRows(gs_);
  // Capped at the number of label rows, since rows_ has no space for more.
  const int n = static_cast<int>(std::min(rows.size(), kHardwareSize));
  for (int i = 0; i < static_cast<int>(kHardwareSize); ++i) {
    auto& cells = rows_[static_cast<size_t>(i)];
    if (i >= n) {
      for (QLabel* l : cells) l->hide();
      continue;
    }
    const ConsoleListRow& r = rows[static_cast<size_t>(i)];
    const std::array<const std::string*, 4> texts = {&r.name, &r.licence, &r.installedBase, &r.maker};
    for (size_t c = 0; c < 4; ++c) {
      SetTextIfChanged(cells[c], Q(*texts[c]));
      cells[c]->show();
    }
  }
  // The count starts at -1, so the first refresh lays out the list even when no console is on
  // sale.
  if (n != shown_) {
    shown_ = n;
    list_->resize(ListWidth(), ListHeight());
    SizeScrollBar();
  }
}

int ConsoleListView::ListHeight() const { return kRowPitch * std::max(shown_, 0) + kFirstRowY + 2; }
// Rounds down to whole rows: 75 pixels left at a pitch of 20 would count as 3 rows. A window lower
// than its headings gives 0 rather than a negative count.
int ConsoleListView::VisibleRows() const { return std::max(0, (height() - kHeaderH - kFirstRowY - 2) / kRowPitch); }
// Whole rows only: what the frame has below them stays empty.
int ConsoleListView::VisibleHeight() const {
  return std::min(std::max(0, height() - kHeaderH), kRowPitch * VisibleRows() + kFirstRowY + 2);
}

QString ConsoleListView::RowText(int row, Column c) const {
  if (row < 0 || row >= static_cast<int>(kHardwareSize)) return {};
  const QLabel* l = rows_[static_cast<size_t>(row)][static_cast<size_t>(c)];
  // isHidden reports an explicit hide, so the text of a row in use can be read even before the
  // window itself is on screen.
  return l->isHidden() ? QString() : l->text();
}

void ConsoleListView::SizeScrollBar() {
  // The last value shows the last row at the bottom: 10 rows with 4 visible give a maximum of 6.
  // When the maximum drops below the current value, Qt lowers the value too, and the list follows
  // through valueChanged.
  scroll_->setMaximum(std::max(std::max(shown_, 0) - VisibleRows(), 0));
  scroll_->setPageStep(std::max(1, VisibleRows()));
}

void ConsoleListView::wheelEvent(QWheelEvent* e) { QCoreApplication::sendEvent(scroll_, e); }

QMdiSubWindow* OpenConsoleList(WindowHost& main) {
  GameState& gs = main.State();
  auto* view = new ConsoleListView(gs);
  auto* sub = new QMdiSubWindow;
  sub->setWidget(view);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle("ゲーム機情報");
  sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
  main.Mdi()->addSubWindow(sub);
  // The frame is the connection's context, so the connection ends when the frame is deleted on
  // close.
  QObject::connect(&main, &WindowHost::unloadGameWindows, sub, [sub] { sub->close(); });
  sub->show();
  // Taken after show, when the frame has its decoration; the difference is what borders and title
  // bar add to the view's size.
  const QSize frame = sub->size() - view->size();
  const int width = view->minimumWidth() + frame.width();
  KeepFrameWidth(sub, width, kFrameMinHeight);
  sub->resize(width, kStartHeight);
  PlaceInClientArea(main, sub, QPoint(0, UnderOffice(main)));
  KeepPlaceState(sub, gs, kPlaceConsoleInfo);
  return sub;
}

void ShowConsoleList(WindowHost& main) {
  ShowPlacedWindow(main, kPlaceConsoleInfo, [](WindowHost& m) { OpenConsoleList(m); });
}

}  // namespace hk
