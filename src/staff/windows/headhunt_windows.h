// People changing companies: the chooser of a rival's famous developer (fGMHikinukiSel), the timed
// negotiation (fGMHikinuki) with its fee window (fGMHikinukiKeS) and donation window
// (fGMHikinukiKnS), and the graduate's contract offer (fGMKeiyakuS).
#pragma once

#include <QTimer>
#include <functional>
#include <array>
#include <vector>

#include "staff/headhunt.h"
#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace hk {

class UiPort;
class StaffListView;
class StaffDetailPanel;
class ShadowText;

class HeadhuntSelectWindow : public GameDialog {
 public:
  HeadhuntSelectWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  StaffListView* List() { return list_; }
  QPushButton* NegotiateButton() { return negotiate_; }
  // The person chosen for the negotiation once the window has closed with yes, else -1.
  int64_t Chosen() const { return chosen_; }

 private:
  void Negotiate(int row);

  UiPort& ui_;
  StaffListView* list_ = nullptr;
  StaffDetailPanel* panel_ = nullptr;
  QPushButton* negotiate_ = nullptr;
  int64_t chosen_ = -1;
};

class NegotiationWindow : public ButtonsOnly<GameDialog> {
 public:
  NegotiationWindow(GameState& gs, UiPort& ui, int64_t staff, HeadhuntMode mode, QWidget* parent = nullptr);
  int exec() override;
  Negotiation& State() { return n_; }
  QTimer& Timer() { return timer_; }
  // One timer tick, and the sub-windows' choices (option 0..3), as the buttons run them.
  void Tick();
  void RaiseFee(int option);
  void Donate(int option);
  QString OfferText(int which) const;  // 0 rival fee, 1 rival donation, 2 own fee, 3 own donation
  QPushButton* FeeButton() { return fee_; }
  QPushButton* DonateButton() { return donate_; }

 private:
  void Refresh();
  void WithTimerStopped(const std::function<void()>& f);

  UiPort& ui_;
  Negotiation n_;
  QTimer timer_;
  bool concluding_ = false;
  std::array<QLabel*, 4> offers_{};
  ShadowText* rivalSpeech_ = nullptr;
  ShadowText* ownSpeech_ = nullptr;
  ShadowText* thought_ = nullptr;
  QProgressBar* timeBar_ = nullptr;
  QLabel* remaining_ = nullptr;
  QPushButton* fee_ = nullptr;
  QPushButton* donate_ = nullptr;
};

// 契約金変更 and 献金する: four amounts and キャンセル; Chosen() is the option picked, or -1.
class BidWindow : public GameDialog {
 public:
  BidWindow(GameState& gs, bool donation, QWidget* parent = nullptr);
  int Chosen() const { return chosen_; }
  void Choose(int option);
  // Called on a donation choice: true closes the window (paid), false keeps it open.
  std::function<bool(int)> onChoose;

 private:
  int chosen_ = -1;
};

class GraduateWindow : public GameDialog {
 public:
  GraduateWindow(GameState& gs, UiPort& ui, int64_t staff, QWidget* parent = nullptr);
  QPushButton* HireButton() { return hire_; }

 private:
  UiPort& ui_;
  int64_t staff_;
  QPushButton* hire_ = nullptr;
};

// The menu item 社員を引き抜く: the chooser, then the negotiation on yes.
void RunHeadhuntCommand(GameState& gs, UiPort& ui);
void RunNegotiationWindow(GameState& gs, UiPort& ui, int64_t staff, HeadhuntMode mode);
void RunGraduateWindow(GameState& gs, UiPort& ui, int64_t staff);

}  // namespace hk
