// The contract renewal window fGMSKoyouKz, opened at the end of March: every employee is listed
// ticked; the unticked leave and the contracts of the others are paid again. There is no cancel.
#pragma once

#include <vector>

#include "staff/renewal.h"
#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

class QLabel;
class QPushButton;

namespace hk {

class UiPort;
class StaffListView;
class StaffDetailPanel;

class RenewalWindow : public ButtonsOnly<GameDialog> {
 public:
  RenewalWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);

  StaffListView* List() { return list_; }
  StaffDetailPanel* Panel() { return panel_; }
  QPushButton* ConfirmButton() { return confirm_; }
  QString SumText() const;
  std::vector<RenewalRow> Rows() const;

 private:
  void Refresh();
  void Confirm();

  UiPort& ui_;
  StaffListView* list_ = nullptr;
  StaffDetailPanel* panel_ = nullptr;
  QLabel* sum_ = nullptr;
  QLabel* funds_ = nullptr;
  QPushButton* confirm_ = nullptr;
};

// Runs the window until the player's selection goes through.
void RunRenewalWindow(GameState& gs, UiPort& ui);

}  // namespace hk
