// The painted list of the title windows.
#include "development/windows/title_list_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

namespace hk {

namespace {
// Paints rows of text under a fixed heading and turns mouse positions back into rows and columns.
// Painting and hit testing use the same geometry, ColumnX across and the heading height plus 2
// pixels less the scroll value down, so a change to one needs the same change in the other. A
// press only emits a signal; the bar moves when the owner calls Select. New texts don't widen the
// columns by themselves, so the owner calls FitColumns after filling the rows.
constexpr int kScrollW = 17;
const QColor kShadow(0xC0, 0xC0, 0xC0);
}  // namespace

TitleListView::TitleListView(std::vector<Column> columns, QColor bar, QWidget* parent)
    : QWidget(parent), columns_(std::move(columns)), bar_(bar) {
  // Both vectors run parallel to columns_ and must have their size before FitColumns writes the
  // widths.
  widths_.resize(columns_.size());
  cursors_.resize(columns_.size());
  QFont f = font();
  f.setPointSize(9);
  setFont(f);
  // Without tracking, move events would arrive only while a button is held, and the column cursors
  // wouldn't follow the pointer.
  setMouseTracking(true);
  scroll_ = new QScrollBar(Qt::Vertical, this);
  scroll_->setSingleStep(10);
  connect(scroll_, &QScrollBar::valueChanged, this, [this] { update(); });
  FitColumns();
}

bool TitleListView::SetRowCount(int rows) {
  if (rows == RowCount()) return false;
  rows_.resize(static_cast<size_t>(std::max(rows, 0)), QStringList());
  // A selection whose row has gone is cleared: going from 5 rows to 3 drops a selected row 4 but
  // keeps row 2.
  if (selected_ >= RowCount()) selected_ = -1;
  SizeScrollBar();
  update();
  return true;
}

bool TitleListView::SetRow(int row, const QStringList& texts) {
  // Unchanged texts also return false and cause no repaint, so a caller may set the same row again
  // at little cost.
  if (row < 0 || row >= RowCount() || rows_[static_cast<size_t>(row)] == texts) return false;
  rows_[static_cast<size_t>(row)] = texts;
  update();
  return true;
}

QString TitleListView::Text(int row, int column) const {
  if (row < 0 || row >= RowCount()) return {};
  const QStringList& r = rows_[static_cast<size_t>(row)];
  return column >= 0 && column < r.size() ? r[column] : QString();
}

void TitleListView::Select(int row) {
  // An index outside the list means no selection, so Select(-1) clears the bar.
  row = row >= 0 && row < RowCount() ? row : -1;
  if (row == selected_) return;
  selected_ = row;
  update();
}

void TitleListView::SetColumnCursor(int column, const QCursor& c) {
  if (column >= 0 && column < static_cast<int>(cursors_.size())) cursors_[static_cast<size_t>(column)] = c;
}

void TitleListView::FitColumns() {
  const QFontMetrics m(font());
  bool changed = false;
  for (size_t c = 0; c < columns_.size(); ++c) {
    // Each width is worked out afresh, so a column can shrink as well as grow. A minimum of 60
    // with a widest text of 70 pixels gives 70 + kPad, if the heading is no wider.
    int w = std::max(columns_[c].minWidth, m.horizontalAdvance(columns_[c].heading) + kPad);
    for (const QStringList& r : rows_)
      if (static_cast<int>(c) < r.size()) w = std::max(w, m.horizontalAdvance(r[static_cast<int>(c)]) + kPad);
    changed |= w != widths_[c];
    widths_[c] = w;
  }
  if (changed) {
    // The size hints are summed from the widths, so the layout has to be told.
    updateGeometry();
    update();
  }
}

// Widths of 150, 60 and 80 give left edges 2, 152 and 212. Passing the number of columns gives the
// right edge of the last, 292, which ColumnAt and the size hints use.
int TitleListView::ColumnX(int column) const {
  int x = 2;
  for (int c = 0; c < column && c < static_cast<int>(widths_.size()); ++c) x += widths_[static_cast<size_t>(c)];
  return x;
}

int TitleListView::ColumnAt(int x) const {
  for (int c = 0; c < static_cast<int>(widths_.size()); ++c)
    if (x >= ColumnX(c) && x < ColumnX(c + 1)) return c;
  return -1;
}

int TitleListView::RowAt(int y) const {
  if (y < kHeadingHeight || y >= height()) return -1;
  const int inList = y - kHeadingHeight + scroll_->value() - 2;
  // Negative offsets are caught before the division, which rounds towards zero and would turn the
  // gap above the first row into row 0.
  const int row = inList < 0 ? -1 : inList / kRowPitch;
  return row < RowCount() ? row : -1;
}

QSize TitleListView::sizeHint() const {
  return {ColumnX(static_cast<int>(widths_.size())) + 2 + kScrollW, kHeadingHeight + kRowPitch * 6 + 4};
}

QSize TitleListView::minimumSizeHint() const {
  return {ColumnX(static_cast<int>(widths_.size())) + 2 + kScrollW, kHeadingHeight + kRowPitch + 4};
}

void TitleListView::SizeScrollBar() {
  const int hidden = ListHeight() - VisibleHeight();
  scroll_->setMaximum(std::max(0, hidden));
  scroll_->setPageStep(std::max(1, ListHeight() / 2));
}

void TitleListView::resizeEvent(QResizeEvent*) {
  scroll_->setGeometry(width() - kScrollW, kHeadingHeight, kScrollW, VisibleHeight());
  // A new height changes how much of the list is hidden, and with it the scroll range.
  SizeScrollBar();
}

void TitleListView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int listW = width() - kScrollW;
  p.fillRect(QRect(0, 0, width(), kHeadingHeight), strip_.value_or(palette().color(QPalette::Window)));
  for (size_t c = 0; c < columns_.size(); ++c) {
    const QRect r(ColumnX(static_cast<int>(c)) + 2, 2, widths_[c] - 4, kHeadingHeight - 4);
    const Qt::Alignment a = columns_[c].align | Qt::AlignVCenter;
    p.setPen(kShadow);
    p.drawText(r.translated(1, 1), a, columns_[c].heading);
    p.setPen(Qt::black);
    p.drawText(r, a, columns_[c].heading);
  }
  const QRect area(0, kHeadingHeight, listW, VisibleHeight());
  p.fillRect(area, Qt::white);
  // The heading is already painted, and the clip keeps a row scrolled halfway out from drawing
  // over it.
  p.setClipRect(area);
  const int top = kHeadingHeight + 2 - scroll_->value();
  // Skips the rows scrolled out above. At a scroll value of 2 * kRowPitch + 2 the first row is 2,
  // and its y is exactly kHeadingHeight.
  const int first = std::max(0, (scroll_->value() - 2) / kRowPitch);
  for (int row = first; row < RowCount(); ++row) {
    const int y = top + kRowPitch * row;
    if (y > height()) break;
    if (row == selected_) p.fillRect(QRect(0, y + 1, listW, kBarHeight), bar_);
    const QStringList& texts = rows_[static_cast<size_t>(row)];
    // A row may hold fewer texts than there are columns; rows just added by SetRowCount hold none.
    for (int c = 0; c < texts.size() && c < static_cast<int>(columns_.size()); ++c) {
      const QRect cell(ColumnX(c) + 2, y, widths_[static_cast<size_t>(c)] - 4, kRowPitch);
      const Qt::Alignment a = columns_[static_cast<size_t>(c)].align | Qt::AlignVCenter;
      if (c == 0 && nameShadow_ && row == selected_) {
        p.setPen(kShadow);
        p.drawText(cell.translated(1, 1), a, texts[c]);
      }
      p.setPen(Qt::black);
      p.drawText(cell, a, texts[c]);
    }
  }
}

