// The save and load windows' file list: columns measured for the widest dates and funds.
#include "persistence/windows/slot_list_view.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>

#include "start/windows/new_game_window.h"
#include "persistence/autosave.h"
#include "ground/format_money.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {
// Geometry inside the view, in pixels.
constexpr int kHeadingY = 2, kListTop = 18, kListH = 100, kBarW = 17, kLeft = 4, kColumnGap = 8;
constexpr int kTopMargin = 3;  // the list area is 6 pixels taller than its rows
// Room around the window's list and its two buttons below it.
constexpr int kWindowMargin = 8, kWindowTop = 4, kButtonW = 84, kButtonH = 22, kButtonGap = 8;
// Headings, alignments, measured widths and RowTexts all share the index order of Column.
constexpr std::array<const char*, 3> kHeadings = {"会社名", "年月日", "資金"};
constexpr std::array<Qt::Alignment, 3> kAlign = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignHCenter | Qt::AlignVCenter,
                                                 Qt::AlignRight | Qt::AlignVCenter};

// The widest texts a column shows in a game of 200 years and more: a full company name, a
// three-digit year, and funds of ten thousand trillion yen less one in either number style.
std::array<QStringList, 3> WidestTexts() {
  const int64_t rich = 9'999'999'999'999'999;
  QStringList money;
  // Two styles times three amounts give six texts, the negative one bringing in the minus sign;
  // the constructor keeps the widest.
  for (int style : {0, 1})
    for (int64_t v : {rich, rich / 10, -rich})
      money << QString::fromStdString(FormatMoney(v, style)) + "円";
  // Two dates are measured because the digits of a proportional font can differ in width.
  return {QStringList{QString(NewGameWindow::kNameLength, QChar(0x56FD))}, QStringList{"888年12月4週", "999年12月4週"}, money};
}
}  // namespace

void RowLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit pressed();
  QLabel::mousePressEvent(e);
}

// Qt's default handler calls mousePressEvent, so pressed() is emitted again after doubleClicked();
// that merely selects the same row twice.
void RowLabel::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit doubleClicked();
  QLabel::mouseDoubleClickEvent(e);
}

// The columns are measured first, because the view's fixed size, the headings and every row label
// are placed from them. Labels for all kRows rows are made here once; SetRows later only fills,
// shows or hides them.
SlotListView::SlotListView(QWidget* parent) : QWidget(parent) {
  const std::array<QStringList, 3> widest = WidestTexts();
  int x = kLeft;
  for (size_t c = 0; c < 3; ++c) {
    int w = fontMetrics().horizontalAdvance(kHeadings[c]);
    for (const QString& t : widest[c]) w = std::max(w, fontMetrics().horizontalAdvance(t));
    columns_[c] = {x, w + 4};
    x += columns_[c].w + kColumnGap;
  }
  // Takes back the gap after the last column and adds the right margin. Text widths of 100, 80 and
  // 120 give columns at 4, 116 and 208, x = 340 and a list width of 336.
  listW_ = x - kColumnGap + kLeft;
  setFixedSize(listW_ + kBarW, kListTop + kListH);
  for (size_t c = 0; c < 3; ++c) {
    auto* h = new QLabel(kHeadings[c], this);
    h->setGeometry(columns_[c].x, kHeadingY, columns_[c].w, 14);
    h->setAlignment(kAlign[c]);
  }
  viewport_ = new QWidget(this);
  viewport_->setGeometry(0, kListTop, listW_, kListH);
  viewport_->setAutoFillBackground(true);
  QPalette white = viewport_->palette();
  white.setColor(QPalette::Window, Qt::white);
  viewport_->setPalette(white);
  // A child of the viewport, so the part scrolled outside is clipped.
  list_ = new QWidget(viewport_);
  bar_ = new QWidget(list_);
  bar_->setAutoFillBackground(true);
  QPalette green = bar_->palette();
  green.setColor(QPalette::Window, kLightGreen);
  bar_->setPalette(green);
  bar_->hide();
  for (int i = 0; i < kRows; ++i) {
    for (size_t c = 0; c < 3; ++c) {
      auto* l = new RowLabel(list_);
      l->setGeometry(columns_[c].x, kTopMargin + kRowPitch * i, columns_[c].w, kRowPitch);
      l->setAlignment(kAlign[c]);
      l->hide();
      rows_[i][c] = l;
    }
    // Only the company label is connected; a press on the date or the money selects nothing.
    connect(rows_[i][kCompany], &RowLabel::pressed, this, [this, i] { Select(i); });
    connect(rows_[i][kCompany], &RowLabel::doubleClicked, this, [this, i] {
      // Selecting comes first, since a receiver of activated() may read Selection() instead of the
      // row number.
      Select(i);
      emit activated(i);
    });
  }
  scroll_ = new QScrollBar(Qt::Vertical, this);
  scroll_->setGeometry(listW_, kListTop, kBarW, kListH);
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { list_->move(0, -v); });
}

