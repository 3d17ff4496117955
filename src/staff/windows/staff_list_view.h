// The staff list shared by the recruiting and renewal windows: one 15-pixel row per person with
// name, level, the five abilities under their column icons and the contract fee, a light-green bar
// behind the selected row, and (for the renewal) a tick box per row.
#pragma once

#include <QScrollArea>
#include <cstdint>
#include <vector>

namespace hk {

struct GameState;
class StaffListHeader;

class StaffListView : public QScrollArea {
  Q_OBJECT

 public:
  StaffListView(const GameState& gs, bool withTicks, QWidget* parent = nullptr);

  void SetRows(const std::vector<int64_t>& staff);
  int RowCount() const { return static_cast<int>(staff_.size()); }
  int64_t StaffAt(int row) const { return staff_[static_cast<size_t>(row)]; }
  int Selected() const { return selected_; }
  void Select(int row);
  bool Ticked(int row) const { return ticks_[static_cast<size_t>(row)]; }
  void SetTicked(int row, bool on);

  static constexpr int kRowHeight = 15;
  static constexpr int kVisibleRows = 9;
  // The strip with the column headings that goes above the list (made with the list).
  StaffListHeader* Header() const { return header_; }

  // Where each column starts in a row, and where the rows end.
  struct Columns {
    int tick = 2, name = 4, level = 0, ability = 0, fee = 0, end = 0;
  };

 signals:
  void selectedRow(int row);
  void activatedRow(int row);  // double click
  void tickChanged(int row);

 private:
  class Rows;
  friend class Rows;
  friend class StaffListHeader;
  Columns Measure() const;
  int ScrollBarSpace() const;
  void Relayout();

  const GameState& gs_;
  Columns columns_;
  StaffListHeader* header_ = nullptr;
  bool withTicks_;
  std::vector<int64_t> staff_;
  std::vector<bool> ticks_;
  int selected_ = -1;
  Rows* rows_ = nullptr;
};

// The header strip with the column icons that goes above a StaffListView, following its columns.
class StaffListHeader : public QWidget {
 public:
  StaffListHeader(const StaffListView& view, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const StaffListView& view_;
};

}  // namespace hk
