// The staff roster fGMSyain: a child window under the office view listing every employee with
// his place, level, abilities, stress and experience, refreshed every 100 ms; pressing a name
// selects him for the tool window.
#pragma once

#include <QMdiSubWindow>
#include <QPixmap>
#include <QScrollArea>
#include <QTimer>
#include <cstdint>
#include <string>
#include <vector>

#include "staff/roster.h"
#include "state/game_state.h"

namespace hk {

class WindowHost;

class RosterView : public QWidget {
  Q_OBJECT

 public:
  explicit RosterView(GameState& gs, QWidget* parent = nullptr);

  // The 100 ms refresh: the list when RosterRefresh asks for it, then every row's figures; the
  // rows are repainted only when something shown changed.
  void Refresh();
  int RowCount() const { return static_cast<int>(rows_.size()); }
  int64_t StaffAt(int row) const { return rows_[static_cast<size_t>(row)].staff; }
  // The row with the selection bar, or -1.
  int BarRow() const;
  QString Caption() const { return caption_; }
  // Where a row's name is drawn (in the list's coordinates), for the mouse.
  QRect NameRect(int row) const;
  QWidget* List() const;
  // The texts a row shows now: place, name, level, abilities, stress, experience.
  QStringList RowTexts(int row) const;
  QColor StressColour(int row) const;

  static constexpr int kRowHeight = 15;

 signals:
  void captionChanged(const QString& caption);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  class Rows;
  friend class Rows;
  struct Row {
    int64_t staff = -1;
    RosterPlace place = RosterPlace::Elsewhere;
    StressLook look = StressLook::Normal;
    int64_t stress = 0;
    std::string experience;
    bool operator==(const Row&) const = default;
  };
  void Rebuild();
  Row Figures(int64_t staff) const;

  GameState& gs_;
  std::vector<Row> rows_;
  int64_t barStaff_ = -1;
  QString caption_;
  QScrollArea* scroll_ = nullptr;
  Rows* list_ = nullptr;
  QTimer refresh_;
  bool closed_ = false;
};

// Opens the roster (a new one each time it was closed) under the office view; returns its frame.
QMdiSubWindow* OpenRoster(WindowHost& main);
// 全スタッフ情報 and tool-bar button 18: open, minimise, restore or bring the roster forward.
void ToggleRoster(WindowHost& main);

}  // namespace hk
