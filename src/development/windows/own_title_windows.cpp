// The own-title list and the title detail window.
#include "development/windows/own_title_windows.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPainter>
#include <QVBoxLayout>
#include <algorithm>

#include "development/windows/planning_windows.h"
#include "development/windows/title_list_view.h"
#include "development/windows/title_sales_chart.h"
#include "persistence/window_places.h"
#include "widgets/window_place_keeper.h"
#include "state/game_state.h"
#include "state/window_index.h"
#include "ground/format_money.h"
#include "widgets/display_services.h"
#include "widgets/picture_button.h"
#include "widgets/window_host.h"
#include "port/port.h"
#include "widgets/quiet_set.h"
#include "widgets/child_place.h"
#include "widgets/yen_text.h"

namespace hk {

namespace {

// Shows the company's released titles in a list and the selected one in a detail window, both
// child windows of the main window. The two are linked through the game state: pressing a name
// sets SelectedTitle, and the detail view reads it again every 100 ms. The list polls as well, but
// rebuilds or refills its rows only when the OwnListRefresh flags ask for it. Both views reach the
// reshipping window through RequestReshipping and stop their timers around it. The opening
// functions wrap a view in a frame, size and place it, then hand it to KeepPlaceState.
constexpr char kListName[] = "fGMZisha", kDetailsName[] = "fGMZishaKW";
// The numbers follow the order in which the columns are given to TitleListView and the values to
// SetRow.
enum ListColumn { kNameColumn = 0, kPriceColumn = 1, kSoldColumn = 2, kStockColumn = 3 };
// The list's frame: 2000 twips high at opening, 1000 twips from the left, at most 5669 twips wide
// (unless the titles need more) and at least 1301 twips high.
constexpr int kStartHeight = 2000 / 15, kLeft = 1000 / 15, kMostWidth = 5669 / 15, kLeastHeight = 1301 / 15 + 1;

QPixmap AwardPicture(int n) { return QPixmap(QString(":/art/award/tf%1.png").arg(n)); }

QCursor PictureCursor(const char* name, int hotX, int hotY) {
  return QCursor(QPixmap(QString(":/art/titles/%1.png").arg(name)), hotX, hotY);
}

// Keeps the list's frame within its widths and above its least height while it is not minimised.
class ListFrameKeeper : public QObject {
 public:
  // The frame is the keeper's parent and deletes it; the view is only referred to.
  ListFrameKeeper(QMdiSubWindow* w, OwnTitleListView* view) : QObject(w), view_(view) { w->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // The cast holds because the filter is installed on the list's frame alone.
    auto* w = static_cast<QMdiSubWindow*>(o);
    if (e->type() == QEvent::Resize && !w->isMinimized() && !w->isMaximized()) {
      const int least = view_->NeededFrameWidth();
      // kMostWidth is 377 and kLeastHeight 87 pixels. If the titles need 320, widths from 320 to
      // 377 are allowed; if they need 400, the upper bound rises to 400 and the width is fixed
      // there. Without the inner max, clamp would get a lower bound above its upper one.
      const QSize want(std::clamp(w->width(), least, std::max(least, kMostWidth)), std::max(w->height(), kLeastHeight));
      // Resizing here raises another resize event; the comparison ends that chain once the size
      // fits.
      if (w->size() != want) w->resize(want);
    }
    return false;
  }

