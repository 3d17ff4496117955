// The windows that plan a title: the kind window fGMKaihatuS, the selection window fGMKaihatu,
// the meeting window fGMKikakuKaigi (the shared scene window; scenario 0 is the planning
// meeting) and the proposal window fGMKikakusyo.
#pragma once

#include <QDialog>
#include <QPixmap>

#include "widgets/buttons_only.h"
#include "widgets/column_list.h"
#include "widgets/display_services.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTextEdit;
class QTimer;

namespace hk {

class UiPort;

// Console picture: catalogue consoles 0..10 their own, the own console one of the four designs.
QPixmap ConsolePicture(const GameState& gs, int64_t console);
// Meeting and scene picture 0..27.
QPixmap MeetingPicture(int n);
// The meeting window's caption for a scenario ("" outside the scenarios).
const char* MeetingCaption(int scenario);

class KindWindow : public ButtonsOnly<GameDialog> {
 public:
  enum Choice { Original = 0, Sequel = 1, Manga = 2, Cancel = 3 };
  KindWindow(GameState& gs, QWidget* parent = nullptr);
  Choice Chosen() const { return choice_; }
  QPushButton* Button(Choice c) { return buttons_[c]; }

 private:
  Choice choice_ = Cancel;
  QPushButton* buttons_[4] = {};
};

class SelectionWindow : public ButtonsOnly<GameDialog> {
 public:
  SelectionWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  QTableWidget* Consoles() { return consoles_; }
  QPushButton* MeetingButton() { return meeting_; }
  QPushButton* CancelButton() { return cancel_; }
  QString PointsText() const;
  bool MeetingRequested() const { return meetingRequested_; }
  // Clicks on a row as the player makes them (row of the list, not the table index).
  void ClickConsoleRow(int row);
  void ClickTierRow(int row);
  void KaihatuCostKeisan();

 private:
  void RequestMeeting();
  void ShowConsole();
  void ShowTier();

  UiPort& ui_;
  std::vector<int> consoleIndex_;
  SteadyList* consoles_ = nullptr;
  SteadyList* tiers_ = nullptr;
  QLabel* picture_ = nullptr;
  QLabel* bits_ = nullptr;
  QLabel* points_ = nullptr;
  QLabel* cost_ = nullptr;
  QTextEdit* description_ = nullptr;
  QPushButton* meeting_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool consoleChosen_ = false;
  bool meetingRequested_ = false;
};

// The scene window. Its 100 ms timer runs the scenario once: the timer is stopped and the tick
// counted before anything modal opens, so a nested event loop never runs it again.
class MeetingWindow : public ButtonsOnly<QDialog> {
 public:
  // `adMedium`: the medium the advertising scene shows and runs.
  MeetingWindow(GameState& gs, UiPort& ui, int scenario, QWidget* parent = nullptr, int adMedium = 0);
  int Runs() const { return runs_; }
  void Tick();
  // The publisher scene ended with the licence agreed.
  bool Agreed() const { return agreed_; }

 private:
  GameState& gs_;
  UiPort& ui_;
  QTimer* timer_ = nullptr;
  int runs_ = 0;
  bool agreed_ = false;
  int adMedium_ = 0;
};

class ProposalWindow : public ButtonsOnly<GameDialog> {
 public:
  enum Result { Accept, Replan, Cancel };
  ProposalWindow(GameState& gs, QWidget* parent = nullptr);
  Result Chosen() const { return result_; }
  QPushButton* Button(Result r) { return buttons_[r]; }
  QString WeightText(int i) const;  // 0 fun, 1 originality, 2 graphics, 3 music

 private:
  Result result_ = Cancel;
  QPushButton* buttons_[3] = {};
  QLabel* weights_[4] = {};
};

// From a click on a free room to an accepted plan (true) or a cancel (false).
bool RunPlanningWindows(GameState& gs, UiPort& ui, int room);

}  // namespace hk
