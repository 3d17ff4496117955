// The trade show's windows: the entry window fGMGameDexSn (the games to exhibit and the fee) and
// the show window fGMGameDexKs (the booth, the visitors counting up, the best count so far).
#pragma once

#include "development/trade_show.h"
#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

class QLabel;
class QPushButton;
class QTableWidget;
class QTimer;

namespace hk {

class UiPort;

class TradeShowEntryWindow : public ButtonsOnly<GameDialog> {
 public:
  TradeShowEntryWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);

  const TradeShowEntry& Entry() const { return entry_; }
  QTableWidget* RoomList() { return rooms_; }
  QTableWidget* TitleList() { return titles_; }  // hidden without a title on sale
  QPushButton* ConfirmButton() { return confirm_; }
  QPushButton* CancelButton() { return cancel_; }
  QString CostText() const;
  // A click on a row of the room list (0, 1) or the title list (its row).
  void ClickRoom(int room);
  void ClickTitle(int row);

 private:
  void ShowChoices();

  UiPort& ui_;
  TradeShowEntry entry_;
  QTableWidget* rooms_ = nullptr;
  QTableWidget* titles_ = nullptr;
  QLabel* cost_ = nullptr;
  QPushButton* confirm_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

class TradeShowWindow : public ButtonsOnly<GameDialog> {
 public:
  TradeShowWindow(GameState& gs, UiPort& ui, const TradeShowEntry& entry, QWidget* parent = nullptr);

  const TradeShowSession& Session() const { return session_; }
  QString VisitorText() const;
  QString RecordText() const;
  QPushButton* CloseButton() { return close_; }
  bool TimerActive() const;
  // One 100 ms tick; the timer stays stopped while the tick can open windows.
  void Tick();

 private:
  UiPort& ui_;
  TradeShowSession session_;
  QTimer* timer_ = nullptr;
  QLabel* visitors_ = nullptr;
  QLabel* record_ = nullptr;
  QPushButton* close_ = nullptr;
  int64_t shownVisitors_ = -1;
};

// The entry window and, after 出展決定, the show.
void RunTradeShowWindows(GameState& gs, UiPort& ui);

}  // namespace hk
