// The tutorial window fGMKaiwaC ("チュートリアルモード"): the beginner guide types the text of the
// current tutorial step beside the main window. Not modal; it stays on top without taking the
// focus, keeps typing whatever the main clock does, and never closes itself.
#pragma once

#include <QPoint>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include "conversation/tutorial.h"
#include "conversation/windows/conversation_window.h"

namespace hk {

struct GameState;

class TutorialWindow : public QWidget {
 public:
  explicit TutorialWindow(GameState& gs, QWidget* parent = nullptr);

  QString ShownText() const { return QString::fromStdString(typing_.tw.Visible()); }
  int FaceShown() const { return face_.Shown(); }

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void Tick();

  GameState& gs_;
  TutorialTyping typing_;
  PortraitFrames face_;
  QTimer timer_;
  QRect textBox_;
};

// Opens the tutorial window (or shows the one already open) and returns it. The first time it
// stands below and to the right of the main window's lower right corner; later where it was left.
TutorialWindow* ShowTutorialWindow(GameState& gs);
// The open tutorial window, or null.
TutorialWindow* OpenTutorialWindow();

}  // namespace hk
