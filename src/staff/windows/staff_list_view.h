// The staff list shared by the recruiting and renewal windows: one 15-pixel row per person with
// name, level, the five abilities under their column icons and the contract fee, a light-green bar
// behind the selected row, and (for the renewal) a tick box per row.
#pragma once

#include <QScrollArea>
#include <cstdint>
#include <vector>

namespace hk {

struct GameState;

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

 signals:
  void selectedRow(int row);
  void activatedRow(int row);  // double click
  void tickChanged(int row);

 private:
  class Rows;
  friend class Rows;
  const GameState& gs_;
  bool withTicks_;
  std::vector<int64_t> staff_;
  std::vector<bool> ticks_;
  int selected_ = -1;
  Rows* rows_ = nullptr;
};

// The header strip with the column icons that goes above a StaffListView.
class StaffListHeader : public QWidget {
 public:
  StaffListHeader(bool withTicks, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  bool withTicks_;
};

}  // namespace hk
