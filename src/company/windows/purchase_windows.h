// The purchase windows: the development PC fGMComK, the console licence fGMHLicense, the
// technology purchase fGMTechKau and the learning window fGMWSTech. Each collects the choice and
// calls its command; the commands say the secretary's lines. A button acts on the row the bar is
// behind and is disabled while no row has it.
#pragma once

#include <vector>

#include "widgets/display_services.h"

class QLabel;
class QPushButton;
class QTextEdit;

namespace hk {

class UiPort;
class CompanyList;
class ShadowText;

// A PC's picture in the PC window.
QPixmap DevMachinePicture(int machine);

class PcWindow : public GameDialog {
 public:
  PcWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  CompanyList* List() { return list_; }
  QPushButton* BuyButton() { return buy_; }
  QPushButton* CancelButton() { return cancel_; }
  QString NameText() const;
  QString DescriptionText() const;
  void ClickRow(int row);

 private:
  void ShowSelected();
  void Buy();

  UiPort& ui_;
  CompanyList* list_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* name_ = nullptr;
  ShadowText* description_ = nullptr;
  QPushButton* buy_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

class LicenceWindow : public GameDialog {
 public:
  LicenceWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  CompanyList* List() { return list_; }
  QPushButton* NegotiateButton() { return negotiate_; }
  QPushButton* CancelButton() { return cancel_; }
  QString DescriptionText() const;
  QString BitsText() const;
  void ClickRow(int row);
  // The console whose negotiation was begun (the window has closed for it), or -1.
  int Negotiating() const { return negotiating_; }

 private:
  void ShowSelected();
  void Negotiate();

  UiPort& ui_;
  std::vector<int> consoles_;
  int negotiating_ = -1;
  CompanyList* list_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* bits_ = nullptr;
  ShadowText* description_ = nullptr;
  QPushButton* negotiate_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

class TechShopWindow : public GameDialog {
 public:
  TechShopWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  CompanyList* List() { return list_; }
  QPushButton* BuyButton() { return buy_; }
  QTextEdit* Description() { return description_; }
  void ClickRow(int row);

 private:
  void ShowSelected();
  void Buy();

  UiPort& ui_;
  CompanyList* list_ = nullptr;
  QTextEdit* description_ = nullptr;
  QPushButton* buy_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

class LearningWindow : public GameDialog {
 public:
  LearningWindow(GameState& gs, UiPort& ui, int staff, QWidget* parent = nullptr);
  CompanyList* List() { return list_; }
  QPushButton* LearnButton() { return learn_; }
  QTextEdit* Description() { return description_; }
  QString ExperienceText() const;
  const std::vector<int>& Technologies() const { return techs_; }
  void ClickRow(int row);

 private:
  void ShowSelected();
  void Learn();

  UiPort& ui_;
  int staff_;
  std::vector<int> techs_;
  CompanyList* list_ = nullptr;
  QTextEdit* description_ = nullptr;
  QLabel* experience_ = nullptr;
  QPushButton* learn_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

void RunPcWindow(GameState& gs, UiPort& ui);
// The licence window, then (once it has closed) the negotiation for the console chosen.
void RunLicenceWindow(GameState& gs, UiPort& ui);
void RunTechShopWindow(GameState& gs, UiPort& ui);
void RunLearningWindow(GameState& gs, UiPort& ui, int staff);
// The tool window's buttons: 習得 (checked, then the learning window) and ﾃｸﾉﾛｼﾞｰ購入; 使う is the
// command UseTechnology itself.
void LearningButton(GameState& gs, UiPort& ui, int staff);
inline void TechnologyPurchaseButton(GameState& gs, UiPort& ui) { RunTechShopWindow(gs, ui); }

}  // namespace hk
