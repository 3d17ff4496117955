// The blackjack table fCasinoBJ (ブラックジャック): the dealer's and the player's nine places with
// their totals, the payout lines, the double-up area of five cards, and やめる / 決定 / BET.
#pragma once

#include <array>

#include "minigames/windows/casino_widgets.h"

class QStackedWidget;

namespace hk {

class BlackjackWindow : public CasinoWindow {
 public:
  BlackjackWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  QLabel* TotalText(int side) const { return totals_[side]; }

 protected:
  void RefreshTable() override;

 private:
  QWidget* NewSide(QWidget* felt, int side, const QString& caption);
  std::array<std::array<CardPlace*, kHandPlaces>, 2> hand_{};
  std::array<QLabel*, 2> totals_{};
  QLabel* secondGameOver_ = nullptr;
  QWidget* doubleArea_ = nullptr;
  QWidget* hands_ = nullptr;
  QStackedWidget* stack_ = nullptr;
};

void RunBlackjackWindow(GameState& gs, UiPort& ui);

}  // namespace hk