 private:
  OwnTitleListView* view_;
};

}  // namespace

// ---- Own-title list ---------------------------------------------------------------------

OwnTitleListView::OwnTitleListView(WindowHost& main, QWidget* parent)
    : QWidget(parent), main_(main), gs_(main.State()) {
  setObjectName("OwnTitleListView");
  setAutoFillBackground(true);
  QPalette grey = palette();
  grey.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
  setPalette(grey);
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(2, 2, 2, 2);
  col->setSpacing(1);
  col->addWidget(new QLabel("== 自社で発売したゲームソフトです  ==", this));
  list_ = new TitleListView({{"ソフト名", Qt::AlignLeft, 120},
                             {"定価", Qt::AlignRight, 56},
                             {"出荷本数", Qt::AlignRight, 64},
                             {"在庫本数", Qt::AlignRight, 64}},
                            QColor(0xFF, 0xC0, 0xFF), this);
  list_->SetNameShadow(true);
  list_->SetColumnCursor(kNameColumn, PictureCursor("cursor_name", 2, 1));
  list_->SetColumnCursor(kStockColumn, PictureCursor("cursor_stock", 1, 1));
  list_->SetPressedCursor(PictureCursor("cursor_grab", 8, 8));
  col->addWidget(list_, 1);
  // Only the name and stock columns react to a press; price and shipped copies are for reading.
  connect(list_, &TitleListView::pressed, this, [this](int row, int column) {
    if (column == kNameColumn) PressName(row);
    if (column == kStockColumn) PressStock(row);
  });
  // No row is passed on: the detail window takes its title from SelectedTitle, which PressName
  // sets.
  connect(list_, &TitleListView::doubleClicked, this, [this](int row, int column) {
    if (column == kNameColumn) ShowTitleDetails(main_);
  });
  gs_.WindowOpen[kOpenOwnTitles] = 1;
  // Asks for a full rebuild, which the Tick at the end of this constructor carries out.
  gs_.OwnListRefresh[kOwnListRebuild] = 1;
  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, &OwnTitleListView::Tick);
  timer_.start();
  // Fills the rows before the view gets its frame, so that NeededFrameWidth already knows the
  // column widths when the frame is sized.
  Tick();
}

int OwnTitleListView::NeededFrameWidth() const {
  const QWidget* frame = parentWidget();
  // The border is what the frame adds around the view, with 8 assumed while there is no parent. A
  // list needing 304 in a frame 330 wide around a view of 322 gives 304 + 4 + 8 = 316, the 4 being
  // the left and right margins. The max below ignores a negative difference, as when the view is
  // still wider than its frame.
  const int border = frame ? frame->width() - width() : 8;
  return list_->minimumSizeHint().width() + 4 + std::max(border, 0);
}

// Works in two stages. A rebuild takes the order of the titles anew and raises the figures flag,
// so the same tick also fills the new rows; the figures stage alone rewrites the texts and keeps
// the order. Each flag is cleared before its work begins.
void OwnTitleListView::Tick() {
  SetTitleIfChanged(parentWidget() ? parentWidget() : this, Q(OwnListCaption(gs_)));
  if (gs_.OwnListRefresh[kOwnListRebuild] == 1) {
    gs_.OwnListRefresh[kOwnListRebuild] = 0;
    gs_.OwnListRefresh[kOwnListFigures] = 1;
    order_ = OwnListOrder(gs_);
    gs_.OwnListCount = static_cast<int64_t>(order_.size());
    list_->SetRowCount(static_cast<int>(order_.size()));
    // New titles come first: the bar stays with the title it was on, not with its row number.
    const auto at = std::find(order_.begin(), order_.end(), highlighted_);
    // Turns the title back into a row: with the order 7, 5, 2 and title 5 highlighted, row 1 is
    // selected. A title no longer listed gives -1.
    list_->Select(at == order_.end() ? -1 : static_cast<int>(at - order_.begin()));
  }
  if (gs_.OwnListRefresh[kOwnListFigures] == 1) {
    gs_.OwnListRefresh[kOwnListFigures] = 0;
    bool changed = false;
    for (size_t k = 0; k < order_.size(); ++k) {
      const OwnTitleRow r = OwnTitleRowOf(gs_, order_[k]);
      // The |= calls SetRow for each row even after a change has been found, so no row is skipped.
      changed |= list_->SetRow(static_cast<int>(k), {Q(r.name), Q(r.price), Q(r.sold), Q(r.stock)});
    }
    if (changed) {
      // Taken before FitColumns so that growth can be told from a mere change of text. The frame
      // is resized only when the columns need more room, and a minimised one is left alone. On the
      // constructor's first tick there is no frame yet and the cast gives null.
      const int before = list_->minimumSizeHint().width();
      list_->FitColumns();
      auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
      if (sub && list_->minimumSizeHint().width() > before && !sub->isMinimized())
        sub->resize(NeededFrameWidth(), sub->height());
    }
  }
}

