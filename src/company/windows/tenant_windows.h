// The tenant floors' windows: the selection for an empty floor (fGMTenaSel), one facility window
// for each of the nine types (fGMTenantGameS .. fGMTenantHard), the technology school's list of
// employees (fGMTenantTechSel) and the casino's games (fGMTenantCasinoSn).
#pragma once

#include <vector>

#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

class QLabel;
class QPushButton;

namespace hk {

class UiPort;
class CompanyList;

class TenantSelectWindow : public GameDialog {
 public:
  TenantSelectWindow(GameState& gs, UiPort& ui, int floor, QWidget* parent = nullptr);
  CompanyList* List() { return list_; }
  QString Description() const;
  void Decide(int row);

 private:
  UiPort& ui_;
  int floor_;
  CompanyList* list_ = nullptr;
  QLabel* description_ = nullptr;
};

// What the casino's game window chose; the game opens once both casino windows have closed.
enum class CasinoChoice { None, Racing, Poker, Blackjack, CardChange };

class TenantWindow : public GameDialog {
 public:
  TenantWindow(GameState& gs, UiPort& ui, int floor, QWidget* parent = nullptr);
  int Type() const { return type_; }
  // The action buttons between 閉鎖する and キャンセル (none for the game school).
  const std::vector<QPushButton*>& Actions() const { return actions_; }
  QPushButton* CloseFacilityButton() { return close_; }
  CasinoChoice Chosen() const { return chosen_; }
  // ハード開発 was accepted: the design window opens once this window has closed.
  bool DesignChosen() const { return design_; }
  // The lawyer was paid: his scene plays once this window has closed.
  bool LawyerSceneChosen() const { return lawyerScene_; }

 private:
  void AddAction(const char* text, void (TenantWindow::*run)());
  void RefreshCaption();
  void CloseFacility();
  void HotSpring();
  void Recycle();
  void TechSchool();
  void Casino();
  void LawyerRetailer() { Lawyer(true); }
  void LawyerCarrier() { Lawyer(false); }
  void Lawyer(bool retailer);
  void MysteryLab();
  void Plant();
  void HardwareLab();

  UiPort& ui_;
  int floor_, type_;
  std::vector<QPushButton*> actions_;
  QPushButton* close_ = nullptr;
  CasinoChoice chosen_ = CasinoChoice::None;
  bool design_ = false;
  bool lawyerScene_ = false;
};

class TechSchoolListWindow : public GameDialog {
 public:
  TechSchoolListWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  CompanyList* List() { return list_; }

 private:
  UiPort& ui_;
  std::vector<int64_t> staff_;
  CompanyList* list_ = nullptr;
};

class CasinoGamesWindow : public ButtonsOnly<GameDialog> {
 public:
  CasinoGamesWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  CasinoChoice Chosen() const { return chosen_; }
  QPushButton* Button(int i) { return buttons_[static_cast<size_t>(i)]; }

 private:
  void Choose(CasinoChoice c);

  UiPort& ui_;
  std::vector<QPushButton*> buttons_;
  CasinoChoice chosen_ = CasinoChoice::None;
};

// The floor's window: the selection when it is empty, else its facility's, then the casino's game.
void RunTenantWindow(GameState& gs, UiPort& ui, int floor, QWidget* parent);

}  // namespace hk
