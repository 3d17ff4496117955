// The race card: one painted table of runners, marks and odds, every column as wide as its widest text.
#include "minigames/windows/race_card_view.h"

#include <QPainter>
#include <algorithm>

#include "minigames/race_card.h"
#include "minigames/windows/race_colours.h"
#include "state/game_state.h"
#include "widgets/display_services.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {

// Paints the runner list as a single widget, with column widths measured once and texts read from
// the game state at each paint. The constructor measures first and then fixes the size from the
// result. Painting walks the columns by adding up those widths, and the row texts must come in the
// order of this enum. A new race needs only a repaint, because the widths cover the whole
// catalogue and not just the current runners.
enum Column { kNumber, kHorse, kAge, kJockey, kWeight, kChange, kMarks, kOdds, kColumns };
const char* const kHeaders[kColumns] = {"馬番", "馬名", "性齢", "騎手", "馬体重", "増減", "予想", "単勝"};
constexpr int kPad = 8;
const QColor kRowFace(0xFF, 0xFF, 0xF4), kRowFaceAlt(0xF0, 0xF4, 0xE4);
const QColor kGrid(0xA0, 0xA8, 0x98);

}  // namespace

RaceCardView::RaceCardView(const GameState& gs, QWidget* parent) : QWidget(parent), gs_(gs) {
  setObjectName("RaceCard");
  MeasureColumns();
  int w = 0;
  for (int c : widths_) w += c;
  // The extra pixel each way holds the closing grid line at the right and bottom edges.
  setFixedSize(w + 1, headerH_ + kRacePosts * rowH_ + 1);
}

// Every text a column can ever hold is measured: the catalogue's names, the widest numbers.
void RaceCardView::MeasureColumns() {
  const QFontMetrics fm(font());
  rowH_ = fm.height() + 6;
  headerH_ = rowH_;
  std::vector<QStringList> samples(kColumns);
  for (int c = 0; c < kColumns; ++c) samples[c] << QString::fromUtf8(kHeaders[c]);
  samples[kNumber] << "8";
  // Bounded by both the count and the array, so a count larger than the storage cannot read past
  // its end.
  for (int64_t h = 0; h < gs_.HorseCount && h < static_cast<int64_t>(gs_.RaceHorse.size()); ++h) {
    samples[kHorse] << Q(gs_.RaceHorse[h].name.str());
    samples[kAge] << "牡" + QString::number(gs_.RaceHorse[h].age.get());
    samples[kWeight] << QString::number(gs_.RaceHorse[h].weight.get()) + "kg";
  }
  for (int64_t j = 0; j < gs_.JockeyCount && j < static_cast<int64_t>(gs_.Jockey.size()); ++j)
    samples[kJockey] << Q(gs_.Jockey[j].name.str());
  samples[kChange] << "-8kg" << "+8kg";
  samples[kMarks] << "◎○△" << "▲・・";
  samples[kOdds] << "47.7" << "11.0";
  widths_.assign(kColumns, 0);
  // Padding is added on both sides: a widest text of 30 pixels gives a column of 46.
  for (int c = 0; c < kColumns; ++c)
    for (const QString& s : samples[c]) widths_[c] = std::max(widths_[c], fm.horizontalAdvance(s) + 2 * kPad);
}

// post counts from 0 and is shown from 1. Runner and RunnerJockey hold indexes into the horse and
// jockey catalogues, so names are looked up through them.
std::vector<QString> RaceCardView::RowTexts(int post) const {
  const RaceTrack& r = gs_.Race;
  QString marks;
  for (int t = 0; t < kTipsters; ++t) marks += QString::fromUtf8(TipsterMark(r.PredictRank[post][t]));
  return {QString::number(post + 1),
          Q(gs_.RaceHorse[r.Runner[post]].name.str()),
          Q(HorseAgeText(gs_, post)),
          Q(gs_.Jockey[r.RunnerJockey[post]].name.str()),
          Q(HorseWeightText(gs_, post)),
          Q(WeightChangeText(gs_, post)),
          marks,
          Q(OddsText(r.WinOdds[post]))};
}

void RaceCardView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), kRowFace);
  int x = 0;
  p.fillRect(QRect(0, 0, width(), headerH_), kLightGreen);
  for (int c = 0; c < kColumns; ++c) {
    p.setPen(Qt::black);
    p.drawText(QRect(x, 0, widths_[c], headerH_), Qt::AlignCenter, QString::fromUtf8(kHeaders[c]));
    x += widths_[c];
  }
  for (int post = 0; post < kRacePosts; ++post) {
    const int y = headerH_ + post * rowH_;
    // Even rows keep the colour of the first fill; only odd ones are painted over.
    if (post % 2) p.fillRect(QRect(0, y, width(), rowH_), kRowFaceAlt);
    const std::vector<QString> texts = RowTexts(post);
    x = 0;
    for (int c = 0; c < kColumns; ++c) {
      const QRect cell(x, y, widths_[c], rowH_);
      if (c == kNumber) {  // the number on its post colour
        p.fillRect(cell.adjusted(3, 2, -3, -2), PostColour(post));
        p.setPen(kGrid);
        // A one-pixel outline reaches one pixel beyond its rectangle to the right and below, so
        // this one is a pixel smaller than the fill. In a cell of 40 by 20 the fill is 34 by 16
        // and the outline covers the same area.
        p.drawRect(cell.adjusted(3, 2, -4, -3));
        p.setPen(PostInk(post));
      } else {
        p.setPen(c == kMarks ? QColor(0xC0, 0x20, 0x20) : QColor(Qt::black));
      }
      const int align = (c == kHorse || c == kJockey) ? Qt::AlignLeft | Qt::AlignVCenter
                        : (c == kOdds || c == kWeight) ? Qt::AlignRight | Qt::AlignVCenter
                                                        : Qt::AlignCenter;
      p.drawText(cell.adjusted(kPad, 0, -kPad, 0), align, texts[c]);
      x += widths_[c];
    }
  }
  p.setPen(kGrid);
  x = 0;
  // Runs one step past the last column to draw the right edge, where there is no width left to
  // add.
  for (int c = 0; c <= kColumns; ++c) {
    p.drawLine(x, 0, x, height() - 1);
    if (c < kColumns) x += widths_[c];
  }
  for (int row = 0; row <= kRacePosts; ++row) {
    const int y = headerH_ + row * rowH_;
    p.drawLine(0, y, width() - 1, y);
  }
  // The row lines begin below the header, so the top edge is drawn separately.
  p.drawLine(0, 0, width() - 1, 0);
  p.drawLine(0, height() - 1, width() - 1, height() - 1);
}

}  // namespace hk
