// The game-start window fGMGameKaishi (ゲーム開始): normal mode, beginner mode or cancel.
#pragma once

#include "frame/session_commands.h"
#include "widgets/display_services.h"

class QPushButton;

namespace hk {

class GameStartWindow : public GameDialog {
 public:
  explicit GameStartWindow(GameState& gs, QWidget* parent = nullptr);
  GameStartChoice Choice() const { return choice_; }
  QPushButton* Button(GameStartChoice c) const;

 private:
  GameStartChoice choice_ = GameStartChoice::Cancel;
  QPushButton* normal_ = nullptr;
  QPushButton* beginner_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

}  // namespace hk
