// The parts every card machine's window is built from: card places, the payout table, the
// double-up panel, the coin and stake boxes and the lit header; and the machine window itself,
// which runs the game's timer and mirrors what the rules show.
#pragma once

#include <QLabel>
#include <QTimer>
#include <functional>
#include <vector>

#include "ground/command.h"
#include "state/records_casino.h"
#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

class QPushButton;
class QGridLayout;
class QBoxLayout;

class QVBoxLayout;

namespace hk {

class UiPort;

// Shows or hides a widget only when that changes; hidden widgets keep their room.
void SetShown(QWidget* w, bool shown);

// One card place: a face, a back, or nothing; a click acts as the place's label.
class CardPlace : public QLabel {
 public:
  CardPlace(int scale, QWidget* parent);
  void Show(CardShow show, int suit, int rank);
  std::function<void()> clicked;
  static QSize CardSize(int scale);

 protected:
  void mousePressEvent(QMouseEvent* e) override;

 private:
  int scale_;
  CardShow show_ = CardShow::Hidden;
  int suit_ = -1, rank_ = -1;
};

// A label under a card: "CHANGE", "HOLD" or "TAKE"; clickable.
class CardLabel : public QLabel {
 public:
  explicit CardLabel(QWidget* parent);
  std::function<void()> clicked;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
};

// A felt-covered area of the table.
QWidget* NewFelt(QWidget* parent);

// The machine's window: header band, buttons, coin box, stake box, the texts of the double-up and
// the machine's timer. Subclasses build their table and say how each tick and refresh goes.
class CasinoWindow : public ButtonsOnly<GameDialog> {
 public:
  CasinoWindow(GameState& gs, UiPort& ui, const QString& caption, const QString& header, QWidget* parent);

  QPushButton* BetButton() const { return bet_; }
  QPushButton* DecideButton() const { return decide_; }
  QPushButton* QuitButton() const { return quit_; }
  CardPlace* Card(int place) const { return cards_[place]; }
  CardLabel* Label(int place) const { return labels_[place]; }
  QLabel* CoinBox() const { return coins_; }
  QLabel* StakeBox() const { return stake_; }
  QLabel* GameOverText() const { return gameOver_; }
  QLabel* TryAgainText() const { return tryAgain_; }
  QLabel* QuestionText() const { return question_; }
  QWidget* DoubleUpPanel() const { return panel_; }
  QTimer& Timer() { return timer_; }
  int Scale() const { return scale_; }
  // One tick of the machine, as the timer runs it (tests drive it directly too).
  void Tick();
  // Mirrors the rules' view onto the widgets (only what changed).
  void Refresh();

 protected:
  // Builds the shared parts; `tickFn` advances the rules by one tick.
  void SetTick(void (*tickFn)(GameState&, UiPort&)) { tickFn_ = tickFn; }
  QWidget* Header() const { return header_; }
  // The button row at the bottom, in the order the machine has them.
  QBoxLayout* ButtonRow();
  // The payout table: captions and multipliers, `rows` rows from the top.
  QWidget* NewPayoutTable(const std::vector<QString>& captions, const QString& title);
  // The double-up panel with its rule text and three row captions.
  QWidget* NewDoubleUpPanel(const QString& rule, const QString& first, const QString& now, const QString& next);
  // The window's column with the header and, under it, the payout table beside the higher-card
  // double-up panel and the question line (the layout poker and blackjack share).
  QVBoxLayout* NewTableTop(const std::vector<QString>& payoutCaptions);
  // The five table places with labels under them, laid out in a row.
  QWidget* NewFivePlaces(QWidget* parent);
  // Runs a button's command; the window refreshes at once.
  void Act(const std::function<void()>& fn);
  // The machine's commands: BET, 決定, and a click on a table place or its label (while the label
  // shows). Then the first refresh, and the machine's timer starts.
  struct Commands {
    CommandResult (*bet)(GameState&, UiPort&);
    CommandResult (*decide)(GameState&);
    CommandResult (*pick)(GameState&, int place);
  };
  void Start(const Commands& commands);
  // Game-specific parts of the refresh.
  virtual void RefreshTable() {}
  void done(int r) override;

  UiPort& ui_;
  QPushButton *bet_ = nullptr, *decide_ = nullptr, *quit_ = nullptr;
  std::vector<CardPlace*> cards_;
  std::vector<CardLabel*> labels_;
  QLabel *coins_ = nullptr, *stake_ = nullptr, *gameOver_ = nullptr, *tryAgain_ = nullptr, *question_ = nullptr;
  QWidget* panel_ = nullptr;
  std::vector<QLabel*> panelRows_;
  std::vector<QLabel*> payoutCaptions_, payoutValues_;

 private:
  void RefreshShared();
  QWidget* header_ = nullptr;
  QTimer timer_;
  void (*tickFn_)(GameState&, UiPort&) = nullptr;
  bool busy_ = false;
  int scale_ = 1;
  int background_ = -1;
  int64_t shownCoins_ = -1;
  int shownStyle_ = -1;
  CasinoTable shown_;
  bool first_ = true;
};

}  // namespace hk
