// The bank window fGMBank (the loan table and borrowing) and the company-expansion window
// fGMSeisanZ (fame, genres or production, once a week).
#pragma once

#include <array>

#include "widgets/display_services.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace hk {

class UiPort;

class BankWindow : public GameDialog {
 public:
  BankWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  // Row r (0..2), column c (0 due date, 1 amount, 2 repayment) of the loan table.
  QString Cell(int r, int c) const;
  QRadioButton* Option(int code) { return options_[code - 1]; }
  QPushButton* BorrowButton() { return borrow_; }
  QPushButton* CancelButton() { return cancel_; }

 private:
  void BorrowSelected();

  UiPort& ui_;
  std::array<std::array<QLabel*, 3>, 3> cells_{};
  std::array<QRadioButton*, 4> options_{};
  QPushButton* borrow_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// The expansion illustration of a kind (0 fame, 1 genres, 2 production).
QPixmap ExpansionPicture(int kind);

class ExpansionWindow : public GameDialog {
 public:
  // kind: 0 fame, 1 genres, 2 production (the menu item's CompanyDevKind).
  ExpansionWindow(GameState& gs, UiPort& ui, int kind, QWidget* parent = nullptr);
  QPushButton* DecideButton() { return decide_; }
  QPushButton* CancelButton() { return cancel_; }
  QString FeeText() const;

 private:
  UiPort& ui_;
  int kind_;
  QLabel* explanation_ = nullptr;
  QLabel* fee_ = nullptr;
  QPushButton* decide_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

void RunBankWindow(GameState& gs, UiPort& ui);
// The expansion menu item or tool-bar button of a kind (0..2): refused for the rest of the week
// once the allowance is used, else the window.
void RunExpansionCommand(GameState& gs, UiPort& ui, int kind);

}  // namespace hk
