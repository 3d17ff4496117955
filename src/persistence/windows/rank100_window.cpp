// The all-time sales ranking's first 100 titles in a child window, own titles in red.
#include "persistence/windows/rank100_window.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QPainter>
#include <algorithm>

#include "persistence/window_places.h"
#include "widgets/window_place_keeper.h"
#include "widgets/display_services.h"
#include "widgets/list_frame.h"
#include "widgets/list_window_parts.h"
#include "widgets/window_host.h"
#include "widgets/quiet_set.h"
#include "widgets/child_place.h"
#include "state/window_index.h"

namespace hk {

namespace {
// Shows the sales ranking in an MDI child window that polls the game state. Rank100View creates
// the labels of every row up front; a 100 ms timer then runs Refresh, which fills the rows that
// have a title and hides the cells of the others. A changed row count also resizes the list and
// its scroll range. OpenRank100 builds the frame and sets the WindowOpen flag, which the view's
// closeEvent clears again.
constexpr char kName[] = "fGMRank100";
// Width kept, and least height, of the window (5669 and 1301 twips).
constexpr int kFrameWidth = 378, kFrameMinHeight = 87;
// At 15 twips to the pixel, 4710 / 15 = 314.
constexpr int kStartHeight = 314;  // 4710 twips
struct ColumnPlace {
  int x, w;
  Qt::Alignment align;
};
// Indexed by Column, so the entries must keep the enum's order. The company column must stay
// rightmost: its right edge, 274 + 74 = 348, is the list's width in Refresh.
constexpr std::array<ColumnPlace, 4> kColumns = {{{2, 28, Qt::AlignRight | Qt::AlignVCenter},
                                                  {36, 150, Qt::AlignLeft | Qt::AlignVCenter},
                                                  {186, 84, Qt::AlignRight | Qt::AlignVCenter},
                                                  {274, 74, Qt::AlignHCenter | Qt::AlignVCenter}}};

// Runs for every shown row at each refresh, so an unchanged colour returns before the palette is
// set and the label repainted.
void SetTextColor(QLabel* l, const QColor& c) {
  QPalette p = l->palette();
  if (p.color(QPalette::WindowText) == c) return;
  p.setColor(QPalette::WindowText, c);
  l->setPalette(p);
}
}  // namespace

Rank100View::Rank100View(GameState& gs, QWidget* parent) : ListFrame(parent), gs_(gs) {
  setObjectName("Rank100View");
  auto* heading = new QLabel("== 発売されているゲームの上位ランキング100ソフト  ==", this);
  heading->setGeometry(4, 2, 360, 16);
  const std::array<const char*, 3> columns = {"ソフト名", "出荷本数", "会社名"};
  const std::array<int, 3> columnX = {40, 212, 288};
  for (size_t c = 0; c < columns.size(); ++c) {
    auto* h = new ShadowHeading(columns[c], Qt::AlignLeft | Qt::AlignVCenter, this);
    h->setGeometry(columnX[c], 21, 70, 16);
  }
  QFont bold = font();
  bold.setBold(true);
  for (int i = 0; i < kSalesRankingRows; ++i)
    for (int c = 0; c < 4; ++c) {
      auto* l = new QLabel(list_);
      const ColumnPlace& col = kColumns[static_cast<size_t>(c)];
      l->setGeometry(col.x, kFirstRowY + kRowPitch * i, col.w, kRowPitch);
      l->setAlignment(col.align);
      // Rank numbers are set once and never hidden. With 3 titles the list ends at kFirstRowY + 3
      // * kRowPitch, just where the fourth row begins, so the list's edge clips the unused
      // numbers.
      if (c == kRank) {
        l->setFont(bold);
        l->setText(QString::number(i + 1));
      } else {
        // Hidden until Refresh has a title for the row; RowText returns an empty string for a
        // hidden cell.
        l->hide();
      }
      rows_[static_cast<size_t>(i)][static_cast<size_t>(c)] = l;
    }
  scroll_->setSingleStep(kRowPitch);
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { list_->move(0, -v); });
  refresh_.setInterval(100);
  connect(&refresh_, &QTimer::timeout, this, &Rank100View::Refresh);
  refresh_.start();
  // Fills the list at once instead of after the first 100 ms. As shown_ starts at -1, even an
  // empty ranking counts as a change and sizes the list.
  Refresh();
}