void OwnTitleListView::PressName(int row) {
  // A press can name a row without a title, and the order may have become shorter.
  if (row < 0 || row >= static_cast<int>(order_.size())) return;
  gs_.SelectedTitle = order_[static_cast<size_t>(row)];
  // Kept apart from SelectedTitle, which a press on the stock column also changes without moving
  // the bar.
  highlighted_ = order_[static_cast<size_t>(row)];
  list_->Select(row);
  // Has the Tick that follows rewrite the figures at once.
  gs_.OwnListRefresh[kOwnListFigures] = 1;
  Tick();
}

void OwnTitleListView::PressStock(int row) {
  if (row < 0 || row >= static_cast<int>(order_.size())) return;
  gs_.SelectedTitle = order_[static_cast<size_t>(row)];
  timer_.stop();  // the reshipping window runs its own event loop
  RequestReshipping(main_, order_[static_cast<size_t>(row)]);
  gs_.OwnListRefresh[kOwnListFigures] = 1;
  // The list may have been closed while the reshipping window was open; its timer must then stay
  // stopped.
  if (!closed_) {
    timer_.start();
    Tick();
  }
}

void OwnTitleListView::closeEvent(QCloseEvent* e) {
  // Runs once, so a repeated close event cannot clear the open flag after it has been set again.
  if (!closed_) {
    closed_ = true;
    timer_.stop();
    gs_.WindowOpen[kOpenOwnTitles] = 0;
  }
  QWidget::closeEvent(e);
}

// ---- Sales graph ------------------------------------------------------------------------

namespace {
// Pixel measures of the graph: room for the scale at the left, the step from bar to bar, the bar
// itself, and the strips above and below the bars.
constexpr int kGraphLeft = 40, kBarPitch = 14, kBarWidth = 9, kHeadroom = 22, kAxisLabels = 16;
}

SalesGraph::SalesGraph(QWidget* parent) : QWidget(parent) {
  QFont f = font();
  f.setPointSize(8);
  setFont(f);
}

QSize SalesGraph::sizeHint() const {
  // With 12 weeks the width comes to 40 + 14 * 12 + 8 = 216.
  return {kGraphLeft + kBarPitch * kSalesWeeks + 8, kHeadroom + kGraphHeight + kAxisLabels + 2};
}

void SalesGraph::Show(const GameState& gs, int title) {
  const auto bars = SalesBars(gs, title);
  // The highest week sets the scale.
  const SalesScale s = SalesScaleFor(*std::max_element(bars.begin(), bars.end()));
  const auto heights = SalesBarHeights(gs, title);
  // Called on every tick, so it repaints only on a visible change. The scale's top is compared
  // too, because equal heights can mean different sales: 5 on a scale to 10 is as high as 50 on a
  // scale to 100, but the labels differ.
  if (heights == heights_ && s.top == scale_.top) return;
  heights_ = heights;
  scale_ = s;
  update();
}

// Index 0 is the topmost line. paintEvent asks for 0 to 3 and writes the zero itself.
QString SalesGraph::ScaleLabel(int i) const { return QString::fromUtf8(scale_.labels[static_cast<size_t>(i)]); }

