// The tool window: its frame and refresh, the company page, the technology page, the shared
// image buttons and row lists, and opening it at the right of the office view.
#include "shell/windows/tool_window.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include "persistence/window_places.h"
#include "widgets/window_place_keeper.h"
#include "shell/display_clock.h"
#include "company/tenants.h"
#include "port/port.h"
#include "widgets/display_services.h"
#include "widgets/window_host.h"
#include "shell/windows/qt_port.h"
#include "widgets/quiet_set.h"
#include "widgets/child_place.h"

namespace hk {

namespace {
// Builds the pages' widgets once and then keeps them current by polling: a timer calls Refresh,
// which asks the game state which page to show and rewrites that page alone. Values travel from
// the page-text functions to labels looked up by name in fields_, a map the staff page shares.
// Texts and rows are compared before they are written, so an unchanged value causes no repaint.
// OpenToolWindow wraps the view in an MDI sub window, ties it to the host's signals and places it.
// The pages must exist before the first Refresh, which writes straight into their widgets.
constexpr char kName[] = "fGMInfo";
constexpr int kFontPixels = 12;

// A line of the company page: its label, the field that shows the value, and how many lines
// the value takes (a second line under the label for the long ones).
struct CompanyLine {
  // Empty, not null, when the line has no label: BuildCompanyPage reads its first character.
  const char* label;
  // Also the key under which Field registers the label and RefreshCompany finds it. The tenants
  // line has buttons instead, and the machine line registers a second key, machineBits.
  const char* field;
  int lines;
};
// Top to bottom order on the page. The line counts add up to 23, so the page ends at 4 + 23 * 14 =
// 326 of 332 pixels and one more line would not fit. The array size must match the entries: a
// surplus element would hold null pointers that BuildCompanyPage reads.
constexpr std::array<CompanyLine, 19> kCompanyLines = {{
    {"社名", "company", 1},
    {"資金", "money", 1},
    {"", "date", 1},
    {"今週利益", "profitWeek", 1},
    {"今月利益", "profitMonth", 1},
    {"今年利益", "profitYear", 1},
    {"開発マシン", "machine", 2},
    {"会社知名度", "popularity", 1},
    {"生産力", "production", 1},
    {"ライブラリ度数", "library", 1},
    {"発売ゲーム数", "titles", 1},
    {"殿堂入りゲーム数", "hallOfFame", 1},
    {"会社ランク", "rank", 1},
    {"最高販売本数", "bestSold", 1},
    {"", "bestTitle", 2},
    {"小売店の取り分", "retailer", 1},
    {"運送会社の取り分", "carrier", 1},
    {"", "tenants", 3},
    {"", "secretary", 1},
}};
}  // namespace

// ---- image buttons and row lists ------------------------------------------------------------

ImageButton::ImageButton(GameState& gs, const QString& picture, const char* hint, const char* tip, QWidget* parent)
    : QAbstractButton(parent),
      gs_(gs),
      normal_(":/art/tool/" + picture + "_normal.png"),
      pressed_(":/art/tool/" + picture + "_pressed.png"),
      hint_(hint) {
  setToolTip(tip);
  // The normal picture sets the size for both looks; 60 by 20 keeps the button clickable when that
  // picture did not load.
  setFixedSize(normal_.isNull() ? QSize(60, 20) : normal_.size());
  setCursor(Qt::PointingHandCursor);
  // A click leaves the keyboard focus where it was.
  setFocusPolicy(Qt::NoFocus);
}

void ImageButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const bool down = isDown() || isChecked();
  p.drawPixmap(0, 0, down ? pressed_ : normal_);
  // There is no picture for the disabled look: a half-transparent light grey over the normal one
  // dims it.
  if (!isEnabled()) p.fillRect(rect(), QColor(0xF0, 0xF0, 0xF0, 0x90));
}

void ImageButton::enterEvent(QEnterEvent*) { ShowStatus(gs_, hint_); }