void SlotListView::SetRows(const std::vector<RowTexts>& rows) {
  // Rows beyond kRows are dropped. The selection and its bar stay as they were, so a caller
  // wanting another row calls Select afterwards.
  shown_ = std::min<int>(static_cast<int>(rows.size()), kRows);
  for (int i = 0; i < kRows; ++i)
    for (int c = 0; c < 3; ++c) {
      RowLabel* l = rows_[i][c];
      l->setText(i < shown_ ? rows[i][c] : QString());
      l->setVisible(i < shown_);
    }
  list_->setGeometry(0, 0, listW_, ListHeight());
  scroll_->setMinimum(0);
  // 10 rows are 10 * 15 + 6 = 156 pixels high and give a maximum of 56; 6 rows are 96 high, fit
  // into 100 and give 0.
  scroll_->setMaximum(std::max(0, ListHeight() - kListH));
  scroll_->setSingleStep(12);
  scroll_->setPageStep(ListHeight() / 2);
  scroll_->setValue(0);
}

void SlotListView::HideList() {
  viewport_->hide();
  scroll_->setMaximum(0);
}

int SlotListView::ListHeight() const { return kRowPitch * shown_ + 2 * kTopMargin; }

void SlotListView::Select(int row) {
  // A row that is not shown leaves the old selection. Selection() is 0 before any choice, even
  // with an empty list, so it does not prove that a row exists.
  if (row < 0 || row >= shown_) return;
  selection_ = row;
  bar_->setGeometry(0, kTopMargin + kRowPitch * row, listW_, kRowPitch);
  bar_->show();
  // Keeps the bar behind the row labels, which are its siblings in the list.
  bar_->lower();
}

QString SlotListView::RowText(int row, Column c) const {
  const RowLabel* l = rows_[static_cast<size_t>(row)][c];
  return l->isHidden() ? QString() : l->text();
}

// Row i is entry i of the list, damaged files included, so a row index leads back to its file.
std::vector<SlotListView::RowTexts> FileRows(const SlotList& list, int numberStyle) {
  std::vector<SlotListView::RowTexts> rows;
  for (const SlotListEntry& e : list.entries)
    rows.push_back({QString::fromStdString(e.head.CompanyName), QString::fromStdString(SlotRowDate(e)),
                    QString::fromStdString(SlotRowMoney(e, numberStyle))});
  return rows;
}

SlotListView::RowTexts AutoSaveRow(const SaveHead& head, int numberStyle) {
  if (!head.result.ok) return {kAutoSaveRow, QString(), QString()};
  // Wrapping the head in an entry lets the autosave use the same date and money formatting as the
  // slots.
  const SlotListEntry e{-1, head};
  return {kAutoSaveRow, QString::fromStdString(SlotRowDate(e)), QString::fromStdString(SlotRowMoney(e, numberStyle))};
}

// Works from the right edge, so the list must already have its final size. A list 353 by 118 gives
// a window 369 wide, cancel at x 277, the main button at 185, both at y 124, and a height of 150.
void PlaceSlotWindow(QWidget* window, SlotListView* list, QWidget* main, QWidget* cancel) {
  list->move(kWindowMargin, kWindowTop);
  const int width = kWindowMargin + list->width() + kWindowMargin;
  const int buttonsY = kWindowTop + list->height() + 2;
  cancel->setGeometry(width - kWindowMargin - kButtonW, buttonsY, kButtonW, kButtonH);
  main->setGeometry(cancel->x() - kButtonGap - kButtonW, buttonsY, kButtonW, kButtonH);
  window->setFixedSize(width, buttonsY + kButtonH + kWindowTop);
}

// Tries to open the file, so one that exists but may not be read counts as absent.
bool FileExists(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f) std::fclose(f);
  return f != nullptr;
}

void ShowReadError(QWidget* parent) {
  QMessageBox box(QMessageBox::Warning, kReadErrorTitle, kReadErrorMessage, QMessageBox::Ok, parent);
  box.exec();
}

void ShowHeadReadErrors(QWidget* parent, const SlotList& list) {
  // Each box is modal, so the next one appears only after the previous is closed.
  for (const SlotListEntry& e : list.entries)
    if (e.Damaged()) ShowReadError(parent);
}

}  // namespace hk
