// The staff list of the recruiting and renewal windows: rows, selection bar and tick boxes.
#include "staff/windows/staff_list_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <array>

#include "state/game_state.h"
#include "ground/format_money.h"
#include "widgets/display_services.h"
#include "widgets/heading_strip.h"

namespace hk {

namespace {
// Measures and paints a scrolling list of people and handles its mouse input; each entry is an
// index into the game state's Staff table. SetRows stores the indexes and calls Relayout, which
// measures the columns; the inner Rows widget and the header strip then paint from that one
// Columns value, so headings and cells line up. Mouse presses in Rows go through SetTicked and
// Select, which change the list's state, repaint and emit the signals. staff_ and ticks_ run in
// parallel, one entry per row.
constexpr int kMinWidth = 361;  // as wide as the detail panel below it at least
constexpr int kTickW = 16;
constexpr int kAbilityW = 21;
constexpr int kGap = 8;

// Measure and Rows::paintEvent both use this font; a different size in one of them would cut texts
// off or leave the columns too wide.
QFont RowFont(const QFont& base) {
  QFont f = base;
  f.setPixelSize(11);
  return f;
}

// Column icons: a coloured badge per ability, in list order.
struct AbilityIcon {
  const char* glyph;
  const char* name;
  QColor colour;
};
const std::array<AbilityIcon, 5> kIcons = {{
    {"面", "おもしろさ", QColor(0x40, 0x60, 0xE0)},
    {"画", "ｸﾞﾗﾌｨｯｸ", QColor(0xD0, 0x40, 0xC0)},
    {"音", "音楽性", QColor(0x20, 0xA8, 0xC0)},
    {"独", "独創性", QColor(0xD8, 0xA0, 0x10)},
    {"正", "正確性", QColor(0x30, 0xA0, 0x40)},
}};

// The order must match kIcons, because the header draws icon n and the rows draw value n at the
// same x.
std::array<int64_t, 5> ListAbilities(const Staff& s) { return {s.Fun, s.Graphics, s.Music, s.Creativity, s.Accuracy}; }

QString FeeText(const GameState& gs, const Staff& s) {
  return Q(FormatMoney(s.ContractFee.get(), static_cast<int>(gs.NumberStyle.get())) + "円");
}
}  // namespace

// Each column as wide as its widest text among the listed people (and its heading).
StaffListView::Columns StaffListView::Measure() const {
  const QFontMetrics fm(RowFont(font()));
  // The extra 22 pixels make room for the name heading, which the header shifts right by 22 when
  // there are tick boxes.
  int name = fm.horizontalAdvance("名前") + 22, level = fm.horizontalAdvance("Lv.99"), fee = fm.horizontalAdvance("契約金");
  for (int64_t i : staff_) {
    const Staff& s = gs_.Staff[static_cast<size_t>(i)];
    name = std::max(name, fm.horizontalAdvance(Q(s.Name)));
    level = std::max(level, fm.horizontalAdvance("Lv." + QString::number(s.Level.get())));
    fee = std::max(fee, fm.horizontalAdvance(FeeText(gs_, s)));
  }
  Columns c;
  c.tick = 2;
  // With ticks the names start at 4 + 16 = 20. The five abilities take 5 * 21 = 105 pixels, so the
  // fee starts 113 after the first of them.
  c.name = 4 + (withTicks_ ? kTickW : 0);
  c.level = c.name + name + kGap;
  c.ability = c.level + level + kGap;
  c.fee = c.ability + 5 * kAbilityW + kGap;
  // Keeps the whole list at least kMinWidth wide: with a scroll bar of 17 and a frame of 1 the
  // space is 19, so the rows end at 342 or later.
  c.end = std::max(c.fee + fee + 4, kMinWidth - ScrollBarSpace());
  return c;
}

int StaffListView::ScrollBarSpace() const { return verticalScrollBar()->sizeHint().width() + 2 * frameWidth(); }

class StaffListView::Rows : public QWidget {
 public:
  explicit Rows(StaffListView& v) : QWidget(&v), v_(v) {}

