// The announcement of another maker's new console, fGMHardHatubai: its picture, name, maker,
// licence fee, bits and release text. 閉じる lets the secretary recommend a licence.
#pragma once

#include <QWidget>

#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

class QLabel;
class QPushButton;

namespace hk {

class UiPort;

class NewConsoleWindow : public ButtonsOnly<GameDialog> {
 public:
  NewConsoleWindow(GameState& gs, UiPort& ui, int hardware, QWidget* parent = nullptr);
  QString Text(const char* field) const;  // "name", "maker", "fee", "bits", "release"
  QPushButton* CloseButton() const { return close_; }

 private:
  UiPort& ui_;
  QLabel* name_ = nullptr;
  QLabel* maker_ = nullptr;
  QLabel* fee_ = nullptr;
  QLabel* bits_ = nullptr;
  QString release_;
  QPushButton* close_ = nullptr;
};

void RunNewConsoleWindow(GameState& gs, UiPort& ui, int hardware, QWidget* parent);

}  // namespace hk
