// The programming challenge fGMKoudo: a column of ten slots (失敗, 成功, 超成功) with a pink bar
// running down it, the challenger's portrait and the スタート / ストップ button. When the roulette
// has decided, the window closes and the caller opens the scene of the result.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>

#include "staff/challenge.h"
#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

namespace hk {

class ChallengeWindow : public ButtonsOnly<GameDialog> {
 public:
  ChallengeWindow(GameState& gs, int64_t staff, QWidget* parent = nullptr);

  void Press();  // スタート, then ストップ
  void Tick();   // one 80 ms tick of the roulette
  const ChallengeRoulette& Roulette() const { return roulette_; }
  QPushButton* Button() const { return button_; }
  QString SlotText(int slot) const { return slots_[static_cast<size_t>(slot)]->text(); }
  int BarSlot() const;
  // The scene of the result, once the window has closed on it.
  int Scene() const { return roulette_.Scene(); }

  static constexpr int kSlotPitch = 16;

 private:
  void PlaceBar();

  ChallengeRoulette roulette_;
  std::array<QLabel*, kChallengeSlots> slots_{};
  QWidget* column_ = nullptr;
  QWidget* bar_ = nullptr;
  QPushButton* button_ = nullptr;
  QTimer timer_;
};

// Opens the window modally; returns the scene of the result.
int RunChallengeWindow(GameState& gs, int64_t staff);

}  // namespace hk
