// The race drawn off-screen tick by tick and shown at 1x or doubled.
#include "minigames/windows/race_track_view.h"

#include <QPaintEvent>
#include <QPainter>

#include "minigames/race_run.h"
#include "minigames/race_sheet.h"
#include "minigames/windows/race_colours.h"
#include "state/game_state.h"
#include "widgets/display_services.h"

namespace hk {

namespace ra = race_art;

namespace {

// The colour sheet with the mask's black pixels opaque and the rest transparent: the same picture
// as drawing the mask and then the colours, in one transparent blit.
QImage MaskedSheet(const QImage& colour, const QImage& mask) {
  // A null result covers a missing picture as well as sizes that differ, which would send the loop
  // below past a scan line. DrawRunners then falls back to coloured blocks and DrawBackground
  // leaves out the finish post.
  if (colour.isNull() || mask.isNull() || colour.size() != mask.size()) return {};
  QImage out(colour.size(), QImage::Format_ARGB32_Premultiplied);
  const QImage c = colour.convertToFormat(QImage::Format_RGB32), m = mask.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    const QRgb* cl = reinterpret_cast<const QRgb*>(c.constScanLine(y));
    const QRgb* ml = reinterpret_cast<const QRgb*>(m.constScanLine(y));
    QRgb* o = reinterpret_cast<QRgb*>(out.scanLine(y));
    // Alpha is either 255 or 0, so the premultiplied format needs no multiplying. Each pixel is
    // written because a new QImage starts with undefined contents.
    for (int x = 0; x < out.width(); ++x) o[x] = qGray(ml[x]) < 128 ? (cl[x] | 0xff000000u) : 0u;
  }
  return out;
}

QImage LoadImage(const char* relative) { return LoadProgramPicture(relative).toImage(); }

}  // namespace

// A scale below 1 becomes 1, since paintEvent divides by it.
RaceTrackView::RaceTrackView(const GameState& gs, int scale, QWidget* parent)
    : QWidget(parent), gs_(gs), scale_(scale < 1 ? 1 : scale) {
  setObjectName("RaceTrack");
  setFixedSize(ra::kViewW * scale_, ra::kViewH * scale_);
  // Qt does not clear the widget before painting, so paintEvent has to cover the whole exposed
  // area from frame_.
  setAttribute(Qt::WA_OpaquePaintEvent);
  frame_ = QImage(ra::kViewW, ra::kViewH, QImage::Format_RGB32);
  // A paint before the first ShowTick shows this green instead of undefined pixels.
  frame_.fill(QColor(0x4a, 0x7a, 0x46));
  LoadPictures();
}

void RaceTrackView::LoadPictures() {
  // The order must match the values of RaceViewKind, because DrawBackground uses the view as the
  // index.
  backgrounds_ = {LoadImage("Graphic/Beibazyo.bmp"), LoadImage("Graphic/Beibazyo2.bmp"), LoadImage("Graphic/Beibazyo3.bmp")};
  sprites_ = MaskedSheet(LoadImage("Graphic/KeibaC.bmp"), LoadImage("Graphic/KeibaM.bmp"));
}

QRect RaceTrackView::Scaled(const QRect& r) const {
  return QRect(r.x() * scale_, r.y() * scale_, r.width() * scale_, r.height() * scale_);
}

void RaceTrackView::ShowTick() {
  QPainter p(&frame_);
  const int view = static_cast<int>(gs_.Race.RaceView);
  // lastView_ starts at -1, so the first tick repaints everything, as does each change of view.
  const bool whole = view != static_cast<int>(RaceViewKind::Start) || view != lastView_;
  DrawBackground(p);
  QRegion runners;
  DrawRunners(p, runners);
  DrawLeaders(p);
  p.end();
  // At the start the background stands still: only the runners' old and new places change.
  if (whole) {
    update();
  } else {
    QRegion dirty;
    for (const QRect& r : runners | lastRunners_) dirty += Scaled(r);
    update(dirty);
  }
  // Kept after whole repaints too, so that the next start tick knows which old places to send.
  lastRunners_ = runners;
  lastView_ = view;
}