void SalesGraph::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // Screen y grows downwards, so heights are subtracted from this base line.
  const int base = kHeadroom + kGraphHeight;
  const int right = kGraphLeft + kBarPitch * kSalesWeeks;
  const QFontMetrics m(font());
  p.setPen(QColor(0xA0, 0xA0, 0xA0));
  for (int i = 0; i <= 4; ++i) {
    const int y = base - kGraphHeight * (4 - i) / 4;
    p.drawLine(kGraphLeft, y, right, y);
    const QString label = i < 4 ? ScaleLabel(i) : QStringLiteral("0");
    p.setPen(Qt::black);
    p.drawText(QRect(0, y - m.height() / 2, kGraphLeft - 4, m.height()), Qt::AlignRight | Qt::AlignVCenter, label);
    // Back to grey for the next grid line, after the label was written in black.
    p.setPen(QColor(0xA0, 0xA0, 0xA0));
  }
  for (int i = 0; i < kSalesWeeks; ++i) {
    const int h = heights_[static_cast<size_t>(i)];
    if (h <= 0) continue;
    // Bar 1 starts at 40 + 14 + 3 = 57 and is 9 wide, which leaves a gap of 5 before the next one.
    const QRect bar(kGraphLeft + kBarPitch * i + 3, base - h, kBarWidth, h);
    p.fillRect(bar, QColor(0x3A, 0x62, 0xB2));
    p.fillRect(QRect(bar.left(), bar.top(), 2, h), QColor(0x7A, 0xAA, 0xE2));
  }
  p.setPen(Qt::black);
  // Drawn over the lowest grey grid line, which runs at the same height.
  p.drawLine(kGraphLeft, base, right, base);
  const int labelY = base + 2;
  // The bars run from the oldest week to the latest, so the label is 12 minus the bar's index: bar
  // 0 is 12 weeks, bar 6 is 6 and bar 11 is 1.
  for (auto [bar, text] : {std::pair{0, "12週"}, std::pair{6, "6週"}, std::pair{11, "1週"}}) {
    // The middle of the bar, for example 40 + 84 + 3 + 4 = 131 for bar 6; the text box reaches 20
    // pixels to each side.
    const int cx = kGraphLeft + kBarPitch * bar + 3 + kBarWidth / 2;
    p.drawText(QRect(cx - 20, labelY, 40, kAxisLabels), Qt::AlignHCenter | Qt::AlignTop, QString::fromUtf8(text));
  }
}

// ---- Detail window ----------------------------------------------------------------------

TitleDetailsView::TitleDetailsView(WindowHost& main, QWidget* parent)
    : QWidget(parent), main_(main), gs_(main.State()) {
  setObjectName("TitleDetailsView");
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(8, 6, 8, 6);
  grid->setHorizontalSpacing(8);
  grid->setVerticalSpacing(3);
  // The object name is the key by which SetText and Figure find the label later, so it must match
  // the names used in Tick.
  auto value = [this](const char* name) {
    auto* l = new QLabel(this);
    l->setObjectName(name);
    return l;
  };
  QLabel* name = value("name");
  QFont bold = name->font();
  bold.setBold(true);
  bold.setPointSize(bold.pointSize() + 2);
  name->setFont(bold);
  grid->addWidget(name, 0, 0, 1, 4);
  const std::array<std::pair<const char*, const char*>, 4> figures = {
      {{"出荷本数", "sold"}, {"在庫", "stock"}, {"発売日", "date"}, {"ハード", "console"}}};
  for (size_t i = 0; i < figures.size(); ++i) {
    grid->addWidget(new QLabel(figures[i].first, this), 1 + static_cast<int>(i), 0);
    QLabel* v = value(figures[i].second);
    // The first two figures are amounts and are aligned to the right; date and console stay at the
    // left.
    if (i < 2) v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(v, 1 + static_cast<int>(i), 1);
  }
  console_ = new QLabel(this);
  console_->setFixedSize(96, 64);
  grid->addWidget(console_, 1, 2, 4, 2, Qt::AlignRight | Qt::AlignTop);
  contestMark_ = new QLabel(this);
  reviewMark_ = new QLabel(this);
  for (QLabel* mark : {contestMark_, reviewMark_}) mark->setFixedSize(32, 32);
  grid->addWidget(new QLabel("ゲームコンテスト", this), 5, 0);
  grid->addWidget(contestMark_, 5, 1, Qt::AlignLeft);
  grid->addWidget(value("contest"), 5, 2, 1, 2);
  grid->addWidget(new QLabel("クロスレビュー", this), 6, 0);
  grid->addWidget(reviewMark_, 6, 1, Qt::AlignLeft);
  grid->addWidget(value("review"), 6, 2, 1, 2);
  grid->addWidget(new QLabel("最近12週間の売上", this), 7, 0, 1, 4);
  graph_ = new SalesGraph(this);
  graph_->setFixedSize(graph_->sizeHint());
  grid->addWidget(graph_, 8, 0, 1, 4, Qt::AlignLeft);
  reship_ = new PictureButton(QPixmap(":/art/titles/reship_normal.png"), QPixmap(":/art/titles/reship_pressed.png"), this);
  reship_->setToolTip("再出荷");
  grid->addWidget(reship_, 9, 0, 1, 4, Qt::AlignRight);
  salesChart_ = new TitleSalesChart(this);
  salesChart_->setMinimumSize(salesChart_->sizeHint());
  // Takes the full height of the ten rows in a column of its own, which the stretch below gives
  // the spare width.
  grid->addWidget(salesChart_, 0, 4, 10, 1);
  grid->setColumnStretch(4, 1);
  connect(reship_, &QAbstractButton::clicked, this, [this] {
    timer_.stop();  // the reshipping window runs its own event loop
    // The title is read at the click, not when the button was connected, so it is the one selected
    // by then.
    RequestReshipping(main_, static_cast<int>(gs_.SelectedTitle.get()));
    timer_.start();
    Tick();
  });
  timer_.setInterval(100);
  connect(&timer_, &QTimer::timeout, this, &TitleDetailsView::Tick);
  timer_.start();
  Tick();
}

