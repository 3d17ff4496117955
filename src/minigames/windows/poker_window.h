// The draw-poker machine fCasinoPoker (ポーカー): the hand table, five cards with their HOLD
// labels, the double-up panel, and BET / 決定 / やめる.
#pragma once

#include "minigames/windows/casino_widgets.h"

namespace hk {

class PokerWindow : public CasinoWindow {
 public:
  PokerWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
};

// Opens the poker machine (modal) on the company's casino coins.
void RunPokerWindow(GameState& gs, UiPort& ui);

}  // namespace hk