// The widget that scrolls inside the frame. It holds no data of its own and reads the rows, grey
// flags and bar of its RowList at each paint, so whoever changes those must call update() on it.
class RowList::Rows : public QWidget {
 public:
  explicit Rows(RowList& l) : QWidget(&l), l_(l) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    for (int r = 0; r < l_.RowCount(); ++r) {
      const QRect row(2, 2 + r * kRowHeight, width() - 4, kRowHeight);
      if (r == l_.bar_) p.fillRect(row, QColor(0xFF, 0xC0, 0xE0));
      // The grey flags may be fewer than the rows, or none at all; a row without a flag is drawn
      // normally.
      const bool grey = static_cast<size_t>(r) < l_.grey_.size() && l_.grey_[static_cast<size_t>(r)];
      p.setPen(grey ? QColor(0xC0, 0xC0, 0xC0) : palette().color(QPalette::WindowText));
      p.drawText(row.adjusted(2, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, l_.rows_[r]);
    }
  }
  void mousePressEvent(QMouseEvent* e) override {
    // Undoes the layout of paintEvent: two pixels of margin, then 15 per row. A press at y = 20
    // gives 18 / 15 = row 1. A press in the margin below three rows, at y = 47, gives row 3, which
    // the range check drops.
    const int r = static_cast<int>(e->position().y() - 2) / kRowHeight;
    if (e->button() == Qt::LeftButton && r >= 0 && r < l_.RowCount()) emit l_.rowPressed(r);
  }

 private:
  RowList& l_;
};

RowList::RowList(int smallStep, QWidget* parent) : QScrollArea(parent) {
  list_ = new Rows(*this);
  setWidget(list_);
  setFrameShape(QFrame::Box);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  verticalScrollBar()->setSingleStep(smallStep);
  // A placeholder until SetRows gives the list its real size.
  list_->setFixedSize(1, 1);
}

// Needs the frame's final geometry, since the list's size is worked out from it here and not again
// on a resize. Callers therefore set the geometry first.
void RowList::SetRows(const std::vector<std::string>& rows, const std::vector<bool>& grey) {
  QStringList now;
  for (const auto& r : rows) now << Q(r);
  // The refresh hands over the same rows ten times a second; leaving here spares the rebuild and
  // the repaint.
  if (now == rows_ && grey == grey_) return;
  rows_ = now;
  grey_ = grey;
  // A bar past the new end is dropped. One still in range stays on its row number even if that row
  // now holds another text, so a caller that ties a choice to the bar must reset it.
  if (bar_ >= RowCount()) bar_ = -1;
  const int listH = RowCount() * kRowHeight + 4, inner = height() - 2 * frameWidth();
  // Room for the vertical scroll bar is taken off the width only when the rows are higher than the
  // frame's inside. Eight rows need 8 * 15 + 4 = 124 pixels.
  const int bar = listH > inner ? verticalScrollBar()->sizeHint().width() : 0;
  list_->setFixedSize(width() - 2 * frameWidth() - bar, listH);
  verticalScrollBar()->setPageStep(std::max(1, height() / 2));
  list_->update();
}

// -1 means no bar. The row is not checked against the list; a number without a row simply paints
// nothing.
void RowList::SetBar(int row) {
  if (row == bar_) return;
  bar_ = row;
  list_->update();
}

// ---- the window ----------------------------------------------------------------------------

ToolWindow::ToolWindow(GameState& gs, UiPort& ui, QWidget* parent) : QWidget(parent), gs_(gs), ui_(ui) {
  setObjectName("ToolWindowView");
  QFont f = font();
  f.setPixelSize(kFontPixels);
  setFont(f);
  setFixedSize(kWidth, kHeight);
  pages_ = new QStackedWidget(this);
  pages_->setGeometry(0, 0, kWidth, kHeight);
  // The order of these three calls fixes the stack indexes, and Page and Refresh cast a
  // ToolPageKind straight to such an index. The pages also come after setFont, because
  // BuildCompanyPage derives its smaller font from this one.
  pages_->addWidget(BuildCompanyPage());
  pages_->addWidget(BuildStaffPage());
  pages_->addWidget(BuildTechnologyPage());
  refresh_.setInterval(100);
  connect(&refresh_, &QTimer::timeout, this, &ToolWindow::Refresh);
  refresh_.start();
  // Fills the page at once instead of leaving it blank until the first tick.
  Refresh();
}

QWidget* ToolWindow::Page(ToolPageKind k) const { return pages_->widget(static_cast<int>(k)); }

// Creates a value label and files it under its name. All pages share one map, so a name must be
// unique in the whole window: a second label with the same name would take over the entry and the
// first would no longer be refreshed.
QLabel* ToolWindow::Field(QWidget* page, const char* name, QRect r, Qt::Alignment align) {
  auto* l = new QLabel(page);
  l->setGeometry(r);
  l->setAlignment(align);
  fields_[name] = l;
  return l;
}

// Counts a set only when the text really differed, which is what Sets() reports.
void ToolWindow::Set(QLabel* l, const std::string& text) {
  if (SetTextIfChanged(l, Q(text))) ++sets_;
}

// Looks the name up with find, so an unknown name gives an empty string and adds no entry to the
// map.
QString ToolWindow::CompanyText(const char* field) const {
  auto it = fields_.find(field);
  return it == fields_.end() ? QString() : it->second->text();
}

