// The office view fMainVisual: a child window of the main window that draws the office from
// the sprite sheet, scrolled and at 1x or doubled, with its own scroll bars and the mouse.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "state/game_state.h"
#include "office/windows/office_compose.h"

class QMdiSubWindow;
class QPainter;
class QScrollBar;

namespace hk {

class WindowHost;

inline constexpr int kScrollBarExtent = 17;

class OfficeView : public QWidget {
  Q_OBJECT

 public:
  OfficeView(GameState& gs, WindowHost& main, QWidget* parent = nullptr);

  // Composes what changed in the office since the last frame and repaints only that.
  void DrawOffice();
  // Size limits and scroll bars after a resize or a change of the enlargement.
  void LayOut();
  // Both scroll positions back to 0 (the enlargement changed).
  void ResetScroll();
  // The office-picture point under a point of the view.
  QPointF OfficePoint(QPointF viewPoint) const;
  bool Doubled() const { return gs_.GraphicEnlarged == 1; }
  QSize LargestInnerSize() const;
  // The area the office is drawn in (inside the scroll bars).
  QSize ViewArea() const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;

 private:
  void OnScroll();

  // What the back buffer holds: the view it was composed for and the sprites drawn in it.
  struct Composed {
    int scrollX = -1, scrollY = -1, w = 0, h = 0, scale = 0;
    bool operator==(const Composed&) const = default;
  };

  GameState& gs_;
  WindowHost& main_;
  QImage back_;
  Composed composed_;
  OfficeDrawList drawn_;
  QScrollBar* h_ = nullptr;
  QScrollBar* v_ = nullptr;
};

// Opens the office view for a new game (closing an earlier one) at the top-left corner of the
// main window's client area; it redraws after every frame.
OfficeView* OpenOfficeView(WindowHost& main);
// The open office view, or null.
OfficeView* FindOfficeView(WindowHost& main);
// The window menu's ビジュアルウィンドウ: the office view opened when it was closed, restored when
// minimised, and brought to the front.
void ShowOfficeView(WindowHost& main);

}  // namespace hk
