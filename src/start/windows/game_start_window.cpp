// The game-start window: normal mode, beginner mode or cancel.
#include "start/windows/game_start_window.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace hk {

// Builds a fixed 129 by 104 dialog with three stacked buttons, each of which records its choice
// and closes the window. Normal and beginner both end as Accepted, so the caller needs Choice() to
// tell them apart; closing without a click leaves Cancel.
GameStartWindow::GameStartWindow(GameState& gs, QWidget* parent) : GameDialog(gs, parent) {
  setObjectName("fGMGameKaishi");
  setWindowTitle("ゲーム開始");
  setFixedSize(1935 / 15, 1560 / 15);
  auto* col = new QVBoxLayout(this);
  col->setContentsMargins(10, 8, 10, 8);
  col->setSpacing(4);
  normal_ = new QPushButton("通常モード", this);
  beginner_ = new QPushButton("初心者モード", this);
  cancel_ = new QPushButton("キャンセル", this);
  for (auto [button, choice] : {std::pair{normal_, GameStartChoice::Normal},
                                std::pair{beginner_, GameStartChoice::Beginner},
                                std::pair{cancel_, GameStartChoice::Cancel}}) {
    col->addWidget(button);
    GameStartChoice c = choice;
    connect(button, &QPushButton::clicked, this, [this, c] {
      // Stored before done(), which ends exec() and emits the finishing signals, so listeners
      // already read the new choice.
      choice_ = c;
      done(c == GameStartChoice::Cancel ? Rejected : Accepted);
    });
  }
}

QPushButton* GameStartWindow::Button(GameStartChoice c) const {
  switch (c) {
    case GameStartChoice::Normal: return normal_;
    case GameStartChoice::Beginner: return beginner_;
    default: return cancel_;
  }
}

}  // namespace hk
