// The tool-bar strip of the main window: sixteen picture buttons with hover, press and release.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>

namespace hk {

struct GameState;

struct ToolbarButton {
  int b;                // number of the shown image (0, 3, ..., 45)
  const char* hint;     // status-strip hint, or nullptr
  const char* tooltip;  // or nullptr
  int hover;            // hover picture index, -1 = none
  const char* action;   // main-window action key run on release ("" = none)
};

// The buttons in their order on the strip.
const std::array<ToolbarButton, 16>& ToolbarButtons();
inline bool IsExpansionButton(int b) { return b == 36 || b == 39 || b == 42; }
constexpr int kPauseButton = 33;

class ToolbarStrip : public QWidget {
 public:
  ToolbarStrip(GameState& gs, std::function<void(const char*)> runAction, QWidget* parent = nullptr);
  // The weekly tick gives the expansion buttons their normal pictures back.
  void RefreshExpansionButtons();
  // Which action keys have a command; a button whose window is not built yet is greyed and
  // does nothing. Every key counts as built until this is set.
  void SetBuiltTest(std::function<bool(const char*)> isBuilt);
  // Where button i (in strip order) stands.
  QRect ButtonRect(int i) const;
  static constexpr int kButtonSize = 27;
  static constexpr int kHeight = 27;  // 405 twips

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;
  bool event(QEvent*) override;

 private:
  enum class Look { Normal, Pressed, Hover, Grey, Unbuilt };
  int ButtonAt(QPoint p) const;
  bool ExpansionUsed() const;
  bool Unbuilt(int i) const;
  Look LookOf(int i) const;
  QPixmap Picture(int i, Look look) const;
  void Hover(int i);

  GameState& gs_;
  std::function<void(const char*)> runAction_;
  std::function<bool(const char*)> isBuilt_;
  int hovered_ = -1;
  int pressed_ = -1;
};

}  // namespace hk
