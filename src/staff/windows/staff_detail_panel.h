// StaffDetailPanel: one person at a glance: portrait, the five abilities as numbers and as a
// radar chart, speed and inspiration bars, the level, and the technology list.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <cstdint>

class QScrollArea;

namespace hk {

struct GameState;

class StaffDetailPanel : public QWidget {
 public:
  explicit StaffDetailPanel(const GameState& gs, QWidget* parent = nullptr);

  // Shows a staff record; -1 leaves the panel empty.
  void ShowStaff(int64_t staff);
  int64_t Shown() const { return staff_; }
  // The technology rows now in the list (for tests).

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void DrawBars(QPainter& p);

  const GameState& gs_;
  int64_t staff_ = -1;
  QPixmap portrait_;
  QScrollArea* techArea_ = nullptr;
  QWidget* techRows_ = nullptr;
};

}  // namespace hk
