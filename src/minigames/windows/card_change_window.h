// The card-change machine fCasinoCC (カードチェンジ): the hand of five with its labels, the pile,
// the card tracker, the payout and bonus tables, and BET / 決定 / やめる / 遊び方.
#pragma once

#include "minigames/windows/casino_widgets.h"

namespace hk {

// The grid of the 52 cards: white in the deck, green in the hand, empty once played; cross lines
// mark the pile's suit row and rank column.
class CardTracker : public QWidget {
 public:
  CardTracker(const CasinoTable& t, QWidget* parent);
  QSize sizeHint() const override;
  // Repaints when a cell or the cross moved.
  void Refresh();

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  const CasinoTable& t_;
  std::array<std::array<int, kCardSuits>, kCardRanks> cells_{};
  int topSuit_ = -1, topRank_ = -1;
};

class CardChangeWindow : public CasinoWindow {
 public:
  CardChangeWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  QPushButton* HowToButton() const { return howTo_; }
  QLabel* PlayedCount() const { return played_; }

 protected:
  void RefreshTable() override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QWidget* NewBonusTable();
  void PlayLabel(int place);
  void HowTo();
  QPushButton* howTo_ = nullptr;
  CardPlace* pile_ = nullptr;
  QLabel *played_ = nullptr, *bonusTotal_ = nullptr;
  std::vector<QLabel*> bonusNames_, bonusCoins_;
  CardTracker* tracker_ = nullptr;
  int reachedRow_ = -2;
  std::array<int, kTablePlaces> fits_{-1, -1, -1, -1, -1};
};

void RunCardChangeWindow(GameState& gs, UiPort& ui);

}  // namespace hk