void RaceTrackView::DrawBackground(QPainter& p) {
  const RaceTrack& r = gs_.Race;
  const QImage& bg = backgrounds_[static_cast<int>(r.RaceView)];
  if (bg.isNull()) {
    p.fillRect(frame_.rect(), QColor(0x4a, 0x7a, 0x46));
    return;
  }
  switch (r.RaceView) {
    case RaceViewKind::Start:
      p.drawImage(0, 0, bg);
      break;
    case RaceViewKind::BackStraight:
      // Each band moves right at its own speed and wraps round the picture's width.
      for (int band = 0; band < 3; ++band) {
        // The two copies cover x from off - w to off + w. With w = 800 and off = 300 they start at
        // -500 and 300, so no gap shows while off stays within 0..w and the picture is at least as
        // wide as the view.
        const int top = ra::kBandTop[band], h = ra::kBandBottom[band] - top, w = bg.width();
        const int off = BandOffset(gs_, band, w);
        p.drawImage(QPoint(off - w, top), bg, QRect(0, top, w, h));
        p.drawImage(QPoint(off, top), bg, QRect(0, top, w, h));
      }
      break;
    case RaceViewKind::HomeStraight: {
      // A picture narrower than the view gives 0, which keeps the clamp's bounds in order. With a
      // picture 1000 wide and a view 400 wide, scrolling stops at 600.
      const int maxX = std::max(0, bg.width() - ra::kViewW);
      const int src = static_cast<int>(std::clamp<int64_t>(ra::kHomeScrollBase + r.CameraScroll, 0, maxX));
      p.drawImage(QPoint(0, 0), bg, QRect(src, 0, ra::kViewW, ra::kViewH));
      if (!sprites_.isNull())
        p.drawImage(QPoint(static_cast<int>(FinishPostX(gs_)), ra::kPostTopY), sprites_,
                    QRect(ra::kPostX, ra::kPostY, ra::kPostW, ra::kPostH));
      break;
    }
  }
}

void RaceTrackView::DrawRunners(QPainter& p, QRegion& dirty) {
  const RaceTrack& r = gs_.Race;
  const bool start = r.RaceView == RaceViewKind::Start;
  const int w = start ? ra::kSmallW : ra::kBigW, h = start ? ra::kSmallH : ra::kBigH;
  for (int post = 0; post < kRacePosts; ++post) {
    const int x = static_cast<int>(RunnerScreenX(gs_, post));
    const int y = start ? StartLaneY(post) : ra::kLaneY0 + ra::kLaneStep * post;
    const QRect at(x, y, w, h);
    // A runner outside the view is neither drawn nor added to the region to repaint.
    if (!at.intersects(frame_.rect())) continue;
    const int frame = r.GallopFrame[post];
    const QRect cell = start ? QRect(ra::SmallCellX(post, frame), ra::kSmallRowY, w, h)
                             : QRect(ra::BigCellX(post, frame), ra::kBigRowY, w, h);
    if (sprites_.isNull())
      p.fillRect(at.adjusted(4, 4, -4, -4), PostColour(post));
    else
      p.drawImage(at.topLeft(), sprites_, cell);
    dirty += at;
  }
}

void RaceTrackView::DrawLeaders(QPainter& p) {
  if (!LeadersShown(gs_)) return;
  const std::vector<int> order = RunningOrder(gs_);
  QFont f = font();
  f.setPixelSize(11);
  f.setBold(true);
  p.setFont(f);
  // The plates start at x = 4, 22 and 40, 16 wide with a gap of 2. Posts count from 0, so the text
  // adds 1.
  for (int i = 0; i < 3 && i < static_cast<int>(order.size()); ++i) {
    const QRect plate(4 + i * 18, 4, 16, 14);
    p.fillRect(plate, PostColour(order[i]));
    p.setPen(QColor(0x1c, 0x18, 0x24));
    p.drawRect(plate.adjusted(0, 0, -1, -1));
    p.setPen(PostInk(order[i]));
    p.drawText(plate, Qt::AlignCenter, QString::number(order[i] + 1));
  }
}

void RaceTrackView::paintEvent(QPaintEvent* e) {
  QPainter p(this);
  // Nearest-neighbour scaling: pixels stay square and sharp at 2x.
  const QRect src = QRect(e->rect().x() / scale_, e->rect().y() / scale_, (e->rect().width() + scale_ - 1) / scale_ + 1,
                          (e->rect().height() + scale_ - 1) / scale_ + 1)
                        .intersected(frame_.rect());
  p.drawImage(Scaled(src), frame_, src);
}

}  // namespace hk
