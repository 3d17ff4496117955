// The track view of fKeibaMain: the race composed off-screen tick by tick (background of the
// view, runners through their mask, the finish post, the three leaders) and shown at 1x or
// doubled. Only what changed is sent to the screen.
#pragma once

#include <QImage>
#include <QPixmap>
#include <QRegion>
#include <QWidget>
#include <array>

namespace hk {

struct GameState;

class RaceTrackView : public QWidget {
 public:
  RaceTrackView(const GameState& gs, int scale, QWidget* parent = nullptr);

  // Composes the current tick and asks for the changed part to be repainted.
  void ShowTick();
  // The composed picture at 1x (for tests and screenshots).
  const QImage& Frame() const { return frame_; }

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  void LoadPictures();
  void DrawBackground(QPainter& p);
  void DrawRunners(QPainter& p, QRegion& dirty);
  void DrawLeaders(QPainter& p);
  QRect Scaled(const QRect& r) const;

  const GameState& gs_;
  int scale_ = 1;
  std::array<QImage, 3> backgrounds_;  // start, back straight, home straight
  QImage sprites_;                     // runner sheet with its mask applied as transparency
  QImage frame_;                       // the composed view at 1x
  QRegion lastRunners_;                // where runners stood in the last frame (1x)
  int lastView_ = -1;
};

}  // namespace hk
