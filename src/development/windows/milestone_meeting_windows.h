// The windows of a title's milestones: the alpha meeting fGMalpha (choose the content), the beta
// meeting fGMbeta (choose the genre) and the completion window fGMKansei (ship or remove bugs).
#pragma once

#include <vector>

#include "widgets/buttons_only.h"
#include "widgets/display_services.h"
#include "widgets/picture_button.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace hk {

class RoomFiguresPanel;
class UiPort;

// Alpha (contents) or beta (genres): a list with price and points, the room's figures,
// continue and stop. Closes when a choice is paid for or the development is stopped.
class MeetingChoiceWindow : public ButtonsOnly<GameDialog> {
 public:
  enum class Kind { Alpha, Beta };
  MeetingChoiceWindow(GameState& gs, UiPort& ui, int room, Kind kind, QWidget* parent = nullptr);

  // The choices in columns: name, points added, price.
  QTableWidget* List() { return list_; }
  RoomFiguresPanel* Figures() { return figures_; }
  PictureButton* ContinueButton() { return continue_; }
  PictureButton* StopButton() { return stop_; }
  const std::vector<int>& Candidates() const { return candidates_; }
  // Opens the window; the beta window leaves the clock to the frame that waits for it.
  int exec() override;

 private:
  void Continue();
  void Stop();

  UiPort& ui_;
  int room_;
  Kind kind_;
  std::vector<int> candidates_;
  QTableWidget* list_ = nullptr;
  RoomFiguresPanel* figures_ = nullptr;
  PictureButton* continue_ = nullptr;
  PictureButton* stop_ = nullptr;
};

class CompletionWindow : public ButtonsOnly<GameDialog> {
 public:
  CompletionWindow(GameState& gs, UiPort& ui, int room, QWidget* parent = nullptr);

  QPushButton* ShipButton() { return ship_; }
  bool ShipChosen() const { return shipChosen_; }
  // The first tick's comments (the timer fires once and stops itself first).
  void FirstTick();

 private:
  UiPort& ui_;
  int room_;
  bool shipChosen_ = false;
  bool commented_ = false;
  QTimer* timer_ = nullptr;
  QPushButton* ship_ = nullptr;
  QPushButton* bugs_ = nullptr;
  QPushButton* talk_ = nullptr;
};

void RunAlphaWindow(GameState& gs, UiPort& ui, int room);
void RunBetaWindow(GameState& gs, UiPort& ui, int room);
// The completion window; "出荷する" goes on to the shipping window.
void RunCompletionWindow(GameState& gs, UiPort& ui, int room);

}  // namespace hk
