#include "persistence/windows/slot_list_view.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <algorithm>
#include <cstdio>

#include "persistence/autosave.h"

namespace hk {

namespace {
// Geometry inside the view, in pixels.
constexpr int kHeadingY = 2, kListTop = 18, kListW = 326, kListH = 100, kBarW = 17;
constexpr int kTopMargin = 3;  // the list area is 6 pixels taller than its rows
struct ColumnPlace {
  int x, w;
  Qt::Alignment align;
};
// Wide enough for a company name of the box's 10 characters and funds up to hundreds of billions.
constexpr std::array<ColumnPlace, 3> kColumns = {{{4, 124, Qt::AlignLeft | Qt::AlignVCenter},
                                                  {128, 72, Qt::AlignHCenter | Qt::AlignVCenter},
                                                  {200, 122, Qt::AlignRight | Qt::AlignVCenter}}};
constexpr std::array<const char*, 3> kHeadings = {"会社名", "年月日", "資金"};
}  // namespace

void RowLabel::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit pressed();
  QLabel::mousePressEvent(e);
}

void RowLabel::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit doubleClicked();
  QLabel::mouseDoubleClickEvent(e);
}

SlotListView::SlotListView(QWidget* parent) : QWidget(parent) {
  setFixedSize(kListW + kBarW, kListTop + kListH);
  for (int c = 0; c < 3; ++c) {
    auto* h = new QLabel(kHeadings[c], this);
    h->setGeometry(kColumns[c].x, kHeadingY, kColumns[c].w, 14);
    h->setAlignment(kColumns[c].align);
  }
  viewport_ = new QWidget(this);
  viewport_->setGeometry(0, kListTop, kListW, kListH);
  viewport_->setAutoFillBackground(true);
  QPalette white = viewport_->palette();
  white.setColor(QPalette::Window, Qt::white);
  viewport_->setPalette(white);
  list_ = new QWidget(viewport_);
  bar_ = new QWidget(list_);
  bar_->setAutoFillBackground(true);
  QPalette green = bar_->palette();
  green.setColor(QPalette::Window, QColor(0xC0, 0xFF, 0xC0));
  bar_->setPalette(green);
  bar_->hide();
  for (int i = 0; i < kRows; ++i) {
    for (int c = 0; c < 3; ++c) {
      auto* l = new RowLabel(list_);
      l->setGeometry(kColumns[c].x, kTopMargin + kRowPitch * i, kColumns[c].w, kRowPitch);
      l->setAlignment(kColumns[c].align);
      l->hide();
      rows_[i][c] = l;
    }
    connect(rows_[i][kCompany], &RowLabel::pressed, this, [this, i] { Select(i); });
    connect(rows_[i][kCompany], &RowLabel::doubleClicked, this, [this, i] {
      Select(i);
      emit activated(i);
    });
  }
  scroll_ = new QScrollBar(Qt::Vertical, this);
  scroll_->setGeometry(kListW, kListTop, kBarW, kListH);
  connect(scroll_, &QScrollBar::valueChanged, this, [this](int v) { list_->move(0, -v); });
}

void SlotListView::SetRows(const std::vector<RowTexts>& rows) {
  shown_ = std::min<int>(static_cast<int>(rows.size()), kRows);
  for (int i = 0; i < kRows; ++i)
    for (int c = 0; c < 3; ++c) {
      RowLabel* l = rows_[i][c];
      l->setText(i < shown_ ? rows[i][c] : QString());
      l->setVisible(i < shown_);
    }
  list_->setGeometry(0, 0, kListW, ListHeight());
  scroll_->setMinimum(0);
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
  if (row < 0 || row >= shown_) return;
  selection_ = row;
  bar_->setGeometry(0, kTopMargin + kRowPitch * row, kListW, kRowPitch);
  bar_->show();
  bar_->lower();
}

QString SlotListView::RowText(int row, Column c) const {
  const RowLabel* l = rows_[static_cast<size_t>(row)][c];
  return l->isHidden() ? QString() : l->text();
}

std::vector<SlotListView::RowTexts> FileRows(const SlotList& list, int numberStyle) {
  std::vector<SlotListView::RowTexts> rows;
  for (const SlotListEntry& e : list.entries)
    rows.push_back({QString::fromStdString(e.head.CompanyName), QString::fromStdString(SlotRowDate(e)),
                    QString::fromStdString(SlotRowMoney(e, numberStyle))});
  return rows;
}

SlotListView::RowTexts AutoSaveRow(const SaveHead& head, int numberStyle) {
  if (!head.result.ok) return {kAutoSaveRow, QString(), QString()};
  const SlotListEntry e{-1, head};
  return {kAutoSaveRow, QString::fromStdString(SlotRowDate(e)), QString::fromStdString(SlotRowMoney(e, numberStyle))};
}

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
  for (const SlotListEntry& e : list.entries)
    if (e.Damaged()) ShowReadError(parent);
}

}  // namespace hk
