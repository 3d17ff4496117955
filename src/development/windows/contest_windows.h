// The contest's windows: fGMKontesuto (the stage, the award board, the host's phases) and the
// announcement fGMKontesutoHp (rival names rolling until the winner of an award stands).
#pragma once

#include <array>
#include <functional>

#include "development/contest.h"
#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

class QLabel;
class QTimer;

namespace hk {

class UiPort;

class ContestWindow : public ButtonsOnly<GameDialog> {
 public:
  ContestWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);

  // The board's cells of an award (ContestAward 1..5).
  QString TitleCell(int award) const;
  QString CompanyCell(int award) const;
  bool TimerActive() const;
  // Shows the winner of a phase's award once it is decided.
  void ShowWinner(int phase);
  // One 75 ms tick: one phase, with the timer stopped while it speaks.
  void Tick();

  // Opens the announcement of a phase (the application's; tests may play it themselves).
  std::function<void(int phase)> announce;

 private:
  UiPort& ui_;
  QTimer* timer_ = nullptr;
  std::array<QLabel*, 5> titles_{}, companies_{};  // by award 1..5
};

class AnnounceWindow : public ButtonsOnly<QDialog> {
 public:
  AnnounceWindow(GameState& gs, int phase, ContestWindow* contest, QWidget* parent = nullptr);

  const AnnounceSession& Session() const { return session_; }
  QString LineText() const;
  void Tick();

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  GameState& gs_;
  ContestWindow* contest_;
  AnnounceSession session_;
  QLabel* line_ = nullptr;
  QTimer* timer_ = nullptr;
};

void RunContestWindow(GameState& gs, UiPort& ui);

}  // namespace hk
