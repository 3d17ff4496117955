// The recruiting window fGMSKoyou (社員の新規募集): a fresh draw of free pool members at every
// opening, one of whom can be hired for his contract fee.
#pragma once

#include <cstdint>
#include <vector>

#include "widgets/display_services.h"

class QPushButton;

namespace hk {

class UiPort;
class StaffListView;
class StaffDetailPanel;

class RecruitWindow : public GameDialog {
 public:
  RecruitWindow(GameState& gs, UiPort& ui, const std::vector<int64_t>& candidates, QWidget* parent = nullptr);

  StaffListView* List() { return list_; }
  StaffDetailPanel* Panel() { return panel_; }
  QPushButton* HireButton() { return hire_; }
  QPushButton* CancelButton() { return cancel_; }

 private:
  void Hire(int row);

  UiPort& ui_;
  StaffListView* list_ = nullptr;
  StaffDetailPanel* panel_ = nullptr;
  QPushButton* hire_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// The menu command: checks that someone can be hired, draws the candidates and runs the window.
void RunRecruitCommand(GameState& gs, UiPort& ui);

}  // namespace hk