void TitleDetailsView::SetText(const char* name, const QString& text) {
  SetTextIfChanged(findChild<QLabel*>(name), text);
}

void TitleDetailsView::SetAward(QLabel* picture, int& shown, int n) {
  // shown remembers the picture on display, which avoids loading the same file on each tick; -1
  // stands for no picture.
  if (n == shown) return;
  shown = n;
  picture->setPixmap(n >= 0 ? AwardPicture(n) : QPixmap());
}

QString TitleDetailsView::Figure(const char* name) const {
  const auto* l = findChild<QLabel*>(name);
  // An unknown name gives an empty text.
  return l ? l->text() : QString();
}

void TitleDetailsView::Tick() {
  const int title = static_cast<int>(gs_.SelectedTitle.get());
  // The selection may name no title, and then the view is emptied and the reship button disabled.
  const bool valid = title >= 0 && title < gs_.OwnTitleCount;
  reship_->setEnabled(valid);
  if (!valid) {
    for (const char* f : {"name", "sold", "stock", "date", "console", "contest", "review"}) SetText(f, QString());
    SetAward(contestMark_, contestPicture_, -1);
    SetAward(reviewMark_, reviewPicture_, -1);
    if (consoleShown_ != -1) console_->setPixmap(QPixmap());
    // Forgetting the console makes the next valid title load its picture again, even for the same
    // console.
    consoleShown_ = -1;
    graph_->Show(gs_, -1);
    salesChart_->Show(gs_, -1);
    return;
  }
  const hk::OwnTitle& t = gs_.OwnTitle[title];
  SetText("name", Q(t.name.str()));
  SetText("sold", MoneyQText(gs_, t.sold) + "本");
  SetText("stock", MoneyQText(gs_, t.stock) + "本");
  SetText("date", Q(t.releaseDateText.str()));
  // Limits the index to the hardware table before it is used for the name and the picture.
  const int64_t console = std::clamp<int64_t>(t.console, 0, kHardwareSize - 1);
  SetText("console", Q(gs_.Hardware[console].name.str()));
  // The picture is fetched only when the console differs from the one shown, not on each tick.
  if (console != consoleShown_) {
    consoleShown_ = console;
    console_->setPixmap(ConsolePicture(gs_, console));
  }
  // An award value outside the table leaves the line as it was.
  if (const AwardLine a = ContestAwardLine(t.contestAward); a.text) {
    SetText("contest", QString::fromUtf8(a.text));
    SetAward(contestMark_, contestPicture_, a.picture);
  }
  const AwardLine hall = HallOfFameLine(t.hallOfFame);
  SetText("review", QString::fromUtf8(hall.text));
  SetAward(reviewMark_, reviewPicture_, hall.picture);
  graph_->Show(gs_, title);
  salesChart_->Show(gs_, title);
}

void TitleDetailsView::closeEvent(QCloseEvent* e) {
  // No tick should run between the close and the deletion of the view.
  timer_.stop();
  QWidget::closeEvent(e);
}

// ---- Opening --------------------------------------------------------------------------

