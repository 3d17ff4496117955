// The blackjack table's window: builds both sides and the double-up area, sends clicks to the rules.
#include "minigames/windows/blackjack_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "minigames/blackjack_rules.h"
#include "state/game_state.h"
#include "widgets/quiet_set.h"

namespace hk {

// Builds the blackjack table out of parts shared with the other casino windows and shows the state
// held in gs.Casino. OpenBlackjack prepares that state first, then the widgets are laid out, and
// Start comes last with the rules' functions for betting, deciding and picking a card. The hands
// and the double-up area are two pages of one stack, and RefreshTable chooses the page and fills
// in cards and totals from the state.
BlackjackWindow::BlackjackWindow(GameState& gs, UiPort& ui, QWidget* parent)
    : CasinoWindow(gs, ui, "ブラックジャック", "== ブラックジャックです ==", parent) {
  setObjectName("fCasinoBJ");
  OpenBlackjack(gs_);
  SetTick(BlackjackTick);
  std::vector<QString> captions;
  for (const BlackjackRow& r : kBlackjackTable) captions.push_back(QString::fromUtf8(r.caption));

  QVBoxLayout* col = NewTableTop(captions);

  // The hands and the double-up cards share one place on the table: the double-up covers the hands.
  stack_ = new QStackedWidget(this);
  hands_ = NewFelt(stack_);
  auto* feltCol = new QVBoxLayout(hands_);
  feltCol->addWidget(NewSide(hands_, kDealer, "ディーラー"));
  feltCol->addWidget(NewSide(hands_, kPlayer, "プレイヤー"));
  stack_->addWidget(hands_);

  doubleArea_ = NewFelt(stack_);
  doubleArea_->setObjectName("DoubleUpArea");
  auto* areaCol = new QVBoxLayout(doubleArea_);
  areaCol->addStretch(1);
  areaCol->addWidget(NewFivePlaces(doubleArea_));
  areaCol->addWidget(tryAgain_);
  areaCol->addStretch(1);
  stack_->addWidget(doubleArea_);
  col->addWidget(stack_);

  QBoxLayout* row = ButtonRow();
  row->addWidget(quit_);
  row->addWidget(decide_);
  row->addWidget(bet_);
  col->addLayout(row);

  Start({BlackjackBetButton, BlackjackDecideButton, BlackjackPick});
}

// Builds the row of name, total and GAME OVER above one side's card places. The widgets are stored
// under side, which is how RefreshTable finds them later.
QWidget* BlackjackWindow::NewSide(QWidget* felt, int side, const QString& caption) {
  auto* box = new QWidget(felt);
  auto* col = new QVBoxLayout(box);
  col->setContentsMargins(0, 0, 0, 0);
  auto* head = new QHBoxLayout;
  auto* name = new QLabel(caption, box);
  name->setStyleSheet("QLabel { color: #FFF2CC; font-weight: bold; }");
  totals_[side] = new QLabel(box);
  totals_[side]->setObjectName(side == kPlayer ? "PlayerTotal" : "DealerTotal");
  totals_[side]->setStyleSheet("QLabel { color: #F8D84E; font-weight: bold; }");
  // Reserves room for the longest text expected here, so the label keeps its width when a number
  // gives way to words.
  totals_[side]->setMinimumWidth(fontMetrics().horizontalAdvance("Black Jack.") + 12);
  head->addWidget(name);
  head->addWidget(totals_[side]);
  head->addStretch(1);
  // The player's side takes the shared gameOver_ label, while the dealer's side needs one of its
  // own. RefreshTable here switches only that second label.
  QLabel* over = side == kPlayer ? gameOver_ : (secondGameOver_ = new QLabel("GAME OVER", box));
  over->setStyleSheet("QLabel { color: #F8D84E; font-weight: bold; }");
  QSizePolicy keep = over->sizePolicy();
  // A hidden label keeps its space, so the row does not shift when GAME OVER appears or goes.
  keep.setRetainSizeWhenHidden(true);
  over->setSizePolicy(keep);
  over->setVisible(false);
  head->addWidget(over);
  col->addLayout(head);
  auto* places = new QHBoxLayout;
  places->setSpacing(4 * Scale());
  for (int p = 0; p < kHandPlaces; ++p) {
    hand_[side][p] = new CardPlace(Scale(), box);
    places->addWidget(hand_[side][p]);
  }
  places->addStretch(1);
  col->addLayout(places);
  return box;
}

void BlackjackWindow::RefreshTable() {
  const CasinoTable& t = gs_.Casino;
  for (int side : {kPlayer, kDealer}) {
    // Mind the index order: the view and the widgets are [side][place], but HandSuit and HandRank
    // are [place][side].
    for (int p = 0; p < kHandPlaces; ++p) hand_[side][p]->Show(t.view.hand[side][p], t.HandSuit[p][side], t.HandRank[p][side]);
    SetTextIfChanged(totals_[side], QString::fromStdString(t.view.total[side]));
  }
  SetShown(secondGameOver_, t.view.gameOver);
  QWidget* page = t.view.doubleArea ? doubleArea_ : hands_;
  // Switches pages only on a real change, so an ordinary refresh leaves the stack alone.
  if (stack_->currentWidget() != page) stack_->setCurrentWidget(page);
}

void RunBlackjackWindow(GameState& gs, UiPort& ui) {
  // The window lives on the stack and exec returns only when it closes, so gs and ui need to last
  // just for this call.
  BlackjackWindow w(gs, ui);
  w.exec();
}

}  // namespace hk
