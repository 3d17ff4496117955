// Lists of rows in aligned columns whose bar stays on rows that can take it.
#include "widgets/column_list.h"

#include <QHeaderView>
#include <algorithm>
#include <QScrollBar>
#include <QTableWidget>

namespace hk {

namespace {
constexpr int kRowHeight = 15;
constexpr int kCellPadding = 10;  // room either side of the widest text
const QColor kDisabled(0xC0, 0xC0, 0xC0);
}  // namespace

int SteadyList::SelectedRow() const {
  // Selection works by whole rows and one at a time, so the first entry is the only one. A missing
  // selection model counts as no selection.
  const QModelIndexList rows = selectionModel() ? selectionModel()->selectedRows() : QModelIndexList();
  return rows.isEmpty() ? -1 : rows.front().row();
}

// The event is ignored on purpose: Ctrl or Shift would otherwise toggle or extend the selection.
// An invalid index means a point beside the rows, and NoUpdate keeps the bar where it was.
QItemSelectionModel::SelectionFlags SteadyList::selectionCommand(const QModelIndex& index, const QEvent*) const {
  if (!index.isValid() || !(index.flags() & Qt::ItemIsSelectable)) return QItemSelectionModel::NoUpdate;
  return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
}

SteadyList* NewColumnList(const QStringList& headers, QWidget* parent) {
  auto* t = new SteadyList(0, static_cast<int>(headers.size()), parent);
  t->setHorizontalHeaderLabels(headers);
  t->verticalHeader()->hide();
  t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // The style's own minimum can be taller than 15 pixels, so it is lowered along with the default
  // height.
  t->verticalHeader()->setMinimumSectionSize(kRowHeight);
  t->verticalHeader()->setDefaultSectionSize(kRowHeight);
  t->horizontalHeader()->setSectionsClickable(false);
  t->horizontalHeader()->setHighlightSections(false);
  t->setShowGrid(false);
  t->setWordWrap(false);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Starts at 1 to match AddColumnRow, which right-aligns every cell but the first.
  for (int c = 1; c < headers.size(); ++c)
    if (QTableWidgetItem* h = t->horizontalHeaderItem(c)) h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return t;
}

// Expects no more cells than the list has columns. The table owns the items once they are set.
void AddColumnRow(QTableWidget* t, const QStringList& cells, bool enabled) {
  const int row = t->rowCount();
  t->insertRow(row);
  for (int c = 0; c < cells.size(); ++c) {
    auto* item = new QTableWidgetItem(cells[c]);
    item->setTextAlignment((c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    if (!enabled) {
      item->setForeground(kDisabled);
      // Replacing the flags drops ItemIsSelectable, the flag selectionCommand tests before it
      // moves the bar.
      item->setFlags(Qt::ItemIsEnabled);  // shown, never selected
    }
    t->setItem(row, c, item);
  }
}

// Call it after the rows are added, since widths, scroll bar and row height are all measured from
// the rows present.
void FitColumns(QTableWidget* t, int visibleRows) {
  QHeaderView* header = t->horizontalHeader();
  header->setStretchLastSection(false);
  int width = 2 * t->frameWidth();
  for (int c = 0; c < t->columnCount(); ++c) {
    // The cast is needed because QTableView makes sizeHintForColumn protected while the base class
    // has it public. With a widest cell of 60 and a header of 48 the column becomes 60 + 10 = 70
    // pixels.
    const int w = std::max(static_cast<const QAbstractItemView*>(t)->sizeHintForColumn(c), header->sectionSizeHint(c)) + kCellPadding;
    t->setColumnWidth(c, w);
    width += w;
  }
  // Exactly visibleRows rows need no bar; one more does. Its width is then added to the list, so
  // it takes no room from the columns.
  const bool scrolls = t->rowCount() > visibleRows;
  t->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  if (scrolls) width += t->verticalScrollBar()->sizeHint().width();
  // Rows as tall as the font makes them, every visible row whole.
  const int rowHeight = t->rowCount() > 0 ? t->rowHeight(0) : t->verticalHeader()->defaultSectionSize();
  // With a frame of 1, a header of 20 and ten rows of 15 this gives 2 + 20 + 150 = 172 pixels. The
  // space is reserved even when there are fewer rows.
  const int height = 2 * t->frameWidth() + header->sizeHint().height() + visibleRows * rowHeight;
  t->setFixedSize(width, height);
}

}  // namespace hk
