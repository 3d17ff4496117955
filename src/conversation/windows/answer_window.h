// The answer window fGMKoudou ("答え"): a short yes/no question under the conversation window's
// text style, with the buttons はい and いいえ.
#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "widgets/buttons_only.h"

class QPushButton;

namespace hk {

struct GameState;

class AnswerWindow : public ButtonsOnly<QDialog> {
 public:
  AnswerWindow(GameState& gs, const QString& question, QWidget* parent = nullptr);

  // Centres the window and stops the clock; returns when a button is pressed.
  int exec() override;
  // 0 for はい, 1 for いいえ (valid after exec).
  int Answer() const { return answer_; }
  QPushButton* YesButton() const { return yes_; }
  QPushButton* NoButton() const { return no_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  QString question_;
  QPushButton* yes_;
  QPushButton* no_;
  int answer_ = 1;
};

// Asks the question; true for はい. The clock runs again after it, whatever it did before: frames
// still wait while any other window is open, since the frame driver checks for open dialogs.
bool RunAnswerWindow(GameState& gs, const std::string& question);

}  // namespace hk
