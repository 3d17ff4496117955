// The office view fMainVisual: a child window of the main window that draws the office from
// the sprite sheet, scrolled and at 1x or doubled, with its own scroll bars and the mouse.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "state/game_state.h"

class QMdiSubWindow;
class QPainter;
class QScrollBar;

namespace hk {

class MainWindow;

// The office pictures, loaded once: the background and the sheet with its transparency.
struct OfficeArt {
  QImage background;  // 466 x 290
  QImage sheet;       // 1600 x 530, premultiplied ARGB
  static const OfficeArt& Get();
};

inline constexpr int kOfficeViewW = 466, kOfficeViewH = 280;
inline constexpr int kScrollBarExtent = 17;

// Composes w x h office pixels from the scroll position into the back buffer: the background,
// then every sprite in depth order at its place (plus the sitting offset of a seated person).
void ComposeOffice(GameState& gs, const OfficeArt& art, QImage& back, int scrollX, int scrollY, int w, int h);
// Shows the composed w x h area at 1x, or doubled with nearest-neighbour scaling.
void PresentOffice(QPainter& p, const QImage& back, int w, int h, bool doubled);

class OfficeView : public QWidget {
  Q_OBJECT

 public:
  OfficeView(GameState& gs, MainWindow& main, QWidget* parent = nullptr);

  // Composes the office of this frame and repaints.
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

  GameState& gs_;
  MainWindow& main_;
  QImage back_;
  QScrollBar* h_ = nullptr;
  QScrollBar* v_ = nullptr;
};

// Opens the office view for a new game (closing an earlier one) at the top-left corner of the
// main window's client area; it redraws after every frame.
OfficeView* OpenOfficeView(MainWindow& main);
// The open office view, or null.
OfficeView* FindOfficeView(MainWindow& main);
// The window menu's ビジュアルウィンドウ: the office view opened when it was closed, restored when
// minimised, and brought to the front.
void ShowOfficeView(MainWindow& main);

}  // namespace hk
