// The stake panels of fKeibaMain: 単勝式 (a row per post) and 連勝式 (eight first-post buttons
// and the seven pairs of the chosen first post), each row with its odds, its stake and a plus and
// a minus picture button. The panel only shows the state; the window turns its buttons into
// commands.
#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "state/records_racing.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QStackedWidget;

namespace hk {

struct GameState;
class PictureButton;

class RaceStakePanel : public QWidget {
 public:
  struct Handlers {
    std::function<void(BetPanel)> panel;
    std::function<void(int post)> first;
    std::function<void(StakeButtonHeld, int row)> press;
    std::function<void()> release;
  };
  RaceStakePanel(const GameState& gs, Handlers handlers, QWidget* parent = nullptr);

  // Shows the panel, the first post, the odds and every stake as the state has them.
  void RefreshAll();
  // Only the stake text of one row (after a step).
  void RefreshStake(int row);
  void SetBettingOpen(bool open);

  QPushButton* ExactaButton() { return exactaButton_; }
  PictureButton* PlusButton(int row) { return plus_[row]; }
  PictureButton* MinusButton(int row) { return minus_[row]; }
  PictureButton* FirstPostButton(int post) { return firstPost_[post]; }
  QString StakeText(int row) const;
  QString OddsText(int row) const;
  QString PairText(int exactaRow) const;

 private:
  static constexpr int kRows = kRacePosts + kExactaRows;
  QWidget* BuildWinPage();
  QWidget* BuildExactaPage();
  void AddStakeRow(QWidget* page, QGridLayout* grid, int gridRow, int row);

  const GameState& gs_;
  Handlers handlers_;
  QPushButton* winButton_ = nullptr;
  QPushButton* exactaButton_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  std::array<PictureButton*, kRacePosts> firstPost_{};
  std::array<PictureButton*, kRows> plus_{}, minus_{};
  std::array<QLabel*, kRows> stake_{}, odds_{};
  std::array<QLabel*, kExactaRows> pair_{}, square_{};
};

}  // namespace hk
