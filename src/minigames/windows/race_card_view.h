// The runner list of fKeibaMain: for each post its number, horse, age, jockey, weight and change,
// the three tipsters' marks and the win odds. Painted as one table; columns are as wide as the
// longest text they can hold, so nothing is ever cut off.
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace hk {

struct GameState;

class RaceCardView : public QWidget {
 public:
  explicit RaceCardView(const GameState& gs, QWidget* parent = nullptr);

  // The card changed (a new race): repaint.
  void Refresh() { update(); }
  // The texts of one row as shown, column by column (for tests).
  std::vector<QString> RowTexts(int post) const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void MeasureColumns();

  const GameState& gs_;
  std::vector<int> widths_;
  int rowH_ = 20, headerH_ = 20;
};

}  // namespace hk
