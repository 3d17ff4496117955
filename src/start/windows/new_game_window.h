// The new-game window fGMGameNew (新しいゲーム): a picture above the company-name box
// (at most 10 characters), "決定" and "キャンセル".
#pragma once

#include <string>

#include "widgets/display_services.h"

class QLineEdit;
class QPushButton;

namespace hk {

class UiPort;

class NewGameWindow : public GameDialog {
 public:
  NewGameWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);

  // The confirmed company name (after exec() returned Accepted).
  std::string CompanyName() const;
  QLineEdit* NameBox() const { return name_; }
  QPushButton* ConfirmButton() const { return confirm_; }
  QPushButton* CancelButton() const { return cancel_; }

  static constexpr int kNameLength = 10;

 private:
  void Confirm();

  UiPort& ui_;
  QLineEdit* name_ = nullptr;
  QPushButton* confirm_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// The picture of the window: the form picture 18 of the program, or a drawn stand-in.
QPixmap NewGamePicture(QSize size);

}  // namespace hk
