// The answer window: question box at (8, 8), はい at (8, 64) and いいえ at (112, 64).
#include "conversation/windows/answer_window.h"

#include <QPainter>
#include <QPushButton>

#include "state/game_state.h"
#include "conversation/windows/conversation_window.h"
#include "widgets/display_services.h"

namespace hk {

// Asks one yes/no question in a modal window and keeps the reply as a number. The constructor
// sizes the window to the question, and each button stores its value in answer_ before closing the
// dialog. RunAnswerWindow wraps the sequence: build, run, then read the answer once exec has
// returned.
AnswerWindow::AnswerWindow(GameState& gs, const QString& question, QWidget* parent)
    : ButtonsOnly(parent ? parent : MainWindowWidget()), question_(question) {
  setObjectName("fGMKoudou");
  setModal(true);
  RemoveCloseItem(this);
  setWindowTitle("答え");
  // A long question makes the box (and the window) taller; the buttons stay below it.
  const int box = TextBoxHeightFor({question}, 201, 49), grow = box - 49;
  setFixedSize(216, 96 + grow);
  yes_ = new QPushButton("はい", this);
  no_ = new QPushButton("いいえ", this);
  yes_->setGeometry(8, 64 + grow, 97, 25);
  no_->setGeometry(112, 64 + grow, 97, 25);
  yes_->setFont(ConversationFont());
  no_->setFont(ConversationFont());
  connect(yes_, &QPushButton::clicked, this, [this] {
    // Both buttons close with Accepted, so the dialog result cannot tell them apart; only answer_
    // can.
    answer_ = 0;
    done(Accepted);
  });
  connect(no_, &QPushButton::clicked, this, [this] {
    answer_ = 1;
    done(Accepted);
  });
}

int AnswerWindow::exec() {
  CenterOnMainWindow(this);
  return QDialog::exec();
}

void AnswerWindow::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  // Height minus 47 gives back the box height measured in the constructor: 96 - 47 = 49 without
  // growth.
  DrawShadowedTextBox(p, QRect(8, 8, 201, height() - 47), question_);
}

bool RunAnswerWindow(GameState& gs, const std::string& question) {
  AnswerWindow w(gs, Q(question));
  w.exec();
  // answer_ starts at 1, so a window that ends without a button press counts as いいえ.
  return w.Answer() == 0;
}

}  // namespace hk
