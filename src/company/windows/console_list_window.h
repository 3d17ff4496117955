// The console list fGMGameHardInfo: a child window of the main window under the office view
// listing every console on the market with its licence, installed base and maker, refreshed
// every 100 ms (only what changed is set), the rows scrolled a whole row at a time by a bar or
// the wheel when they do not fit.
#pragma once

#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>
#include <array>

#include "state/game_state.h"
#include "widgets/list_frame.h"

namespace hk {

class WindowHost;

class ConsoleListView : public ListFrame {
 public:
  enum Column { kName = 0, kLicence = 1, kUnits = 2, kMaker = 3 };
  explicit ConsoleListView(GameState& gs, QWidget* parent = nullptr);

  void Refresh();
  int ShownRows() const { return shown_; }
  QString RowText(int row, Column c) const;
  int ListHeight() const;
  // The rows the window shows whole and the height they take under the headings.
  int VisibleRows() const;
  int VisibleHeight() const override;
  int ListWidth() const;

 protected:
  void SizeScrollBar() override;
  // The wheel anywhere over the window moves the rows as the bar does.
  void wheelEvent(QWheelEvent* e) override;

 private:
  GameState& gs_;
  std::array<int, 4> columnX_{}, columnW_{};
  std::array<std::array<QLabel*, 4>, kHardwareSize> rows_{};
  QTimer refresh_;
  int shown_ = -1;
};

// Opens the window under the office view (a new one each time it was closed); returns its frame.
QMdiSubWindow* OpenConsoleList(WindowHost& main);
// 現在発売のゲーム機: open the window, or restore it and bring it forward.
void ShowConsoleList(WindowHost& main);

}  // namespace hk
