// The file list shared by the save and load windows: headings, up to 100 rows 15 pixels apart
// on white, a light-green bar behind the selected row, and a scroll bar. The columns are as wide
// as the widest company name, date and funds a long game reaches.
#pragma once

#include <QLabel>
#include <QScrollBar>
#include <QWidget>
#include <array>
#include <vector>

#include "persistence/save_commands.h"

namespace hk {

// A row text that reports presses and double clicks.
class RowLabel : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;
 signals:
  void pressed();
  void doubleClicked();

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
};

class SlotListView : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kRows = kSlotCount + 1, kRowPitch = 15;  // every slot and the autosave
  enum Column { kCompany = 0, kDate = 1, kMoney = 2 };
  using RowTexts = std::array<QString, 3>;

  explicit SlotListView(QWidget* parent = nullptr);

  // Shows the rows (the rest hidden) and sizes the list and its scroll bar.
  void SetRows(const std::vector<RowTexts>& rows);
  // Hides the list area (the load window without files).
  void HideList();
  void Select(int row);
  int Selection() const { return selection_; }
  int ShownRows() const { return shown_; }
  QString RowText(int row, Column c) const;
  RowLabel* CompanyLabel(int row) const { return rows_[static_cast<size_t>(row)][kCompany]; }
  QScrollBar* ScrollBar() const { return scroll_; }
  int ListHeight() const;

 signals:
  // A double click on a row's company name.
  void activated(int row);

 private:
  QWidget* viewport_ = nullptr;
  QWidget* list_ = nullptr;
  QWidget* bar_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  struct ColumnPlace {
    int x = 0, w = 0;
  };
  std::array<ColumnPlace, 3> columns_{};
  int listW_ = 0;
  std::array<std::array<RowLabel*, 3>, kRows> rows_{};
  int shown_ = 0;
  int selection_ = 0;
};

// The save or load window's size and the places of its list and two buttons (below the list at
// the right), from the list's measured width.
void PlaceSlotWindow(QWidget* window, SlotListView* list, QWidget* main, QWidget* cancel);
// The rows of the listed files: company, date and money.
std::vector<SlotListView::RowTexts> FileRows(const SlotList& list, int numberStyle);
// The load window's first row: "自動保存", the autosave's date and money (empty when damaged).
SlotListView::RowTexts AutoSaveRow(const SaveHead& head, int numberStyle);
// True when the file can be opened for reading.
bool FileExists(const std::string& path);
// One read-error message box for every listed file that could not be read whole.
void ShowHeadReadErrors(QWidget* parent, const SlotList& list);
// The read-error message box of the save files.
void ShowReadError(QWidget* parent);

}  // namespace hk
