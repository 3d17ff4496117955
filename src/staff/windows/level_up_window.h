// The level-up window fGMLevelUP: the employee's portrait and name over seven value cells that
// spin like a slot machine and settle one after another on the gains already drawn, each value
// rising as it settles; 閉じる is enabled once the last value has settled.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTimer>
#include <array>

#include "staff/level_up.h"
#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

namespace hk {

class UiPort;

class LevelUpWindow : public ButtonsOnly<GameDialog> {
 public:
  LevelUpWindow(GameState& gs, UiPort& ui, int64_t staff, const LevelUpGains& gains, QWidget* parent = nullptr);

  // One 100 ms tick (public for tests): the super level-up's word at tick 0, spinning cells, and
  // a value settling at ticks 20, 25, ... 50.
  void Tick();
  QString CellText(int value) const { return cells_[static_cast<size_t>(value)]->text(); }
  bool Settled(int value) const { return settled_[static_cast<size_t>(value)]; }
  QPushButton* CloseButton() const { return close_; }

  static constexpr int kFirstSettle = 20, kSettleEvery = 5;

 private:
  UiPort& ui_;
  int64_t staff_;
  LevelUpGains gains_;
  std::array<QLabel*, kLevelValues> cells_{};
  std::array<bool, kLevelValues> settled_{};
  QPushButton* close_ = nullptr;
  QTimer timer_;
  QRandomGenerator spin_{20260};  // the spinning digits are only for show: the game's draws are made
  int tick_ = 0;
  bool busy_ = false;
};

// Opens the window modally and returns when the player has closed it.
void RunLevelUpWindow(GameState& gs, UiPort& ui, int64_t staff, const LevelUpGains& gains);

}  // namespace hk
