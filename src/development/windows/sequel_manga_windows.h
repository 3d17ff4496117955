// The windows that choose what a sequel continues and which manga becomes a game: the sequel
// window fGMZokuhen (hall-of-fame titles without a shipped sequel) and the manga window fGMManga
// (the manga catalogue, then the publisher's negotiation in the meeting window).
#pragma once

#include <vector>

#include "widgets/buttons_only.h"
#include "widgets/display_services.h"

class QLabel;
class QPushButton;

namespace hk {

class UiPort;
class TitleListView;

class SequelWindow : public ButtonsOnly<GameDialog> {
 public:
  SequelWindow(GameState& gs, UiPort& ui, QWidget* parent = nullptr);
  TitleListView* List() const { return list_; }
  QPushButton* ConfirmButton() const { return confirm_; }
  QPushButton* CancelButton() const { return cancel_; }
  void ClickRow(int row);
  void Confirm();  // 決定 or a double click
  bool Confirmed() const { return confirmed_; }
  QString Detail(const char* name) const;  // "fun", "originality", "graphics", "music", "tier", "genre", "content", "console"

 private:
  UiPort& ui_;
  std::vector<int> candidates_;
  TitleListView* list_ = nullptr;
  QLabel* console_ = nullptr;
  QPushButton* confirm_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool confirmed_ = false;
};

class MangaWindow : public ButtonsOnly<GameDialog> {
 public:
  MangaWindow(GameState& gs, QWidget* parent = nullptr);
  TitleListView* List() const { return list_; }
  QPushButton* NegotiateButton() const { return negotiate_; }
  QPushButton* CancelButton() const { return cancel_; }
  void ClickRow(int row);
  bool Negotiate() const { return negotiate_chosen_; }
  QString Detail(const char* name) const;  // "title", "rating", "fee", "author", "publisher"

 private:
  TitleListView* list_ = nullptr;
  QPushButton* negotiate_ = nullptr;
  QPushButton* cancel_ = nullptr;
  bool negotiate_chosen_ = false;
};

// The kind window's 続編を開発する: true when a prequel was chosen (the selection window follows).
bool RunSequelWindow(GameState& gs, UiPort& ui);
// The kind window's 漫画をゲーム化する: the manga window, the publisher scene and, on agreement, the
// secretary's line; true when the selection window follows.
bool RunMangaWindow(GameState& gs, UiPort& ui);

}  // namespace hk
