// Lists of rows in aligned columns (the selection window's consoles and user tiers, the alpha
// and beta choices): whole rows selected, 15-pixel rows, the first column left-aligned and the
// figures right-aligned, every column as wide as its widest cell so nothing is cut off and no
// horizontal scroll bar appears.
#pragma once

#include <QStringList>
#include <QTableWidget>

namespace hk {

// A list whose bar moves only onto a row that can take it: a click on a grey row, beside the
// rows or with a modifier leaves the bar where it is, so what a button acts on is what it shows.
class SteadyList : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  // The row the bar is behind, or -1.
  int SelectedRow() const;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event = nullptr) const override;
};

SteadyList* NewColumnList(const QStringList& headers, QWidget* parent = nullptr);
// A row; a disabled row is shown grey and cannot be selected.
void AddColumnRow(QTableWidget* t, const QStringList& cells, bool enabled = true);
// Sizes the columns to their contents and the list to its columns, `visibleRows` rows high
// (a vertical scroll bar only when there are more rows).
void FitColumns(QTableWidget* t, int visibleRows);

}  // namespace hk