QMdiSubWindow* OpenOwnTitleList(WindowHost& main) {
  GameState& gs = main.State();
  auto* view = new OwnTitleListView(main);
  auto* sub = new QMdiSubWindow;
  sub->setObjectName(kListName);
  sub->setWidget(view);
  view->Tick();  // the caption goes on the frame now that there is one
  // Closing the frame deletes it, and with it the view and the keeper it owns.
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
  main.Mdi()->addSubWindow(sub);
  // The frame is the connection's context, so Qt drops the connection when the frame is deleted
  // and the lambda cannot run on a dead pointer.
  QObject::connect(&main, &WindowHost::unloadGameWindows, sub, [sub] { sub->close(); });
  sub->show();
  // Under the office view, at 1000 twips from the left.
  QMdiSubWindow* office = FindPlacedWindow(main, kPlaceOfficeView);
  // QRect::bottom is the last row inside the rectangle: an office view at 0 with height 300 has
  // bottom 299, so the list starts at 300. With no office view, or a minimised one, it starts at
  // the top.
  const int top = office && !office->isMinimized() ? office->geometry().bottom() + 1 : 0;
  sub->resize(view->NeededFrameWidth(), kStartHeight);
  PlaceInClientArea(main, sub, QPoint(kLeft, top));
  // Added after the opening size is set; from here on each resize is held to the limits.
  new ListFrameKeeper(sub, view);
  KeepPlaceState(sub, gs, kPlaceOwnTitles);
  return sub;
}

void ToggleOwnTitleList(WindowHost& main) {
  TogglePlacedWindow(main, kPlaceOwnTitles, [](WindowHost& m) { OpenOwnTitleList(m); });
}

QMdiSubWindow* ShowTitleDetails(WindowHost& main) {
  // There is one detail window at most: an open one is restored if minimised, made active and
  // returned.
  if (QMdiSubWindow* open = FindPlacedWindow(main, kPlaceTitleDetails)) {
    if (open->isMinimized()) open->showNormal();
    main.Mdi()->setActiveSubWindow(open);
    return open;
  }
  GameState& gs = main.State();
  auto* view = new TitleDetailsView(main);
  auto* sub = new QMdiSubWindow;
  sub->setObjectName(kDetailsName);
  sub->setWidget(view);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  sub->setWindowTitle("ｹﾞｰﾑの詳細");
  sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
  main.Mdi()->addSubWindow(sub);
  QObject::connect(&main, &WindowHost::unloadGameWindows, sub, [sub] { sub->close(); });
  sub->show();
  // Sized before it is placed, because both positions below subtract the frame's own size. Beside
  // a list whose bottom is 500, a frame 300 high starts at 200, so their lower edges nearly meet.
  // In a main area 1000 wide, a frame 400 wide starts at 600.
  sub->resize(sub->sizeHint());
  // Beside the list when it is open, else at the right of the main window.
  if (QMdiSubWindow* list = FindPlacedWindow(main, kPlaceOwnTitles); list && !list->isMinimized())
    PlaceInClientArea(main, sub, QPoint(list->geometry().right() + 1, list->geometry().bottom() - sub->height()));
  else
    PlaceInClientArea(main, sub, QPoint(main.Mdi()->width() - sub->width(), 0));
  KeepPlaceState(sub, gs, kPlaceTitleDetails);
  return sub;
}

void RequestReshipping(WindowHost& main, int title) {
  GameState& gs = main.State();
  // A title outside the list is ignored, and the selection stays as it was.
  if (title < 0 || title >= gs.OwnTitleCount) return;
  // Selecting the title makes an open detail window show the one being reshipped.
  gs.SelectedTitle = title;
  main.Port().ReshippingWindow(gs, title);
}

void InstallOwnTitleCommands(WindowHost& main) {
  main.SetCommand("toggle_own_titles", [&main] { ToggleOwnTitleList(main); });
  // Both openers are registered under the place constants that FindPlacedWindow and KeepPlaceState
  // use for these windows, so the three must stay in agreement.
  RegisterPlacedWindow(kPlaceOwnTitles, OpenOwnTitleList);
  RegisterPlacedWindow(kPlaceTitleDetails, ShowTitleDetails);
}

}  // namespace hk
