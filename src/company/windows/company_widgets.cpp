// The company windows' shared list and shadowed text.
#include "company/windows/company_widgets.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>

namespace hk {

// Builds the single-selection table and the shadowed text that the company's windows share.
// Whether a row may be chosen is kept only in the flags AddRow gives its items, and RowEnabled
// reads it back from there, so no second list has to stay in step. FitTo measures the rows present
// at the call, so it belongs after the last AddRow.
CompanyList::CompanyList(const QStringList& headers, QColor bar, QWidget* parent)
    : SteadyList(0, static_cast<int>(headers.size()), parent) {
  setHorizontalHeaderLabels(headers);
  verticalHeader()->hide();
  verticalHeader()->setDefaultSectionSize(kRowHeight);
  verticalHeader()->setMinimumSectionSize(kRowHeight);
  horizontalHeader()->setHighlightSections(false);
  setShowGrid(false);
  setWordWrap(false);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::NoFocus);
  setStyleSheet(QString("QTableWidget { background: white; color: black; }"
                        "QTableWidget::item:selected { background: %1; color: black; }")
                    .arg(bar.name()));
}

void CompanyList::AddRow(const QStringList& cells, bool enabled) {
  const int row = rowCount();
  insertRow(row);
  for (int c = 0; c < cells.size(); ++c) {
    auto* item = new QTableWidgetItem(cells[c]);
    if (!enabled) {
      item->setForeground(QColor(0xC0, 0xC0, 0xC0));
      item->setFlags(Qt::ItemIsEnabled);  // shown, never selected
    }
    setItem(row, c, item);
  }
}

bool CompanyList::RowEnabled(int row) const {
  // Column 0 speaks for the whole row because AddRow flags all its cells alike. A row out of range
  // has no item and counts as disabled.
  const QTableWidgetItem* i = item(row, 0);
  return i && (i->flags() & Qt::ItemIsSelectable);
}

void CompanyList::FitTo(int rows) {
  resizeColumnsToContents();
  // The scroll bar's width is reserved even when it is hidden. With contents 60 and 40 wide, the
  // columns become 72 and 52, and 124 is added to this base.
  int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
  for (int c = 0; c < columnCount(); ++c) {
    setColumnWidth(c, columnWidth(c) + 12);
    width += columnWidth(c);
  }
  // The style may need taller rows than kRowHeight for the font: size by the rows as laid out.
  const int rowHeight = rowCount() > 0 ? this->rowHeight(0) : verticalHeader()->defaultSectionSize();
  setFixedSize(width, horizontalHeader()->sizeHint().height() + rowHeight * rows + 2 * frameWidth());
}

ShadowText::ShadowText(QWidget* parent) : QWidget(parent) {}

void ShadowText::SetText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

void ShadowText::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The uneven margins make room for the shadow: in a width of 100 the text spans pixels 2 to 96
  // and its shadow 3 to 97.
  const QRect r = rect().adjusted(2, 2, -3, -3);
  const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
  p.setPen(QColor(0x80, 0x80, 0x80));
  p.drawText(r.translated(1, 1), flags, text_);
  p.setPen(Qt::black);
  p.drawText(r, flags, text_);
}

}  // namespace hk
