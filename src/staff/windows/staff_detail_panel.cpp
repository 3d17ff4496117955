// One person at a glance: portrait, abilities with their radar, bars, level and technologies.
#include "staff/windows/staff_detail_panel.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "staff/staff_panel.h"
#include "state/game_state.h"
#include "widgets/ability_radar.h"
#include "widgets/display_services.h"

namespace hk {

namespace {
// Paints one staff record in a fixed-size panel. ShowStaff stores the index, loads the portrait
// and rebuilds the technology rows as child labels in a scroll area, then asks for a repaint.
// paintEvent draws the rest, reading level, radar and bars from the game state each time, while
// portrait and technologies stay as they were at the last ShowStaff.
constexpr int kPanelW = 361, kPanelH = 105;
constexpr int kPortrait = 68;
constexpr int kTechRowH = 15;
// Ends at x 357 and y 101, four pixels inside the panel's right and lower edges.
const QRect kTechFrame(236, 52, 121, 49);
constexpr int kBarX = 292;

// The radar around the panel's own centre; the graphics label stands on two lines so that it
// clears the portrait.
const AbilityRadar kRadar = {QPointF(kRadarCentre.x, kRadarCentre.y), kRadarLabels,
                             {{{-40, -14, 80, 12, Qt::AlignHCenter, false},
                               {3, -12, 70, 12, Qt::AlignLeft, false},
                               {0, 1, 70, 12, Qt::AlignLeft, false},
                               {-70, 1, 70, 12, Qt::AlignRight, false},
                               {-36, -24, 34, 24, Qt::AlignRight, true}}}};
}  // namespace

StaffDetailPanel::StaffDetailPanel(const GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setFixedSize(kPanelW, kPanelH);
  techArea_ = new QScrollArea(this);
  techArea_->setGeometry(kTechFrame);
  techArea_->setFrameShape(QFrame::Box);
  techArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  techArea_->verticalScrollBar()->setSingleStep(12);
  techArea_->verticalScrollBar()->setPageStep(kTechFrame.height() / 2);
  techArea_->hide();
}

void StaffDetailPanel::ShowStaff(int64_t staff) {
  staff_ = staff;
  portrait_ = QPixmap();
  // Deleted here because a person without technologies sets no new widget, and the old rows would
  // otherwise remain. The scroll area drops its child when it is destroyed, and deleting null at
  // the first call does nothing.
  delete techRows_;
  techRows_ = nullptr;
  techArea_->hide();
  if (staff_ >= 0) {
    const Staff& s = gs_.Staff[static_cast<size_t>(staff_)];
    portrait_ = LoadProgramPicture(QString("Graphic/Human/Human%1.bmp").arg(s.Face.get()));
    std::vector<std::string> rows = PanelTechRows(gs_, staff_);
    if (!rows.empty()) {
      // Made without a parent; setWidget below hands it to the scroll area.
      techRows_ = new QWidget;
      techRows_->setStyleSheet("background: white;");
      // The 18 pixels leave room for the border and the vertical scroll bar.
      techRows_->setFixedSize(kTechFrame.width() - 18, static_cast<int>(rows.size()) * kTechRowH + 4);
      for (size_t i = 0; i < rows.size(); ++i) {
        auto* l = new QLabel(Q(rows[i]), techRows_);
        l->setGeometry(3, 2 + static_cast<int>(i) * kTechRowH, techRows_->width() - 4, kTechRowH);
      }
      techArea_->setWidget(techRows_);
      // The box border takes two pixels, leaving 47 of the 49. Two rows need 34 and show no bar;
      // three need 49 and do.
      techArea_->setVerticalScrollBarPolicy(techRows_->height() > kTechFrame.height() - 2 ? Qt::ScrollBarAlwaysOn
                                                                                         : Qt::ScrollBarAlwaysOff);
      techArea_->show();
    }
  }
  update();
}


void StaffDetailPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0xF4, 0xF4, 0xEC));
  QRect face(4, 4, kPortrait, kPortrait);
  p.fillRect(face, QColor(0xB0, 0xB0, 0xB0));
  // An empty panel stops after the background and the grey face square; everything below indexes
  // the staff record.
  if (staff_ < 0) return;
  // A portrait that failed to load leaves the grey square visible.
  if (!portrait_.isNull()) p.drawPixmap(face, portrait_);
  p.setPen(QColor(0x50, 0x50, 0x50));
  p.drawRect(face.adjusted(0, 0, -1, -1));
  QFont f = font();
  f.setPixelSize(11);
  p.setFont(f);
  p.setPen(Qt::black);
  p.drawText(QRect(4, 78, 68, 14), Qt::AlignLeft | Qt::AlignVCenter, Q(PanelLevelText(gs_, staff_)));
  PaintAbilityRadar(p, kRadar, RadarValues(gs_, staff_), font());
  DrawBars(p);
}

// Needs a valid staff_; paintEvent calls it only after its check for an empty panel.
void StaffDetailPanel::DrawBars(QPainter& p) {
  const Staff& s = gs_.Staff[static_cast<size_t>(staff_)];
  const std::array<std::pair<const char*, int64_t>, 2> bars = {{{"開発速度", s.Speed}, {"ひらめき度", s.Inspiration}}};
  QFont f = font();
  f.setPixelSize(10);
  p.setFont(f);
  for (size_t i = 0; i < bars.size(); ++i) {
    // The bars start from y 8 and 28. The second number ends at 28 + 11 + 10 = 49, just above the
    // technology frame at 52.
    const int y = 8 + static_cast<int>(i) * 20;
    p.setPen(Qt::black);
    p.drawText(QRect(kTechFrame.left(), y, 54, 12), Qt::AlignLeft | Qt::AlignVCenter,
               QString::fromUtf8(bars[i].first));
    QRect frame(kBarX, y + 1, kPanelBarFrame, 10);
    p.fillRect(frame, Qt::white);
    p.fillRect(QRect(frame.left(), frame.top(), PanelBarLength(bars[i].second), frame.height()),
               QColor(0x30, 0x80, 0xE0));
    p.setPen(QColor(0x50, 0x50, 0x50));
    // The outline comes after the fill so that the coloured bar does not cover it.
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.setPen(Qt::black);
    p.drawText(QRect(kBarX, y + 11, kPanelBarFrame, 10), Qt::AlignRight | Qt::AlignVCenter,
               QString::number(bars[i].second));
  }
}

}  // namespace hk