// Staff labels live in the same map as the company ones, so one lookup serves both.
QString ToolWindow::StaffText(const char* field) const { return CompanyText(field); }

QWidget* ToolWindow::BuildCompanyPage() {
  auto* page = new QWidget;
  QFont small = font();  // a line holds a label and an amount of up to twelve digits
  small.setPixelSize(kFontPixels - 1);
  page->setFont(small);
  int y = kToolMargin;
  for (const CompanyLine& line : kCompanyLines) {
    const std::string field = line.field;
    if (field == "tenants") {
      for (int f = 0; f < 3; ++f) {
        auto* label = new QLabel("テナント" + QString::number(f + 1), page);
        label->setGeometry(kToolMargin, y, 60, kToolLine);
        auto* b = new QPushButton(page);
        b->setFlat(true);
        b->setFocusPolicy(Qt::NoFocus);  // a link: the keyboard stays where it was
        b->setObjectName(QString("tenant%1").arg(f));
        b->setStyleSheet("QPushButton { text-align: right; border: none; padding: 0; color: #2040A0; }"
                         "QPushButton:disabled { color: #808080; }");
        b->setGeometry(kToolMargin + 60, y, kToolInner - 60, kToolLine);
        // The number f is captured by value, so each button keeps its own floor. The tenant window
        // opens only if ChooseFloor accepts that floor.
        connect(b, &QPushButton::clicked, this, [this, f] {
          if (ChooseFloor(gs_, f)) ui_.OpenTenantWindow(gs_, f);
        });
        tenants_[static_cast<size_t>(f)] = b;
        y += kToolLine;
      }
      // The loop above has already moved y down by three lines; going on to the end of the body
      // would add them again.
      continue;
    }
    // Label and value share the full width of the line, the label at the left and the value at the
    // right.
    if (*line.label) {
      auto* label = new QLabel(line.label, page);
      label->setGeometry(kToolMargin, y, kToolInner, kToolLine);
    }
    // Three parts on one line: the label, the current value from x = 68, and a fixed bold text at
    // the right that no refresh touches.
    if (field == "rank") {
      Field(page, "rank", QRect(kToolMargin + 64, y, 50, kToolLine), Qt::AlignLeft | Qt::AlignVCenter);
      auto* s = new QLabel("Sランク", page);
      QFont bold = s->font();
      bold.setBold(true);
      s->setFont(bold);
      s->setGeometry(kToolMargin + 114, y, kToolInner - 114, kToolLine);
      s->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else if (line.lines == 1) {
      Field(page, line.field, QRect(kToolMargin, y, kToolInner, kToolLine),
            (field == "date" || field == "secretary" ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    } else if (field == "machine") {
      // The bits stand beside the label on the first line, the machine itself on the line below.
      Field(page, "machineBits", QRect(kToolMargin, y, kToolInner, kToolLine));
      Field(page, "machine", QRect(kToolMargin, y + kToolLine, kToolInner, kToolLine));
    } else {
      // Only bestTitle comes here. It has no label, so its wrapped text can start on the first
      // line.
      QLabel* l = Field(page, line.field, QRect(kToolMargin, y, kToolInner, kToolLine * line.lines), Qt::AlignLeft | Qt::AlignTop);
      l->setWordWrap(true);
    }
    y += kToolLine * line.lines;
  }
  return page;
}

QWidget* ToolWindow::BuildTechnologyPage() {
  auto* page = new QWidget;
  // Two lists of this height fill the page: titles at 4 and 152, lists at 20 to 146 and 168 to
  // 294, and the button from 306.
  const int listH = 126;
  (new QLabel("所有テクノロジー", page))->setGeometry(kToolMargin, kToolMargin, kToolInner, kToolLine);
  owned_ = new RowList(12, page);
  owned_->setGeometry(kToolMargin, kToolMargin + kToolLine + 2, kToolInner, listH);
  const int second = kToolMargin + kToolLine + 2 + listH + 6;
  (new QLabel("使用可能なジャンル", page))->setGeometry(kToolMargin, second, kToolInner, kToolLine);
  genres_ = new RowList(12, page);
  genres_->setGeometry(kToolMargin, second + kToolLine + 2, kToolInner, listH);
  buy_ = new QPushButton("ﾃｸﾉﾛｼﾞｰ購入", page);
  buy_->setGeometry(kToolMargin, kHeight - 26, kToolInner, 22);
  connect(buy_, &QPushButton::clicked, this, [this] { ui_.TechnologyPurchaseWindow(gs_); });
  return page;
}

// Only the page in front is brought up to date. A hidden one may hold old values, but it is
// refreshed in the same call that brings it forward.
void ToolWindow::Refresh() {
  const ToolPageKind page = ShownToolPage(gs_);
  if (page != shown_ || pages_->currentIndex() != static_cast<int>(page)) {
    shown_ = page;
    pages_->setCurrentIndex(static_cast<int>(page));
  }
  switch (page) {
    case ToolPageKind::Company: RefreshCompany(); break;
    case ToolPageKind::Staff: RefreshStaff(); break;
    case ToolPageKind::Technology: RefreshTechnology(); break;
  }
}

void ToolWindow::RefreshCompany() {
  const CompanyPageTexts t = CompanyPage(gs_);
  const std::pair<const char*, std::string> values[] = {
      {"company", t.company},
      {"money", t.money},
      {"date", t.year + "年目  " + t.month + "月  " + t.week},
      {"profitWeek", t.profitWeek},
      {"profitMonth", t.profitMonth},
      {"profitYear", t.profitYear},
      {"machine", t.machine},
      {"machineBits", t.machineBits},
      {"popularity", t.popularity},
      {"production", t.production},
      {"library", t.library},
      {"titles", t.titles},
      {"hallOfFame", t.hallOfFame},
      {"rank", t.rank},
      {"bestSold", t.bestSold},
      {"bestTitle", t.bestTitle},
      {"retailer", t.retailer},
      {"carrier", t.carrier},
      {"secretary", t.secretary},
  };
  // Each name here must have been registered by BuildCompanyPage; the [] lookup would otherwise
  // insert a null label.
  for (const auto& [field, text] : values) Set(fields_[field], text);
  for (size_t f = 0; f < tenants_.size(); ++f) {
    QPushButton* b = tenants_[f];
    if (SetTextIfChanged(b, Q(t.tenants[f]))) ++sets_;
  }
}

void ToolWindow::RefreshTechnology() {
  // SetRows ignores equal rows, so the timer does not disturb the lists while the player scrolls.
  owned_->SetRows(OwnedTechnologyNames(gs_));
  genres_->SetRows(UsableGenreNames(gs_));
}

// Stops the timer as closing starts, because WA_DeleteOnClose destroys the view only later and a
// tick in between would still refresh it. The flag makes a repeated close event harmless to the
// timer.
void ToolWindow::closeEvent(QCloseEvent* e) {
  if (!closed_) {
    closed_ = true;
    refresh_.stop();
  }
  QWidget::closeEvent(e);
}

// ---- opening --------------------------------------------------------------------------------

namespace {
// Left = the office view's width, top 0: at the right of the office view.
void PlaceBesideOffice(WindowHost& main, QMdiSubWindow* sub) {
  QMdiSubWindow* office = FindPlacedWindow(main, kPlaceOfficeView);
  // QRect::right() is the last pixel inside, hence + 1: an office view at 0 and 400 wide gives 399
  // + 1 = 400. Without an office view, or with a minimized one, the window goes to the left edge.
  PlaceInClientArea(main, sub, QPoint(office && !office->isMinimized() ? office->geometry().right() + 1 : 0, 0));
}
}  // namespace

// Creates a new window on each call and does not look for an open one; ShowToolWindow is the way
// in for the menu command.
QMdiSubWindow* OpenToolWindow(WindowHost& main) {
  GameState& gs = main.State();
  auto* view = new ToolWindow(gs, main.Port());
  auto* sub = new QMdiSubWindow;
  sub->setObjectName(kName);
  sub->setWidget(view);
  sub->setAttribute(Qt::WA_DeleteOnClose);
  // The view has a fixed size, so a maximized frame would gain nothing.
  sub->setWindowFlags(sub->windowFlags() & ~Qt::WindowMaximizeButtonHint);
  sub->setWindowTitle("ツールウィンドウ");
  main.Mdi()->addSubWindow(sub);
  // Passing sub as the context ends both connections when the window is destroyed, so the captured
  // pointer is not used afterwards.
  QObject::connect(&main, &WindowHost::unloadGameWindows, sub, [sub] { sub->close(); });
  QObject::connect(&main, &WindowHost::officeLayoutChanged, sub, [&main, sub] { PlaceBesideOffice(main, sub); });
  sub->show();
  // Fits the frame to the view's fixed size before the window is placed.
  sub->adjustSize();
  PlaceBesideOffice(main, sub);
  KeepPlaceState(sub, gs, kPlaceToolWindow);
  return sub;
}

void ShowToolWindow(WindowHost& main) {
  ShowPlacedWindow(main, kPlaceToolWindow, [](WindowHost& m) { OpenToolWindow(m); });
}

}  // namespace hk