  // An empty list keeps a height of one pixel; a click on it is still rejected, since RowAt finds
  // row 0 not below a count of 0.
  void Resize() { setFixedSize(v_.columns_.end, std::max(1, v_.RowCount() * kRowHeight)); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setFont(RowFont(font()));
    const Columns& c = v_.columns_;
    for (int r = 0; r < v_.RowCount(); ++r) {
      const int y = r * kRowHeight;
      if (r == v_.selected_) p.fillRect(0, y, width(), kRowHeight, kLightGreen);
      const Staff& s = v_.gs_.Staff[static_cast<size_t>(v_.StaffAt(r))];
      if (v_.withTicks_) DrawTick(p, c.tick, y + 2, v_.Ticked(r));
      p.setPen(Qt::black);
      p.drawText(QRect(c.name, y, c.level - c.name, kRowHeight), Qt::AlignVCenter | Qt::AlignLeft, Q(s.Name));
      p.drawText(QRect(c.level, y, c.ability - c.level, kRowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                 "Lv." + QString::number(s.Level.get()));
      auto values = ListAbilities(s);
      for (size_t a = 0; a < values.size(); ++a)
        p.drawText(QRect(c.ability + static_cast<int>(a) * kAbilityW, y, kAbilityW, kRowHeight), Qt::AlignCenter,
                   QString::number(values[a]));
      p.drawText(QRect(c.fee, y, width() - c.fee - 4, kRowHeight), Qt::AlignVCenter | Qt::AlignRight,
                 FeeText(v_.gs_, s));
    }
  }

  void mousePressEvent(QMouseEvent* e) override {
    int row = RowAt(e->position().toPoint());
    if (row < 0) return;
    // A press left of the names toggles the tick and then selects the row as well, so tickChanged
    // comes before selectedRow.
    if (v_.withTicks_ && e->position().x() < v_.columns_.name) v_.SetTicked(row, !v_.Ticked(row));
    v_.Select(row);
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    int row = RowAt(e->position().toPoint());
    if (row < 0) return;
    if (v_.withTicks_ && e->position().x() < v_.columns_.name) return;  // a quick second tick
    // Qt delivers the first click as an ordinary press, so a double click on a row emits
    // selectedRow twice before activatedRow.
    v_.Select(row);
    emit v_.activatedRow(row);
  }

 private:
  int RowAt(QPoint pt) const {
    // At y = 31 this gives row 2, which is valid with three people but becomes -1 with two.
    int row = pt.y() / kRowHeight;
    return row >= 0 && row < v_.RowCount() ? row : -1;
  }
  static void DrawTick(QPainter& p, int x, int y, bool on) {
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(Qt::white);
    p.drawRect(x, y, 10, 10);
    if (!on) return;
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(x + 2, y + 5, x + 4, y + 8);
    p.drawLine(x + 4, y + 8, x + 9, y + 2);
  }

  StaffListView& v_;
};

StaffListView::StaffListView(const GameState& gs, bool withTicks, QWidget* parent)
    : QScrollArea(parent), gs_(gs), withTicks_(withTicks) {
  rows_ = new Rows(*this);
  setWidget(rows_);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The bar's room is always kept, so the fees never slide under it when the list grows.
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  verticalScrollBar()->setSingleStep(kRowHeight);
  verticalScrollBar()->setPageStep(100);
  setFrameShape(QFrame::Box);
  // The header is a child of the list's parent, so it stays put while the rows scroll. It and
  // rows_ must exist before Relayout, which sizes both.
  header_ = new StaffListHeader(*this, parent);
  Relayout();
}

void StaffListView::Relayout() {
  columns_ = Measure();
  // Nine whole rows in view (the old fixed 145 pixels showed a sliver of a tenth).
  setFixedSize(columns_.end + ScrollBarSpace(), kVisibleRows * kRowHeight + 2 * frameWidth());
  // Follows the list's own setFixedSize, because width() must already be the new width.
  header_->setFixedSize(width(), 16);
  header_->update();
  rows_->Resize();
}

// Ticks every row and clears the selection without emitting a signal, so a window that shows
// totals or a selected person must refresh them itself.
void StaffListView::SetRows(const std::vector<int64_t>& staff) {
  staff_ = staff;
  ticks_.assign(staff_.size(), true);
  selected_ = -1;
  Relayout();
  // QScrollArea sets the page step to its viewport height when it updates its bars after a resize,
  // so the value is set again after Relayout.
  verticalScrollBar()->setPageStep(100);
  rows_->update();
}

// A row out of range is ignored, so -1 does not clear the selection; SetRows does that. Selecting
// the current row again still emits selectedRow.
void StaffListView::Select(int row) {
  if (row < 0 || row >= RowCount()) return;
  selected_ = row;
  rows_->update();
  // Aims at the row's middle with a margin of one row height: for row 3 that is 52 plus or minus
  // 15, which covers its pixels 45 to 59 and part of each neighbour.
  ensureVisible(0, row * kRowHeight + kRowHeight / 2, 0, kRowHeight);
  emit selectedRow(row);
}

void StaffListView::SetTicked(int row, bool on) {
  // The range test must come first, as it guards the index into ticks_. An unchanged tick emits
  // nothing, so tickChanged means a real change.
  if (row < 0 || row >= RowCount() || ticks_[static_cast<size_t>(row)] == on) return;
  ticks_[static_cast<size_t>(row)] = on;
  rows_->update();
  emit tickChanged(row);
}

StaffListHeader::StaffListHeader(const StaffListView& view, QWidget* parent) : QWidget(parent), view_(view) {
  QStringList tips;
  for (const auto& icon : kIcons) tips << QString::fromUtf8(icon.name);
  setToolTip(tips.join(" / "));
}

void StaffListHeader::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), QColor(0xE8, 0xE8, 0xE0));
  QFont f = font();
  f.setPixelSize(10);
  p.setFont(f);
  const StaffListView::Columns& c = view_.columns_;
  const bool ticks = view_.withTicks_;
  p.setPen(Qt::black);
  if (ticks) p.drawText(QRect(0, 0, c.name + 20, height()), Qt::AlignVCenter | Qt::AlignLeft, "継続");
  // With ticks the first heading may run to x = 40, past the tick column, so this one starts at 20
  // + 22 = 42.
  p.drawText(QRect(c.name + (ticks ? 22 : 0), 0, c.level - c.name, height()), Qt::AlignVCenter | Qt::AlignLeft, "名前");
  p.drawText(QRect(c.level, 0, c.ability - c.level, height()), Qt::AlignVCenter | Qt::AlignLeft, "ﾚﾍﾞﾙ");
  p.setRenderHint(QPainter::Antialiasing);
  for (size_t a = 0; a < kIcons.size(); ++a) {
    // Three pixels in on both sides leave a badge 15 wide, centred over the 21-pixel cell in which
    // the rows centre the number.
    QRectF badge(c.ability + static_cast<int>(a) * kAbilityW + 3, 1.5, kAbilityW - 6, height() - 3);
    p.setPen(kIcons[a].colour.darker(140));
    p.setBrush(kIcons[a].colour);
    p.drawRoundedRect(badge, 3, 3);
    p.setPen(Qt::white);
    p.drawText(badge, Qt::AlignCenter, QString::fromUtf8(kIcons[a].glyph));
  }
  p.setPen(Qt::black);
  // The fees end where the rows end, left of the list's scroll bar.
  p.drawText(QRect(c.fee, 0, c.end - c.fee - 4 + view_.frameWidth(), height()), Qt::AlignVCenter | Qt::AlignRight,
             "契約金");
}

}  // namespace hk
