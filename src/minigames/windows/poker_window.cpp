// The draw-poker machine's window: builds the table and sends each click to its command.
#include "minigames/windows/poker_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "minigames/poker_rules.h"
#include "state/game_state.h"

namespace hk {

// Opens the poker table in the game state and builds the window around it. OpenPoker comes before
// any widget reads the table, and Start comes last because it needs the five places. From then on
// the timer and the buttons drive the poker rules until the modal window closes.
PokerWindow::PokerWindow(GameState& gs, UiPort& ui, QWidget* parent)
    : CasinoWindow(gs, ui, "ポーカー", "== ポーカーです ==", parent) {
  setObjectName("fCasinoPoker");
  OpenPoker(gs_);
  SetTick(PokerTick);
  std::vector<QString> names;
  // The order of kPokerTable fixes which payout each caption stands beside.
  for (const PokerRow& r : kPokerTable) names.push_back(QString::fromUtf8(r.name));

  QVBoxLayout* col = NewTableTop(names);

  QWidget* felt = NewFelt(this);
  auto* feltCol = new QVBoxLayout(felt);
  feltCol->addWidget(NewFivePlaces(felt));
  auto* texts = new QHBoxLayout;
  texts->addWidget(gameOver_);
  texts->addWidget(tryAgain_);
  feltCol->addLayout(texts);
  col->addWidget(felt);

  QBoxLayout* row = ButtonRow();
  row->addWidget(bet_);
  row->addWidget(decide_);
  row->addWidget(quit_);
  col->addLayout(row);

  Start({PokerLeftButton, PokerRightButton, PokerHold});
}

void RunPokerWindow(GameState& gs, UiPort& ui) {
  PokerWindow w(gs, ui);
  w.exec();
}

}  // namespace hk
