// The help window fGMHelp: a child window with the topic menu, the scrolling page frame and
// "<<戻る". It does not stop the game clock, and it stays open across new games and loads.
#pragma once

#include <QScrollBar>
#include <QWidget>
#include <array>

#include "shell/help_pages.h"

class QMdiSubWindow;

namespace hk {

class HandLink;
class MainWindow;

class HelpWindow : public QWidget {
 public:
  explicit HelpWindow(MainWindow& main, QWidget* parent = nullptr);

  // Shows a page scrolled to its top, with the scroll range of what does not fit the frame.
  void ShowPage(HelpPage page);
  // "<<戻る": every page hidden, the scroll range 0, the topic menu again.
  void Back();
  // The open page, or 0 while the topic menu shows.
  int OpenPage() const { return open_; }
  QScrollBar* Scroll() const { return scroll_; }
  HandLink* TopicLink(int menuRow) const { return topics_[static_cast<size_t>(menuRow)]; }
  HandLink* BackLink() const { return back_; }
  QWidget* PageWidget(HelpPage page) const { return pages_[static_cast<size_t>(page) - 1]; }
  QWidget* PageFrame() const { return frame_; }

  static constexpr int kFrameW = 400, kFrameH = 260;

 private:
  QWidget* BuildPage(const HelpTopic& topic);

  QWidget* frame_ = nullptr;
  QWidget* menu_ = nullptr;
  std::array<QWidget*, kHelpPageCount> pages_{};
  std::array<HandLink*, kHelpPageCount> topics_{};
  HandLink* back_ = nullptr;
  QScrollBar* scroll_ = nullptr;
  int open_ = 0;
};

// The menu item ヘルプ and the tool-bar help button: opens the window, or brings it forward.
QMdiSubWindow* ShowHelpWindow(MainWindow& main);

}  // namespace hk