void Rank100View::Refresh() {
  const std::vector<SalesRankingRow> rows = SalesRankingRows(gs_);
  const int n = static_cast<int>(rows.size());
  for (int i = 0; i < kSalesRankingRows; ++i) {
    auto& cells = rows_[static_cast<size_t>(i)];
    if (i >= n) {
      for (int c = kName; c <= kCompany; ++c) cells[static_cast<size_t>(c)]->hide();
      continue;
    }
    const SalesRankingRow& r = rows[static_cast<size_t>(i)];
    // Pointers spare copying the strings at each tick; they stay valid because `rows` lives until
    // the function returns. The rank has no text here, hence the index c - 1 below.
    const std::array<const std::string*, 3> texts = {&r.name, &r.sales, &r.company};
    // Inside the class, kName is the Column value 1 and hides the window name string declared
    // above.
    for (int c = kName; c <= kCompany; ++c) {
      QLabel* l = cells[static_cast<size_t>(c)];
      SetTextIfChanged(l, Q(*texts[static_cast<size_t>(c - 1)]));
      l->show();
    }
    SetTextColor(cells[kCompany], r.own ? Qt::red : Qt::black);
  }
  if (n != shown_) {
    // Must be stored before the next two calls, since ListHeight and SizeScrollBar both depend on
    // shown_.
    shown_ = n;
    list_->resize(kColumns[kCompany].x + kColumns[kCompany].w, ListHeight());
    SizeScrollBar();
  }
}

int Rank100View::ListHeight() const { return kRowPitch * std::max(shown_, 0) + kFirstRowY; }

// `row` is not checked and must be below kSalesRankingRows. isHidden tells the cell's own state,
// so the text is also found while the window itself is not on screen.
QString Rank100View::RowText(int row, Column c) const {
  const QLabel* l = rows_[static_cast<size_t>(row)][static_cast<size_t>(c)];
  return l->isHidden() ? QString() : l->text();
}

QColor Rank100View::CompanyColor(int row) const {
  return rows_[static_cast<size_t>(row)][kCompany]->palette().color(QPalette::WindowText);
}

// The range runs 2 pixels past the hidden part: a list of 1500 with 250 visible gives a maximum of
// 1252 and a page step of 125. A list that fits gets 0.
void Rank100View::SizeScrollBar() {
  const int visible = VisibleHeight();
  const int hidden = ListHeight() - visible;
  scroll_->setMaximum(hidden > 0 ? hidden + 2 : 0);
  scroll_->setPageStep(std::max(1, visible / 2));
}

void Rank100View::closeEvent(QCloseEvent* e) {
  // A widget can receive more than one close event; the flag lets the timer and WindowOpen be
  // dealt with only once.
  if (!closed_) {
    closed_ = true;
    refresh_.stop();
    gs_.WindowOpen[kOpenRanking100] = 0;
  }
  QWidget::closeEvent(e);
}

QMdiSubWindow* OpenRank100(WindowHost& main) {
  GameState& gs = main.State();
  auto* view = new Rank100View(gs);
  auto* sub = new QMdiSubWindow;
  sub->setObjectName(kName);
  sub->setWidget(view);
  // Closing the frame closes the view inside it, which clears WindowOpen, and then deletes both.
  // The returned pointer must not be used after that.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle("ソフト売上ランキング100");
  sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
  main.Mdi()->addSubWindow(sub);
  gs.WindowOpen[kOpenRanking100] = 1;
  // With `sub` as the context object, the connection disappears when the frame is deleted.
  QObject::connect(&main, &WindowHost::unloadGameWindows, sub, [sub] { sub->close(); });
  KeepFrameWidth(sub, kFrameWidth, kFrameMinHeight);
  sub->resize(kFrameWidth, kStartHeight);
  sub->show();
  PlaceInClientArea(main, sub, sub->pos());
  KeepPlaceState(sub, gs, kPlaceSalesRanking);
  return sub;
}

void ToggleRank100(WindowHost& main) {
  TogglePlacedWindow(main, kPlaceSalesRanking, [](WindowHost& m) { OpenRank100(m); });
}

}  // namespace hk
