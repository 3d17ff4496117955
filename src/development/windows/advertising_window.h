// The advertising window fGMSendenBaitai: the six media with their prices; the chosen medium's
// campaign then plays as the advertising scene in the meeting window.
#pragma once

#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

class QPushButton;

namespace hk {

class UiPort;
class TitleListView;

class AdvertisingWindow : public ButtonsOnly<GameDialog> {
 public:
  AdvertisingWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  TitleListView* List() const { return list_; }
  QPushButton* ConfirmButton() const { return confirm_; }
  QPushButton* CancelButton() const { return cancel_; }
  void ClickRow(int row);
  void Confirm();  // 決定 or a double click: the money check, then the scene
  bool Advertised() const { return advertised_; }

 private:
  UiPort& ui_;
  TitleListView* list_ = nullptr;
  QPushButton* confirm_ = nullptr;
  QPushButton* cancel_ = nullptr;
  int chosen_ = 0;
  bool advertised_ = false;
};

// The desk's advertise button, after its own check has set CurrentRoom.
void RunAdvertisingWindow(GameState& gs, UiPort& ui, int room);

}  // namespace hk
