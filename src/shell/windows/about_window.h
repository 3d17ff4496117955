// The About window fMainAbout: the title picture, the version line and the home-page link,
// which asks the desktop to open the address in the user's browser.
#pragma once

#include "widgets/display_services.h"

class QPushButton;

namespace hk {

class HandLink;

class AboutWindow : public GameDialog {
 public:
  explicit AboutWindow(GameState& gs, QWidget* parent = nullptr);
  HandLink* Link() const { return link_; }
  QPushButton* CloseButton() const { return close_; }

  static constexpr int kPictureW = 280, kPictureH = 200;

 private:
  HandLink* link_ = nullptr;
  QPushButton* close_ = nullptr;
};

// The menu item バージョン情報: the window, modal.
void RunAboutCommand(GameState& gs);

}  // namespace hk
