// The race track fKeibaMain (競馬場): the race card with the stake panels while betting, the track
// view during a race, the result board after it, and fKeibaModosi (的中結果) for a winning ticket.
// Races follow one another until the player leaves with 帰る. Three timers: stakes (100 ms),
// race (80 ms) and results (100 ms); only one of the last two runs at a time.
#pragma once

#include <QDialog>
#include <QTimer>
#include <array>

#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

class QLabel;
class QPushButton;
class QStackedWidget;

namespace hk {

class UiPort;
class RaceCardView;
class RaceTrackView;
class RaceStakePanel;

class RaceTrackWindow : public ButtonsOnly<GameDialog> {
 public:
  // The visit must have begun (EnterRaceTrack).
  RaceTrackWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);

  QPushButton* StartButton() { return start_; }
  QPushButton* LeaveButton() { return leave_; }
  RaceStakePanel* Stakes() { return stakes_; }
  RaceCardView* Card() { return card_; }
  RaceTrackView* Track() { return track_; }
  QString FundsText() const;
  QString HeadingText() const;
  QString HintText() const;
  // The result board's six items as shown (empty while unlit).
  std::array<QString, 6> BoardTexts() const;
  bool BoardShown() const;
  bool TrackShown() const;
  // Ticks of the running timers, driven by tests without waiting.
  void StakeTimerTick();
  void RaceTimerTick();
  void ResultTimerTick();
  bool StakeTimerRunning() const { return stakeTimer_.isActive(); }
  bool RaceTimerRunning() const { return raceTimer_.isActive(); }
  bool ResultTimerRunning() const { return resultTimer_.isActive(); }

  void done(int r) override;

 private:
  QWidget* BuildBoard();
  void ShowCard();
  void StartRaceClicked();
  void LeaveClicked();
  void Press(int button, int row);
  void ShowRefusal(const std::string& reason);
  void RefreshFunds();
  void RunPayout();

  UiPort& ui_;
  QLabel* heading_ = nullptr;
  QLabel* funds_ = nullptr;
  QLabel* hint_ = nullptr;
  QStackedWidget* left_ = nullptr;   // runner list or track
  QStackedWidget* right_ = nullptr;  // stake panels or result board
  RaceCardView* card_ = nullptr;
  RaceTrackView* track_ = nullptr;
  RaceStakePanel* stakes_ = nullptr;
  std::array<QLabel*, 6> board_{};
  QPushButton* start_ = nullptr;
  QPushButton* leave_ = nullptr;
  QTimer stakeTimer_, raceTimer_, resultTimer_;
  bool busy_ = false;  // a modal window of the results is open: timer ticks wait
};

// The payout window fKeibaModosi: the winning tickets with stake, odds and return; 受取る pays.
class RacePayoutWindow : public ButtonsOnly<QDialog> {
 public:
  RacePayoutWindow(GameState& gs, QWidget* parent = nullptr);
  QPushButton* CollectButton() { return collect_; }
  QStringList RowTexts() const;  // each row's cells joined by spaces

 private:
  GameState& gs_;
  QPushButton* collect_ = nullptr;
};

// The menu command 競馬へ行く (and the casino's button): begins the visit with the company's
// money and runs the window until the player leaves.
void RunRaceTrackCommand(GameState& gs, UiPort& ui, QWidget* parent = nullptr);

}  // namespace hk
