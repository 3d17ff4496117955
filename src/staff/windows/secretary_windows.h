// The secretary's windows: the settings fGMHisyoSet (three standing orders and a talk with her)
// and the hiring window fGMHisyoK (another secretary for her fee).
#pragma once

#include <array>
#include <vector>

#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

// Declares two modal dialogs and a blocking function to run each. Both hold references to the game
// state and the UI port, which must outlive them. The widget pointers are filled by the
// constructors, and the accessors hand them out without giving up ownership.
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace hk {

class CompanyList;
class ShadowText;
class UiPort;

class SecretarySettingsWindow : public ButtonsOnly<GameDialog> {
 public:
  SecretarySettingsWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  // The index is the stored mode value and is not checked: 0 to 2 here and in ReturnOption, 0 to 3
  // in RestOption.
  QRadioButton* BoostOption(int v) { return boost_[static_cast<size_t>(v)]; }
  QRadioButton* RestOption(int v) { return rest_[static_cast<size_t>(v)]; }
  QRadioButton* ReturnOption(int v) { return return_[static_cast<size_t>(v)]; }
  QGroupBox* ReturnFrame() { return returnFrame_; }
  QPushButton* TalkButton() { return talk_; }
  QPushButton* DecideButton() { return decide_; }
  QPushButton* CancelButton() { return cancel_; }

 private:
  void Decide();
  // Enables the return frame unless the first rest option is ticked.
  void RestChanged();

  UiPort& ui_;
  std::array<QRadioButton*, 3> boost_{};
  std::array<QRadioButton*, 4> rest_{};
  std::array<QRadioButton*, 3> return_{};
  QGroupBox* returnFrame_ = nullptr;
  QPushButton* talk_ = nullptr;
  QPushButton* decide_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

class SecretaryHireWindow : public ButtonsOnly<GameDialog> {
 public:
  SecretaryHireWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  CompanyList* List() { return list_; }
  const std::vector<int>& Candidates() const { return candidates_; }
  int Selected() const { return selected_; }
  // Ignores a row outside the list and keeps the earlier choice.
  void ClickRow(int row);
  QString NameText() const;
  QString ProfileText() const;
  QPushButton* HireButton() { return hire_; }
  QPushButton* CancelButton() { return cancel_; }
  // The current secretary's protest, said once when the window has opened.
  void Greet();

 protected:
  void showEvent(QShowEvent* e) override;

 private:
  void Hire();

  UiPort& ui_;
  // Indices into gs.Secretary, in the order of the list rows.
  std::vector<int> candidates_;
  // A row in candidates_, not a secretary's index; -1 while nothing is chosen.
  int selected_ = -1;
  // Keeps the protest to one time per window, however often it is shown.
  bool greeted_ = false;
  CompanyList* list_ = nullptr;
  QLabel* portrait_ = nullptr;
  QLabel* name_ = nullptr;
  ShadowText* profile_ = nullptr;
  QPushButton* hire_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

void RunSecretarySettingsWindow(GameState& gs, UiPort& ui);
void RunSecretaryHireWindow(GameState& gs, UiPort& ui);

}  // namespace hk