void TitleListView::PointerAt(QPoint pos) {
  const int c = RowAt(pos.y()) >= 0 ? ColumnAt(pos.x()) : -1;
  // A held press on the first column wins over the column cursors, even when the pointer leaves
  // that column.
  if (held_ && pressedCursor_) setCursor(*pressedCursor_);
  else if (c >= 0 && cursors_[static_cast<size_t>(c)]) setCursor(*cursors_[static_cast<size_t>(c)]);
  else unsetCursor();
}

void TitleListView::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint pos = e->position().toPoint();
  const int row = RowAt(pos.y());
  if (row < 0) return;
  const int c = ColumnAt(pos.x());
  held_ = c == 0;
  PointerAt(pos);
  // The signal goes last, when held_ and the cursor are already set, since a slot may open or
  // close windows. To the right of the last column it carries column -1.
  emit pressed(row, c);
}

void TitleListView::mouseReleaseEvent(QMouseEvent* e) {
  held_ = false;
  PointerAt(e->position().toPoint());
}

// Qt sends this in place of the second press, so a double click gives pressed once and then
// doubleClicked.
void TitleListView::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  const QPoint pos = e->position().toPoint();
  const int row = RowAt(pos.y());
  if (row >= 0) emit doubleClicked(row, ColumnAt(pos.x()));
}

void TitleListView::mouseMoveEvent(QMouseEvent* e) { PointerAt(e->position().toPoint()); }

// Handing the event to the scroll bar lets the wheel work over the whole list; the bar's
// valueChanged then repaints it.
void TitleListView::wheelEvent(QWheelEvent* e) { scroll_->event(e); }

}  // namespace hk
